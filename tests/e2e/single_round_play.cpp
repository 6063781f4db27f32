// Whole single-player rounds played through the harness: a puzzle solved and banked
// (with the save file's bytes), a bought vowel that misses, second chance, leaving
// with its two-spin cost, a whole game to game over, and a puzzle that never comes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/RoundValues.h"
#include "e2e/single_fixture.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/testing/WriteFault.h"
#include "shell/StatisticsScene.h"
#include "single/SingleModeStats.h"
#include "ui/LanguageManager.h"
#include "ui/Statistics.h"

namespace {

using namespace single_testing;
using Vortanas::GameKeys;
using Vortanas::LanguageManager;
using Vortanas::MessageKeys;

// The expected wording is read straight from the Greek dictionary, so these comparisons hold as
// long as the game under test shows its Greek texts.
std::string Text(MessageKeys key) {
    return LanguageManager::GreekDictionary(key);
}

// Counts the recent log lines with serial `since` or later that contain `text`. A line counts once
// however often the text occurs in it. Callers take `since` from Log::NextSerial() just before the
// action, so lines logged by earlier steps or tests stay out of the count.
int CountLog(const std::string& text, std::size_t since) {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::Recent()) {
        if (line.serial >= since && line.text.find(text) != std::string::npos)
            ++count;
    }
    return count;
}

// Adds typing a whole solution to the round helpers. The parameterised suites below derive from it
// too, so they share the same fixture and default puzzle.
class SinglePlay : public SingleRound {
protected:
    // Opens the solving keyboard and presses the letters in board order. `letters` must name just
    // the tiles that are still closed, because open ones are skipped. A failed assertion leaves
    // this helper but not the calling test, which goes on to its next line.
    void SolveBy(const std::vector<std::string>& letters) {
        ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
        for (const std::string& letter : letters)
            ASSERT_TRUE(Press(letter)) << letter;
    }
};

// One way to solve the default puzzle: `typed` depends on `callFirst`, since a called letter opens
// its tiles and must then be left out.
struct SolvedCase {
    bool callFirst;  ///< call Κ (three tiles) on an amount before solving
    std::vector<std::string> typed;
};

class SolvedPuzzle : public SinglePlay, public ::testing::WithParamInterface<SolvedCase> {};

// Follows the money from the board to the save: the round score becomes the game score, the best
// score in the preferences and the bytes of the save file.
TEST_P(SolvedPuzzle, IsBankedSavedAndLeadsToTheBoosters) {
    Start();
    int amount = 0;
    if (GetParam().callFirst) {
        amount = StopOnAmount();
        ASSERT_TRUE(Press("Κ"));
        // Waiting for the wheel to be free again means the call is over and the keyboard is gone,
        // so the score read next is final.
        ASSERT_TRUE(WaitForWheel());
        // Κ stands on three tiles and each pays the sector's amount: on a sector of 300 the round
        // would hold 900.
        EXPECT_EQ(sm().RoundScore, 3 * amount);
    }
    SolveBy(GetParam().typed);
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));
    EXPECT_EQ(sm().GameState, GameState::PuzzleSolved);
    EXPECT_FALSE(SaveFile()) << "nothing is saved before the puzzle is banked";
    ASSERT_TRUE(Answer("ButtonB"));

    EXPECT_EQ(SceneName(), GameKeys::BOOSTERS_SCENE);
    // With no letter called the round score is 0 and the bank falls back to the minimum. With Κ
    // called, exactly three times the amount is expected.
    const int banked =
        GetParam().callFirst ? 3 * amount : Vortanas::RoundValues::Single().MinimumBank;
    EXPECT_EQ(sm().GameScore, banked);
    // A separate stats object loads from the preferences, so the check covers what was stored and
    // not a value kept in the game's memory.
    Vortanas::SingleModeStats stats(runtime().preferences());
    stats.Load();
    EXPECT_EQ(stats.BestScore, banked);
    // The file is compared byte for byte, so the order and spelling of its fields are part of the
    // expectation. Banking has already moved the game on: Round is 2, RoundScore is back to 0, and
    // the puzzle and its letter lists are empty. Adding or renaming a saved field means changing
    // this text too.
    const std::string expected =
        R"({"TEST_INDEX":0,"CurrentScene":"BoosterScene","GameState":3,"WheelType":2,)"
        R"("ContinueGame":false,"IsBoosterSceneReady":true,"HasBoosterWheelTurned":false,)"
        R"("Round":2,"RoundScore":0,"GameScore":)" +
        std::to_string(banked) +
        R"(,"Spins":5,"DoubleScore":0,"SecondChange":0,"TripleScore":0,"RandomConsonant":0,)"
        R"("RandomVowel":0,"Jackpot":0,"Balader":0,"Category":"","Puzzle":"",)"
        R"("UsedCharacters":[],"VowelsOfPuzzle":[],"ConsonantsOfPuzzle":[]})";
    // A missing file reads as "(none)", which gives a readable mismatch instead of dereferencing
    // an empty optional.
    EXPECT_EQ(SaveFile().value_or("(none)"), expected);
}

