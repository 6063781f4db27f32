// The ad events while their handlers change them: screens unsubscribe from inside
// a handler (a reward that ends the visit), and a raise must stay sound.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdEvent.h"

namespace {

using Event = MyUtilities::AdEvent<int>;

TEST(AdEventTest, HandlersChangedDuringARaise) {
    Event event;
    std::string calls;
    Event::Token second = 0;
    Event::Token third = 0;
    const Event::Token first = event.Add([&](int v) {
        calls += "a" + std::to_string(v);
        event.Remove(second);  // not called in this raise any more
        event.Add([&](int w) { calls += "d" + std::to_string(w); });  // from the next raise
    });
    second = event.Add([&](int v) { calls += "b" + std::to_string(v); });
    third = event.Add([&](int v) {
        calls += "c" + std::to_string(v);
        event.Remove(third);  // itself
    });
    event.Raise(1);
    EXPECT_EQ(calls, "a1c1");
    event.Remove(first);
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, "d2");
    event.Remove(0);  // an unknown token changes nothing
    EXPECT_TRUE(event.HasHandlers());
}

}  // namespace
