// The family final round played through the harness: the winner and the labels,
// the jackpot card, a human winner's picks and solution with the record, a
// computer winner's odds, its sure solve in a game that plays itself back to the
// choice of players, its three failed tries and time up, its letter draws when no
// vowel is left, and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "e2e/final_fixture.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "family/FamilyFinalWheelScene.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeStats.h"
#include "profiles/PlayerUIScript.h"
#include "round/FinalRoundSounds.h"
#include "shell/StatisticsScene.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/PopUpUIScript.h"
#include "ui/Statistics.h"
#include "wheels/FinalWheelSectors.h"

namespace {

using namespace final_testing;
using Vortanas::FamilyFinalWheelScene;
using Vortanas::FamilyPlayer;
using Vortanas::FinalWheelScene;
using Vortanas::GameMode;
using Vortanas::PlayerType;

// Only the avatar, type, score and jackpot are set; the other fields keep the defaults of
// FamilyPlayer. The id does more than pick a picture: a computer's skill comes from it, and the
// tests find players by it again after the list is sorted.
FamilyPlayer MakePlayer(const std::string& name, int id, PlayerType type, int score,
                        BoosterStatus jackpot = BoosterStatus::Disabled) {
    FamilyPlayer player;
    player.Avatar = {name, id};
    player.Type = type;
    player.GameScore = score;
    player.Jackpot = jackpot;
    return player;
}

FamilyPlayer Human(const std::string& name, int id, int score) {
    return MakePlayer(name, id, PlayerType::Human, score);
}
/// A computer player: the skill is the id modulo 5 (18 → 3, 21 → 1, 20 → 5).
FamilyPlayer Computer(const std::string& name, int id, int score) {
    return MakePlayer(name, id, PlayerType::Automatic, score);
}

/// Records when one notification is posted, and with what.
struct Recorder {
    // The handler holds the address of this recorder, so a recorder must stay where it was made
    // and must not be copied while it listens.
    Recorder(engine::Runtime& runtime, const char* name) : runtime(runtime), name(name) {
        MyTools::NotificationCenter::instance().AddObserver(Handler(), name);
    }
    // The notification center is a singleton that lives on after the test, so the handler has to
    // go before the recorder does. Otherwise a later post would call into a dead object.
    ~Recorder() { MyTools::NotificationCenter::instance().RemoveObserver(Handler(), name); }
    MyTools::NotificationCenter::Handler Handler() {
        return MyTools::NotificationCenter::Handler::Make(this, &Recorder::OnPost);
    }
    // Both vectors grow together, so posts[i] was posted at game time times[i]. The tests below
    // rely on that pairing.
    void OnPost(const void*, const std::any& args) {
        posts.push_back(args);
        times.push_back(runtime.clock().time);
    }
    engine::Runtime& runtime;
    const char* name;
    std::vector<std::any> posts;
    std::vector<double> times;
};

class FamilyFinal : public FinalScreen {
protected:
    FamilyFinal() { controllerObject = GameKeys::FAMILY_FINAL_WHEEL_SCENE; }