// In the first case the three Κ are already open, so 8 of the 11 letters are typed. In the second
// nothing is open and all 11 are.
INSTANTIATE_TEST_SUITE_P(
    SinglePlay, SolvedPuzzle,
    ::testing::Values(SolvedCase{true, {"Α", "Ο", "Σ", "Α", "Ι", "Ρ", "Ο", "Σ"}},
                      SolvedCase{false, {"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"}}));

TEST_F(SinglePlay, LeavingASolvedPuzzleBeforeTheCongratulationsBanksIt) {
    Start();
    SolveBy({"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"});
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));
    // The dialog is modal: the exit button under it takes no tap; the controller's
    // exit is still reachable (a leave asked for by the platform).
    EXPECT_FALSE(h().Tap("ExitButton"));
    ASSERT_EQ(Dialogs().size(), 1u);
    // Called directly, the exit puts a second dialog over the congratulations. WaitDialog and
    // Answer work on the newest dialog, so the lines below deal with the exit question.
    Controller()->OnExitClicked();
    ASSERT_EQ(Dialogs().size(), 2u);
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::ExitOrNot));
    ASSERT_TRUE(Answer("ButtonA"));
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    EXPECT_EQ(sm().Spins, 5) << "a solved puzzle costs no spins";
    // No letter was called, so the bank is the minimum of 50.
    EXPECT_EQ(sm().GameScore, 50);
    EXPECT_EQ(sm().Round, 2);
    // A second data object reads the file, so the in-memory game cannot hide a save that was not
    // written. The player stands in the menu, yet the saved scene is the boosters' and the round
    // is already 2, which is where the game continues.
    Vortanas::SinglePlayerData saved(runtime().preferences(), runtime().dataDirectory());
    ASSERT_TRUE(saved.LoadFromFile());
    EXPECT_EQ(saved.CurrentScene, GameKeys::BOOSTERS_SCENE);
    EXPECT_EQ(saved.Round, 2);
}

struct VowelCase {
    BoosterStatus secondChance;
    int spinsAfter;
};

class BoughtVowelMiss : public SinglePlay, public ::testing::WithParamInterface<VowelCase> {};

// The puzzle holds no Ε, so the purchase misses. The price is gone either way: 2500 - 2000 = 500.
// The spin is lost (5 to 4) unless second chance is enabled, which keeps it at 5 and is used up,
// so the booster reads Disabled in both cases.
TEST_P(BoughtVowelMiss, Costs2000AndASpinUnlessSecondChance) {
    sm().RoundScore = 2500;
    sm().SecondChange = GetParam().secondChance;
    Start();
    ASSERT_TRUE(h().Tap("BuyVowelButton"));
    ASSERT_TRUE(Press("Ε"));
    ASSERT_TRUE(WaitForWheel());
    EXPECT_EQ(sm().RoundScore, 500);
    EXPECT_EQ(sm().Spins, GetParam().spinsAfter);
    EXPECT_EQ(sm().SecondChange, BoosterStatus::Disabled);
    EXPECT_TRUE(BuyVowelGreyed()) << "greyed below 2000";
    EXPECT_FALSE(SaveFile()) << "a call saves nothing";
}

INSTANTIATE_TEST_SUITE_P(SinglePlay, BoughtVowelMiss,
                         ::testing::Values(VowelCase{BoosterStatus::Disabled, 4},
                                           VowelCase{BoosterStatus::Enabled, 5}));

TEST_F(SinglePlay, AVowelWithoutTheMoneyOnlyShowsItsMessage) {
    // One below the price of 2000, the highest score that must still be refused.
    sm().RoundScore = 1999;
    Start();
    // Visible, greyed, with its price: the player can find it and learn why.
    EXPECT_TRUE(BuyVowelGreyed());
    EXPECT_EQ(h().Find<engine::Text>("Canvas/BuyVowelButton/Price")->text, "2000");
    ASSERT_TRUE(h().Tap("BuyVowelButton"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::YouCanNotBuyVowel2000));
    EXPECT_FALSE(Keys()->IsShown());
    EXPECT_EQ(sm().RoundScore, 1999);
}

// A start state, the way of asking to leave, the answer, and what must remain in memory and on
// disk.
struct LeaveCase {
    int spins;
    bool byEscape;
    std::string answer;  ///< ButtonA: yes, ButtonC: no
    std::string scene;   ///< where the player is afterwards
    int spinsAfter;      ///< in the asset
    int savedSpins;      ///< in the file; 0: no file
};

