// The notification hub: sender filters, duplicates, changes made during a post,
// nested posts and the logged misuse messages.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "engine/Log.h"

namespace {

using MyTools::NotificationCenter;
using Handler = NotificationCenter::Handler;

// Post in the fixture sends this name, so a test that checks Post must subscribe under the same
// text. Tests needing a second name declare their own.
constexpr char kName[] = "Test.OnSomethingNotificaton";

/// A subscriber that records its calls in a shared log and may act when called.
struct Probe {
    // Not owned. The probes of one test point at the same vector, so its order shows how calls to
    // different probes interleave.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Empty by default. Tests set it after the probe is built, because the action usually captures
    // the probe or the hub.
    std::function<void()> onCall;

    void On(const void*, const std::any&) {
        // The name goes in before the action runs, so a handler that throws is still recorded and
        // one that posts again appears ahead of the calls it causes.
        log->push_back(name);
        if (onCall)
            onCall();
    }
    void Other(const void*, const std::any&) { log->push_back(name + ".Other"); }
    // Builds a new Handler on each call. Removal still finds the subscription because handlers
    // compare by target and method. The handler keeps the probe's address, so the probe must stay
    // in place while subscribed.
    Handler handler() { return Handler::Make(this, &Probe::On); }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    Probe MakeProbe(std::string name) { return Probe{&log, std::move(name), {}}; }
    // Clears the log first, so the returned copy holds the calls of this one post and nothing from
    // earlier ones.
    std::vector<std::string> Post(const void* sender = nullptr) {
        log.clear();
        hub.PostNotification(kName, sender);
        return log;
    }
    using Calls = std::vector<std::string>;