    Vortanas::FamilyGameData& fm() { return game().FamilyGameData(); }
    // Looked up on each call instead of being cached, because some tests load the scene several
    // times and an old pointer would then be stale.
    FamilyFinalWheelScene* Family() {
        return h().Find<FamilyFinalWheelScene>(GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    }
    bool SavedGameExists() {
        return runtime().dataDirectory().Exists(GameKeys::PLAYER_FM_SAVE_FILE);
    }

    /// A family game of `players` whose `puzzles` puzzles are all played, as the
    /// family round leaves it (saved, to continue in the final round), and the
    /// final round opened on it.
    void OpenFinal(std::vector<FamilyPlayer> players, GameMode mode, int puzzles = 5) {
        // The reset comes first so that a test which opens several finals in a row starts each
        // from an empty game.
        fm().ResetGame();
        fm().StartNewGame(std::move(players), puzzles, mode);
        // The final counts as one round after the last puzzle: with 5 puzzles this is round 6,
        // which the label shows as "6 / 6".
        fm().Round = puzzles + 1;
        fm().CurrentScene = GameKeys::FAMILY_FINAL_WHEEL_SCENE;
        fm().CurrentIndex = 0;
        // The index was set by hand just above, so the current player pointer has to be brought in
        // line with it before the game is saved and the scene reads it.
        fm().RepointCurrentPlayer();
        // The save file must exist before the scene opens, or the later checks that the finished
        // game was deleted would pass without proving anything. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(fm().SaveToFile());
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::FAMILY_FINAL_WHEEL_SCENE));
    }
    /// Runs until the board is laid out and the wheel has moved in.
    void WaitForBoard() {
        ASSERT_TRUE(h().RunUntil(
            [this] {
                // All three conditions must hold in the same step. The empty puzzle is excluded
                // because a board that has not been given its puzzle yet could also count as
                // unsolved.
                return FBoard()->HasPuzzleSolved() == false && !FWheel()->isAnimating &&
                       !FBoard()->puzzle.empty();
            },
            15));
    }
    std::string Label(const char* name) {
        // A missing display gives an empty string, so the comparison in the test fails with a
        // readable message instead of crashing on a null pointer.
        auto* display = h().Find<Vortanas::DisplayUI>(name);
        return display != nullptr ? display->Text() : "";
    }
    /// The dialog showing `message` (null when none does).
    Vortanas::DialogScript* DialogWith(const std::string& message) {
        // The text must match in full, line breaks included. Each open dialog is expected to have
        // a Panel/MessageUI with a Text on it, since neither is checked for null.
        for (engine::GameObject* dialog : Dialogs()) {
            const auto* text = dialog->Find("Panel/MessageUI")->GetComponent<engine::Text>();
            if (text->text == message)
                return dialog->GetComponent<Vortanas::DialogScript>();
        }
        return nullptr;
    }
    int BestScore() {
        // A new stats object is loaded from the preferences each time, so the tests see what was
        // really stored and not a value the scene holds in memory.
        Vortanas::FamilyModeStats stats(runtime().preferences());
        stats.Load();
        return stats.BestScore;
    }
};

// ------------------------------------------------------------------ the start

struct StartCase {
    std::vector<FamilyPlayer> players;
    int puzzles;
    std::string winner;
    std::string roundLabel;
    std::string scoreLabel;
    bool stars;
};

class Start : public FamilyFinal, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Start, TheHighestScorePlaysAndTheLabelsShowTheGame) {
    const StartCase& c = GetParam();
    // Written before the scene opens, so that the label has a record to show. It lies above each
    // score in the cases, so the label cannot show 77000 by taking over a winner's score.
    runtime().preferences().SetInt(Vortanas::FamilyModeStats::keyFamilyBestScore, 77000);
    OpenFinal(c.players, GameMode::Offline, c.puzzles);
    h().RunFor(0.1);
    ASSERT_NE(Family()->Winner, nullptr);
    EXPECT_EQ(Family()->Winner->Avatar.AvatarName, c.winner);
    // Sorted in place: the winner is first and the current player still the one of its id.
    EXPECT_EQ(Family()->Winner, &fm().Players.front());
    ASSERT_NE(fm().CurrentPlayer, nullptr);
    EXPECT_EQ(fm().CurrentPlayer->Avatar.AvatarId, fm().ActivePlayerIDs[0]);
    EXPECT_EQ(Family()->PlayerUI->nameUI->text, c.winner);
    // The first star stands for the whole row: the cases expect it on for a computer winner, who
    // has a skill to show, and off for a human.
    EXPECT_EQ(Family()->PlayerUI->starsUI[0]->gameObject().activeSelf(), c.stars);
    EXPECT_EQ(Label("roundUI"), c.roundLabel);
    EXPECT_EQ(Label("gameScoreUI"), c.scoreLabel);
    EXPECT_EQ(Label("bestScoreUI"), "77000");
}

