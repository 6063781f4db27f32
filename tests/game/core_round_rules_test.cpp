// The shared round rules as tables of cases: sectors in each mode's values and
// from each booster state, tile scoring with double and triple score, misses with
// and without second chance, bankrupts with each jackpot status, every mystery
// card on odd amounts, vowels, and banking below, at and above the minimum.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RoundRules.h"
#include "core/SectorAmounts.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::RoundEffect;
using Vortanas::RoundPlayer;
using Vortanas::RoundRules;
using Vortanas::RoundStep;
using Vortanas::RoundValues;
using Vortanas::SectorType;

// Short names keep the tables readable. A bonus at Ready is armed but not yet in force; at On it
// is in force.
constexpr BoosterStatus Off = BoosterStatus::Disabled;
constexpr BoosterStatus Ready = BoosterStatus::Ready;
constexpr BoosterStatus On = BoosterStatus::Enabled;

// Exists only in these tests. RulesOf turns it into the values a RoundRules is built with, so that
// one table can mix modes.
enum class Mode { Single, Family, Tournament };

RoundRules RulesOf(Mode mode) {
    switch (mode) {
        case Mode::Single:
            return RoundRules(RoundValues::Single());
        case Mode::Family:
            return RoundRules(RoundValues::Family());
        case Mode::Tournament:
            return RoundRules(RoundValues::Tournament());
    }
    // Reached only by a value outside the enum. Without a return here, such a value would run off
    // the end of the function, which is undefined behaviour.
    return RoundRules(RoundValues{});
}

// Used only in failure messages, to tell which mode of a loop went wrong.
const char* NameOf(Mode mode) {
    switch (mode) {
        case Mode::Single:
            return "Single";
        case Mode::Family:
            return "Family";
        case Mode::Tournament:
            return "Tournament";
    }
    return "?";
}

/// A player with 1234 on the round and every bonus at `status`.
RoundPlayer Holding(BoosterStatus status) {
    // The fields are filled by position: round score, DoubleScore, SecondChange, Jackpot,
    // TripleScore, Balader. The five statuses share a type, so reordering them in RoundPlayer
    // would still compile and silently change what the rows below mean.
    return {1234, status, status, status, status, status};
}

TEST(RoundValuesTest, EachModeHasItsPricesAndMoney) {
    struct Case {
        Mode mode;
        int vowel, minimumBank, bonusReward;
    };
    for (const Case& c : {Case{Mode::Single, 2000, 50, 50}, Case{Mode::Family, 2500, 50, 50},
                          Case{Mode::Tournament, 200, 0, 10}}) {
        // Copies the values out, because the RoundRules returned by RulesOf is gone at the end of
        // this statement.
        const RoundValues v = RulesOf(c.mode).Values;
        EXPECT_EQ(v.VowelPrice, c.vowel) << NameOf(c.mode);
        EXPECT_EQ(v.MinimumBank, c.minimumBank) << NameOf(c.mode);
        EXPECT_EQ(v.BoosterSectorReward, c.bonusReward) << NameOf(c.mode);
    }
}

// Types that carry no amount give 0, and so does a number outside the enum such as 99, so a caller
// can look up any sector without checking it first.
TEST(SectorAmountsTest, AmountTypesHaveTheirFixedAmountsOutOfOrder) {
    const std::pair<SectorType, int> cases[] = {
        {SectorType::Amount1000, 1000},  {SectorType::Amount3000, 3000},
        {SectorType::Amount4000, 4000},  {SectorType::Amount4500, 4500},
        {SectorType::Amount6000, 6000},  {SectorType::Amount8000, 8000},
        {SectorType::Amount2500, 2500},  {SectorType::Amount1500, 1500},
        {SectorType::Amount2000, 2000},  {SectorType::Default, 0},
        {SectorType::Star, 0},           {SectorType::None, 0},
        {static_cast<SectorType>(99), 0}};
    for (const auto& [type, amount] : cases)
        EXPECT_EQ(Vortanas::FixedAmount(type), amount) << static_cast<int>(type);
}

// ---------------------------------------------------------------- sectors

