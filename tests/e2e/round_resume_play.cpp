// A single-player round interrupted at several moments (the application paused,
// then a new run on the same data) continues on "Συνέχεια" with the board, the
// called letters, the scores and the spins of its last stable point; leaving with
// "Ναι" keeps its cost and a new puzzle, and the kept round is used once.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/MatrixPanel.h"
#include "e2e/single_fixture.h"
#include "round/RoundSnapshot.h"
#include "ui/LanguageManager.h"

namespace {

using single_testing::SingleRound;
using Vortanas::GameKeys;
using Vortanas::RoundSnapshot;

/// The opened tiles, in board order.
std::vector<bool> OpenTiles(const Vortanas::Matrix& board) {
    std::vector<bool> open;
    for (const Vortanas::MatrixPanel* panel : board.Panels)
        open.push_back(panel != nullptr && panel->panelState == Vortanas::PanelState::Locked);
    return open;
}

class SingleResume : public SingleRound {
protected:
    struct Kept {
        std::vector<std::string> letters;
        int roundScore = 0;
        int spins = 0;
        std::vector<bool> tiles;
    };
    Kept Now() { return {sm().UsedCharacters, sm().RoundScore, sm().Spins, OpenTiles(*Board())}; }

    bool SnapshotExists() { return runtime().dataDirectory().Exists(RoundSnapshot::FILE); }