INSTANTIATE_TEST_SUITE_P(
    Winners, Start,
    ::testing::Values(
        StartCase{{Human("Μαρία", 3, 1200), Computer("Ρομπότ", 18, 5000), Human("Νίκος", 5, 300)},
                  5,
                  "Ρομπότ",
                  "6 / 6",
                  "5000",
                  true},
        // Equal scores: the first of them in slot order, as on the leaderboard.
        StartCase{{Human("Μαρία", 3, 100), Human("Νίκος", 5, 4000), Computer("Ρομπότ", 18, 4000)},
                  3,
                  "Νίκος",
                  "4 / 4",
                  "4000",
                  false},
        StartCase{{Computer("Ρομπότ", 18, 0)}, 1, "Ρομπότ", "2 / 2", "0", true}));

TEST_F(FamilyFinal, AnEnabledJackpotPutsBonus24AmongTheCardsAndSaysSo) {
    // Only Enabled brings the jackpot into play. Ready is tried as well to show that it behaves
    // like Disabled here: no message and no extra card.
    for (const BoosterStatus jackpot :
         {BoosterStatus::Enabled, BoosterStatus::Ready, BoosterStatus::Disabled}) {
        SCOPED_TRACE(static_cast<int>(jackpot));
        OpenFinal(
            {MakePlayer("Μαρία", 3, PlayerType::Human, 9000, jackpot), Human("Νίκος", 5, 100)},
            GameMode::Offline);
        const bool enabled = jackpot == BoosterStatus::Enabled;
        // WaitFor returns whether the message appeared, so for Ready and Disabled this passes only
        // after a full second without it.
        EXPECT_EQ(WaitFor(FinalWheelScene::JACKPOT_MESSAGE, 1), enabled);
        WaitForBoard();
        const auto& sectors = FWheel()->Layer()->Sectors;
        std::vector<int> amounts;
        int jackpotCards = 0;
        for (const auto* sector : sectors) {
            amounts.push_back(sector->amount);
            // The comparison adds 1 or 0. Sprite and amount must both match, so a card with the
            // jackpot picture but another prize is not counted.
            jackpotCards += sector->bonusSprite == "Bonus24" && sector->amount == 1000000;
        }
        EXPECT_EQ(jackpotCards, enabled ? 1 : 0);
        // The other cards are the standard prizes, each once.
        std::vector<int> expected(FinalWheelScene::STANDARD_AMOUNTS.begin(),
                                  FinalWheelScene::STANDARD_AMOUNTS.end());
        // The jackpot replaces a standard prize instead of being added, so the number of cards
        // stays the same. Bonus24 takes the place of entry 23, counted from zero.
        if (enabled)
            expected[23] = 1000000;
        // The cards are dealt in a changing order, so both lists are sorted and compared as a
        // whole; a missing or doubled prize still shows up as a difference.
        std::sort(amounts.begin(), amounts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(amounts, expected);
    }
    // The jackpot card lands anywhere: over many deals it leaves entry 23.
    bool moved = false;
    for (int deal = 0; deal < 20 && !moved; ++deal) {
        const auto cards = Family()->InitBonusCards();
        moved = cards[23].Sprite != "Bonus23";
    }
    EXPECT_TRUE(moved);
}

// ------------------------------------------------------------------ a human winner

// "ΚΑΚΟΣ ΚΑΙΡΟΣ": the computer opens Σ and Α; Κ, Ρ, Μ and Ο leave Ι to type.
TEST_F(FamilyFinal, AHumanPicksThreeConsonantsAndAVowelSolvesAndSetsTheRecord) {
    // The old record lies below the 2000 points the winner starts with, so the final score beats
    // it whichever card the wheel stops at.
    runtime().preferences().SetInt(Vortanas::FamilyModeStats::keyFamilyBestScore, 1000);
    OpenFinal({Human("Μαρία", 3, 2000), Computer("Ρομπότ", 18, 500)}, GameMode::Offline);
    ASSERT_TRUE(
        h().RunUntil([this] { return FWheel()->CanRotate() && !FWheel()->isAnimating; }, 15));
    StopAtRotation(0);
    // The prize depends on the deal, so it is read from the sector the wheel stopped at and
    // carried into the expected score below.
    const int prize = Screen()->stopSector->amount;
    ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpThreeConsonants)));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return FKeys()->IsShown(); }, 5));
    h().RunFor(0.6);
    // The given letters are greyed on the consonant keyboard.
    for (const char* given : {"Σ", "Τ", "Λ", "Π"}) {
        auto* key = h().Find<engine::Button>(std::string("Canvas/Keyboard/Key_") + given);
        ASSERT_NE(key, nullptr) << given;
        EXPECT_FALSE(key->interactable) << given;
    }
    for (const char* letter : {"Κ", "Ρ", "Μ"})
        ASSERT_TRUE(Key(letter)) << letter;
    ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpOneVowel)));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(Key("Ο"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::YouHaveSixtySecondsToSolveThePuzzle)));
    ASSERT_TRUE(h().RunUntil([this] { return Screen()->TimerUI->IsActivated; }, 10));
    // The lamps follow the order of the picks. Μ is lit too, although it does not occur in the
    // puzzle: a lamp shows what was picked, not what was found.
    EXPECT_EQ(LitPlayerLamps(), (std::vector<std::string>{"Κ", "Ρ", "Μ", "Ο"}));
    // Lamps count from 0, so this is the fifth one; three consonants and a vowel fill only lamps 0
    // to 3.
    EXPECT_EQ(h().Find<QV_Vortana::LedScript>("PlayerLed4")->Text(), "");
    // A human gets 60 seconds, where a computer winner gets 10. The tolerance allows for a
    // countdown that has already begun to run.
    EXPECT_NEAR(Screen()->TimerUI->Counter(), 60, 0.1);
    // With Σ, Α, Κ, Ρ, Μ and Ο open, the one closed tile is the Ι of ΚΑΙΡΟΣ, so a single key
    // completes the puzzle.
    ASSERT_TRUE(Key("Ι"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::Congratulations)));
    ASSERT_TRUE(Answer("ButtonB"));
    const int score = 2000 + prize;
    const std::string end = "Νο.1: Μαρία\n" + std::to_string(score) + "\nΝέο ρεκόρ!";
    ASSERT_TRUE(WaitFor(end, 10));
    // The save is already gone while the end message is still open, so quitting at this point
    // cannot bring the finished game back. The check after the scene change shows that leaving
    // does not write it again.
    EXPECT_FALSE(SavedGameExists());
    EXPECT_EQ(BestScore(), score);
    EXPECT_EQ(Label("bestScoreUI"), std::to_string(score));
    EXPECT_EQ(Label("gameScoreUI"), std::to_string(score));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::SELECT_PLAYERS_SCENE; }, 5));
    EXPECT_FALSE(SavedGameExists());
}

