// A tournament game on the match screen, played through the harness with the
// wheel steered to the sector under test: the alternating starter, the second
// chance's 10 per tile and forgiven miss, the vowel price at 200 and 199, the
// computer player's announced letters and solution, the end of a match, and the
// withdrawal. The computer player's decisions are tested as tables over many seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Character.h"
#include "e2e/single_fixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "profiles/PlayerUIScript.h"
#include "tournament/TournamentComputerPlayer.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TurnamentWheelScene.h"
#include "ui/LanguageManager.h"
#include "ui/OutcomeBanner.h"
#include "ui/PopUpUIScript.h"
#include "wheels/SectorsScript.h"

namespace {

using Vortanas::AI_NextAction;
using Vortanas::GameKeys;
using Vortanas::LanguageManager;
using Vortanas::MessageKeys;
using Vortanas::PlayerSkills;
using Vortanas::PlayerType;
using Vortanas::SectorType;
using Vortanas::TournamentComputerPlayer;
using Vortanas::TournamentGameData;
using Vortanas::TournamentMatchData;
using Vortanas::TournamentPlayerData;
using Vortanas::TurnamentWheelScene;

// Sets the avatar and leaves type and skill at their defaults, which the match screen treats as a
// human. Computer below uses the constructor that takes a skill instead.
TournamentPlayerData Human(int id, const std::string& name) {
    TournamentPlayerData player;
    player.Avatar = {name, id};
    return player;
}

TournamentPlayerData Computer(int id, const std::string& name, PlayerSkills skill) {
    return TournamentPlayerData({name, id}, skill);
}

// A test chooses its puzzle with Use, fills the tournament with Match and then calls Open, in that
// order, because the screen picks up both when it loads. After that WaitHumanWheel, one of the
// Stop helpers and PressKey play a turn. The tests look at the result on the screen or, through
// SavedMatch, in the file.
class TournamentMatch : public single_testing::SingleRound {
protected:
    TournamentGameData& data() { return game().TournamentGameData(); }

    /// One match in Athens, `wins` already played; Player1 the human unless `computerFirst`.
    void Match(int wins1, int wins2, bool computerFirst = false,
               PlayerSkills skill = PlayerSkills::Level_3) {
        TournamentGameData& d = data();
        // Several tests call Match in a loop, so whatever the previous case left behind is cleared
        // first.
        d.Clear();
        d.TournamentCity = Vortanas::TournamentCity::Athens;
        d.HumanPlayers = {Human(3, "Μαρία")};
        d.Players = {Computer(17, "Jack", skill)};
        // The active ids are kept in the same order as Player1 and Player2 of the match, as a real
        // pairing would have them.
        d.ActivePlayerIds = computerFirst ? std::vector<int>{17, 3} : std::vector<int>{3, 17};
        TournamentMatchData match = computerFirst
                                        ? TournamentMatchData(d.Players[0], d.HumanPlayers[0])
                                        : TournamentMatchData(d.HumanPlayers[0], d.Players[0]);
        // The wins also decide who starts: an even sum gives the game to Player1, an odd one to
        // Player2. Match(1, 0) therefore begins with the computer.
        match.Player1.Wins = wins1;
        match.Player2.Wins = wins2;
        d.Matches = {match};
    }

    // Looked up again on every call, because each load of the scene brings a new screen. The
    // result is null while there is none, and TWheel may be used only when there is one.
    TurnamentWheelScene* Screen() { return h().Find<TurnamentWheelScene>("TurnamentWheelScene"); }
    Vortanas::VortanaScript* TWheel() { return Screen()->Wheel; }