    NotificationCenter hub;
    std::vector<std::string> log;
    // Both senders hold 0 because only their addresses matter: the hub tells senders apart by
    // pointer, not by value.
    const int senderA = 0;
    const int senderB = 0;
};

TEST_F(NotificationCenterTest, HandlersCompareByTargetAndMethod) {
    Probe p = MakeProbe("p");
    Probe q = MakeProbe("q");
    EXPECT_EQ(Handler::Make(&p, &Probe::On), Handler::Make(&p, &Probe::On));
    EXPECT_FALSE(Handler::Make(&p, &Probe::On) == Handler::Make(&q, &Probe::On));
    EXPECT_FALSE(Handler::Make(&p, &Probe::On) == Handler::Make(&p, &Probe::Other));
    // The cast gives the null pointer the type Probe, which a bare nullptr lacks. A handler
    // without a target converts to false, and the hub refuses such handlers.
    EXPECT_FALSE(static_cast<bool>(Handler::Make(static_cast<Probe*>(nullptr), &Probe::On)));
}

TEST_F(NotificationCenterTest, DuplicateSubscriptionKeepsOneEntryAndOneRemovalClearsIt) {
    Probe p = MakeProbe("p");
    hub.AddObserver(p.handler(), kName);
    hub.AddObserver(p.handler(), kName);
    EXPECT_EQ(Post(), Calls({"p"}));
    // A handler made separately from the ones that were added: equality alone must be enough to
    // find the entry.
    hub.RemoveObserver(Handler::Make(&p, &Probe::On), kName);
    EXPECT_EQ(Post(), Calls{});
}

TEST_F(NotificationCenterTest, SenderFilterAndOrder) {
    Probe any = MakeProbe("any");
    Probe forA = MakeProbe("forA");
    hub.AddObserver(any.handler(), kName);  // subscribed first, still called last
    hub.AddObserver(forA.handler(), kName, &senderA);
    struct Case {
        const void* sender;
        std::vector<std::string> calls;
    };
    // A post with a sender reaches the handlers bound to that sender and then the any-sender ones.
    // A post with a null sender reaches only the any-sender ones, so forA stays silent.
    const Case cases[] = {
        {&senderA, {"forA", "any"}},
        {&senderB, {"any"}},
        {nullptr, {"any"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Post(c.sender), c.calls);
}

// A removal must give the same name and sender as the subscription. Each of the three calls misses
// in one respect and must leave the entry alone.
TEST_F(NotificationCenterTest, RemovingWithTheWrongSenderKeepsTheSubscription) {
    Probe p = MakeProbe("p");
    hub.AddObserver(p.handler(), kName, &senderA);
    hub.RemoveObserver(p.handler(), kName);            // any-sender list: not there
    hub.RemoveObserver(p.handler(), kName, &senderB);  // unknown sender
    hub.RemoveObserver(p.handler(), "Test.Unknown", &senderA);
    // Posted from senderA because the entry hears no other sender; a post without one would return
    // an empty list even with the subscription intact.
    EXPECT_EQ(Post(&senderA), Calls({"p"}));
}

TEST_F(NotificationCenterTest, HandlerRemovingItselfIsCalledOnceByThatPost) {
    Probe p = MakeProbe("p");
    Probe after = MakeProbe("after");
    // Changes the list while the hub is walking it. The walk must neither skip the handler after
    // this one nor call this one again.
    p.onCall = [&] { hub.RemoveObserver(p.handler(), kName); };
    hub.AddObserver(p.handler(), kName);
    hub.AddObserver(after.handler(), kName);
    EXPECT_EQ(Post(), Calls({"p", "after"}));
    EXPECT_EQ(Post(), Calls({"after"}));
}

// A post works on the subscriptions as they stood when it began. A target removed by an earlier
// handler can therefore still be called once, and must stay alive until that post returns.
TEST_F(NotificationCenterTest, HandlerRemovedDuringPostIsStillCalledWhenNotYetReached) {
    Probe first = MakeProbe("first");
    Probe second = MakeProbe("second");
    first.onCall = [&] { hub.RemoveObserver(second.handler(), kName); };
    hub.AddObserver(first.handler(), kName);
    hub.AddObserver(second.handler(), kName);
    EXPECT_EQ(Post(), Calls({"first", "second"}));
    EXPECT_EQ(Post(), Calls({"first"}));
}

TEST_F(NotificationCenterTest, HandlerAddedDuringPostWaitsForTheNextPost) {
    Probe adder = MakeProbe("adder");
    Probe added = MakeProbe("added");
    // Runs in the second post too, where the repeated add is a duplicate and changes nothing, so
    // "added" is heard once there.
    adder.onCall = [&] { hub.AddObserver(added.handler(), kName); };
    hub.AddObserver(adder.handler(), kName);
    EXPECT_EQ(Post(), Calls({"adder"}));
    EXPECT_EQ(Post(), Calls({"adder", "added"}));
}

TEST_F(NotificationCenterTest, NestedPostIsDeliveredAtOnce) {
    constexpr char kInner[] = "Test.OnInnerNotificaton";
    Probe outer = MakeProbe("outer");
    Probe inner = MakeProbe("inner");
    Probe last = MakeProbe("last");
    // The inner post runs to its end before this call returns, which puts "inner" between "outer"
    // and "last".
    outer.onCall = [&] { hub.PostNotification(kInner, &senderA); };
    hub.AddObserver(outer.handler(), kName);
    hub.AddObserver(last.handler(), kName);
    hub.AddObserver(inner.handler(), kInner);
    EXPECT_EQ(Post(), Calls({"outer", "inner", "last"}));
}

// A nested post of the same name walks the same list; when it ends, the outer walk
// must still be protected from a removal made after it.
TEST_F(NotificationCenterTest, OuterWalkStaysProtectedAfterNestedPostOfTheSameName) {
    Probe first = MakeProbe("first");
    Probe second = MakeProbe("second");
    int depth = 0;
    first.onCall = [&] {
        // Only the first call acts, otherwise the nested post would recurse without end. The
        // nested walk logs first and second, then second is removed, and the outer walk still
        // reaches second: first, first, second, second.
        if (++depth == 1) {
            hub.PostNotification(kName);
            hub.RemoveObserver(second.handler(), kName);
        }
    };
    hub.AddObserver(first.handler(), kName);
    hub.AddObserver(second.handler(), kName);
    EXPECT_EQ(Post(), Calls({"first", "first", "second", "second"}));
    // Lets the nested post happen again. With second gone, the outer and the nested walk each log
    // first once.
    depth = 0;
    EXPECT_EQ(Post(), Calls({"first", "first"}));
}

TEST_F(NotificationCenterTest, ExceptionFromHandlerEndsThePostAndReachesThePoster) {
    Probe thrower = MakeProbe("thrower");
    Probe next = MakeProbe("next");
    bool armed = true;
    thrower.onCall = [&] {
        if (armed)
            throw std::runtime_error("handler failed");
    };
    hub.AddObserver(thrower.handler(), kName);
    hub.AddObserver(next.handler(), kName);
    // The hub does not swallow the exception: it leaves PostNotification, and the handlers after
    // the thrower miss this post.
    EXPECT_THROW(hub.PostNotification(kName), std::runtime_error);
    EXPECT_EQ(log, Calls({"thrower"}));
    armed = false;
    // After the throw the hub must work as before, with both subscriptions still in place.
    EXPECT_EQ(Post(), Calls({"thrower", "next"}));
}

TEST_F(NotificationCenterTest, ArgumentsReachTheHandler) {
    struct Receiver {
        const void* sender = nullptr;
        // Starts empty, so a handler that was not called, or an argument of another type, cannot
        // pass for 42.
        std::optional<int> value;
        void On(const void* s, const std::any& a) {
            sender = s;
            value = MyTools::Unbox<int>(a);
        }
    } receiver;
    hub.AddObserver(Handler::Make(&receiver, &Receiver::On), kName);
    hub.PostNotification(kName, &senderA, MyTools::Box(42));
    EXPECT_EQ(receiver.sender, &senderA);
    EXPECT_EQ(receiver.value, 42);
}

TEST_F(NotificationCenterTest, MisuseIsLoggedAndIgnored) {
    Probe p = MakeProbe("p");
    struct Case {
        std::function<void()> act;
        std::string message;
    };
    const Case cases[] = {
        {[&] { hub.AddObserver(Handler{}, kName); },
         std::string("Can't add a null event handler for notification, ") + kName},
        {[&] { hub.AddObserver(p.handler(), ""); }, "Can't observe an unnamed notification"},
        {[&] { hub.RemoveObserver(Handler{}, kName); },
         std::string("Can't remove a null event handler for notification, ") + kName},
        {[&] { hub.RemoveObserver(p.handler(), ""); },
         "A notification name is required to stop observation"},
        {[&] { hub.PostNotification(""); }, "A notification name is required"},
    };
    for (const auto& c : cases) {
        // Taken before the act. If the last entry carries this serial, the act logged exactly one
        // message: none would leave an older serial there, two a later one.
        const auto since = engine::Log::NextSerial();
        c.act();
        const auto& recent = engine::Log::Recent();
        // Stops the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(recent.empty());
        EXPECT_EQ(recent.back().serial, since) << c.message;
        EXPECT_EQ(recent.back().level, engine::LogLevel::Error);
        EXPECT_EQ(recent.back().text, c.message);
    }
    // None of the refused calls may have left a subscription behind.
    EXPECT_EQ(Post(), Calls{});
}

TEST_F(NotificationCenterTest, PostingANameNobodyObservesDoesNothing) {
    const auto since = engine::Log::NextSerial();
    hub.PostNotification("Test.Nobody", &senderA, MyTools::Box("x"));
    // The next serial has not moved, so nothing was logged: a name without observers is normal,
    // unlike an empty name.
    EXPECT_EQ(engine::Log::NextSerial(), since);
}

// These functions take no hub, so the subscription would outlive the test if it were not removed,
// while its probe and log are locals. The name of its own keeps it apart from other subscriptions.
TEST(NotificationExtensionsTest, PostsThroughTheGameHubWithTheObjectAsSender) {
    using MyTools::NotificationExtensions;
    constexpr char kExtName[] = "Test.OnExtensionNotificaton";
    std::vector<std::string> log;
    Probe p{&log, "p", {}};
    const int poster = 0;
    const int other = 0;
    // The first argument is the object making the call, the last the sender to listen to. The next
    // two posts show that only the poster's address passes the filter.
    NotificationExtensions::AddObserver(&other, p.handler(), kExtName, &poster);
    NotificationExtensions::PostNotification(&other, kExtName);
    EXPECT_TRUE(log.empty());
    NotificationExtensions::PostNotification(&poster, kExtName);
    EXPECT_EQ(log, std::vector<std::string>{"p"});
    // The sender must be given again, or the removal would look among the any-sender entries and
    // miss.
    NotificationExtensions::RemoveObserver(&other, p.handler(), kExtName, &poster);
    NotificationExtensions::PostNotification(&poster, kExtName);
    EXPECT_EQ(log.size(), 1u);
}

enum class Colour : int { Red = 0, Green = 1 };

TEST(NotificationArgumentsTest, BoxAndUnbox) {
    EXPECT_EQ(MyTools::Unbox<Colour>(MyTools::Box(Colour::Green)), Colour::Green);
    EXPECT_EQ(MyTools::Unbox<Colour>(std::any(1)), Colour::Green);  // boxed integer
    EXPECT_EQ(MyTools::Unbox<std::string>(MyTools::Box("Α")), "Α");
    EXPECT_EQ(MyTools::Unbox<std::string>(std::any("Β")), "Β");  // a C string literal
    // The text "7" is not parsed as a number: a value of an unrelated type gives no result, just
    // as an empty any does.
    EXPECT_EQ(MyTools::Unbox<int>(MyTools::Box(std::string("7"))), std::nullopt);
    EXPECT_EQ(MyTools::Unbox<int>(std::any{}), std::nullopt);
}

}  // namespace