// ------------------------------------------------------------------ the prize

struct RewardCase {
    FamilyPlayer winner;
    int bestBefore;
    int reward;
    std::string message;
    int bestAfter;
};

class Reward : public FamilyFinal, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, OnlyAHumanSetsTheRecordAndTheEndMessageLeadsToTheChoiceOfPlayers) {
    const RewardCase& c = GetParam();
    runtime().preferences().SetInt(Vortanas::FamilyModeStats::keyFamilyBestScore, c.bestBefore);
    // Sound is switched on so that the win sound reaches the list of played sounds, where it is
    // counted below.
    game().SoundManager().SetIsSoundOn(true);
    OpenFinal({c.winner, Human("Νίκος", 5, 10)}, GameMode::Offline);
    h().RunFor(0.1);
    // Cleared after the scene has opened and before the reward is posted, so that the count below
    // covers only what the reward sets off.
    runtime().audio().ClearPlayed();
    // The wheel's report of the turned card.
    MyTools::NotificationExtensions::PostNotification(
        nullptr, Vortanas::FinalWheelScript::OnWheelShowRewardNotificaton, MyTools::Box(c.reward));
    ASSERT_TRUE(WaitFor(c.message, 2));
    // A person's win is celebrated and has a sound of its own.
    const bool person = c.winner.Type == Vortanas::PlayerType::Human;
    const auto& played = runtime().audio().Played();
    // The count must be exactly 1, so a sound played twice fails as well. It depends on the type
    // of the winner alone: the human who wins a reward of 0 still gets it.
    EXPECT_EQ(std::count(played.begin(), played.end(), Vortanas::FinalRoundSounds::FAMILY_WIN),
              person ? 1 : 0);
    EXPECT_EQ(runtime().Find("Canvas/Overlay/Celebration") != nullptr, person);
    EXPECT_EQ(BestScore(), c.bestAfter);
    EXPECT_FALSE(SavedGameExists());
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::SELECT_PLAYERS_SCENE; }, 5));
}

