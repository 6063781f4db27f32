/*
 * Keeps the handlers in a two-level table, by notification name and then by sender, and runs them
 * synchronously when a post matches. Any-sender handlers are filed under the hub's own address, so
 * both kinds share one lookup. Adding and removing first check whether the list is in _invoking: a
 * list being walked is replaced by an edited copy, while others are changed in place. The post
 * holds its own shared pointer, so a replaced list lives until its walk ends.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace MyTools {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter hub;
    return hub;
}

void NotificationCenter::AddObserver(const Handler& handler, std::string_view notificationName,
                                     const void* sender) {
    if (!handler) {
        engine::Log::Error("Can't add a null event handler for notification, " +
                           std::string(notificationName));
        return;
    }
    if (notificationName.empty()) {
        engine::Log::Error("Can't observe an unnamed notification");
        return;
    }
    auto named = _table.find(notificationName);
    if (named == _table.end())
        named = _table.emplace(std::string(notificationName), SenderMap{}).first;
    auto& list = named->second[KeyOf(sender)];
    if (!list)
        list = std::make_shared<HandlerList>();
    if (std::find(list->begin(), list->end(), handler) != list->end())
        return;
    // Appending to a walked vector could reallocate it under the running handler and would
    // lengthen the loop in Invoke. The copy is not in _invoking, so it takes further changes
    // directly.
    if (_invoking.contains(list.get()))
        list = std::make_shared<HandlerList>(*list);
    list->push_back(handler);
}

void NotificationCenter::RemoveObserver(const Handler& handler, std::string_view notificationName,
                                        const void* sender) {
    if (!handler) {
        engine::Log::Error("Can't remove a null event handler for notification, " +
                           std::string(notificationName));
        return;
    }
    if (notificationName.empty()) {
        engine::Log::Error("A notification name is required to stop observation");
        return;
    }
    const auto named = _table.find(notificationName);
    if (named == _table.end())
        return;
    const auto keyed = named->second.find(KeyOf(sender));
    if (keyed == named->second.end() || !keyed->second)
        return;
    auto& list = keyed->second;
    const auto found = std::find(list->begin(), list->end(), handler);
    if (found == list->end())
        return;
    if (_invoking.contains(list.get())) {
        // The iterator belongs to the old vector, so the position moves to the copy as an index.
        const auto index = found - list->begin();
        list = std::make_shared<HandlerList>(*list);
        list->erase(list->begin() + index);
    } else {
        list->erase(found);
    }
}

void NotificationCenter::PostNotification(std::string_view notificationName, const void* sender,
                                          const std::any& e) {
    if (notificationName.empty()) {
        engine::Log::Error("A notification name is required");
        return;
    }
    const auto named = _table.find(notificationName);
    if (named == _table.end())
        return;
    // Entries are never erased, so `named` stays valid while handlers subscribe.
    if (sender != nullptr && sender != this) {
        // The hub as sender is kept out of this branch because its key is the any-sender list,
        // which would then run twice.
        const auto keyed = named->second.find(sender);
        if (keyed != named->second.end() && keyed->second) {
            const auto list = keyed->second;
            Invoke(list, sender, e);
        }
    }
    // Looked up only after the sender's own handlers have run, so their changes to this list
    // already count.
    const auto any = named->second.find(this);
    if (any != named->second.end() && any->second) {
        const auto list = any->second;
        Invoke(list, sender, e);
    }
}

void NotificationCenter::Invoke(const std::shared_ptr<HandlerList>& list, const void* sender,
                                const std::any& e) {
    // Takes the entry out on return and also when a handler throws. Erasing by iterator removes
    // one entry only, so after a nested post of the same list the outer walk is still marked.
    struct Walking {
        std::multiset<const HandlerList*>& set;
        std::multiset<const HandlerList*>::iterator entry;
        ~Walking() { set.erase(entry); }
    } walking{_invoking, _invoking.insert(list.get())};
    // The walked list is not changed while it is in _invoking.
    for (std::size_t i = 0; i < list->size(); ++i)
        (*list)[i](sender, e);
}

}  // namespace MyTools
