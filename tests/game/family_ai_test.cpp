// The family computer player's decisions: the bands of consonants called, the
// one draw per decision with a fresh draw per attempt, the attempts' limits,
// ForceToSolve, and when a vowel may be bought.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "core/Character.h"
#include "engine/Random.h"
#include "family/FamilyGameData.h"
#include "support/Harness.h"

namespace {

using Vortanas::AI_NextAction;
using Vortanas::Character;
using Vortanas::FamilyGameData;
using Vortanas::FamilyPlayer;
using Vortanas::GameMode;
using Vortanas::PlayerType;

/// Ten distinct consonants; "Π" (three times) and the three "Α" are the last hidden.
constexpr char kTenConsonants[] = "ΒΓΔΖΘ ΚΛΜΝ ΠΑΠΑΠΑ";

/// Draws handed out in order; a decision that asks for more fails the test.
struct Draws {
    std::deque<int> left;
    // Counts each call, including calls made after the queue has run dry, so a test can compare it
    // with the number of draws it supplied.
    int asked = 0;
    FamilyGameData::AI_Draw Fn() {
        // The lambda holds a pointer to this object, not a copy of the queue. Copies of the
        // returned function therefore share one queue and one counter, and the Draws object has to
        // outlive them.
        return [this] {
            ++asked;
            // ADD_FAILURE records the failure without leaving the lambda, so a value must still be
            // returned. The 0 only lets the decision finish.
            if (left.empty()) {
                ADD_FAILURE() << "more draws asked than given";
                return 0;
            }
            const int value = left.front();
            left.pop_front();
            return value;
        };
    }
};

struct FamilyAiTest : ::testing::Test {
    testing_support::Harness harness;
    FamilyGameData game{harness.runtime().dataDirectory()};

    /// One computer player of avatar `id` (skill id mod 5, 0 → 5) on `puzzle`,
    /// with `called` already called and `roundScore`.
    void Play(int id, const std::string& puzzle, const std::vector<std::string>& called,
              int roundScore) {
        FamilyPlayer player;
        player.Avatar = {"Υπολογιστής", id};
        player.Type = PlayerType::Automatic;
        // The order matters. StartNewGame fills the players and the turn order but leaves the
        // current player null, SetCurrentPlayer then chooses the one whose decision is tested, and
        // InitWith must set the puzzle before letters can be taken out of it.
        game.StartNewGame({player}, 3, GameMode::Automatic);
        game.SetCurrentPlayer();
        game.InitWith("ΔΟΚΙΜΗ", puzzle);
        for (const std::string& letter : called)
            game.AddUsedCharacter(letter);
        game.SetRoundScore(roundScore);
    }