TEST_F(FamilyFinal, FinishedGamesAreCountedWithTheWinningProfileAndShown) {
    struct Game {
        FamilyPlayer winner;
        int reward;
        std::string end;
    };
    // The reward is added to the score the winner brings along: 20000 + 15000 gives 35000 and a
    // record, 9000 + 0 leaves 9000. Both games run on the same data directory, so their statistics
    // add up.
    const Game games[] = {{Human("Μαρία", 3, 20000), 15000, "Νο.1: Μαρία\n35000\nΝέο ρεκόρ!"},
                          {Computer("Ρομπότ", 18, 9000), 0, "Νο.1: Ρομπότ\n9000"}};
    for (const auto& [winner, reward, end] : games) {
        OpenFinal({winner, Human("Νίκος", 5, 10)}, GameMode::Offline);
        h().RunFor(0.1);
        MyTools::NotificationExtensions::PostNotification(
            nullptr, Vortanas::FinalWheelScript::OnWheelShowRewardNotificaton,
            MyTools::Box(reward));
        ASSERT_TRUE(WaitFor(end, 2));
    }
    // Read back from the data directory as soon as the second end message shows, so the counts
    // must have been written by then, without waiting for the dialog to be closed.
    const Vortanas::StatisticsData data = Vortanas::Statistics::Load(runtime().dataDirectory());
    EXPECT_EQ(data.Family.GamesPlayed, 2);
    EXPECT_EQ(data.Family.GamesWon, 1) << "a computer's win is no family win";
    EXPECT_EQ(data.Family.FinalRoundsWon, 1);
    EXPECT_EQ(data.Family.BestScore, 35000);
    // The computer's game counts here although it is no family win: (35000 + 9000) / 2 = 22000.
    EXPECT_EQ(data.Family.AverageScore(), 22000);
    ASSERT_EQ(data.Family.WinsPerProfile.size(), 1u);
    EXPECT_EQ(data.Family.WinsPerProfile[0].Name, "Μαρία");
    EXPECT_EQ(data.Single.GamesPlayed, 0);

    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::STATISTICS_SCENE));
    h().Step();
    ASSERT_TRUE(h().Tap("Tab1"));
    h().Step();
    auto* name = h().Find<engine::Text>("Canvas/Background/Page1/Chart/Name0");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Μαρία");
    EXPECT_EQ(h().Find<engine::Text>("Canvas/Background/Page1/Rows/Row1/Value")->text, "1");
    // The statistics page groups thousands with a dot, unlike the end message, which shows the
    // same score as 35000.
    EXPECT_EQ(h().Find<engine::Text>("Canvas/Background/Page1/Rows/Row2/Value")->text, "35.000");
}

// The third case ends exactly at the old record, 20000 + 15000 = 35000, and gets no record line: a
// record has to be beaten, not equalled. In the last case a computer passes a record of 0 and
// still leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(
    Records, Reward,
    ::testing::Values(
        RewardCase{Human("Μαρία", 3, 20000), 30000, 15000, "Νο.1: Μαρία\n35000\nΝέο ρεκόρ!", 35000},
        RewardCase{Human("Μαρία", 3, 20000), 30000, 0, "Νο.1: Μαρία\n20000", 30000},
        RewardCase{Human("Μαρία", 3, 20000), 35000, 15000, "Νο.1: Μαρία\n35000", 35000},
        RewardCase{Computer("Ρομπότ", 18, 20000), 0, 15000, "Νο.1: Ρομπότ\n35000", 0}));