    // An empty programme scene is registered if there is none yet, so that the end of a match has
    // somewhere to go. Open returns once the screen has its match, and that pointer is what the
    // tests rely on.
    void Open() {
        if (!runtime().HasScene(GameKeys::TOURNAMENT_PROGRAM_SCENE))
            runtime().RegisterScene(GameKeys::TOURNAMENT_PROGRAM_SCENE, [](engine::Scene&) {});
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_WHEEL_SCENE));
        ASSERT_TRUE(h().RunUntil([this] { return Screen() != nullptr && Screen()->match; }, 10));
    }
    bool WaitHumanWheel(double timeout = 15) {
        return h().RunUntil(
            [this] {
                // The scene name is tested first: after a match has ended there may be no screen,
                // and TWheel would follow a null pointer. The wheel counts as ready when it may be
                // turned, is not moving and is not covered by the keyboard.
                return SceneName() == GameKeys::TOURNAMENT_WHEEL_SCENE && TWheel()->CanRotate() &&
                       !TWheel()->isAnimating && !Screen()->Keyboard->IsShown();
            },
            timeout);
    }
    // Stops on the first sector of the wanted type. The special layer lies over the main one, so
    // its type counts wherever it is not None.
    void StopOnType(SectorType wanted) {
        for (int i = 0; i < 24; ++i) {
            const SectorType special = TWheel()->SpecialLayer()->TypeOfSector(i);
            const SectorType type =
                special == SectorType::None ? TWheel()->MainLayer()->TypeOfSector(i) : special;
            if (type == wanted) {
                StopAtIndex(i);
                return;
            }
        }
        FAIL() << "no such sector";
    }
    /// Stops on the amount sector holding `amount`.
    void StopOnAmount(int amount) {
        for (int i = 0; i < 24; ++i) {
            // An amount hidden under a special sector is passed over, since a stop there would
            // give the special outcome and not the money.
            if (TWheel()->SpecialLayer()->TypeOfSector(i) == SectorType::None &&
                TWheel()->MainLayer()->AmountOfSector(i) == amount) {
                StopAtIndex(i);
                return;
            }
        }
        FAIL() << "no sector of " << amount;
    }
    // The 24 sectors are 15 degrees wide. The search asks GetSectorIndex for each rotation, -45
    // for k = 3 for example, and takes the one that yields the index, so the helper does not
    // repeat the wheel's own numbering.
    void StopAtIndex(int index) {
        engine::Rigidbody2D* body = TWheel()->Body();
        for (int k = 0; k < 24; ++k) {
            if (Vortanas::VortanaScript::GetSectorIndex(-15.0f * static_cast<float>(k)) == index) {
                body->SetRotation(-15.0f * static_cast<float>(k));
                break;
            }
        }
        // Turning is locked before the spin, as the wheel must not be open for another turn while
        // this one is settled. The short run afterwards lets the screen handle the stop.
        TWheel()->CanRotate(false);
        TWheel()->Spin(0, 3);
        h().RunFor(0.3);
    }
    // Returns false if the keyboard does not appear, which happens when the wheel stopped on a
    // sector that asks for no letter. The short run before the tap gives a keyboard that has just
    // been shown time to settle.
    bool PressKey(const std::string& letter) {
        if (!h().RunUntil([this] { return Screen()->Keyboard->IsShown(); }, 5))
            return false;
        h().RunFor(0.6);
        return h().Tap("Canvas/Keyboard/Key_" + letter);
    }
    std::string Text(MessageKeys key) { return LanguageManager::GreekDictionary(key); }
    // Reads the save file into a separate object, so the tests see what was written and not what
    // the screen still holds in memory. The match is kept in saved_ because `read` ends with the
    // function, and the next call overwrites what the returned reference shows.
    const TournamentMatchData& SavedMatch() {
        TournamentGameData read(runtime().dataDirectory());
        EXPECT_TRUE(read.LoadFromFile());
        saved_ = read.Matches.empty() ? TournamentMatchData{} : read.Matches[0];
        return saved_;
    }

private:
    TournamentMatchData saved_;
};

TEST_F(TournamentMatch, TheStarterAlternatesFromGameToGame) {
    struct Case {
        int wins1;
        int wins2;
        bool player1Starts;
    };
    // The sums of the wins are 0, 1, 2 and 3, so the starter changes each time. Player1 is the
    // human in all four cases, which is why the vowel button follows the same flag.
    for (const Case& c :
         {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}, Case{2, 1, false}}) {
        Match(c.wins1, c.wins2);
        Open();
        EXPECT_EQ(Screen()->IsTurnOfPlayer1, c.player1Starts) << c.wins1 << "-" << c.wins2;
        EXPECT_EQ(Screen()->GameScoreUI->text,
                  std::to_string(c.wins1) + " - " + std::to_string(c.wins2));
        // The player whose turn it is stands at full size and the other at half.
        EXPECT_FLOAT_EQ(Screen()->PlayerUIs[c.player1Starts ? 0 : 1]->transform().localScale.x, 1);
        EXPECT_FLOAT_EQ(Screen()->PlayerUIs[c.player1Starts ? 1 : 0]->transform().localScale.x,
                        0.5f);
        EXPECT_EQ(Screen()->BuyVowelButton->gameObject().activeSelf(), c.player1Starts)
            << "side buttons only for the human";
    }
}

