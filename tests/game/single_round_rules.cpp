// The rules of one single-player round, each played on the real screen with the
// wheel steered to the sector under test: scoring with double and triple score,
// bankrupt and the jackpot, the wildcard, the mystery cards' effects, the start-of-
// puzzle letters, the no-more-consonants case, tap mode and the round label.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "e2e/single_fixture.h"
#include "engine/ui/Image.h"
#include "round/MyMysteryCards.h"
#include "single/BoosterLamps.h"
#include "ui/DisplayUI.h"
#include "ui/LanguageManager.h"
#include "ui/MyLedUI.h"
#include "wheels/SwipeAnimation.h"

namespace {

using namespace single_testing;
using Vortanas::GameKeys;
using Vortanas::LanguageManager;
using Vortanas::MessageKeys;

// The expected dialog texts are read from the game's own Greek dictionary, so rewording a message
// there does not break these tests.
std::string Text(MessageKeys key) {
    return LanguageManager::GreekDictionary(key);
}

// One row of the scoring table: the sector the wheel stops on, the two multipliers as they stand
// before the round starts, and the score that must result.
struct ScoreCase {
    const char* name;
    SectorType sector;
    BoosterStatus doubleScore;
    BoosterStatus tripleScore;
    int expected;  ///< round score after three Κ tiles
};

// Joins the round fixture with a parameter, so each row gets a fresh round of its own.
class RoundScoring : public SingleRound, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(RoundScoring, PaysEveryConsonantTileTimesTheMultipliers) {
    const ScoreCase& c = GetParam();
    // Boosters are set before Start() so that the round opens with them already in force.
    sm().DoubleScore = c.doubleScore;
    sm().TripleScore = c.tripleScore;
    Start();
    StopOn(c.sector);
    ASSERT_TRUE(Press("Κ"));
    ASSERT_TRUE(WaitForWheel());
    // Without multipliers three tiles at 1500 give 4500. The display is compared as well, since
    // the stored score and the shown text are separate values that have to agree.
    EXPECT_EQ(sm().RoundScore, c.expected);
    EXPECT_EQ(Controller()->Displays.roundScoreUI->Text(), std::to_string(c.expected));
    if (c.sector == SectorType::DoubleScore) {
        EXPECT_EQ(sm().DoubleScore, BoosterStatus::Enabled) << "double score stays on";
    }

