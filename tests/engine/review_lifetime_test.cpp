#include <gtest/gtest.h>

#include <string>

#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "support/Harness.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using testing_support::Harness;

struct Ticker : engine::Component {
    int ticks = 0;
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            ++ticks;  // touches the component: must never run once it is freed
        }
    }
};

/// Starts a routine on `target` from its own OnDestroy (`viaInvoke`: a delayed call).
struct StartsOnDestroy : Ticker {
    Ticker* target = this;
    bool viaInvoke = false;
    void OnDestroy() override {
        Ticker* t = target;
        if (viaInvoke) {
            t->Invoke([t] { ++t->ticks; }, 0.05f);
        } else {
            t->StartCoroutine(t->Tick());
        }
    }
};

struct TeardownCase {
    const char* name;
    bool onChild;  ///< the parent's OnDestroy starts it on a child already torn down
    bool viaInvoke;
};

class RoutineStartedDuringTeardown : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(RoutineStartedDuringTeardown, EndsWithItsComponent) {
    Harness h;
    auto& rt = h.runtime();
    auto& parent = rt.CreateObject("Parent");
    auto& starter = parent.AddComponent<StartsOnDestroy>();
    starter.viaInvoke = GetParam().viaInvoke;
    if (GetParam().onChild)
        starter.target = &parent.CreateChild("Child").AddComponent<Ticker>();
    rt.Destroy(parent);
    h.Step();
    ASSERT_EQ(rt.scheduler().Count(), 0u);
    h.RunFor(0.2);
}

const TeardownCase kTeardownCases[] = {
    {"OwnRoutine", false, false},
    {"OwnInvoke", false, true},
    {"ChildRoutine", true, false},
    {"ChildInvoke", true, true},
};

INSTANTIATE_TEST_SUITE_P(Review, RoutineStartedDuringTeardown, ::testing::ValuesIn(kTeardownCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// A subtree Panel/Row/Cell moved between the loaded scene and the persistent one.
struct ReparentCase {
    const char* name;
    bool intoPersistent;  ///< from the scene under a kept object, or the other way
};

class ReviewReparent : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(ReviewReparent, ASubtreeMovedIntoAnotherSceneBelongsToItWholly) {
    const bool intoPersistent = GetParam().intoPersistent;
    Harness h;
    auto& rt = h.runtime();
    rt.RegisterScene("Level", [intoPersistent](engine::Scene& s) {
        auto& holder = s.CreateObject("Holder");
        if (intoPersistent)
            holder.CreateChild("Panel").CreateChild("Row").CreateChild("Cell");
    });
    rt.RegisterScene("Menu", [](engine::Scene&) {});
    ASSERT_TRUE(rt.LoadSceneNow("Level"));
    auto& keeper = rt.persistentScene().CreateObject("Keeper");
    if (!intoPersistent)
        keeper.CreateChild("Panel").CreateChild("Row").CreateChild("Cell");
    engine::GameObject& from = intoPersistent ? *rt.Find("Holder") : keeper;
    engine::GameObject& to = intoPersistent ? keeper : *rt.Find("Holder");
    from.Find("Panel")->SetParent(&to);
    engine::GameObject* cell = to.Find("Panel/Row/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->scene(), to.scene());

    // A destroy pending on the cell is kept when it stays, dropped when it goes.
    rt.Destroy(*cell, 0.1f);
    rt.LoadScene("Menu");
    h.Step();
    ASSERT_EQ(rt.currentScene()->name(), "Menu");
    h.RunFor(0.2);
    EXPECT_EQ(rt.Find("Keeper/Panel/Row/Cell"), nullptr);
    EXPECT_EQ(rt.Find("Keeper/Panel/Row") != nullptr, intoPersistent);
}

const ReparentCase kReparentCases[] = {
    {"SceneToPersistent", true},
    {"PersistentToScene", false},
};

INSTANTIATE_TEST_SUITE_P(Review, ReviewReparent, ::testing::ValuesIn(kReparentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReviewShutdown, HooksThatCreateObjectsWhileTheRuntimeEndsAreSafe) {
    struct Spawner : engine::Component {
        void OnDestroy() override { runtime().CreateObject("Spawned"); }
    };
    struct Counter : engine::Component {
        int* destroyed = nullptr;
        void OnDestroy() override { ++*destroyed; }
    };
    int destroyed = 0;
    Harness h;
    // Two roots of the persistent scene; the first one's hook adds a third.
    h.runtime().CreateObject("First").AddComponent<Spawner>();
    h.runtime().CreateObject("Second").AddComponent<Counter>().destroyed = &destroyed;
    h.Restart();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