class Leaving : public SinglePlay, public ::testing::WithParamInterface<LeaveCase> {};

// Leaving takes two spins: 3 become 1, which is saved. From 2 none would remain, so the game is
// reset to 5 spins and round 1 and its file goes. Answering no changes neither the game nor the
// file.
TEST_P(Leaving, CostsTwoSpinsAndSavesOrResets) {
    const LeaveCase& c = GetParam();
    sm().Spins = c.spins;
    sm().Round = 3;
    sm().CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    // Saving first puts a file on disk, so the reset case proves that the file is removed and the
    // other cases that its contents are as expected.
    ASSERT_TRUE(sm().SaveToFile());  // a continued game
    Start();
    if (c.byEscape) {
        h().Press(engine::Key::Escape);
    } else {
        ASSERT_TRUE(h().Tap("ExitButton"));
    }
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::InteruptOrNot));
    ASSERT_TRUE(Answer(c.answer));
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_EQ(sm().Spins, c.spinsAfter);
    const auto file = SaveFile();
    if (c.savedSpins == 0) {
        EXPECT_FALSE(file);
        EXPECT_EQ(sm().Round, 1) << "the game was reset";
        return;
    }
    Vortanas::SinglePlayerData saved(runtime().preferences(), runtime().dataDirectory());
    ASSERT_TRUE(saved.LoadFromFile());
    EXPECT_EQ(saved.Spins, c.savedSpins);
    EXPECT_EQ(saved.Round, 3);
    EXPECT_EQ(saved.CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
}

INSTANTIATE_TEST_SUITE_P(
    SinglePlay, Leaving,
    ::testing::Values(LeaveCase{3, false, "ButtonA", GameKeys::MAIN_SCENE, 1, 1},
                      LeaveCase{2, true, "ButtonA", GameKeys::MAIN_SCENE, 5, 0},
                      LeaveCase{3, false, "ButtonC", GameKeys::SINGLE_PLAYER_SCENE, 3, 3}));

// Leaving would save 4 - 2 = 2 spins. As that write breaks off, the file must still hold the bytes
// with 4, and the player reaches the menu all the same.
TEST_F(SinglePlay, ASaveThatFailsHalfWayKeepsTheLastGoodSave) {
    sm().Spins = 4;
    sm().CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    ASSERT_TRUE(sm().SaveToFile());
    const std::string before = *SaveFile();
    Start();
    ASSERT_TRUE(h().Tap("ExitButton"));
    WaitDialog();
    engine::testing::SetWriteFault(20);  // the disk fills up after 20 bytes
    const bool answered = Answer("ButtonA");
    // The fault is lifted before the answer is asserted. An assertion that returned earlier would
    // leave the fault set for the tests that follow.
    engine::testing::SetWriteFault(-1);
    ASSERT_TRUE(answered);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    EXPECT_EQ(SaveFile().value_or(""), before);
    const auto files = runtime().dataDirectory().List();
    // rfind with position 0 matches at the start of the name only, so this counts the files whose
    // name begins with "PlayerSM".
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) { return f.rfind("PlayerSM", 0) == 0; }),
              1)
        << "no temporary file is left beside the save";
}

TEST_F(SinglePlay, AWholeGameOfMissesEndsInGameOver) {
    int spinsTapped = 0;
    const std::vector<std::string> messages = PlayMissesToTheEnd(spinsTapped);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), Text(MessageKeys::GameOver));
    // A new game has 5 spins, so at least five turns of the wheel are needed to lose them all;
    // more are allowed.
    EXPECT_GE(spinsTapped, 5);
    EXPECT_FALSE(SaveFile());
    EXPECT_EQ(sm().Spins, 5) << "reset for a new game";
    EXPECT_EQ(sm().Round, 1);
    EXPECT_EQ(sm().GameScore, 0);
}

TEST_F(SinglePlay, AFinishedGameIsCountedOnceAndShownInTheStatistics) {
    int spinsTapped = 0;
    PlayMissesToTheEnd(spinsTapped);
    ASSERT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    Vortanas::StatisticsData data = Vortanas::Statistics::Load(runtime().dataDirectory());
    EXPECT_EQ(data.Single.GamesPlayed, 1);
    // A game lost with no points still enters the list, as a score of 0, and gets its bar in the
    // chart checked below.
    EXPECT_EQ(data.Single.LastScores, std::vector<int>{0});
    EXPECT_EQ(data.Family.GamesPlayed, 0);
    // The reset game the menu holds is no second game.
    sm().ResetGame();
    data = Vortanas::Statistics::Load(runtime().dataDirectory());
    EXPECT_EQ(data.Single.GamesPlayed, 1);

    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::STATISTICS_SCENE));
    h().Step();
    auto* played = h().Find<engine::Text>("Canvas/Background/Page0/Rows/Row0/Value");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->text, "1");
    EXPECT_NE(h().Object("Canvas/Background/Page0/Chart/Bar0"), nullptr);
    EXPECT_EQ(h().Object("Canvas/Background/Page0/Chart/Empty"), nullptr);
}

