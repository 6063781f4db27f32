#pragma once
// A component's notification handlers as one table, subscribed together:
//
//     void Matrix::OnEnable() {
//         subscriptions_.Add(this, {{MatrixPanel::OnPanelOpenedNotificaton,
//         &Matrix::OnPanelOpened},
//                                   {MatrixPanel::OnLastPanelOpenedNotificaton,
//                                   &Matrix::OnLastPanelOpened}});
//     }
//     void Matrix::OnDisable() { subscriptions_.Remove(); }
//
// Add replaces what is subscribed, so enabling twice never subscribes twice;
// Remove (also run when the member is destroyed) takes the whole table out.

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NotificationCenter.h"

namespace MyTools {

class NotificationSubscriptions {
public:
    using Handler = NotificationCenter::Handler;
    template <class T>
    using Method = void (T::*)(const void* sender, const std::any& args);

    /// One row: the notification, the handler, and the sender to listen to (null:
    /// every sender).
    template <class T>
    struct Entry {
        std::string_view name;
        Method<T> method;
        const void* sender = nullptr;
    };

    /// Subscriptions to `hub` (the game's hub by default).
    explicit NotificationSubscriptions(NotificationCenter& hub = NotificationCenter::instance())
        : hub_(&hub) {}
    ~NotificationSubscriptions() { Remove(); }
    NotificationSubscriptions(const NotificationSubscriptions&) = delete;
    NotificationSubscriptions& operator=(const NotificationSubscriptions&) = delete;

    /// Removes what is subscribed, then subscribes every row of `table` on `target`.
    template <class T>
    void Add(T* target, std::initializer_list<Entry<T>> table) {
        Remove();
        for (const Entry<T>& row : table) {
            Subscription s{std::string(row.name), Handler::Make(target, row.method), row.sender};
            hub_->AddObserver(s.handler, s.name, s.sender);
            subscribed_.push_back(std::move(s));
        }
    }

    /// Removes every subscription made by Add; nothing when there is none.
    void Remove() {
        std::vector<Subscription> rows;
        rows.swap(subscribed_);
        for (const Subscription& s : rows)
            hub_->RemoveObserver(s.handler, s.name, s.sender);
    }

    bool subscribed() const { return !subscribed_.empty(); }

private:
    struct Subscription {
        std::string name;
        Handler handler;
        const void* sender;
    };
    NotificationCenter* hub_;
    std::vector<Subscription> subscribed_;
};

}  // namespace MyTools
