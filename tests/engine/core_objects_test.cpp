/*
 * Drives a runtime frame by frame through the harness and checks the life of objects and
 * components: hook order, activation, destruction, scene changes, lookup by path and asset
 * requests. Hooks components append "tag.hook" entries through g_calls to the vector owned by the
 * fixture. Tests drain that vector with Take(), so a comparison covers just the calls made since
 * the previous one. Changes that the runtime defers show up after the next Frame or Step, so the
 * checks before and after that call are both part of the contract.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Points at the running fixture's vector between SetUp and TearDown. While it is null, Record
// drops the call, so hooks that fire as the harness is destroyed, after TearDown, write nothing.
std::vector<std::string>* g_calls = nullptr;

struct Hooks : engine::Component {
    std::string tag;
    explicit Hooks(std::string t = "c") : tag(std::move(t)) {}
    void Record(const char* hook) {
        if (g_calls)
            g_calls->push_back(tag + "." + hook);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

struct ObjectTest : ::testing::Test {
    // Declared before the harness, so it is destroyed after it and outlives the components that
    // record into it.
    std::vector<std::string> calls;
    Harness h;
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Hands over what was recorded so far and leaves an empty vector, so that the next comparison
    // starts afresh.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

TEST_F(ObjectTest, HooksRunInTheirDocumentedOrder) {
    auto& o = h.runtime().CreateObject("O");
    o.AddComponent<Hooks>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    h.runtime().Frame(0.02f);  // exactly one fixed step; Start comes before the first Update
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Start", "c.Update"}));
    h.runtime().Frame(0.02f);
    // FixedUpdate was absent from the first frame, although that frame held a fixed step, because
    // the component had not started yet. From the second frame on it comes before Update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.FixedUpdate", "c.Update"}));
    // Both hooks run inside SetActive, with no frame in between. Awake and Start are not repeated:
    // the frame below shows no second Start.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
    h.runtime().Destroy(o);
    EXPECT_TRUE(Take().empty());  // deferred
    // Half a fixed step, so no FixedUpdate appears. The object marked for destruction still gets
    // this frame's Update and is torn down afterwards, with OnDisable before OnDestroy.
    h.runtime().Frame(0.01f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(h.runtime().Find("O"), nullptr);
}

TEST_F(ObjectTest, InactiveObjectsWakeWhenFirstActivated) {
    auto& parent = h.runtime().CreateObject("P");
    parent.SetActive(false);
    // The child itself was never deactivated; the inactive parent alone holds back its hooks,
    // Awake included. Activating the parent then wakes it at once, without waiting for a frame.
    parent.CreateChild("C").AddComponent<Hooks>();
    h.Step();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(ObjectTest, TemplateInstancesWakeAfterTheTemplateHasReturned) {
    struct Linked : engine::Component {
        engine::GameObject* target = nullptr;
        bool sawTarget = false;
        // Reads the link as it stands when Awake runs. If Awake ran inside AddComponent, target
        // would still be null, because the template assigns it on the following line.
        void Awake() override { sawTarget = target != nullptr; }
    };
    auto& canvas = h.runtime().CreateObject("Canvas");
    engine::Template tmpl = [](engine::GameObject& root) {
        auto& linked = root.AddComponent<Linked>();
        linked.target = &root.CreateChild("Panel");  // set after AddComponent, as scene data is
    };
    auto& made = h.runtime().Instantiate(tmpl, "Dialog", &canvas, {540, 960, 0});
    EXPECT_TRUE(made.GetComponent<Linked>()->sawTarget);
    EXPECT_EQ(made.Path(), "Canvas/Dialog");
    EXPECT_EQ(made.transform.position(), (engine::Vector3{540, 960, 0}));
    EXPECT_NE(h.runtime().Find("Canvas/Dialog/Panel"), nullptr);
}

TEST_F(ObjectTest, DestroyWithDelayWaitsForItsTime) {
    auto& o = h.runtime().CreateObject("Later");
    h.runtime().Destroy(o, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s brings the total to 0.55 s and passes
    // it.
    h.RunFor(0.45);
    EXPECT_NE(h.runtime().Find("Later"), nullptr);
    h.RunFor(0.1);
    EXPECT_EQ(h.runtime().Find("Later"), nullptr);
}

TEST_F(ObjectTest, DestroyingAParentVoidsPendingDestroysInside) {
    auto& parent = h.runtime().CreateObject("P");
    auto& child = parent.CreateChild("C");
    // The child's own destroy falls due at 1.0 s, but it goes with its parent at the end of the
    // first frame. Running for 1.5 s takes the clock past the stale request.
    h.runtime().Destroy(child, 1.0f);
    h.runtime().Destroy(parent);
    h.RunFor(1.5);  // must not touch the freed child
    EXPECT_EQ(h.runtime().Find("P"), nullptr);
}

TEST_F(ObjectTest, SceneLoadDestroysTheOldSceneButNotObjectsKeptAlive) {
    auto& rt = h.runtime();
    rt.RegisterScene("First", [](engine::Scene& s) {
        s.CreateObject("Board").AddComponent<Hooks>("board");
        s.CreateObject("Generator").AddComponent<Hooks>("gen");
    });
    rt.RegisterScene("Second", [](engine::Scene& s) { s.CreateObject("Menu"); });
    ASSERT_TRUE(rt.LoadSceneNow("First"));
    rt.DontDestroyOnLoad(*rt.Find("Generator"));
    // Discards the Awake and OnEnable entries of the first scene, so that c below holds only what
    // the scene change and its frame produce.
    Take();
    rt.LoadScene("Second");
    EXPECT_NE(rt.Find("Board"), nullptr);  // applied at the end of the frame
    h.Step();
    EXPECT_EQ(rt.currentScene()->name(), "Second");
    EXPECT_EQ(rt.Find("Board"), nullptr);
    EXPECT_NE(rt.Find("Generator"), nullptr);
    EXPECT_NE(rt.Find("Menu"), nullptr);
    const auto c = Take();
    // Searched rather than compared as a whole, since the frame also records ordinary hooks such
    // as Update for both components.
    EXPECT_NE(std::find(c.begin(), c.end(), "board.OnDestroy"), c.end());
    EXPECT_EQ(std::find(c.begin(), c.end(), "gen.OnDestroy"), c.end());
}

TEST_F(ObjectTest, UnknownSceneLogsAndChangesNothing) {
    auto& rt = h.runtime();
    rt.RegisterScene("Only", [](engine::Scene& s) { s.CreateObject("X"); });
    rt.LoadSceneNow("Only");
    // Taken before the request, so an earlier message that happens to contain the same word cannot
    // satisfy the check.
    const auto since = engine::Log::NextSerial();
    rt.LoadScene("Missing");
    h.Step();
    EXPECT_EQ(rt.currentScene()->name(), "Only");
    EXPECT_TRUE(engine::Log::Contains("Missing", since));
}

TEST_F(ObjectTest, AsyncLoadStallsAtNinetyPercentUntilAllowed) {
    auto& rt = h.runtime();
    rt.RegisterScene("A", [](engine::Scene&) {});
    rt.RegisterScene("B", [](engine::Scene& s) { s.CreateObject("InB"); });
    rt.LoadSceneNow("A");
    auto op = rt.LoadSceneAsync("B");
    // Cleared before the first Step, so the operation has no frame in which it could activate the
    // scene.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        // Progress may stand still but must not go back, including while it is held at 0.9.
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(rt.currentScene()->name(), "A");
    op->allowSceneActivation = true;
    // One frame is enough once activation is allowed: the scene is built, isDone is set and
    // progress goes from 0.9 to 1.
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(rt.Find("InB"), nullptr);
}

TEST_F(ObjectTest, FindByPathAndSiblingOrder) {
    auto& root = h.runtime().CreateObject("Canvas");
    auto& a = root.CreateChild("A");
    root.CreateChild("B");
    a.CreateChild("Leaf");
    EXPECT_EQ(h.runtime().Find("Canvas/A/Leaf")->Path(), "Canvas/A/Leaf");
    EXPECT_EQ(h.runtime().Find("Canvas/Nope"), nullptr);
    // A starts at index 0 and B at 1; moving A to the end swaps them.
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1u);
    // The whole subtree moves with A, so Leaf is now found below B/A.
    a.SetParent(h.runtime().Find("Canvas/B"));
    EXPECT_NE(h.runtime().Find("Canvas/B/A/Leaf"), nullptr);
}

TEST_F(ObjectTest, AssetRequestCompletesOnALaterFrame) {
    auto request = h.runtime().assets().Request("no/such/file.json");
    EXPECT_FALSE(request->isDone);
    h.Step();
    // isDone says that the request has finished, not that it succeeded: a missing file also
    // completes, with ok false.
    EXPECT_TRUE(request->isDone);
    EXPECT_FALSE(request->ok);
    auto escape = h.runtime().assets().Request("../CMakeLists.txt");
    h.Step();
    EXPECT_FALSE(escape->ok);  // packaged names never leave the assets directory
}

}  // namespace