struct SectorCase {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique in the table and hold only letters, digits and underscores.
    const char* name;
    Mode mode;
    SectorType sector;
    BoosterStatus before;  ///< every bonus of the player
    RoundEffect effect;
    // The whole player is compared, so a rule that touches a bonus it should leave alone fails the
    // row as well.
    RoundPlayer after;
};

// Has no members; it only ties the parameter type to the suite.
class RulesSectorEffect : public ::testing::TestWithParam<SectorCase> {};

// SectorEffect does two things at once: it returns what follows and updates the player passed in.
// For a Star in single mode with every bonus off, it returns a reward of 50 with a consonant to
// call, and the jackpot goes to Ready.
TEST_P(RulesSectorEffect, GivesItsRewardItsBonusAndTheNextStep) {
    const SectorCase& c = GetParam();
    RoundPlayer player = Holding(c.before);
    EXPECT_EQ(RulesOf(c.mode).SectorEffect(c.sector, player), c.effect);
    EXPECT_EQ(player, c.after);
}

// The three parts of an effect are the reward per tile, the next step and the change of money. A
// sector that leads to a consonant sets the first two and leaves the money at 0.
constexpr RoundEffect Call(int reward) {
    return {reward, RoundStep::CallConsonant, 0};
}
// For outcomes that pay nothing by themselves and only say what happens next.
constexpr RoundEffect Step(RoundStep step) {
    return {0, step, 0};
}
/// Holding(before) with one status changed.
RoundPlayer With(BoosterStatus before, BoosterStatus RoundPlayer::*field, BoosterStatus value) {
    RoundPlayer player = Holding(before);
    // The pointer to member picks the field, so With(Off, &RoundPlayer::Jackpot, Ready) is a
    // player with only the jackpot armed.
    player.*field = value;
    return player;
}

