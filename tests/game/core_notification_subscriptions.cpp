// A component's table of notification handlers, subscribed and removed as one.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/NotificationSubscriptions.h"

namespace {

using MyTools::NotificationCenter;
using MyTools::NotificationSubscriptions;

// Three names, so that one table can hold a plain row, a handler used twice and a name with two
// handlers.
constexpr char kFirst[] = "Test.OnFirstNotificaton";
constexpr char kSecond[] = "Test.OnSecondNotificaton";
constexpr char kThird[] = "Test.OnThirdNotificaton";

// OnShared belongs to the base, so &Listener::OnShared is a pointer to a Base member, and the
// table has to accept it beside Listener's own.
struct Base {
    std::vector<std::string> calls;
    void OnShared(const void*, const std::any&) { calls.push_back("shared"); }
};

/// A listener whose table has a handler used for two names and one inherited.
struct Listener : Base {
    explicit Listener(NotificationCenter& hub) : subscriptions(hub) {}
    void OnFirst(const void*, const std::any&) { calls.push_back("first"); }
    void OnSecond(const void*, const std::any&) { calls.push_back("second"); }

    // The sender narrows only the first kThird row. With the default null, that row hears every
    // sender as the others do.
    void Enable(const void* sender = nullptr) {
        subscriptions.Add(this, {{kFirst, &Listener::OnFirst},
                                 {kSecond, &Listener::OnSecond},
                                 {kThird, &Listener::OnSecond, sender},
                                 {kThird, &Listener::OnShared}});
    }
    void Disable() { subscriptions.Remove(); }

    // Binds handlers to this listener's address, so a subscribed listener must not be moved. The
    // hub passed in must outlive it, because destroying the listener ends its subscriptions
    // through the hub.
    NotificationSubscriptions subscriptions;
};

class NotificationSubscriptionsTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::string>;
    /// What the listener hears from one post of each name, from `sender`.
    Calls PostAll(Listener& listener, const void* sender = nullptr) {
        // Clears only the listener passed in; others on the same hub keep what they have heard so
        // far.
        listener.calls.clear();
        for (const char* name : {kFirst, kSecond, kThird})
            hub.PostNotification(name, sender);
        return listener.calls;
    }
    NotificationCenter hub;
    const int sender = 0;
    const int otherSender = 0;
};

// For the matching sender kThird gives "second" and then "shared", since sender-bound handlers go
// first. For the other sender only "shared" is left of the two.
TEST_F(NotificationSubscriptionsTest, AddSubscribesEveryRowOfTheTable) {
    Listener listener(hub);
    EXPECT_FALSE(listener.subscriptions.subscribed());
    listener.Enable(&sender);
    EXPECT_TRUE(listener.subscriptions.subscribed());
    EXPECT_EQ(PostAll(listener, &sender), (Calls{"first", "second", "second", "shared"}));
    // The row with a sender hears only that sender.
    EXPECT_EQ(PostAll(listener, &otherSender), (Calls{"first", "second", "shared"}));
}

TEST_F(NotificationSubscriptionsTest, RemoveTakesTheWholeTableOut) {
    Listener listener(hub);
    listener.Enable(&sender);
    listener.Disable();
    EXPECT_FALSE(listener.subscriptions.subscribed());
    EXPECT_EQ(PostAll(listener, &sender), Calls{});
    // Removing twice must be harmless, because an owner may disable a table that is already out.
    listener.Disable();  // nothing left to remove
    EXPECT_EQ(PostAll(listener, &sender), Calls{});
}

TEST_F(NotificationSubscriptionsTest, EnablingAgainNeverSubscribesTwice) {
    struct Case {
        const char* name;
        bool disableBetween;
    };
    // Each round builds its own listener, which leaves the hub at the end of the round, so the
    // second case starts without entries from the first.
    for (const Case c : {Case{"re-enabled", true}, Case{"enabled twice", false}}) {
        SCOPED_TRACE(c.name);
        Listener listener(hub);
        listener.Enable();
        if (c.disableBetween)
            listener.Disable();
        listener.Enable();
        EXPECT_EQ(PostAll(listener), (Calls{"first", "second", "second", "shared"}));
        // One removal must clear everything even after two Enable calls in a row; a leftover
        // duplicate would show in the next check.
        listener.Disable();
        EXPECT_EQ(PostAll(listener), Calls{});
    }
}

TEST_F(NotificationSubscriptionsTest, AGoneListenerIsNoLongerSubscribed) {
    // The optional lets the listener be destroyed in mid-test while the hub lives on.
    std::optional<Listener> listener(std::in_place, hub);
    listener->Enable();
    listener.reset();  // a post reaching it now would touch freed memory
    hub.PostNotification(kFirst);
    hub.PostNotification(kThird);
    // There is no value to compare: the test passes if both posts return without reaching the
    // destroyed listener.
    SUCCEED();
}

TEST_F(NotificationSubscriptionsTest, OtherSubscribersOfTheSameNamesAreKept) {
    Listener stays(hub);
    Listener leaves(hub);
    stays.Enable();
    leaves.Enable();
    // Both listeners use the same names and methods and differ only by object, so the removal must
    // match on the target.
    leaves.Disable();
    EXPECT_EQ(PostAll(stays), (Calls{"first", "second", "second", "shared"}));
    EXPECT_EQ(leaves.calls, Calls{});
}

}  // namespace