TEST_F(TournamentMatch, InTapModeTheSpinButtonIsTheHumansOnly) {
    SetTapMode(true);
    Match(0, 0);
    Open();
    ASSERT_TRUE(WaitHumanWheel());
    engine::GameObject& spin = Screen()->TurnWheelButton->gameObject();
    EXPECT_TRUE(spin.activeSelf());
    ASSERT_TRUE(h().Tap("TurnWheelButton"));
    EXPECT_FALSE(spin.activeSelf());
    EXPECT_FALSE(Screen()->BuyVowelButton->interactable) << "locked while the wheel turns";
    // Misses (a letter not in the puzzle) until the computer has the turn.
    for (int attempt = 0; attempt < 4 && !Screen()->IsComputerTurn(); ++attempt) {
        // The spin is not steered here, so the sector is left to chance. A stop may ask for a
        // letter or pass the turn at once, and both end this wait.
        h().RunUntil([this] { return Screen()->Keyboard->IsShown() || Screen()->IsComputerTurn(); },
                     15);
        if (Screen()->Keyboard->IsShown()) {
            ASSERT_TRUE(PressKey("Β"));
        }
        // WaitHumanWheel itself runs the harness for up to 0.1 at each check, so this condition
        // moves time forward as well as looking at it.
        h().RunUntil([this] { return Screen()->IsComputerTurn() || WaitHumanWheel(0.1); }, 8);
        // The human still has the turn, for instance after a sector that forgave the miss, so the
        // wheel is turned once more. Four attempts are the limit.
        if (!Screen()->IsComputerTurn() && spin.activeSelf()) {
            ASSERT_TRUE(h().Tap("TurnWheelButton"));
        }
    }
    ASSERT_TRUE(Screen()->IsComputerTurn());
    EXPECT_FALSE(spin.activeSelf()) << "the computer spins by itself";
    EXPECT_FALSE(Screen()->BuyVowelButton->gameObject().activeSelf());
}

TEST_F(TournamentMatch, ASecondChanceEarnsTenPerTileAndForgivesOneMiss) {
    Use("ΚΑΚΟΣ ΚΑΙΡΟΣ");
    Match(0, 0);
    Open();
    ASSERT_TRUE(WaitHumanWheel());
    StopOnType(SectorType::SecondChange2);
    ASSERT_TRUE(PressKey("Κ"));
    ASSERT_TRUE(WaitHumanWheel());
    const TournamentMatchData& match = *Screen()->match;
    // Κ stands three times in ΚΑΚΟΣ ΚΑΙΡΟΣ, and at 10 per tile that makes 30.
    EXPECT_EQ(match.Player1.RoundScore, 30);
    EXPECT_TRUE(match.Player1.HasSecondChange);
    StopOnAmount(10);
    // Β is not in the puzzle. The miss uses up the second chance instead of the turn, so the flag
    // must be false afterwards while the turn stays with Player1.
    ASSERT_TRUE(PressKey("Β"));
    ASSERT_TRUE(WaitHumanWheel()) << "the miss is forgiven: the human spins again";
    EXPECT_TRUE(Screen()->IsTurnOfPlayer1);
    EXPECT_FALSE(match.Player1.HasSecondChange);
    StopOnAmount(10);
    // Another letter that is not in the puzzle, chosen because Β has already been called.
    ASSERT_TRUE(PressKey("Τ"));
    EXPECT_TRUE(h().RunUntil([this] { return !Screen()->IsTurnOfPlayer1; }, 8))
        << "a second miss passes the turn";
}

