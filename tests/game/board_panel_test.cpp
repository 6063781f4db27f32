// One tile of the board, driven directly: its turns and their timings, blinking,
// ghost letters and the colours of its parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/Runtime.h"

namespace board_test {
namespace {

// Drives the first tile of a built board on the harness clock and checks when it turns, what it
// posts and how it looks. The fixture listens to that one tile for its whole life and stores each
// post with its arrival time, and the timed tests measure from a `start` taken just before the
// call. A turn lasts one second after its delay: the letter appears at 0.5 s, the opened post
// comes at 1 s and the last-tile post at 1.5 s.
struct TilePost {
    std::string name;
    std::string argument;
    double time;
};

class BoardPanelTest : public BoardFixture {
protected:
    // Passing the tile as sender limits `posts` to this tile. The base fixture is already
    // constructed here, so the board that `tile()` reaches exists.
    BoardPanelTest() {
        for (const char* name : kNames) {
            Hub().AddObserver(
                MyTools::NotificationCenter::Handler::Make(this, &BoardPanelTest::OnTile), name,
                &tile());
        }
    }
    // The handlers hold a pointer to this fixture, so they must not stay registered after it.
    // Removal has to name the same handler, name and sender as the registration, which is why both
    // loops walk `kNames`.
    ~BoardPanelTest() override {
        for (const char* name : kNames) {
            Hub().RemoveObserver(
                MyTools::NotificationCenter::Handler::Make(this, &BoardPanelTest::OnTile), name,
                &tile());
        }
    }
    // The hub hands a handler no name, so each post is told apart by its argument.
    void OnTile(const void*, const std::any& args) {
        // A post with a string is taken as the opened one and its letter kept. Both last-tile
        // names carry no string here, so they share the label "last" and an empty argument.
        const auto letter = MyTools::Unbox<std::string>(args);
        posts.push_back(
            {letter ? MatrixPanel::OnPanelOpenedNotificaton : "last", letter.value_or(""), Now()});
    }

    MatrixPanel& tile() { return Panel(0); }
    engine::AudioSource* OpenSound() { return matrix->AudioOpenPanel; }
    int Played(const std::string& clip) {
        int n = 0;
        for (const std::string& name : runtime().audio().Played())
            n += name == clip;
        return n;
    }