// Bonus sectors pay the mode's fixed reward, 50 or 10 in a tournament, while amount sectors pay
// their own amount. Double score, star and wildcard go from Off to Ready and do not pull an
// enabled bonus back. Second chance goes from Off straight to On, but a Ready one stays Ready. A
// sector the mode does not have returns an empty effect and changes nothing. Bankrupt only names
// the step: the player is untouched until RoundRules::Bankrupt is called.
INSTANTIATE_TEST_SUITE_P(
    RoundRules, RulesSectorEffect,
    ::testing::Values(
        // Single player.
        SectorCase{"SingleBankrupt", Mode::Single, SectorType::Bankrupt, On,
                   Step(RoundStep::Bankrupt), Holding(On)},
        SectorCase{"SingleDoubleArms", Mode::Single, SectorType::DoubleScore, Off, Call(50),
                   With(Off, &RoundPlayer::DoubleScore, Ready)},
        SectorCase{"SingleDoubleKeepsEnabled", Mode::Single, SectorType::DoubleScore, On, Call(50),
                   Holding(On)},
        SectorCase{"SingleSecondChance", Mode::Single, SectorType::SecondChange, Off, Call(50),
                   With(Off, &RoundPlayer::SecondChange, On)},
        SectorCase{"SingleSecondChanceFromReady", Mode::Single, SectorType::SecondChange, Ready,
                   Call(50), Holding(Ready)},
        SectorCase{"SingleMystery", Mode::Single, SectorType::MysteryCard, Off,
                   Step(RoundStep::MysteryCard), Holding(Off)},
        SectorCase{"SingleStarArmsJackpot", Mode::Single, SectorType::Star, Off, Call(50),
                   With(Off, &RoundPlayer::Jackpot, Ready)},
        SectorCase{"SingleStarKeepsEnabledJackpot", Mode::Single, SectorType::Star, On, Call(50),
                   Holding(On)},
        SectorCase{"SingleWildcard", Mode::Single, SectorType::Balader, Off, Call(50),
                   With(Off, &RoundPlayer::Balader, Ready)},
        SectorCase{"SingleAmount4500", Mode::Single, SectorType::Amount4500, Ready, Call(4500),
                   Holding(Ready)},
        SectorCase{"SingleAmount2000", Mode::Single, SectorType::Amount2000, Off, Call(2000),
                   Holding(Off)},
        SectorCase{"SingleNoLostTurn", Mode::Single, SectorType::LooseTurn, Off, RoundEffect{},
                   Holding(Off)},
        SectorCase{"SingleNoTournamentSecondChance", Mode::Single, SectorType::SecondChange2, Off,
                   RoundEffect{}, Holding(Off)},
        SectorCase{"SingleUnknownType", Mode::Single, static_cast<SectorType>(77), Off,
                   RoundEffect{}, Holding(Off)},
        // Family.
        SectorCase{"FamilyBankrupt", Mode::Family, SectorType::Bankrupt, Ready,
                   Step(RoundStep::Bankrupt), Holding(Ready)},
        SectorCase{"FamilyDoubleArms", Mode::Family, SectorType::DoubleScore, Off, Call(50),
                   With(Off, &RoundPlayer::DoubleScore, Ready)},
        SectorCase{"FamilySecondChance", Mode::Family, SectorType::SecondChange, Off, Call(50),
                   With(Off, &RoundPlayer::SecondChange, On)},
        SectorCase{"FamilyMystery", Mode::Family, SectorType::MysteryCard, On,
                   Step(RoundStep::MysteryCard), Holding(On)},
        SectorCase{"FamilyLostTurn", Mode::Family, SectorType::LooseTurn, On,
                   Step(RoundStep::LoseTurn), Holding(On)},
        SectorCase{"FamilyStar", Mode::Family, SectorType::Star, Off, Call(50),
                   With(Off, &RoundPlayer::Jackpot, Ready)},
        SectorCase{"FamilyNoWildcard", Mode::Family, SectorType::Balader, Off, RoundEffect{},
                   Holding(Off)},
        SectorCase{"FamilyNoAmountSector", Mode::Family, SectorType::Amount8000, Off, RoundEffect{},
                   Holding(Off)},
        // Tournament.
        SectorCase{"TournamentBankrupt", Mode::Tournament, SectorType::Bankrupt, On,
                   Step(RoundStep::Bankrupt), Holding(On)},
        SectorCase{"TournamentSecondChance", Mode::Tournament, SectorType::SecondChange2, Off,
                   Call(10), With(Off, &RoundPlayer::SecondChange, On)},
        SectorCase{"TournamentSecondChanceHeld", Mode::Tournament, SectorType::SecondChange, On,
                   Call(10), Holding(On)},
        SectorCase{"TournamentLostTurn", Mode::Tournament, SectorType::LooseTurn, Off,
                   Step(RoundStep::LoseTurn), Holding(Off)},
        SectorCase{"TournamentNoDouble", Mode::Tournament, SectorType::DoubleScore, Off,
                   RoundEffect{}, Holding(Off)},
        SectorCase{"TournamentNoMystery", Mode::Tournament, SectorType::MysteryCard, Off,
                   RoundEffect{}, Holding(Off)},
        SectorCase{"TournamentNoStar", Mode::Tournament, SectorType::Star, Off, RoundEffect{},
                   Holding(Off)}),
    [](const auto& info) { return std::string(info.param.name); });

// The amount is passed through as given, so it need not be one of the fixed sector amounts; 750 is
// not among them.
TEST(RoundRulesTest, AnAmountSectorCallsAConsonantAtItsAmount) {
    EXPECT_EQ(RoundRules::AmountEffect(750), Call(750));
}

// ---------------------------------------------------------------- tiles

struct TileCase {
    const char* name;
    BoosterStatus doubleScore, tripleScore;
    // What the sector pays for one tile before any multiplier.
    int reward;
    int earned;  ///< by one tile
    // Only the double has an after value, because scoring a tile may switch it on but leaves the
    // triple as it was.
    BoosterStatus doubleAfter;
};

class RulesScoreTile : public ::testing::TestWithParam<TileCase> {};

// The player starts with 100 and not 0, so a rule that overwrote the round score instead of adding
// to it would be caught.
TEST_P(RulesScoreTile, PaysTheRewardTimesTheMultipliers) {
    const TileCase& c = GetParam();
    RoundPlayer player{100, c.doubleScore, Off, Off, c.tripleScore, Off};
    // Returns what this one tile earned and also adds it to the round score, so a caller must not
    // add it again.
    EXPECT_EQ(RoundRules::ScoreTile(player, c.reward), c.earned);
    EXPECT_EQ(player.RoundScore, 100 + c.earned);
    EXPECT_EQ(player.DoubleScore, c.doubleAfter);
    EXPECT_EQ(player.TripleScore, c.tripleScore);
}