TEST_F(FamilyFinal, LeavingWithYesDeletesTheGameAndNoStays) {
    OpenFinal({Human("Μαρία", 3, 20000), Human("Νίκος", 5, 10)}, GameMode::Offline);
    h().RunFor(0.5);
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::ExitOrNot), 2));
    // ButtonC is the No of this dialog and ButtonA, used further down, the Yes. After No both the
    // scene and the save file must be as before, so that the game can be continued.
    ASSERT_TRUE(Answer("ButtonC"));
    h().RunFor(0.5);
    EXPECT_EQ(SceneName(), GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    EXPECT_TRUE(SavedGameExists());
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::ExitOrNot), 2));
    ASSERT_TRUE(Answer("ButtonA"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::SELECT_PLAYERS_SCENE; }, 5));
    EXPECT_FALSE(SavedGameExists());
}

TEST_F(FamilyFinal, WithoutPlayersNothingIsDealtAndTheRoundCanBeLeft) {
    OpenFinal({}, GameMode::Offline);
    // Three seconds give the scene time to run its start without a winner; it must neither crash
    // nor let the wheel be turned.
    h().RunFor(3);
    EXPECT_EQ(Family()->Winner, nullptr);
    EXPECT_FALSE(FWheel()->CanRotate());
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::ExitOrNot), 2));
    ASSERT_TRUE(Answer("ButtonA"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::SELECT_PLAYERS_SCENE; }, 5));
}

// ------------------------------------------------------------------ a computer winner

struct OddsCase {
    int skill;
    int found;
    int tries;
    double rate;
};

// Worked through for skill 3 at 50 % and the first try: 12 + 50 − 10 + 76 = 128, so c from 100 to
// 127 succeeds, 28 of 100 values. Above 80 % open the solve is certain whatever the skill and try,
// which is why 81 gives 1.0 while 80 still follows the formula.
TEST(FamilyFinalOdds, AComputerSolvesByItsSkillTheOpenTilesAndItsTries) {
    // Skill 3 at 50 %: c < 12 + 50 − 10 t + 76, c from 100 to 199.
    const std::vector<OddsCase> cases{{3, 50, 1, 0.28}, {3, 50, 2, 0.18}, {3, 50, 3, 0.08},
                                      {5, 20, 1, 0.06}, {1, 30, 1, 0.0},  {1, 81, 1, 1.0},
                                      {1, 81, 3, 1.0},  {3, 80, 3, 0.38}, {5, 100, 4, 1.0}};
    // 40 seeds with 500 draws each make 20000 per case, which keeps the spread of the measured
    // rate well inside the tolerance of 0.01. The seeds are fixed, so each run gives the same
    // rates.
    constexpr int kSeeds = 40;
    constexpr int kDraws = 500;
    for (const OddsCase& c : cases) {
        int successes = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            engine::Random::Seed(static_cast<std::uint64_t>(seed) * 7919u);
            for (int n = 0; n < kDraws; ++n)
                successes += FamilyFinalWheelScene::AI_SolveSucceeds(c.skill, c.found, c.tries);
        }
        const double rate = static_cast<double>(successes) / (kSeeds * kDraws);
        EXPECT_NEAR(rate, c.rate, 0.01)
            << "skill " << c.skill << ", " << c.found << " %, try " << c.tries;
    }
}