    /// A new run continued as the main menu does: the save read, its scene loaded.
    void ContinueInNewRun() {
        Restart();
        ASSERT_EQ(sm().Load(), Vortanas::SaveFiles::LoadStatus::Loaded);
        ASSERT_EQ(sm().CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
        ASSERT_TRUE(runtime().LoadSceneNow(sm().CurrentScene));
        ASSERT_TRUE(WaitForWheel());
        h().RunFor(1.5);  // the kept letters' tiles have turned
    }

    /// One consonant called and found: Κ on an amount, three tiles.
    void CallK() {
        const int amount = StopOnAmount();
        ASSERT_TRUE(Press("Κ"));
        ASSERT_TRUE(WaitForWheel());
        ASSERT_EQ(sm().RoundScore, 3 * amount);
    }
};

struct Moment {
    const char* name;
    /// What is in flight when the application is paused (after the stable point).
    std::function<void()> inFlight;
};

TEST_F(SingleResume, AnInterruptedRoundContinuesFromItsLastStablePoint) {
    const std::vector<Moment> moments = {
        {"between two calls", [] {}},
        {"while the wheel turns",
         [this] {
             Wheel()->CanRotate(false);
             Wheel()->Spin(4000, 0.2f);
             h().RunFor(0.2);
             ASSERT_GT(std::abs(Wheel()->Body()->angularVelocity()), 1.0f);
         }},
        {"while tiles of a new letter turn",
         [this] {
             StopOnAmount();
             ASSERT_TRUE(Press("Σ"));
             h().RunFor(1.2);
             ASSERT_NE(sm().RoundScore, 0);
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        Use(single_testing::kPuzzle);
        Start();
        CallK();
        const Kept kept = Now();
        moment.inFlight();
        runtime().ApplicationPause(true);
        ASSERT_TRUE(SnapshotExists());

        ContinueInNewRun();
        EXPECT_TRUE(Controller()->IsResumedRound());
        const Kept resumed = Now();
        EXPECT_EQ(resumed.letters, kept.letters);
        EXPECT_EQ(resumed.roundScore, kept.roundScore);
        EXPECT_EQ(resumed.spins, kept.spins);
        EXPECT_EQ(resumed.tiles, kept.tiles);
        EXPECT_TRUE(Keys()->IsUsed("Κ"));
        EXPECT_FALSE(Keys()->IsUsed("Σ"));
        EXPECT_FALSE(SnapshotExists()) << "used once";

        // The continued round plays on as any round: Σ opens its two tiles.
        const int amount = StopOnAmount();
        ASSERT_TRUE(Press("Σ"));
        ASSERT_TRUE(WaitForWheel());
        EXPECT_EQ(sm().RoundScore, kept.roundScore + 2 * amount);
    }
}

TEST_F(SingleResume, OnlyAnInterruptionKeepsTheRound) {
    struct Case {
        const char* name;
        std::function<void()> after;  ///< after the pause and before the new run
        int spinsLost;
    };
    const std::vector<Case> cases = {
        {"back in play, then left with Ναι",
         [this] {
             runtime().ApplicationPause(false);
             Controller()->Exit();
             ASSERT_FALSE(WaitDialog().empty());
             ASSERT_TRUE(Answer("ButtonA"));
             ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::MAIN_SCENE; }, 3));
         },
         Vortanas::SinglePlayerScene::EXIT_SPINS_COST},
        {"a damaged snapshot",
         [this] {
             ASSERT_TRUE(runtime().dataDirectory().WriteAllText(RoundSnapshot::FILE, "{\"Mode\":"));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(single_testing::kPuzzle);
        Start();
        CallK();
        const int spins = sm().Spins;
        runtime().ApplicationPause(true);
        c.after();

        ContinueInNewRun();
        EXPECT_FALSE(Controller()->IsResumedRound());
        EXPECT_TRUE(sm().UsedCharacters.empty()) << "a new puzzle";
        EXPECT_EQ(sm().Spins, spins - c.spinsLost);
    }
    EXPECT_TRUE(runtime().dataDirectory().Exists(RoundSnapshot::DAMAGED_FILE));
}

TEST_F(SingleResume, AContinuedRoundIsNotKeptAgainWithoutAnInterruption) {
    Start();
    CallK();
    runtime().ApplicationPause(true);
    ContinueInNewRun();
    ASSERT_TRUE(Controller()->IsResumedRound());
    // Ended without a pause (a crash): the next run starts a new puzzle.
    ContinueInNewRun();
    EXPECT_FALSE(Controller()->IsResumedRound());
    EXPECT_TRUE(sm().UsedCharacters.empty());
}

TEST_F(SingleResume, AnotherModesKeptRoundIsLeftForThatMode) {
    RoundSnapshot family{"the family round", "ΔΟΚΙΜΗ", single_testing::kPuzzle, {"Κ"}, 1};
    ASSERT_TRUE(RoundSnapshot::Write(Vortanas::SaveFiles(runtime().dataDirectory()), family));
    Start();
    EXPECT_FALSE(Controller()->IsResumedRound());
    EXPECT_TRUE(SnapshotExists());
}

TEST_F(SingleResume, AnInterruptedEndIsNotPlayedAgain) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool saved;  ///< the game is saved (on the boosters screen)
    };
    const std::vector<Case> cases = {
        {"a solved puzzle, the congratulations up",
         [this] {
             ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
             for (const char* letter : {"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"})
                 ASSERT_TRUE(Press(letter)) << letter;
             ASSERT_FALSE(WaitDialog().empty());
         },
         true},
        {"the last spin lost",
         [this] {
             sm().Spins = 1;
             StopOnAmount();
             ASSERT_TRUE(Press("Β"));
             ASSERT_FALSE(WaitDialog().empty());
             ASSERT_EQ(sm().GameState, Vortanas::GameState::GameOver);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(single_testing::kPuzzle);
        Start();
        c.end();
        runtime().ApplicationPause(true);
        EXPECT_FALSE(SnapshotExists());
        Vortanas::SinglePlayerData saved(runtime().preferences(), runtime().dataDirectory());
        EXPECT_EQ(saved.LoadFromFile(), c.saved);
        if (c.saved) {
            EXPECT_EQ(saved.CurrentScene, GameKeys::BOOSTERS_SCENE);
            EXPECT_EQ(saved.GameScore, 50) << "banked once";
        }
    }
}

}  // namespace