// Κ is called first so that the player holds a second chance when the wheel stops on bankrupt. The
// sector must take the flag along with the score and must not be forgiven by it.
TEST_F(TournamentMatch, BankruptClearsAHeldSecondChange) {
    Match(0, 0);
    Open();
    ASSERT_TRUE(WaitHumanWheel());
    StopOnType(SectorType::SecondChange2);
    ASSERT_TRUE(PressKey("Κ"));
    ASSERT_TRUE(WaitHumanWheel());
    StopOnType(SectorType::Bankrupt);
    h().RunFor(0.2);
    EXPECT_EQ(Screen()->match->Player1.RoundScore, 0);
    EXPECT_FALSE(Screen()->match->Player1.HasSecondChange);
}

TEST_F(TournamentMatch, EveryOutcomeIsToldOnTheBannerAsInTheOtherModes) {
    using Vortanas::Outcome;
    struct Case {
        const char* name;
        SectorType sector;
        const char* key;  ///< called after the stop (none: a sector outcome)
        Outcome outcome;
        std::string text;
    };
    // Three outcomes come from the sector alone and have no key. The miss needs a letter, so it
    // stops on an amount first and then calls Β, which the expected text repeats.
    const Case cases[] = {
        {"Miss", SectorType::Default, "Β", Outcome::LetterNotFound, "Το Β δεν υπάρχει"},
        {"Bankrupt", SectorType::Bankrupt, nullptr, Outcome::Bankrupt, "Χρεωκοπία"},
        {"LostTurn", SectorType::LooseTurn, nullptr, Outcome::LostTurn, "Χάνεις τη σειρά σου"},
        {"Bonus", SectorType::SecondChange2, nullptr, Outcome::BonusWon, "2η ευκαιρία"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match(0, 0);
        Open();
        ASSERT_TRUE(WaitHumanWheel());
        Vortanas::OutcomeBanner* banner = Screen()->Banner;
        ASSERT_NE(banner, nullptr);
        // Default serves here as a mark for an amount sector and is not searched for as a type.
        if (c.sector == SectorType::Default) {
            StopOnAmount(10);
        } else {
            StopOnType(c.sector);
        }
        if (c.key != nullptr) {
            ASSERT_TRUE(PressKey(c.key));
        }
        // Waits for the expected outcome and not for just any banner, so one shown earlier in the
        // turn does not end the wait. The label is printed if it never comes.
        ASSERT_TRUE(h().RunUntil(
            [&] { return banner->IsShown() && banner->LastOutcome() == c.outcome; }, 5))
            << banner->Label->text;
        EXPECT_EQ(banner->Label->text, c.text);
    }
}

TEST_F(TournamentMatch, AVowelCostsExactly200) {
    struct Case {
        int score;
        bool bought;
    };
    // The two scores lie on either side of the price. With 200 the purchase leaves 0, and with 199
    // it is refused and the score stays untouched.
    for (const Case& c : {Case{200, true}, Case{199, false}}) {
        Match(0, 0);
        Open();
        ASSERT_TRUE(WaitHumanWheel());
        Screen()->match->Player1.RoundScore = c.score;
        Screen()->OnBuyVowel_Clicked();
        if (c.bought) {
            // The price is taken when the keyboard opens, before a vowel has been chosen.
            EXPECT_TRUE(h().RunUntil([this] { return Screen()->Keyboard->IsShown(); }, 3));
            EXPECT_EQ(Screen()->match->Player1.RoundScore, 0);
        } else {
            EXPECT_EQ(WaitDialog(), Text(MessageKeys::CanNotBuyVowelTournamentMode));
            EXPECT_EQ(Screen()->match->Player1.RoundScore, 199);
        }
    }
}

TEST_F(TournamentMatch, AComputerPlaysItsTurnsUntilItSolves) {
    Use("ΚΑΚΟΣ ΚΑΙΡΟΣ");
    // At 1-1 two games have been played, so Player1 starts, and here that is the computer.
    Match(1, 1, true, PlayerSkills::Level_5);
    Open();
    EXPECT_TRUE(Screen()->IsTurnOfPlayer1) << "game three: the computer (Player1) starts";
    // Whenever the human gets the wheel, a lost turn hands it back.
    for (int turn = 0; turn < 20 && NewestDialog() == nullptr; ++turn) {
        // CanRotate alone does not say whose wheel it is, so the computer's turn is ruled out as
        // well. Otherwise the test would steer the wheel during the computer's own spin.
        const auto humanWheel = [this] {
            return !Screen()->IsComputerTurn() && TWheel()->CanRotate() && !TWheel()->isAnimating;
        };
        h().RunUntil([&] { return NewestDialog() != nullptr || humanWheel(); }, 60);
        if (NewestDialog() == nullptr && humanWheel()) {
            StopOnType(SectorType::LooseTurn);
            h().RunFor(0.5);
        }
    }
    // The person who lost this game is told who won it, not congratulated.
    ASSERT_EQ(WaitDialog(), std::string(Vortanas::RoundScene::SOLVED_BY_TEXT) + "Jack");
    // The turn stays with the player who solved, which shows that the computer won the game on its
    // own turn.
    ASSERT_TRUE(Screen()->IsTurnOfPlayer1);
    EXPECT_FALSE(Screen()->GameData->UsedCharacters.empty()) << "it called letters";
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::NextRound));
    // Read while the second dialog is still open: the win must be in the file by then, before the
    // player leaves the screen. At 2-1 the match goes on, so the dialog speaks of the next round.
    EXPECT_EQ(SavedMatch().Player1.Wins, 2);
    EXPECT_EQ(SavedMatch().Player2.Wins, 1);
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 3));
}