    /// The consonants of kTenConsonants but the last `hidden` ones called.
    static std::vector<std::string> CalledBut(int hidden) {
        // With hidden = 3, the ten distinct consonants are cut to the first seven, which is 70 %
        // called. The argument has to lie between 0 and 10, because the subtraction is unsigned
        // and a larger value would wrap round to a huge size.
        std::vector<std::string> consonants = Character::GetConsonants(kTenConsonants);
        consonants.resize(consonants.size() - static_cast<std::size_t>(hidden));
        return consonants;
    }
};

struct DecisionCase {
    const char* name;
    int hidden;  ///< distinct consonants of kTenConsonants left: 1 → 90 %, 3 → 70 %, 5 → 50 %
    int roundScore;
    std::vector<int> draws;  ///< a, then the attempt's b
    AI_NextAction expected;
};

class Decision : public FamilyAiTest, public ::testing::WithParamInterface<DecisionCase> {};

// At skill 5 the early, middle and late bands attempt a solve when a is at most 5, 10 and 70, and
// the attempt succeeds when b is below 60, 70 and 98. MiddleAttempt draws a = 10 and b = 69, so it
// tries and succeeds; with b = 70 the same try fails.
TEST_P(Decision, FollowsTheBandWithOneDrawAndAFreshOnePerAttempt) {
    const DecisionCase& c = GetParam();
    Play(20, kTenConsonants, CalledBut(c.hidden), c.roundScore);
    // The draws in the table sit on the edges for skill 5 only, so another skill would make the
    // expected actions meaningless.
    ASSERT_EQ(static_cast<int>(game.PlayerSkills()), 5);
    Draws draws{{c.draws.begin(), c.draws.end()}};
    EXPECT_EQ(game.AI_ActionBeforeTurnWheel(draws.Fn()), c.expected);
    // Catches a decision that consumes fewer draws than listed, which the queue alone would let
    // pass. A case with one draw thus also proves that no attempt draw was made, as for the forced
    // solve in NoConsonantForced.
    EXPECT_EQ(draws.asked, static_cast<int>(c.draws.size())) << "draws used";
}

// Skill 5 with 90 % called and six occurrences hidden (three Π, three Α): an
// attempt when a ≤ 70, a success when b < 98.
INSTANTIATE_TEST_SUITE_P(
    FamilyAi, Decision,
    ::testing::Values(
        DecisionCase{"LateAttemptSucceeds", 1, 0, {70, 97}, AI_NextAction::TrySolveSuccess},
        DecisionCase{"LateAttemptFails", 1, 0, {70, 98}, AI_NextAction::TrySolveFailed},
        DecisionCase{"LateFirstDraw", 1, 0, {0, 0}, AI_NextAction::TrySolveSuccess},
        DecisionCase{"LateNoAttemptSpins", 1, 0, {71}, AI_NextAction::TurnWheel},
        DecisionCase{"LateBuysWith2500", 1, 2500, {80}, AI_NextAction::BuyVowel},
        DecisionCase{"LateSpinsWith2499", 1, 2499, {99}, AI_NextAction::TurnWheel},
        DecisionCase{"MiddleAttempt", 3, 0, {10, 69}, AI_NextAction::TrySolveSuccess},
        DecisionCase{"MiddleAttemptFails", 3, 0, {10, 70}, AI_NextAction::TrySolveFailed},
        DecisionCase{"MiddleSpins", 3, 0, {11}, AI_NextAction::TurnWheel},
        DecisionCase{"MiddleBuys", 3, 2500, {80}, AI_NextAction::BuyVowel},
        DecisionCase{"EarlyAttempt", 5, 0, {5, 59}, AI_NextAction::TrySolveSuccess},
        DecisionCase{"EarlyAttemptFails", 5, 0, {5, 60}, AI_NextAction::TrySolveFailed},
        DecisionCase{"EarlySpinsWith4999", 5, 4999, {95}, AI_NextAction::TurnWheel},
        DecisionCase{"EarlyBuysWith5000", 5, 5000, {90}, AI_NextAction::BuyVowel},
        DecisionCase{"EarlySpinsBelow90", 5, 5000, {89}, AI_NextAction::TurnWheel},
        DecisionCase{"NoneCalledSpins", 10, 100000, {0}, AI_NextAction::TurnWheel},
        // Every consonant called and three Α hidden: a certain success.
        DecisionCase{"NoConsonantForced", 0, 100000, {99}, AI_NextAction::TrySolveSuccess}),
    [](const auto& info) { return std::string(info.param.name); });

/// One consonant, ten vowel occurrences: with Σ called nothing forces a solve.
constexpr char kVowelsOnly[] = "ΣΑΕΙΟΥ ΑΕΙΟΥ";

struct FinalCase {
    const char* name;
    int roundScore;
    std::vector<int> draws;
    AI_NextAction expected;
};

class NoConsonantLeft : public FamilyAiTest, public ::testing::WithParamInterface<FinalCase> {};

// At skill 5 the border is 2 * 5 + 80 = 90: a = 89 leads to an attempt and a = 90 buys a vowel,
// provided the round score is at least 2500. The attempt succeeds when b is below 99. With 2499
// points even a = 99 falls back to an attempt, because the vowel cannot be paid for.
TEST_P(NoConsonantLeft, BuysFrom2sPlus80OrMakesTheFinalAttempt) {
    const FinalCase& c = GetParam();
    Play(20, kVowelsOnly, {"Σ"}, c.roundScore);
    // These two conditions make sure the case reaches the choice between buying and the final
    // attempt. A consonant still hidden would lead to one of the bands, and a forced solve would
    // leave nothing to choose.
    ASSERT_FALSE(game.HasPuzzleMoreConsonants());
    ASSERT_FALSE(game.ForceToSolve());
    Draws draws{{c.draws.begin(), c.draws.end()}};
    EXPECT_EQ(game.AI_ActionBeforeTurnWheel(draws.Fn()), c.expected);
    EXPECT_EQ(draws.asked, static_cast<int>(c.draws.size()));
}

INSTANTIATE_TEST_SUITE_P(
    FamilyAi, NoConsonantLeft,
    ::testing::Values(FinalCase{"AttemptSucceeds", 2500, {89, 98}, AI_NextAction::TrySolveSuccess},
                      FinalCase{"AttemptFails", 2500, {89, 99}, AI_NextAction::TrySolveFailed},
                      FinalCase{"Buys", 2500, {90}, AI_NextAction::BuyVowel},
                      FinalCase{
                          "CannotPaySoAttempts", 2499, {99, 0}, AI_NextAction::TrySolveSuccess}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyAiTest, EachAttemptSucceedsBelowItsLimitForEverySkill) {
    using Attempt = AI_NextAction (FamilyGameData::*)(const FamilyGameData::AI_Draw&);
    // The success limit of an attempt is perSkill * skill + base, compared with a single draw. The
    // early attempt at skill 5 has the limit 4 * 5 + 40 = 60, so 59 succeeds and 60 fails.
    struct Limit {
        Attempt attempt;
        int perSkill;
        int base;
    };
    const Limit limits[] = {{&FamilyGameData::AI_TryToSolvePuzzleEarly, 4, 40},
                            {&FamilyGameData::AI_TryToSolvePuzzleMiddle, 4, 50},
                            {&FamilyGameData::AI_TryToSolvePuzzleLate, 2, 88},
                            {&FamilyGameData::AI_TryToSolvePuzzleFinal, 1, 94}};
    // Avatar ids 21 to 25 give skills 1 to 5; 25 leaves remainder 0, which counts as 5.
    for (int skill = 1; skill <= 5; ++skill) {
        Play(20 + skill, kTenConsonants, {}, 0);
        ASSERT_EQ(static_cast<int>(game.PlayerSkills()), skill);
        for (const Limit& limit : limits) {
            const int edge = limit.perSkill * skill + limit.base;
            // Builds a draw function that returns a fixed number just below or exactly at the
            // limit. Both lambdas capture by value, so the inner one remains valid after the outer
            // call has returned.
            const auto with = [edge](int offset) {
                return [edge, offset] { return edge + offset; };
            };
            EXPECT_EQ((game.*limit.attempt)(with(-1)), AI_NextAction::TrySolveSuccess) << edge;
            EXPECT_EQ((game.*limit.attempt)(with(0)), AI_NextAction::TrySolveFailed) << edge;
        }
    }
}

struct ForceCase {
    const char* puzzle;
    bool forced;
};

class Force : public FamilyAiTest, public ::testing::WithParamInterface<ForceCase> {};

// No letter is called, so the whole puzzle is hidden, and the rule counts occurrences, not
// distinct letters. A solve is forced when fewer than five letters are hidden, or when fewer than
// three consonants and fewer than four vowels are. "ΠΑΠΠ ΑΑ" has only two distinct letters but
// three of each kind, so it is not forced.
TEST_P(Force, WhenFewLettersAreHidden) {
    Play(20, GetParam().puzzle, {}, 0);
    EXPECT_EQ(game.ForceToSolve(), GetParam().forced) << GetParam().puzzle;
}

INSTANTIATE_TEST_SUITE_P(FamilyAi, Force,
                         ::testing::Values(ForceCase{"ΠΑΠΑ", true},        // 2 + 2 < 5
                                           ForceCase{"ΠΑΠΑΠ", false},      // 3 + 2
                                           ForceCase{"ΠΑΠ ΑΑ", true},      // 2 < 3, 3 < 4
                                           ForceCase{"ΠΑΠΑ ΑΑ", false},    // 4 vowels
                                           ForceCase{"ΠΑΠΠ ΑΑ", false}));  // 3 consonants

TEST_F(FamilyAiTest, NeverBuysAVowelItCannotPayOrDoesNotHave) {
    struct Band {
        const char* puzzle;
        std::vector<std::string> called;
        int price;  ///< the least round score at which the band may buy
    };
    const Band bands[] = {{kTenConsonants, CalledBut(5), 5000},
                          {kTenConsonants, CalledBut(3), 2500},
                          {kTenConsonants, CalledBut(1), 2500},
                          {kVowelsOnly, {"Σ"}, 2500}};
    for (const Band& band : bands) {
        // Runs through each possible value of the first draw, so the result does not depend on a
        // lucky choice. The same value also serves as the attempt's draw, which is harmless
        // because the test only rules out buying.
        for (int a = 0; a < FamilyGameData::AI_DRAWS; ++a) {
            const auto draw = [a] { return a; };
            // Sets the game up afresh for each draw, with one point less than the band's price, so
            // that money is the only obstacle to buying.
            Play(20, band.puzzle, band.called, band.price - 1);
            EXPECT_NE(game.AI_ActionBeforeTurnWheel(draw), AI_NextAction::BuyVowel)
                << band.price << " a=" << a;
            // The score now exceeds the price in each band, which leaves the emptied vowel plan as
            // the only reason not to buy.
            Play(20, band.puzzle, band.called, 100000);
            game.CurrentPlayer->Vowels.clear();
            EXPECT_NE(game.AI_ActionBeforeTurnWheel(draw), AI_NextAction::BuyVowel)
                << "empty plan, a=" << a;
        }
    }
}

TEST_F(FamilyAiTest, AttemptAndSuccessRatesFollowTheSkillOverManyDraws) {
    struct Band {
        const char* puzzle;
        std::vector<std::string> called;
        int attemptPerSkill, attemptBase;  ///< attempt probability in percent
        int successPerSkill, successBase;  ///< success probability of an attempt
    };
    const Band bands[] = {{kTenConsonants, CalledBut(5), 1, 1, 4, 40},
                          {kTenConsonants, CalledBut(3), 2, 1, 4, 50},
                          {kTenConsonants, CalledBut(1), 4, 51, 2, 88},
                          {kVowelsOnly, {"Σ"}, 2, 80, 1, 94}};
    constexpr int kDecisions = 20000;
    // A fixed seed makes the sampled rates the same on each run, so the test cannot fail by chance
    // now and then.
    engine::Random::Seed(2024);
    for (const Band& band : bands) {
        for (int skill = 1; skill <= 5; ++skill) {
            // Enough points to buy in every band, so that the buying branch is taken.
            Play(20 + skill, band.puzzle, band.called, 5000);
            int attempts = 0;
            int successes = 0;
            for (int i = 0; i < kDecisions; ++i) {
                // Called without a draw function, the decision uses its default source of draws.
                // The action is counted but not carried out, so no letter is called and no points
                // are spent between samples.
                const AI_NextAction action = game.AI_ActionBeforeTurnWheel();
                attempts += action == AI_NextAction::TrySolveSuccess ||
                            action == AI_NextAction::TrySolveFailed;
                successes += action == AI_NextAction::TrySolveSuccess;
            }
            // For the middle band at skill 5 this gives (2 * 5 + 1) / 100 = 0.11, matching the
            // eleven draws from 0 to 10 that lead to an attempt.
            const double attempt = (band.attemptPerSkill * skill + band.attemptBase) / 100.0;
            const double success = (band.successPerSkill * skill + band.successBase) / 100.0;
            const double attemptRate = static_cast<double>(attempts) / kDecisions;
            // Divides by the attempts, not by the decisions, since the success limit applies only
            // once an attempt has been chosen.
            const double successRate = static_cast<double>(successes) / attempts;
            // The tolerance is four standard deviations of a binomial rate. For a probability of
            // 0.11 over 20000 decisions one deviation is about 0.0022, so the measured rate may be
            // off by about 0.0089.
            EXPECT_NEAR(attemptRate, attempt, 4 * std::sqrt(attempt * (1 - attempt) / kDecisions))
                << band.attemptBase << " skill " << skill;
            // The sample here is the number of attempts, so the tolerance widens when attempts are
            // rare. The early band at skill 1 attempts in about 2 % of decisions, some 400 times,
            // which allows a difference of about 0.1.
            EXPECT_NEAR(successRate, success, 4 * std::sqrt(success * (1 - success) / attempts))
                << band.successBase << " skill " << skill;
        }
    }
}

}  // namespace
