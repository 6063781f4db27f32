// Callbacks tied to a component with Component::Bind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Owner : engine::Component {
    int calls = 0;
    std::string last;
    int* callsSeen = nullptr;  ///< outside the component, readable after it is gone
};

/// Something that outlives the component and calls back later.
struct LaterCaller {
    std::function<void(const std::string&)> call;
    std::function<int()> query;
};

LaterCaller Hand(Owner& owner) {
    return {owner.Bind([&owner](const std::string& text) {
                ++owner.calls;
                if (owner.callsSeen != nullptr)
                    ++*owner.callsSeen;
                owner.last = text;
            }),
            owner.Bind([&owner] { return owner.calls + 40; })};
}

TEST(Bind, RunsWhileTheComponentLives) {
    Harness h;
    auto& owner = h.runtime().CreateObject("Owner").AddComponent<Owner>();
    LaterCaller later = Hand(owner);
    h.Step();
    later.call("Γρίφος");
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.last, "Γρίφος");
    EXPECT_EQ(later.query(), 41);
}

struct GoneCase {
    const char* name;
    bool destroyTheParent;  ///< the component's object goes with its parent
};

class BindAfterDestroy : public ::testing::TestWithParam<GoneCase> {};

TEST_P(BindAfterDestroy, DoesNothingOnceTheComponentIsGone) {
    Harness h;
    auto& rt = h.runtime();
    auto& parent = rt.CreateObject("Parent");
    auto& owner = parent.CreateChild("Owner").AddComponent<Owner>();
    LaterCaller later = Hand(owner);
    h.Step();
    rt.Destroy(GetParam().destroyTheParent ? parent : owner.gameObject());
    h.Step();  // the component is freed: a call that ran would touch freed memory
    later.call("late");
    EXPECT_EQ(later.query(), 0);
}

const GoneCase kGoneCases[] = {{"Own", false}, {"Parent", true}};
INSTANTIATE_TEST_SUITE_P(Liveness, BindAfterDestroy, ::testing::ValuesIn(kGoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// Torn down in the same frame: a callback fired from another component's OnDestroy.
struct CallsOnDestroy : engine::Component {
    std::function<void(const std::string&)> call;
    void OnDestroy() override { call("from OnDestroy"); }
};

TEST(Bind, IsDroppedFromTheMomentTheComponentIsTornDown) {
    Harness h;
    auto& rt = h.runtime();
    auto& object = rt.CreateObject("Both");
    auto& caller = object.AddComponent<CallsOnDestroy>();
    auto& owner = object.AddComponent<Owner>();
    int seen = 0;
    owner.callsSeen = &seen;
    caller.call = Hand(owner).call;
    h.Step();
    caller.call("alive");
    rt.Destroy(object);
    h.Step();
    EXPECT_EQ(seen, 1);
}

}  // namespace
