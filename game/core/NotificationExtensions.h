#pragma once
// Posting and subscribing with an object as the sender, through the game's hub
// (NotificationCenter::instance()).

#include <any>
#include <string_view>

#include "core/NotificationCenter.h"

namespace MyTools {

class NotificationExtensions {
public:
    NotificationExtensions() = delete;
    using Handler = NotificationCenter::Handler;

    /// Posts `notificationName` with `obj` as the sender.
    static void PostNotification(const void* obj, std::string_view notificationName,
                                 const std::any& e = {});
    /// Subscribes for any sender; `obj` is not a sender filter.
    static void AddObserver(const void* obj, const Handler& handler,
                            std::string_view notificationName);
    static void AddObserver(const void* obj, const Handler& handler,
                            std::string_view notificationName, const void* sender);
    static void RemoveObserver(const void* obj, const Handler& handler,
                               std::string_view notificationName);
    static void RemoveObserver(const void* obj, const Handler& handler,
                               std::string_view notificationName, const void* sender);
};

}  // namespace MyTools