TEST_F(TournamentMatch, TheThirdWinShowsBothNamesAndTheScore) {
    Use("ΚΑΚΟΣ ΚΑΙΡΟΣ");
    // 1 + 2 = 3 games played, so Player2 starts, and with the computer first that is the human,
    // who needs one more win.
    Match(1, 2, true);
    Open();
    ASSERT_FALSE(Screen()->IsTurnOfPlayer1) << "game four: the human (Player2) starts";
    ASSERT_TRUE(WaitHumanWheel());
    ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
    // The solution is typed tile by tile without the space, eleven letters in all. Chars splits
    // the text by character because a Greek letter takes two bytes in UTF-8.
    for (const std::string& letter : engine::utf8::Chars("ΚΑΚΟΣΚΑΙΡΟΣ"))
        ASSERT_TRUE(PressKey(letter)) << letter;
    ASSERT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));
    ASSERT_TRUE(Answer("ButtonB"));
    // Names and score keep the order of Player1 and Player2, so the winner stands second here.
    EXPECT_EQ(WaitDialog(), "Jack - Μαρία\n1 - 3");
    const TournamentMatchData& saved = SavedMatch();
    EXPECT_TRUE(saved.IsGameOver());
    EXPECT_EQ(saved.LooserID(), 17);
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 3));
}

TEST_F(TournamentMatch, WithdrawingOnTheComputersTurnGivesTheMatchToTheComputer) {
    // One game played gives the next one to Player2, the computer, so the human withdraws while it
    // is not their turn.
    Match(1, 0);
    Open();
    ASSERT_FALSE(Screen()->IsTurnOfPlayer1) << "the computer's turn";
    Screen()->OnExit_Clicked();
    EXPECT_EQ(WaitDialog(), TurnamentWheelScene::RETIRE_TEXT);
    ASSERT_TRUE(Answer("ButtonA"));
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 3));
    const TournamentMatchData& saved = SavedMatch();
    // Withdrawing sets the whole match to 0-3 and the human's earlier win is lost. The loser must
    // not depend on whose turn it was when the exit was pressed.
    EXPECT_EQ(saved.Player1.Wins, 0);
    EXPECT_EQ(saved.Player2.Wins, 3);
    EXPECT_TRUE(saved.IsGameOver());
}

// --- the computer player's decisions ---

class ComputerDecisions : public ::testing::Test {
protected:
    // The data object is built from `dir`, so `dir` has to stay declared before it: members are
    // initialised in the order of their declaration. These tests need no scene, because they set
    // the puzzle and the lists directly and ask for the decision.
    ComputerDecisions() : dir(std::filesystem::temp_directory_path()), data(dir) {}
    engine::DataDirectory dir;
    TournamentGameData data;
};