// "ΣΤΑΛΑ ΠΑΣΤΑ" holds only the given letters: after the computer's letters every
// tile is open, no vowel is left to draw, and the computer solves at its first try.
TEST_F(FamilyFinal, AnAutomaticGameWithTheBoardOpenSolvesAtOnceAndPlaysItselfToTheChoiceOfPlayers) {
    Use("ΣΤΑΛΑ ΠΑΣΤΑ");
    // Both recorders are made before the scene opens, so that no post of the round can be missed.
    Recorder popUps(runtime(), Vortanas::PopUpUIScript::OnPopUpFinishedNotification);
    Recorder rewards(runtime(), Vortanas::FinalWheelScript::OnWheelShowRewardNotificaton);
    const double opened = runtime().clock().time;
    OpenFinal({Computer("Ρομπότ", 18, 3000), Computer("Τάκης", 21, 200)}, GameMode::Automatic);
    double timerStarted = -1;
    bool congratulationsWithoutButtons = false;
    ASSERT_TRUE(h().RunUntil(
        [&] {
            // This check has to come first: once the choice of players is loaded, the final
            // round's screen is gone and must not be asked for its timer.
            if (SceneName() == GameKeys::SELECT_PLAYERS_SCENE)
                return true;
            if (timerStarted < 0 && Screen()->TimerUI->IsActivated)
                timerStarted = runtime().clock().time;
            // Updated in each step while the dialog is open, so the last look at it decides. An
            // automatic game has nobody to press a button, so the dialog must offer none.
            if (auto* dialog = DialogWith(Text(MessageKeys::Congratulations)))
                congratulationsWithoutButtons = dialog->Buttons() == Vortanas::MessageButtons::None;
            return false;
        },
        300))
        << "the final round waited for input";
    const double seconds = runtime().clock().time - opened;
    RecordProperty("automatic_final_game_seconds", std::to_string(seconds));
    std::cout << "automatic family final: " << seconds << " game seconds\n";
    EXPECT_TRUE(congratulationsWithoutButtons);
    // One attempt, a success, three seconds into the countdown.
    ASSERT_EQ(popUps.posts.size(), 1u);
    EXPECT_EQ(MyTools::Unbox<std::string>(popUps.posts[0]),
              Vortanas::PopUpUIScript::OnTrySolvePuzzleSucceedPopUp);
    // The notification comes when the pop-up has finished, 2 seconds after the try began. Taking
    // those off gives the moment of the try, which must lie 3 seconds after the timer started.
    EXPECT_NEAR(popUps.times[0] - 2 - timerStarted, 3, 0.05);
    ASSERT_EQ(rewards.posts.size(), 1u);
    // A payload that is not an int becomes -1 and so fails the next check instead of passing as a
    // prize.
    const int reward = MyTools::Unbox<int>(rewards.posts[0]).value_or(-1);
    EXPECT_GT(reward, 0);
    EXPECT_FALSE(SavedGameExists());
    // The winner's prize is in the game; a computer never sets the best score.
    const auto winner = std::find_if(fm().Players.begin(), fm().Players.end(),
                                     [](const FamilyPlayer& p) { return p.Avatar.AvatarId == 18; });
    ASSERT_NE(winner, fm().Players.end());
    EXPECT_EQ(winner->GameScore, 3000 + reward);
    EXPECT_EQ(BestScore(), 0);
}

struct DrawCase {
    std::string puzzle;
    bool vowelLeft;
};