    static constexpr const char* kNames[] = {MatrixPanel::OnPanelOpenedNotificaton,
                                             MatrixPanel::OnLastPanelOpenedNotificaton,
                                             MatrixPanel::OnLastPanelJustOpenedNotificaton};
    std::vector<TilePost> posts;
};

TEST_F(BoardPanelTest, InitLightsTheTileAndResetBlanksIt) {
    MatrixPanel& t = tile();
    EXPECT_EQ(t.panelState, PanelState::Disabled);
    EXPECT_FALSE(t.Top->gameObject().activeSelf());

    t.Init("Κ", nullptr);
    EXPECT_EQ(t.panelState, PanelState::Enabled);
    EXPECT_EQ(t.character, "Κ");
    EXPECT_EQ(t.Label->text, "Κ");
    EXPECT_TRUE(t.Top->gameObject().activeSelf());
    EXPECT_FALSE(LabelShown(t)) << "the letter stays hidden until the tile turns";

    t.Init("", nullptr);
    EXPECT_EQ(t.panelState, PanelState::Disabled);
    EXPECT_FALSE(t.Top->gameObject().activeSelf());

    // The ghost gives `Reset` something to undo: the label text, the ghost letter and the
    // visibility must all go back, not merely stay as they were.
    t.SetGhost("Λ");
    t.Reset();
    EXPECT_EQ(t.Label->text, "");
    EXPECT_EQ(t.ghostCharacter, "");
    EXPECT_FALSE(LabelShown(t));
    EXPECT_EQ(t.Label->style.color, MatrixPanel::LABEL_COLOR);
    EXPECT_EQ(t.gameObject().GetComponent<engine::Image>()->color, engine::Color::Rgb(0, 0, 212));
    EXPECT_EQ(t.Top->color, engine::Color::Rgb(239, 154, 215));
}

TEST_F(BoardPanelTest, OpenTurnsAfterItsDelayAndReportsOneSecondLater) {
    // With the sound switched on, a count of 0 before the end of the turn and 1 after it depends
    // on the tile alone.
    sound.SetIsSoundOn(true);
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    const double start = Now();
    t.Open(2.0f, OpenSound(), true);
    EXPECT_EQ(t.panelState, PanelState::Locked);
    EXPECT_TRUE(t.isAnimating);

    const double turning = TimeWhen([&] { return TopScaleX(t) < 1; });
    EXPECT_NEAR(turning - start, 2.0, 1e-3);
    EXPECT_FALSE(LabelShown(t));

    // Half-way the face is edge-on and the letter appears.
    const double shown = TimeWhen([&] { return LabelShown(t); });
    EXPECT_NEAR(shown - start, 2.5, 1e-3);
    EXPECT_LT(TopScaleX(t), 0.1f);
    EXPECT_EQ(Played("board-open"), 0);

    // An assertion rather than an expectation, because `posts[0]` is read next and must exist.
    ASSERT_GT(TimeWhen([&] { return !posts.empty(); }), 0);
    EXPECT_NEAR(posts[0].time - start, 3.0, 1e-3);
    EXPECT_EQ(posts[0].name, MatrixPanel::OnPanelOpenedNotificaton);
    EXPECT_EQ(posts[0].argument, "Ρ");
    EXPECT_EQ(Played("board-open"), 1);
    EXPECT_FALSE(t.isAnimating);
    EXPECT_EQ(t.Top->transform().localScale, (engine::Vector2{1, 1}));

    ASSERT_GT(TimeWhen([&] { return posts.size() == 2; }), 0);
    // 2 s of delay, 1 s of turning and another 0.5 s give 3.5 s.
    EXPECT_NEAR(posts[1].time - start, 3.5, 1e-3);
    EXPECT_EQ(posts[1].name, "last");
}

TEST_F(BoardPanelTest, TurnInterpolatesTheScaleSpherically) {
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    t.Show(0);
    // A quarter of the way (half of the first step) the face is narrower and,
    // unlike a straight interpolation, slightly taller than at rest.
    harness.RunFor(0.25);
    // If the first step runs from (1, 1) to (0, 1), halfway on the arc lies at 67.5 degrees with a
    // length of about 1.21, so the scale is about (0.46, 1.12). A straight interpolation would
    // give (0.5, 1), which the bound on y rejects.
    const engine::Vector2 scale = t.Top->transform().localScale;
    EXPECT_GT(scale.x, 0.2f);
    EXPECT_LT(scale.x, 0.8f);
    EXPECT_GT(scale.y, 1.02f);
}

TEST_F(BoardPanelTest, OpeningWhileAnimatingOnlyLocks) {
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    // Blinking serves as the animation already in progress when `Open` is called.
    t.StartBlinking();
    t.Open(0, OpenSound(), true);
    EXPECT_EQ(t.panelState, PanelState::Locked);
    // Three seconds outlast the 1.5 s that a turn without delay needs up to its last post, so a
    // turn that had started would show.
    harness.RunFor(3);
    EXPECT_TRUE(posts.empty());
    EXPECT_FALSE(LabelShown(t));
}

TEST_F(BoardPanelTest, JustOpenPostsOnlyTheLastTileNotification) {
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    const double start = Now();
    t.JustOpen(1.0f, OpenSound(), true);
    ASSERT_GT(TimeWhen([&] { return !posts.empty(); }), 0);
    // The 1 s delay, the 1 s turn and the 0.5 s pause add up to 2.5 s, the same pace as `Open` but
    // without the opened post at 2 s.
    EXPECT_NEAR(posts[0].time - start, 2.5, 1e-3);
    EXPECT_EQ(posts[0].name, "last");
    harness.RunFor(1);
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(BoardPanelTest, OpenSpecialReplacesTheStarByAHyphen) {
    sound.SetIsSoundOn(true);
    MatrixPanel& t = tile();
    t.Init("*", nullptr);
    t.OpenSpecial(1.0f, OpenSound(), "-", true);
    // The character changes at once, while the label is checked only after the turn, at 2.1 s: 1 s
    // of delay, 1 s of turning and a small margin.
    EXPECT_EQ(t.character, "-");
    harness.RunFor(2.1);
    EXPECT_TRUE(LabelShown(t));
    EXPECT_EQ(t.Label->text, "-");
    EXPECT_EQ(Played("board-open"), 1);
    EXPECT_TRUE(posts.empty());
}

TEST_F(BoardPanelTest, ShowTurnsSilently) {
    // Sound is on so that the count of 0 below comes from `Show` itself and not from a muted game.
    sound.SetIsSoundOn(true);
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    t.Show(1.0f);
    harness.RunFor(2.5);
    EXPECT_TRUE(LabelShown(t));
    EXPECT_EQ(Played("board-open"), 0);
    EXPECT_TRUE(posts.empty());
}

TEST_F(BoardPanelTest, BlinkingAlternatesEveryHalfSecondUntilStopped) {
    MatrixPanel& t = tile();
    t.Init("Ρ", nullptr);
    t.StartBlinking();
    EXPECT_TRUE(t.IsBlinking);
    std::vector<float> alphas;
    // The alpha is read before each half second runs, so the samples fall at 0, 0.5, 1 and 1.5 s
    // and start with the full colour.
    for (int half = 0; half < 4; ++half) {
        alphas.push_back(t.Top->color.a);
        harness.RunFor(0.5);
    }
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.5f, 1, 0.5f}));
    t.StopBlinking();
    EXPECT_FALSE(t.IsBlinking);
    EXPECT_FALSE(t.isAnimating);
    EXPECT_EQ(t.Top->color, MatrixPanel::TOP_COLOR);
    // Two more half periods pass, so a blink step left running after the stop would dim the face
    // again.
    harness.RunFor(1);
    EXPECT_EQ(t.Top->color.a, 1);
}