TEST_F(SinglePlay, ASolvedRoundCountsItsSpinsConsonantsAndCategory) {
    Start();
    StopOnAmount();
    ASSERT_TRUE(Press("Κ"));  // on the board
    ASSERT_TRUE(WaitForWheel());
    StopOnAmount();
    ASSERT_TRUE(Press("Β"));  // not on the board: a spin lost
    ASSERT_TRUE(WaitForWheel());
    SolveBy({"Α", "Ο", "Σ", "Α", "Ι", "Ρ", "Ο", "Σ"});
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));

    // The congratulations are still unanswered here, so the statistics must be written when the
    // puzzle is solved and not when it is banked.
    const Vortanas::StatisticsData data = Vortanas::Statistics::Load(runtime().dataDirectory());
    EXPECT_EQ(data.Single.PuzzlesSolved, 1);
    // Two spins were made, one for Κ and one for Β. Both count as called consonants, and just Κ as
    // found.
    EXPECT_EQ(data.Single.SpinsForSolved, 2);
    EXPECT_EQ(data.Single.ConsonantsCalled, 2) << "the typed solution calls no consonant";
    EXPECT_EQ(data.Single.ConsonantsFound, 1);
    ASSERT_EQ(data.Single.SolvedPerCategory.size(), 1u);
    EXPECT_EQ(data.Single.SolvedPerCategory[0].Name, "ΔΟΚΙΜΗ");
    EXPECT_EQ(data.Family.PuzzlesSolved, 0);

    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::STATISTICS_SCENE));
    h().Step();
    // A missing label reads as "(none)", so a changed path fails the comparison instead of
    // crashing the test.
    const auto value = [this](const std::string& path) {
        const auto* text = h().Find<engine::Text>("Canvas/Background/" + path + "/Value");
        return text != nullptr ? text->text : std::string("(none)");
    };
    EXPECT_EQ(value("Page0/Rows/Row5"), "1");    // puzzles solved
    // Two spins over one solved puzzle, written with a decimal comma.
    EXPECT_EQ(value("Page0/Rows/Row6"), "2,0");  // spins per solved puzzle
    EXPECT_EQ(value("Page0/Rows/Row7"), "50%");  // consonants on the board
    EXPECT_EQ(value("Page3/Rows/Row0"), "1");
    const auto* category = h().Find<engine::Text>("Canvas/Background/Page3/Chart/Name0");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->text, "ΔΟΚΙΜΗ");
}

struct UnavailableCase {
    const char* name;
    std::string puzzle;  ///< empty: no category files at all
    int dynamicAmount;
    std::string logged;  ///< one line per request
};

class PuzzleUnavailable : public SinglePlay,
                          public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(PuzzleUnavailable, AsksABoundedNumberOfTimesThenReturnsToTheMenuKeepingTheSave) {
    // This replaces the harness and the game and resets the round, so it has to come before any
    // change made through sm(); earlier changes would be lost.
    Use(GetParam().puzzle, 12345, GetParam().dynamicAmount);
    sm().Round = 4;
    sm().CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
    ASSERT_TRUE(sm().SaveToFile());
    const std::string before = *SaveFile();
    // Taken after the setup, so just the requests made by loading the scene are counted.
    const std::size_t since = engine::Log::NextSerial();

    // Start() would not do here: it waits for a wheel that may be spun, and without a puzzle the
    // wheel stays locked.
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::SINGLE_PLAYER_SCENE));
    EXPECT_EQ(WaitDialog(), Vortanas::SinglePlayerScene::PUZZLE_FAILED_TEXT);
    // Three more seconds give a further request time to show up in the log before the exact count
    // is checked.
    h().RunFor(3);
    EXPECT_EQ(CountLog(GetParam().logged, since), Vortanas::SinglePlayerScene::MAX_PUZZLE_REQUESTS);
    EXPECT_FALSE(Wheel()->CanRotate());
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    // Unlike a player's own leave, this way out costs no spins and rewrites nothing.
    EXPECT_EQ(SaveFile().value_or(""), before);
    EXPECT_EQ(sm().Round, 4);
}

// The first case writes no category files. In the second the files exist, but each holds two
// entries while its dynamic category asks for 9. The last argument turns `name` into the test's
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SinglePlay, PuzzleUnavailable,
    ::testing::Values(UnavailableCase{"NoCategoryFiles", "", 0, "Can not load game data!"},
                      UnavailableCase{"EmptyPuzzle", "ΑΒ", 9, "gave no puzzle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