    // A miss switches both multipliers off and costs a spin.
    const int before = sm().RoundScore;
    StopOnAmount();
    // This letter is not in the puzzle, which is what makes the call a miss.
    ASSERT_TRUE(Press("Β"));
    ASSERT_TRUE(WaitForWheel());
    EXPECT_EQ(sm().RoundScore, before);
    EXPECT_EQ(sm().DoubleScore, BoosterStatus::Disabled);
    EXPECT_EQ(sm().TripleScore, BoosterStatus::Disabled);
    // The round begins with five spins, and the hit before this miss did not use one up.
    EXPECT_EQ(sm().Spins, 4);
}

// Both multipliers together pay four times the amount, not six: 4500 becomes 18000. The double
// score sector pays 100 a tile, so three tiles make 300, twice what the same tiles earn on the
// wildcard. The last argument turns the row's name into the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SingleRound, RoundScoring,
    ::testing::Values(ScoreCase{"Plain1500", SectorType::Amount1500, BoosterStatus::Disabled,
                                BoosterStatus::Disabled, 4500},
                      ScoreCase{"Double", SectorType::Amount1500, BoosterStatus::Enabled,
                                BoosterStatus::Disabled, 9000},
                      ScoreCase{"Triple", SectorType::Amount1500, BoosterStatus::Disabled,
                                BoosterStatus::Enabled, 13500},
                      ScoreCase{"DoubleAndTriple", SectorType::Amount1500, BoosterStatus::Enabled,
                                BoosterStatus::Enabled, 18000},
                      ScoreCase{"DoubleScoreSector", SectorType::DoubleScore,
                                BoosterStatus::Disabled, BoosterStatus::Disabled, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// The starting score of 2000 is exactly what the vowel costs. Ending on 0 therefore shows both
// that the price was taken and that the opened tiles added nothing.
TEST_F(SingleRound, VowelTilesEarnNothing) {
    sm().RoundScore = 2000;
    Start();
    ASSERT_TRUE(h().Tap("BuyVowelButton"));
    ASSERT_TRUE(Press("Α"));
    ASSERT_TRUE(WaitForWheel());
    EXPECT_EQ(sm().RoundScore, 0);
    EXPECT_EQ(sm().Spins, 5);
}

// The jackpot before and after the wheel stops on bankrupt; the other boosters behave the same in
// both rows.
struct BankruptCase {
    BoosterStatus jackpot;
    BoosterStatus jackpotAfter;
};

class Bankrupt : public SingleRound, public ::testing::WithParamInterface<BankruptCase> {};

// No key is pressed here. The sector acts by itself once the wheel stops, and the wheel then opens
// again for the next turn.
TEST_P(Bankrupt, TakesTheRoundAndTheBoostersButNoSpin) {
    sm().RoundScore = 3000;
    sm().Jackpot = GetParam().jackpot;
    sm().SecondChange = BoosterStatus::Enabled;
    sm().DoubleScore = BoosterStatus::Enabled;
    Start();
    StopOn(SectorType::Bankrupt);
    ASSERT_TRUE(WaitForWheel());
    EXPECT_EQ(sm().RoundScore, 0);
    EXPECT_EQ(sm().Jackpot, GetParam().jackpotAfter);
    EXPECT_EQ(sm().SecondChange, BoosterStatus::Disabled);
    EXPECT_EQ(sm().DoubleScore, BoosterStatus::Disabled);
    EXPECT_EQ(sm().Spins, 5);
    // The lamp has to follow the data, so its status is checked apart from the stored one.
    EXPECT_EQ(Controller()->Displays.BoosterLamps->JackpotUI->Status(), GetParam().jackpotAfter);
}

// A jackpot that is only Ready is lost, while one that is already Enabled survives the bankrupt.
INSTANTIATE_TEST_SUITE_P(
    SingleRound, Bankrupt,
    ::testing::Values(BankruptCase{BoosterStatus::Ready, BoosterStatus::Disabled},
                      BankruptCase{BoosterStatus::Enabled, BoosterStatus::Enabled}));

TEST_F(SingleRound, ALetterFoundOnTheWildcardWinsIt) {
    Start();
    // The wildcard must be in sector 0 at the outset, because the test later looks at the same
    // index to see that it has gone.
    ASSERT_EQ(Wheel()->SpecialLayer()->TypeOfSector(0), SectorType::Balader);
    StopOn(SectorType::Balader);
    // Winning the wildcard takes two steps. Landing on it gives Ready, which stays through the
    // found letter and the open dialog, and only the answer makes it Enabled.
    EXPECT_EQ(sm().Balader, BoosterStatus::Ready);
    ASSERT_TRUE(Press("Κ"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::PickUpBalader));
    EXPECT_EQ(Wheel()->SpecialLayer()->TypeOfSector(0), SectorType::None) << "sector removed";
    EXPECT_EQ(sm().Balader, BoosterStatus::Ready);
    ASSERT_TRUE(Answer("ButtonB"));
    EXPECT_EQ(sm().Balader, BoosterStatus::Enabled);
    // Three tiles at 50 each: the wildcard sector still pays for the letter.
    EXPECT_EQ(sm().RoundScore, 150);
    EXPECT_TRUE(WaitForWheel());
}

TEST_F(SingleRound, AMissOnTheWildcardLeavesItReady) {
    Start();
    StopOn(SectorType::Balader);
    ASSERT_TRUE(Press("Β"));
    ASSERT_TRUE(WaitForWheel());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(sm().Balader, BoosterStatus::Ready);
    // The controller forgets the sector after a miss, but the wheel keeps the wildcard in place,
    // so it can be landed on again. A hit removes it.
    EXPECT_EQ(Controller()->_sectorType, SectorType::None);
    EXPECT_EQ(Wheel()->SpecialLayer()->TypeOfSector(0), SectorType::Balader);
    EXPECT_EQ(sm().Spins, 4);
}

TEST_F(SingleRound, TheMysterySectorOpensTheCardsAndPlayGoesOn) {
    Start();
    StopOn(SectorType::MysteryCard);
    EXPECT_EQ(sm().GameState, GameState::SelectMysteryCard);
    ASSERT_NE(runtime().Find("Canvas/MysteryCards"), nullptr);
    // Gives the cards time to be dealt before one is tapped.
    h().RunFor(3);
    ASSERT_TRUE(h().Tap("Card2"));
    ASSERT_TRUE(
        h().RunUntil([this] { return runtime().Find("Canvas/MysteryCards") == nullptr; }, 10));
    // Every card ends with the wheel enabled, or the vowel keyboard of a free vowel.
    EXPECT_TRUE(h().RunUntil(
        [this] {
            // Which card lies under the tap is not fixed by the test, so it accepts either way for
            // play to go on.
            return Wheel()->CanRotate() || Keys()->keyboardType == Vortanas::KeyboardType::Vowels;
        },
        3));
}

// One row for each card: the score and the two boosters that must stand after it has been applied
// to a score of 2001.
struct CardCase {
    MysteryCardType card;
    int roundScore;  ///< from 2001
    BoosterStatus secondChance;
    BoosterStatus doubleScore;
};

class MysteryCard : public SingleRound, public ::testing::WithParamInterface<CardCase> {};

TEST_P(MysteryCard, AppliesTheChosenCard) {
    // An odd score makes the rounding visible: half of 2001 leaves 1000, and losing a quarter
    // takes 500 and leaves 1501.
    sm().RoundScore = 2001;
    Start();
    // Posts the choice directly instead of playing the wheel and the panel, so each card can be
    // tested by name. The checks follow without a frame in between, so the controller has to
    // handle the notification during the call.
    MyTools::NotificationCenter::instance().PostNotification(
        MyMysteryCards::OnMysteryCardSelectedNotificaton, nullptr, MyTools::Box(GetParam().card));
    EXPECT_EQ(sm().RoundScore, GetParam().roundScore);
    EXPECT_EQ(sm().SecondChange, GetParam().secondChance);
    EXPECT_EQ(sm().DoubleScore, GetParam().doubleScore);
    EXPECT_EQ(Controller()->Displays.roundScoreUI->Text(), std::to_string(GetParam().roundScore));
    // The free vowel is the one card that waits for the player: the state changes and a vowel must
    // be typed before the wheel comes back.
    if (GetParam().card == MysteryCardType::FreeVowel) {
        EXPECT_EQ(sm().GameState, GameState::FreeVowel);
        ASSERT_TRUE(Press("Ο"));
        ASSERT_TRUE(WaitForWheel());
        EXPECT_EQ(sm().RoundScore, 2001) << "a free vowel costs nothing";
    } else {
        EXPECT_TRUE(WaitForWheel());
    }
    // No card costs a spin, not even the bankrupt one.
    EXPECT_EQ(sm().Spins, 5);
}

// The four packs add 500, 2500, 5000 and 10000 to the 2001. The free vowel row keeps the score,
// because its effect is tested in the body instead.
INSTANTIATE_TEST_SUITE_P(
    SingleRound, MysteryCard,
    ::testing::Values(CardCase{MysteryCardType::Bankrupt, 0, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::LooseHalfMoney, 1000, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::LooseQuarterMoney, 1501, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::SecondChange, 2001, BoosterStatus::Enabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::DoubleScore, 2001, BoosterStatus::Disabled,
                               BoosterStatus::Enabled},
                      CardCase{MysteryCardType::FreeVowel, 2001, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::SmallPackOfMoney, 2501, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::MediumPackOfMoney, 4501, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::BigPackOfMoney, 7001, BoosterStatus::Disabled,
                               BoosterStatus::Disabled},
                      CardCase{MysteryCardType::LargePackOfMoney, 12001, BoosterStatus::Disabled,
                               BoosterStatus::Disabled}));

// Both boosters are used up as the round starts, so they already read Disabled before the first
// spin. Each one opens one letter, hence two used characters.
TEST_F(SingleRound, RandomLetterBoostersOpenTheirLettersForNothing) {
    sm().RandomVowel = BoosterStatus::Enabled;
    sm().RandomConsonant = BoosterStatus::Enabled;
    Start();
    EXPECT_EQ(sm().RandomVowel, BoosterStatus::Disabled);
    EXPECT_EQ(sm().RandomConsonant, BoosterStatus::Disabled);
    EXPECT_EQ(sm().RoundScore, 0);
    ASSERT_EQ(sm().UsedCharacters.size(), 2u);
    // The opened letters must also be marked on the keyboard, or the player could call them a
    // second time.
    for (const std::string& letter : sm().UsedCharacters)
        EXPECT_TRUE(Keys()->IsUsed(letter)) << letter;
    EXPECT_GT(Board()->PuzzleFoundPercent(), 0);
    EXPECT_EQ(sm().Spins, 5);
}

// "*" and "," stand on the board by themselves: no booster picks them, and they do
// not keep the wheel going after the last real consonant.
class SpecialCharacters : public SingleRound, public ::testing::WithParamInterface<int> {};

TEST_P(SpecialCharacters, AreNeitherRevealedNorWaitedFor) {
    // The phrase has just two different consonants, Κ and Ρ, on either side of the asterisk. Use()
    // has to run before Start(), which opens the round with that phrase.
    Use("ΚΡΙ*ΚΡΙ", static_cast<std::uint64_t>(GetParam()));
    sm().RandomConsonant = BoosterStatus::Enabled;
    Start();
    ASSERT_EQ(sm().UsedCharacters.size(), 1u);
    const std::string revealed = sm().UsedCharacters[0];
    // An asterisk picked as a consonant would show up here as the revealed letter.
    EXPECT_TRUE(revealed == "Κ" || revealed == "Ρ") << revealed;
    StopOnAmount();
    // Calls whichever consonant the booster left. Now only the vowel and the asterisk remain
    // closed, so the message must come; if the asterisk counted as a consonant, the wheel would
    // open again instead.
    ASSERT_TRUE(Press(revealed == "Κ" ? "Ρ" : "Κ"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle));
}

// Range() leaves out its end, so the test runs eight times, with the values 1 to 8.
INSTANTIATE_TEST_SUITE_P(SingleRound, SpecialCharacters, ::testing::Range(1, 9));

TEST_F(SingleRound, WithoutConsonantsOnlyVowelsAndSolvingRemainAndTheMessageComesOnce) {
    // Enough money to buy a vowel at the end, whatever the sectors pay on the way.
    sm().RoundScore = 5000;
    Start();
    // Κ and Σ each leave another consonant in the puzzle, so the wheel comes back after them. Ρ is
    // the last one and brings the message instead.
    for (const char* letter : {"Κ", "Σ"}) {
        StopOnAmount();
        ASSERT_TRUE(Press(letter));
        ASSERT_TRUE(WaitForWheel());
    }
    StopOnAmount();
    ASSERT_TRUE(Press("Ρ"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle));
    ASSERT_TRUE(Answer("ButtonB"));
    // Closing the dialog does not open the wheel again. The player goes on with the two side
    // buttons.
    EXPECT_FALSE(Wheel()->CanRotate());
    EXPECT_TRUE(Controller()->BuyVowelButton->interactable);
    EXPECT_TRUE(Controller()->SolvePuzzleButton->interactable);

    ASSERT_TRUE(h().Tap("BuyVowelButton"));
    ASSERT_TRUE(Press("Ο"));
    // Long enough for the bought vowel to open and for a second message to appear, if there were
    // one.
    h().RunFor(5);
    EXPECT_TRUE(Dialogs().empty()) << "the message is shown once per visit";
    EXPECT_FALSE(Wheel()->CanRotate());
    EXPECT_TRUE(Controller()->SolvePuzzleButton->interactable);
}

TEST_F(SingleRound, TapModeSpinsByTheButtonAndLocksTheSideButtons) {
    // The mode is chosen before the round starts, because the spin button and the swipe hint
    // depend on it from the first turn.
    SetTapMode(true);
    Start();
    ASSERT_NE(h().Object("TurnWheelButton"), nullptr);
    EXPECT_FALSE(Wheel()->SwipeIcon->IsAnimating()) << "no swipe hint in tap mode";
    ASSERT_TRUE(h().Tap("TurnWheelButton"));
    // The spin button goes away with the tap, so it cannot be pressed again during the spin.
    EXPECT_EQ(h().Object("TurnWheelButton"), nullptr);
    EXPECT_FALSE(Controller()->SolvePuzzleButton->interactable);
    EXPECT_TRUE(h().RunUntil(
        [this] {
            // The wheel is not steered here, so it may stop on a sector of any kind. Each way a
            // turn can continue counts as stopped: the keyboard, a dialog, the cards, or a wheel
            // that is free again.
            return Keys()->IsShown() || !Dialogs().empty() ||
                   runtime().Find("Canvas/MysteryCards") != nullptr || Wheel()->CanRotate();
        },
        30))
        << "the wheel stops by itself";
}

TEST_F(SingleRound, SwipeModeHasNoSpinButton) {
    Start();
    EXPECT_EQ(h().Object("TurnWheelButton"), nullptr);
    EXPECT_TRUE(Wheel()->SwipeIcon->IsAnimating());
}

// Counting from zero, the level is (round - 1) / 5 and the place (round - 1) % 5, each plus one.
// Round 10 gives 9 / 5 = 1 and 9 % 5 = 4, so the label is "2 - 5". The cases sit on both sides of
// each change of level. No scene is needed for this.
TEST(SingleRoundLabel, CountsFiveRoundsPerLevel) {
    const std::pair<int, const char*> cases[] = {{1, "1 - 1"}, {5, "1 - 5"},  {6, "2 - 1"},
                                                 {7, "2 - 2"}, {10, "2 - 5"}, {11, "3 - 1"}};
    for (const auto& [round, label] : cases)
        EXPECT_EQ(Vortanas::SinglePlayerDisplays::RoundLabel(round), label) << round;
}

TEST_F(SingleRound, ShowsTheGameOnItsDisplays) {
    sm().Round = 7;
    sm().Spins = 3;
    sm().GameScore = 12345;
    sm().DoubleScore = BoosterStatus::Enabled;
    // The best score comes from the preferences, not from the game data, so it is stored
    // separately.
    runtime().preferences().SetInt("keyBestScore", 99000);
    Start();
    const auto* c = Controller();
    EXPECT_EQ(c->Displays.roundUI->Text(), "2 - 2");
    EXPECT_EQ(c->Displays.spinsUI->Text(), "3");
    EXPECT_EQ(c->Displays.gameScoreUI->Text(), "12345");
    EXPECT_EQ(c->Displays.bestScoreUI->Text(), "99000");
    EXPECT_EQ(c->Displays.roundScoreUI->Text(), "0");
    EXPECT_EQ(c->Displays.BoosterLamps->DoubleScoreUI->Status(), BoosterStatus::Enabled);
    // Checks the picture as well as the status, since a lamp could hold the right status and still
    // show the wrong sprite.
    EXPECT_EQ(c->Displays.BoosterLamps->DoubleScoreUI->Sprite->sprite, "Lamp-On");
}

}  // namespace