TEST_F(ComputerDecisions, SkillFiveWith95PercentFoundTriesAlmostAlwaysAndSucceeds90Percent) {
    // Twenty consonants, nineteen of them called: 95 %.
    data.Puzzle = "ΑΒΓΔΖΘΚΛΜΝΞΠΡΣΤΦΧΨ";
    // Ψ is the one consonant still to be called. The lists are set by hand and must fit the puzzle
    // and the used letters.
    data.ConsonantsOfPuzzle = {"Ψ"};
    data.UsedCharacters = {"Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Λ", "Μ",
                           "Ν", "Ξ", "Π", "Ρ", "Σ", "Τ", "Φ", "Χ"};
    const TournamentPlayerData player = Computer(17, "Jack", PlayerSkills::Level_5);
    int tries = 0;
    int successes = 0;
    const int runs = 4000;
    for (int seed = 1; seed <= runs; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        const bool tried = TournamentComputerPlayer::AI_TrySolvePuzzle(data, player);
        tries += tried ? 1 : 0;
        // The same seed is set again so that ActionBeforeTurnWheel draws the same numbers as the
        // call above and `tried` belongs to the same decision. A further random draw placed before
        // the try would part the two.
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        const AI_NextAction action = TournamentComputerPlayer::ActionBeforeTurnWheel(data, player);
        // The player has no consonant plan, and an empty plan also leads to TrySolveSuccess
        // without a try. Such runs are kept out by asking for `tried` too.
        successes += action == AI_NextAction::TrySolveSuccess && tried ? 1 : 0;
    }
    // Over 4000 seeds the share of tries must lie between 0.965 and 0.995. Successes are measured
    // against the tries and not the runs, and must lie between 0.88 and 0.92.
    EXPECT_NEAR(static_cast<double>(tries) / runs, 0.98, 0.015);
    EXPECT_NEAR(static_cast<double>(successes) / tries, 0.90, 0.02);
}

TEST_F(ComputerDecisions, FewConsonantsOrFewHiddenLettersMeanASolution) {
    const TournamentPlayerData player = Computer(17, "Jack", PlayerSkills::Level_1);
    struct Case {
        const char* puzzle;
        std::vector<std::string> used;
        bool trySolve;
    };
    // The first puzzle has just Β and Γ as consonants, which is few enough to solve at once. The
    // second has nine, none of them called.
    const Case cases[] = {
        {"ΑΒΑ ΓΑΒΑ", {}, true},       // two distinct consonants
        {"ΑΒΓΔΕΖΘ ΚΛΜΝ", {}, false},  // nothing found yet
    };
    for (const Case& c : cases) {
        data.Puzzle = c.puzzle;
        data.UsedCharacters = c.used;
        data.ConsonantsOfPuzzle = Vortanas::Character::GetConsonants(c.puzzle);
        // Fifty seeds with the same answer show that these two cases do not depend on chance.
        for (int seed = 1; seed <= 50; ++seed) {
            engine::Random::Seed(static_cast<std::uint64_t>(seed));
            EXPECT_EQ(TournamentComputerPlayer::AI_TrySolvePuzzle(data, player), c.trySolve)
                << c.puzzle;
        }
    }
}

TEST_F(ComputerDecisions, AnEmptyConsonantPlanNeverSpinsAndMoneyBuysAVowel) {
    data.Puzzle = "ΑΒΓΔΕΖΘ ΚΛΜΝ ΑΕΙΟΥ";
    data.ConsonantsOfPuzzle = Vortanas::Character::GetConsonants(data.Puzzle);
    data.VowelsOfPuzzle = Vortanas::Character::GetVowels(data.Puzzle);
    TournamentPlayerData player = Computer(17, "Jack", PlayerSkills::Level_1);
    // Both plans hold a letter, so at first the score alone decides: 200 pays for a vowel, 199
    // leaves the wheel.
    player.Vowels = {"Α"};
    player.Consonants = {"Β"};
    player.RoundScore = 200;
    engine::Random::Seed(1);
    EXPECT_EQ(TournamentComputerPlayer::ActionBeforeTurnWheel(data, player),
              AI_NextAction::BuyVowel);
    player.RoundScore = 199;
    EXPECT_EQ(TournamentComputerPlayer::ActionBeforeTurnWheel(data, player),
              AI_NextAction::TurnWheel);
    // The score is still 199, so no vowel can be bought, and without a consonant to call a spin
    // would be useless. What remains is to solve the puzzle.
    player.Consonants.clear();
    EXPECT_EQ(TournamentComputerPlayer::ActionBeforeTurnWheel(data, player),
              AI_NextAction::TrySolveSuccess);
}

