/*
 * Forwards posts and subscriptions to the game's single hub, so handlers added here and those
 * added on NotificationCenter::instance() share one table. The object comes first here, while the
 * hub takes the name or handler first.
 */
#include "core/NotificationExtensions.h"

namespace MyTools {

void NotificationExtensions::PostNotification(const void* obj, std::string_view notificationName,
                                              const std::any& e) {
    NotificationCenter::instance().PostNotification(notificationName, obj, e);
}

// The object is ignored; leaving out the sender makes the hub file the handler under its
// any-sender key.
void NotificationExtensions::AddObserver(const void*, const Handler& handler,
                                         std::string_view notificationName) {
    NotificationCenter::instance().AddObserver(handler, notificationName);
}

void NotificationExtensions::AddObserver(const void*, const Handler& handler,
                                         std::string_view notificationName, const void* sender) {
    NotificationCenter::instance().AddObserver(handler, notificationName, sender);
}

// Reaches the any-sender subscription only: a handler added with a sender must be removed with
// that same sender.
void NotificationExtensions::RemoveObserver(const void*, const Handler& handler,
                                            std::string_view notificationName) {
    NotificationCenter::instance().RemoveObserver(handler, notificationName);
}

void NotificationExtensions::RemoveObserver(const void*, const Handler& handler,
                                            std::string_view notificationName, const void* sender) {
    NotificationCenter::instance().RemoveObserver(handler, notificationName, sender);
}

}  // namespace MyTools