class Draws : public FamilyFinal, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, AComputerWinnerTakesNewLettersAndGoesOnWithWhatItCanDraw) {
    const DrawCase& c = GetParam();
    // Three seeds give different draws, so that the rules below are not met by one lucky order of
    // letters.
    for (const std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        Use(c.puzzle, seed);
        OpenFinal({Computer("Ρομπότ", 20, 3000), Human("Νίκος", 5, 10)}, GameMode::Offline);
        // No input is given here: the computer turns the wheel and stops it by itself, and only
        // then picks its letters.
        ASSERT_TRUE(h().RunUntil([this] { return Screen()->stopSector != nullptr; }, 40));
        ASSERT_TRUE(h().RunUntil([this] { return Screen()->TimerUI->IsActivated; }, 60))
            << "the computer's picks never ended";
        const std::vector<std::string>& picked = Family()->AI_PickedLetters();
        std::vector<std::string> vowels;
        for (std::size_t i = 0; i < picked.size(); ++i) {
            const std::string& letter = picked[i];
            EXPECT_EQ(std::count(picked.begin(), picked.end(), letter), 1) << letter;
            EXPECT_EQ(std::find(FinalWheelScene::COMPUTER_LETTERS.begin(),
                                FinalWheelScene::COMPUTER_LETTERS.end(), letter),
                      FinalWheelScene::COMPUTER_LETTERS.end())
                << letter;
            if (Vortanas::Character::IsGreekVowel(letter))
                vowels.push_back(letter);
            // Lit on lamp i, one per letter.
            EXPECT_EQ(h().Find<QV_Vortana::LedScript>("PlayerLed" + std::to_string(i))->Text(),
                      letter);
        }
        // A vowel is picked exactly once when the puzzle still hides one. In ΣΤΑΛΑ ΠΑΣΤΑ the only
        // vowel is the given Α, so the computer must skip that pick and still reach the countdown.
        EXPECT_EQ(vowels.size(), c.vowelLeft ? 1u : 0u);
        EXPECT_EQ(Screen()->TimerUI->Counter(), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, Draws,
                         ::testing::Values(DrawCase{"ΚΑΚΟΣ ΚΑΙΡΟΣ", true},
                                           DrawCase{"ΣΤΑΛΑ ΠΑΣΤΑ", false}));

// Every consonant but the given ones and every vowel but Α, none given: after a
// skill-1 computer's letters no more than a third of the tiles are open, so every
// try fails.
constexpr char kHardPuzzle[] = "ΒΓΔΖΘΚΜΝΞΡΦΧΨ-ΕΗΙΟΥΩΒΓΔΖΘΚΜΝ-ΞΡΦΧΨΕΗΙΟΥΩΒΓΔ";

TEST_F(FamilyFinal, AComputerThatCannotSolveTriesEveryThreeSecondsUntilTheTimeRunsOut) {
    Use(kHardPuzzle);
    Recorder popUps(runtime(), Vortanas::PopUpUIScript::OnPopUpFinishedNotification);
    Recorder rewards(runtime(), Vortanas::FinalWheelScript::OnWheelShowRewardNotificaton);
    OpenFinal({Computer("Τάκης", 21, 3000), Human("Νίκος", 5, 10)}, GameMode::Offline);
    ASSERT_TRUE(h().RunUntil([this] { return Screen()->TimerUI->IsActivated; }, 90));
    const double started = runtime().clock().time;
    // The low share of open tiles is checked first, since the failed tries expected below depend
    // on it. With skill 1 and 30 % open, for example, the limit is 4 + 30 − 10 + 76 = 100, which
    // no draw from 100 to 199 lies below.
    EXPECT_LE(FBoard()->PuzzleFoundPercent(), 33);
    ASSERT_TRUE(WaitFor(Text(MessageKeys::TimeUp), 12));
    EXPECT_NEAR(runtime().clock().time - started, 10, 0.5);
    EXPECT_TRUE(Screen()->isGameOver);
    const std::string end = "Νο.1: Τάκης\n3000";
    // The score is still the 3000 the winner came with. Waiting for this message also lets the
    // last pop-up finish: a try at 9 seconds reports at 11, after the time has run out.
    ASSERT_TRUE(WaitFor(end, 15));
    // The card was turned over as lost.
    ASSERT_EQ(rewards.posts.size(), 1u);
    EXPECT_EQ(MyTools::Unbox<int>(rewards.posts[0]), 0);
    // Tries at 3, 6 and 9 s, all failed; none after the time ran out.
    std::vector<double> tries;
    for (std::size_t i = 0; i < popUps.posts.size(); ++i) {
        EXPECT_EQ(MyTools::Unbox<std::string>(popUps.posts[i]),
                  Vortanas::PopUpUIScript::OnTrySolvePuzzleFailedPopUp);
        // Rounding to whole seconds absorbs the few frames between the timer and the pop-up; the 2
        // seconds taken off are the time the pop-up is shown.
        tries.push_back(std::round(popUps.times[i] - 2 - started));
    }
    EXPECT_EQ(tries, (std::vector<double>{3, 6, 9}));
    EXPECT_FALSE(SavedGameExists());
    // An Offline game waits for the end message to be closed.
    h().RunFor(4);
    EXPECT_EQ(SceneName(), GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::SELECT_PLAYERS_SCENE; }, 5));
}

}  // namespace