TEST_F(TournamentMatch, ABlankPuzzleIsRejectedAndAskedForAgainThenTheProgrammeFollows) {
    Use("ΑΒ", 12345, 9);  // every category draws a puzzle of blanks
    Match(1, 0);
    // The log may still hold lines from earlier. Taking the next serial before the scene loads
    // limits the count below to this run.
    const std::size_t since = engine::Log::NextSerial();
    if (!runtime().HasScene(GameKeys::TOURNAMENT_PROGRAM_SCENE))
        runtime().RegisterScene(GameKeys::TOURNAMENT_PROGRAM_SCENE, [](engine::Scene&) {});
    // The scene is loaded directly because Open waits for a match, and on this screen none is ever
    // set.
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_WHEEL_SCENE));
    EXPECT_EQ(WaitDialog(), TurnamentWheelScene::PUZZLE_FAILED_TEXT);
    int requests = 0;
    for (const engine::LogLine& line : engine::Log::Recent())
        if (line.serial >= since && line.text.find("gave no puzzle") != std::string::npos)
            ++requests;
    // Every rejected puzzle leaves one line in the log, so the count shows that the screen asks
    // again up to its limit and then stops.
    EXPECT_EQ(requests, TurnamentWheelScene::MAX_PUZZLE_REQUESTS);
    EXPECT_EQ(Screen()->match, nullptr) << "no game starts on a blank board";
    EXPECT_FALSE(TWheel()->CanRotate());
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 3));
    EXPECT_EQ(SavedMatch().Player1.Wins, 1) << "the match is kept as it was";
}

TEST_F(TournamentMatch, AnInterruptedGameContinuesWithItsScoresAndTurn) {
    Use("ΚΑΚΟΣ ΚΑΙΡΟΣ");
    Match(0, 0);
    Open();
    ASSERT_TRUE(WaitHumanWheel());
    const std::string letter = "Κ";
    StopOnAmount(100);
    ASSERT_TRUE(PressKey(letter));
    ASSERT_TRUE(WaitHumanWheel());
    // The sector of 100 pays for each of the three Κ, which makes 300.
    ASSERT_EQ(Screen()->match->Player1.RoundScore, 300);
    // Copied, because the match on the screen does not outlive the restart.
    const TournamentMatchData before = *Screen()->match;
    const std::vector<std::string> letters = Screen()->GameData->UsedCharacters;
    // The pause is the last chance to write the running game. Without a save here there would be
    // nothing about this turn to load after the restart.
    runtime().ApplicationPause(true);

    Restart();
    // As the menu's "Συνέχεια" and the programme's ▶ do.
    data().Clear();
    // Use and Match are not called again, so the scores, the letters and the turn checked below
    // can come from the save file alone.
    ASSERT_TRUE(data().LoadFromFile());
    Open();
    ASSERT_TRUE(WaitHumanWheel());
    EXPECT_TRUE(Screen()->IsResumedRound());
    EXPECT_TRUE(Screen()->IsTurnOfPlayer1) << "the human (Player1) is about to spin";
    EXPECT_EQ(Screen()->GameData->UsedCharacters, letters);
    EXPECT_EQ(Screen()->match->Player1.RoundScore, before.Player1.RoundScore);
    EXPECT_EQ(Screen()->match->Player2.RoundScore, before.Player2.RoundScore);
    // The computer's plan is compared too: if it were drawn up again, the computer would go on
    // with other letters than before the break.
    EXPECT_EQ(Screen()->match->Player2.Consonants, before.Player2.Consonants);
    EXPECT_TRUE(Screen()->Keyboard->IsUsed(letter));
}

}  // namespace