TEST_F(BoardPanelTest, GhostLettersShowYellowAndClearOnlyOnHiddenTiles) {
    MatrixPanel& hidden = Panel(0);
    hidden.Init("Ρ", nullptr);
    hidden.SetGhost("Λ");
    EXPECT_TRUE(LabelShown(hidden));
    EXPECT_EQ(hidden.Label->text, "Λ");
    EXPECT_EQ(hidden.Label->style.color, MatrixPanel::GHOST_LABEL_COLOR);
    // True although the ghost Λ differs from the tile's own Ρ, so the result does not depend on
    // the two being equal.
    EXPECT_TRUE(hidden.HasGhostFound());
    hidden.ClearGhost();
    EXPECT_FALSE(LabelShown(hidden));
    EXPECT_EQ(hidden.ghostCharacter, "");
    EXPECT_EQ(hidden.Label->text, "Ρ");
    EXPECT_EQ(hidden.Label->style.color, MatrixPanel::LABEL_COLOR);

    MatrixPanel& opened = Panel(1);
    opened.Init("Σ", nullptr);
    opened.ghostCharacter = opened.solveCharacter = "Σ";
    opened.Open(0, nullptr, false);
    // Without a delay the turn ends at 1 s, so the tile is fully open when `ClearGhost` is called
    // and must keep its letter and ghost.
    harness.RunFor(1.1);
    opened.ClearGhost();
    EXPECT_TRUE(LabelShown(opened));
    EXPECT_EQ(opened.ghostCharacter, "Σ");
}

TEST_F(BoardPanelTest, HasFoundComparesBaseLetters) {
    struct Case {
        const char* character;
        const char* solve;
        bool found;
    };
    // A blank tile with nothing to solve counts as found, and Ϊ is matched by a plain Ι. An empty
    // answer never matches a letter, with or without marks.
    for (const Case& c : std::vector<Case>{{"", "", true},
                                           {"Ϊ", "Ϊ", true},
                                           {"Ϊ", "Ι", true},
                                           {"Ϊ", "", false},
                                           {"Α", "", false},
                                           {"Α", "Α", true}}) {
        MatrixPanel& t = tile();
        t.Init(c.character, nullptr);
        t.solveCharacter = c.solve;
        EXPECT_EQ(t.HasFound(), c.found) << c.character << " / " << c.solve;
    }
}

}  // namespace
}  // namespace board_test