// Double and triple together pay four times the reward, not six: 2500 becomes 10000. A Ready
// double counts at once for the tile that switches it on, so 50 earns 100, while a Ready triple
// does nothing and 300 stays 300. The last row shows that the double is switched on even when the
// reward is 0.
INSTANTIATE_TEST_SUITE_P(RoundRules, RulesScoreTile,
                         ::testing::Values(TileCase{"Plain", Off, Off, 2500, 2500, Off},
                                           TileCase{"Double", On, Off, 2500, 5000, On},
                                           TileCase{"ReadyDoubleSwitchesOn", Ready, Off, 50, 100,
                                                    On},
                                           TileCase{"Triple", Off, On, 2500, 7500, Off},
                                           TileCase{"DoubleAndTriple", On, On, 2500, 10000, On},
                                           TileCase{"ReadyTriple", Off, Ready, 300, 300, Off},
                                           TileCase{"NothingOnZero", Ready, Off, 0, 0, On}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundRulesTest, ThreeTilesOnADoubleScoreSectorEarn300AndTheDoubleStaysOn) {
    const RoundRules rules(RoundValues::Single());
    // A default player starts with no money on the round, so the totals below come from the tiles
    // alone.
    RoundPlayer player;
    const RoundEffect effect = rules.SectorEffect(SectorType::DoubleScore, player);
    // The sector only arms the double. The first tile switches it on and the other two find it on,
    // so each earns 2 x 50 = 100.
    for (int tile = 0; tile < 3; ++tile)
        RoundRules::ScoreTile(player, effect.Reward);
    EXPECT_EQ(player.RoundScore, 300);
    EXPECT_EQ(player.DoubleScore, On);
    // The next call on 300 with one tile earns 600; a miss then ends the double.
    RoundRules::ScoreTile(player, 300);
    // 300 from the first call plus 2 x 300 for this tile.
    EXPECT_EQ(player.RoundScore, 900);
    // False because the player holds no second chance, so the miss is not saved. The double ends
    // either way.
    EXPECT_FALSE(RoundRules::Miss(player));
    EXPECT_EQ(player.DoubleScore, Off);
}

// ---------------------------------------------------------------- misses

struct MissCase {
    BoosterStatus secondChance;
    // The value Miss returns: true when a second chance absorbed the miss.
    bool saved;
    BoosterStatus secondChanceAfter;
};

class RulesMiss : public ::testing::TestWithParam<MissCase> {};

// A miss switches off double and triple whether or not it is saved. The round score, the jackpot
// and the wildcard are left alone.
TEST_P(RulesMiss, EndsTheMultipliersAndUsesAnEnabledSecondChance) {
    const MissCase& c = GetParam();
    // Jackpot and wildcard start at Ready, so a rule that cleared or enabled them would show in
    // the comparison.
    RoundPlayer player{900, On, c.secondChance, Ready, On, Ready};
    EXPECT_EQ(RoundRules::Miss(player), c.saved);
    EXPECT_EQ(player, (RoundPlayer{900, Off, c.secondChanceAfter, Ready, Off, Ready}));
}

// Only an enabled second chance saves the miss, and it is used up by doing so. One that is merely
// Ready neither saves nor gets spent.
INSTANTIATE_TEST_SUITE_P(RoundRules, RulesMiss,
                         ::testing::Values(MissCase{Off, false, Off}, MissCase{Ready, false, Ready},
                                           MissCase{On, true, Off}));

// The first miss turns the second chance off, so the second finds nothing to use.
TEST(RoundRulesTest, ASecondChanceSavesOneMissOnly) {
    RoundPlayer player{0, Off, On, Off, Off, Off};
    EXPECT_TRUE(RoundRules::Miss(player));
    EXPECT_FALSE(RoundRules::Miss(player));
}

// ---------------------------------------------------------------- bankrupt

struct BankruptCase {
    // The other bonuses are the same in every row, so only the jackpot before and after varies.
    BoosterStatus jackpot, jackpotAfter;
};

class RulesBankrupt : public ::testing::TestWithParam<BankruptCase> {};

// The round score goes to 0, and double, triple and second chance are switched off. The wildcard
// keeps its status.
TEST_P(RulesBankrupt, TakesTheRoundAndTheBonusesButAnEnabledJackpot) {
    RoundPlayer player{4321, On, On, GetParam().jackpot, On, Ready};
    RoundRules::Bankrupt(player);
    EXPECT_EQ(player, (RoundPlayer{0, Off, Off, GetParam().jackpotAfter, Off, Ready}));
}

// An armed jackpot is lost with the round, but one already enabled survives the bankrupt.
INSTANTIATE_TEST_SUITE_P(RoundRules, RulesBankrupt,
                         ::testing::Values(BankruptCase{Off, Off}, BankruptCase{Ready, Off},
                                           BankruptCase{On, On}));

// ---------------------------------------------------------------- cards

struct CardCase {
    const char* name;
    Mode mode;
    MysteryCardType card;
    // Odd amounts are used for the loss cards, to pin down which way halves and quarters round.
    int roundScore;
    BoosterStatus before;  ///< the player's double score and second chance
    RoundEffect effect;
    int roundScoreAfter;
    // The two bonuses start equal but are checked apart, because a card changes at most one of
    // them.
    BoosterStatus doubleAfter, secondChanceAfter;
};

class RulesCardEffect : public ::testing::TestWithParam<CardCase> {};

// CardEffect applies the money change to the round score itself and also reports it in the effect.
// Code that uses the reported change for display must not add it a second time.
TEST_P(RulesCardEffect, ChangesTheMoneyAndBonusesAndSaysWhatFollows) {
    const CardCase& c = GetParam();
    // The one starting status goes to both double score and second chance. The jackpot is Ready in
    // every row and must come out Ready, even after a bankrupt card, which at this point only
    // names the next step.
    RoundPlayer player{c.roundScore, c.before, c.before, Ready, Off, Off};
    EXPECT_EQ(RulesOf(c.mode).CardEffect(c.card, player), c.effect);
    EXPECT_EQ(player, (RoundPlayer{c.roundScoreAfter, c.doubleAfter, c.secondChanceAfter, Ready,
                                   Off, Off}));
}

// The change is negative for a loss. Spinning again is the default because single mode follows
// every money card with it; the family loss cards pass LoseTurn instead.
constexpr RoundEffect Money(int change, RoundStep next = RoundStep::SpinAgain) {
    return {0, next, change};
}

// A loss of half rounds up and a loss of a quarter rounds down: from 1001 the half card takes 501
// and leaves 500, the quarter card takes 250 and leaves 751. At the small end, half of 1 takes the
// 1 and a quarter of 3 takes nothing. The double score card switches the double on at once in
// single mode but only arms it in family mode, where a consonant follows at 50. A bankrupt card
// leaves the money for the bankrupt step to take.
INSTANTIATE_TEST_SUITE_P(
    RoundRules, RulesCardEffect,
    ::testing::Values(
        // Single player: the wheel again after every card but the bankrupt and the vowel.
        CardCase{"SingleBankrupt", Mode::Single, MysteryCardType::Bankrupt, 2001, On,
                 Step(RoundStep::Bankrupt), 2001, On, On},
        CardCase{"SingleHalfOdd", Mode::Single, MysteryCardType::LooseHalfMoney, 1001, Off,
                 Money(-501), 500, Off, Off},
        CardCase{"SingleHalfOfOne", Mode::Single, MysteryCardType::LooseHalfMoney, 1, Off,
                 Money(-1), 0, Off, Off},
        CardCase{"SingleQuarterOdd", Mode::Single, MysteryCardType::LooseQuarterMoney, 1001, Off,
                 Money(-250), 751, Off, Off},
        CardCase{"SingleQuarterOfThree", Mode::Single, MysteryCardType::LooseQuarterMoney, 3, Off,
                 Money(0), 3, Off, Off},
        CardCase{"SingleQuarterOf2001", Mode::Single, MysteryCardType::LooseQuarterMoney, 2001, Off,
                 Money(-500), 1501, Off, Off},
        CardCase{"SingleSecondChance", Mode::Single, MysteryCardType::SecondChange, 2001, Off,
                 Step(RoundStep::SpinAgain), 2001, Off, On},
        CardCase{"SingleDoubleAtOnce", Mode::Single, MysteryCardType::DoubleScore, 2001, Off,
                 Step(RoundStep::SpinAgain), 2001, On, Off},
        CardCase{"SingleDoubleFromReady", Mode::Single, MysteryCardType::DoubleScore, 2001, Ready,
                 Step(RoundStep::SpinAgain), 2001, On, Ready},
        CardCase{"SingleFreeVowel", Mode::Single, MysteryCardType::FreeVowel, 2001, Off,
                 Step(RoundStep::FreeVowel), 2001, Off, Off},
        CardCase{"SingleSmallPack", Mode::Single, MysteryCardType::SmallPackOfMoney, 2001, Off,
                 Money(500), 2501, Off, Off},
        CardCase{"SingleMediumPack", Mode::Single, MysteryCardType::MediumPackOfMoney, 2001, Off,
                 Money(2500), 4501, Off, Off},
        CardCase{"SingleBigPack", Mode::Single, MysteryCardType::BigPackOfMoney, 2001, Off,
                 Money(5000), 7001, Off, Off},
        CardCase{"SingleLargePack", Mode::Single, MysteryCardType::LargePackOfMoney, 2001, Off,
                 Money(10000), 12001, Off, Off},
        CardCase{"SingleUnknownCard", Mode::Single, static_cast<MysteryCardType>(42), 2001, Off,
                 RoundEffect{}, 2001, Off, Off},
        // Family: the loss cards pass the turn, the bonus cards call a consonant at 50,
        // and the double score card arms the double for the next tile.
        CardCase{"FamilyBankrupt", Mode::Family, MysteryCardType::Bankrupt, 777, Off,
                 Step(RoundStep::Bankrupt), 777, Off, Off},
        CardCase{"FamilyHalfOdd", Mode::Family, MysteryCardType::LooseHalfMoney, 1001, Off,
                 Money(-501, RoundStep::LoseTurn), 500, Off, Off},
        CardCase{"FamilyQuarterOdd", Mode::Family, MysteryCardType::LooseQuarterMoney, 1001, Off,
                 Money(-250, RoundStep::LoseTurn), 751, Off, Off},
        CardCase{"FamilySecondChance", Mode::Family, MysteryCardType::SecondChange, 777, Off,
                 Call(50), 777, Off, On},
        CardCase{"FamilyDoubleArms", Mode::Family, MysteryCardType::DoubleScore, 777, Off, Call(50),
                 777, Ready, Off},
        CardCase{"FamilyDoubleKeepsEnabled", Mode::Family, MysteryCardType::DoubleScore, 777, On,
                 Call(50), 777, On, On},
        CardCase{"FamilyFreeVowel", Mode::Family, MysteryCardType::FreeVowel, 777, Off,
                 Step(RoundStep::FreeVowel), 777, Off, Off},
        CardCase{"FamilySmallPack", Mode::Family, MysteryCardType::SmallPackOfMoney, 777, Off,
                 Money(500), 1277, Off, Off},
        CardCase{"FamilyMediumPack", Mode::Family, MysteryCardType::MediumPackOfMoney, 777, Off,
                 Money(2500), 3277, Off, Off},
        CardCase{"FamilyBigPack", Mode::Family, MysteryCardType::BigPackOfMoney, 777, Off,
                 Money(5000), 5777, Off, Off},
        CardCase{"FamilyLargePack", Mode::Family, MysteryCardType::LargePackOfMoney, 777, Off,
                 Money(10000), 10777, Off, Off}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- vowels

TEST(RoundRulesTest, AVowelCostsTheModesPriceAndNeedsItAll) {
    for (const Mode mode : {Mode::Single, Mode::Family, Mode::Tournament}) {
        const RoundRules rules = RulesOf(mode);
        // Read from the rules, so this test holds for any price; the prices themselves are checked
        // in RoundValuesTest.
        const int price = rules.Values.VowelPrice;
        RoundPlayer player;
        // One short of the price is refused and the exact price is enough: in single mode 1999
        // fails and 2000 passes.
        player.RoundScore = price - 1;
        EXPECT_FALSE(rules.CanBuyVowel(player)) << NameOf(mode);
        player.RoundScore = price;
        EXPECT_TRUE(rules.CanBuyVowel(player)) << NameOf(mode);
        // Takes the price from the round score, so a player with exactly that much ends at 0.
        rules.PayVowel(player);
        EXPECT_EQ(player.RoundScore, 0) << NameOf(mode);
    }
}

// ---------------------------------------------------------------- banking

struct BankCase {
    Mode mode;
    int roundScore;
    // Expected from both BankedAmount and Bank, which must agree.
    int banked;
};

class RulesBank : public ::testing::TestWithParam<BankCase> {};

// Banking empties the round, ends double and triple, and turns a Ready jackpot to On. The second
// chance and the wildcard are carried over.
TEST_P(RulesBank, BanksTheRoundAtLeastTheMinimumAndWinsAReadyJackpot) {
    const BankCase& c = GetParam();
    RoundPlayer player{c.roundScore, On, On, Ready, On, Ready};
    // Takes only the score and leaves the player alone, so the amount can be known before banking.
    EXPECT_EQ(RulesOf(c.mode).BankedAmount(c.roundScore), c.banked);
    // Sets the round score to 0, so the return value is the only place left to read the banked
    // amount from.
    EXPECT_EQ(RulesOf(c.mode).Bank(player), c.banked);
    EXPECT_EQ(player, (RoundPlayer{0, Off, On, On, Off, Ready}));
}

// The minimum replaces a smaller round and is not added to it: 30 banks 50, while 51 banks 51.
// Even an empty round banks 50 in single and family mode. A tournament has a minimum of 0, so 0
// and 30 are banked as they are.
INSTANTIATE_TEST_SUITE_P(
    RoundRules, RulesBank,
    ::testing::Values(BankCase{Mode::Single, 0, 50}, BankCase{Mode::Single, 30, 50},
                      BankCase{Mode::Single, 50, 50}, BankCase{Mode::Single, 51, 51},
                      BankCase{Mode::Single, 4500, 4500}, BankCase{Mode::Family, 0, 50},
                      BankCase{Mode::Family, 30, 50}, BankCase{Mode::Family, 51, 51},
                      BankCase{Mode::Tournament, 0, 0}, BankCase{Mode::Tournament, 30, 30}));

// Completes the jackpot cases, since the table above covers only Ready. Banking must not reset a
// jackpot that is already on, nor give one to a player who had none armed.
TEST(RoundRulesTest, BankingKeepsAnEnabledJackpotAndLeavesNoneDisabled) {
    const RoundRules rules(RoundValues::Single());
    RoundPlayer enabled{100, Off, Off, On, Off, Off};
    rules.Bank(enabled);
    EXPECT_EQ(enabled.Jackpot, On);
    RoundPlayer none{100, Off, Off, Off, Off, Off};
    rules.Bank(none);
    EXPECT_EQ(none.Jackpot, Off);
}

TEST(RoundRulesTest, AnotherPlayersSolveTakesTheRoundDoubleAndReadyJackpot) {
    // Each pair is the jackpot before and after. Only the armed one changes, as it does in a
    // bankrupt.
    const std::pair<BoosterStatus, BoosterStatus> jackpots[] = {{Ready, Off}, {On, On}, {Off, Off}};
    for (const auto& [jackpot, after] : jackpots) {
        RoundPlayer player{2600, On, On, jackpot, Off, Off};
        // Unlike banking, this pays the player nothing: the 2600 on the round is lost. Unlike a
        // bankrupt, it leaves an enabled second chance in place.
        RoundRules::OtherPlayerSolved(player);
        EXPECT_EQ(player, (RoundPlayer{0, Off, On, after, Off, Off})) << static_cast<int>(jackpot);
    }
}

}  // namespace
