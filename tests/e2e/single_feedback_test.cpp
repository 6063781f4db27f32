// Every outcome of a move is drawn and heard: the outcome banner over the board
// tells it (a letter not in the puzzle, a wrong solution, a bankrupt, a second
// chance used, double score, the jackpot, the banked amount, the game's score at
// game over) while its sound plays, and the rules go on as before; the wheel's
// display names no sector whose effect a miss or a bankrupt has ended.

#include <functional>

#include "engine/Utf8.h"
#include "engine/ui/Image.h"
#include "single/SingleModeStats.h"
#include "single_fixture.h"
#include "ui/Accessibility.h"
#include "ui/Celebration.h"
#include "ui/OutcomeBanner.h"

namespace single_testing {
namespace {

using Vortanas::Outcome;

// One move and what must be seen and heard of it. The two functions get the fixture itself, so a
// case can change the game before the round and then play by the same helpers as any other test.
struct FeedbackCase {
    const char* name;
    std::function<void(SingleRound&)> setUp;  ///< before the round starts
    std::function<void(SingleRound&)> play;
    Outcome outcome;
    std::string text;
    // Empty when the banner has no second line; its object must then be inactive.
    std::string detail;
    std::string clip;  ///< a sound heard with it
};

// Runs one FeedbackCase per test. The helpers are made public again because the lambdas of the
// cases call them from outside the class.
class Feedback : public SingleRound, public ::testing::WithParamInterface<FeedbackCase> {
public:
    using SingleRound::h;
    using SingleRound::Press;
    using SingleRound::runtime;
    using SingleRound::sm;
    using SingleRound::StopOn;
    using SingleRound::StopOnAmount;

    Vortanas::OutcomeBanner* Banner() { return Controller()->Banner; }
    void SolveBy(const std::vector<std::string>& letters) {
        // A failed ASSERT returns from this helper only; the test goes on and then fails at its
        // wait for the banner.
        ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
        for (const std::string& letter : letters)
            ASSERT_TRUE(Press(letter)) << letter;
    }
};

std::string NameOf(const ::testing::TestParamInfo<FeedbackCase>& info) {
    return info.param.name;
}

TEST_P(Feedback, IsShownOverTheBoardAndHeard) {
    const FeedbackCase& c = GetParam();
    // Sound starts off, so it is switched on before the round.
    sound().SetIsSoundOn(true);
    if (c.setUp)
        c.setUp(*this);
    Start();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->IsShown());
    // Forgets the sounds of the round's start, so that a clip found below was played by the move.
    runtime().audio().ClearPlayed();
    c.play(*this);
    // Waits for the expected outcome and not just for a banner, so a banner of another kind shown
    // first does not end the wait.
    ASSERT_TRUE(h().RunUntil(
        [&] { return Banner()->IsShown() && Banner()->LastOutcome() == c.outcome; }, 10));
    EXPECT_EQ(Banner()->Label->text, c.text);
    EXPECT_EQ(Banner()->Detail->text, c.detail);
    EXPECT_EQ(Banner()->Detail->gameObject().activeSelf(), !c.detail.empty());
    const auto& played = runtime().audio().Played();
    // The clip only has to be among the sounds played; others may be heard with it.
    EXPECT_NE(std::find(played.begin(), played.end(), c.clip), played.end()) << c.clip;
}

// Β is in neither word of ΚΑΚΟΣ ΚΑΙΡΟΣ, so calling it is a miss. The cast holds because the test
// body, the one caller, passes a Feedback.
const auto kMissB = [](SingleRound& r) {
    auto& f = static_cast<Feedback&>(r);
    f.StopOnAmount();
    ASSERT_TRUE(f.Press("Β"));
};

INSTANTIATE_TEST_SUITE_P(
    SinglePlay, Feedback,
    ::testing::Values(
        FeedbackCase{"LetterNotInThePuzzle", nullptr, kMissB, Outcome::LetterNotFound,
                     "Το Β δεν υπάρχει", "−1 γύρισμα", "LetterNotFound"},
        FeedbackCase{"SecondChanceUsed",
                     [](SingleRound& r) {
                         // The same miss as in the case above, but the saved spin becomes the
                         // headline and the missing letter moves down to the detail.
                         static_cast<Feedback&>(r).sm().SecondChange = BoosterStatus::Enabled;
                     },
                     kMissB, Outcome::SecondChanceUsed, "2η ευκαιρία", "Το Β δεν υπάρχει",
                     "OutcomeSaved"},
        FeedbackCase{"WrongSolution", nullptr,
                     [](SingleRound& r) {
                         // Eleven letters fill the 5 + 6 tiles; the solution is judged after the
                         // last one, with no key to confirm it.
                         static_cast<Feedback&>(r).SolveBy(
                             {"Β", "Β", "Β", "Β", "Β", "Β", "Β", "Β", "Β", "Β", "Β"});
                     },
                     Outcome::WrongSolution, "Λάθος λύση", "−1 γύρισμα", "LetterNotFound"},
        FeedbackCase{"Bankrupt",
                     [](SingleRound& r) { static_cast<Feedback&>(r).sm().RoundScore = 700; },
                     [](SingleRound& r) { static_cast<Feedback&>(r).StopOn(SectorType::Bankrupt); },
                     Outcome::Bankrupt, "Χρεωκοπία", "−700", "WheelBankrupt"},
        FeedbackCase{
            "DoubleScoreWon", nullptr,
            [](SingleRound& r) { static_cast<Feedback&>(r).StopOn(SectorType::DoubleScore); },
            Outcome::DoubleScore, "x2", "Διπλοί πόντοι", "WheelBooster"},
        FeedbackCase{"Jackpot", nullptr,
                     [](SingleRound& r) { static_cast<Feedback&>(r).StopOn(SectorType::Star); },
                     Outcome::Jackpot, "Τζάκποτ", "", "WheelJackpot"},
        FeedbackCase{"PuzzleBanked",
                     [](SingleRound& r) { static_cast<Feedback&>(r).sm().GameScore = 1000; },
                     [](SingleRound& r) {
                         // Solved without a letter called before, the puzzle still banks 50
                         // points: 1000 + 50 = 1050.
                         static_cast<Feedback&>(r).SolveBy(
                             {"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"});
                     },
                     Outcome::Banked, "+50 πόντοι", "ΣΥΝΟΛΟ: 1050", "OutcomeBanked"},
        FeedbackCase{"GameOver",
                     [](SingleRound& r) {
                         auto& f = static_cast<Feedback&>(r);
                         // The miss costs one spin, 1 − 1 = 0, and so ends the game.
                         f.sm().Spins = 1;
                         f.sm().GameScore = 1200;
                         // The record is above the game's 1200, so the banner must go on showing
                         // 5000.
                         Vortanas::SingleModeStats::Record(f.runtime().preferences(), 5000);
                     },
                     kMissB, Outcome::GameOver, "ΣΥΝΟΛΟ: 1200", "ΡΕΚΟΡ: 5000", "LetterNotFound"}),
    NameOf);

// Plays rounds that end in the right solution and looks at what stays on the screen afterwards:
// the banner, the celebration and the congratulations dialog.
class SolvedFeedback : public SingleRound {
public:
    using SingleRound::h;

protected:
    /// Types the default puzzle's solution on the keyboard.
    void Solve() {
        ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
        // Split by character and not by byte, since a Greek letter takes two bytes in UTF-8.
        for (const std::string& letter : engine::utf8::Chars("ΚΑΚΟΣΚΑΙΡΟΣ")) {
            ASSERT_TRUE(Press(letter)) << letter;
        }
    }
    // Null while no celebration runs, which is how the tests see both its start and its end.
    engine::GameObject* Confetti() { return runtime().Find("Canvas/Celebration"); }
};

TEST_F(SolvedFeedback, TheBankedAmountStaysOverTheCongratulations) {
    Start();
    ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
    for (const char* letter : {"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"}) {
        // Checked before each letter, because the key is tapped by its path and the keyboard has
        // to be up for it.
        ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 5));
        h().RunFor(0.6);
        ASSERT_TRUE(h().Tap(std::string("Canvas/Keyboard/Key_") + letter));
    }
    ASSERT_TRUE(h().RunUntil([this] { return Controller()->Banner->IsShown(); }, 5));
    // Still up, over the dimming, while the congratulations wait for their button.
    h().RunFor(3);
    EXPECT_TRUE(Controller()->Banner->IsShown());
    // Last among its siblings, with 12 children at index 11, the banner is drawn over the others.
    EXPECT_EQ(Controller()->Banner->gameObject().SiblingIndex(),
              Controller()->Banner->gameObject().parent()->children().size() - 1);
    EXPECT_EQ(sm().GameState, GameState::PuzzleSolved);
}

TEST_F(SolvedFeedback, APersonsSolveIsCelebratedUntilAKeyAPressOrItsEnd) {
    struct Case {
        const char* name;
        std::function<void(SolvedFeedback&)> skip;  ///< null: it plays to its end
    };
    const Case cases[] = {
        {"Key", [](SolvedFeedback& f) { f.h().Type("Κ"); }},
        {"Press",
         [](SolvedFeedback& f) {
             // A press on a bare point is enough; no control is named.
             f.h().TapAt({540, 1700});
         }},
        {"ItsEnd", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has solved its puzzle, so each one begins with a fresh game.
        sm().ResetGame();
        Start();
        Solve();
        ASSERT_TRUE(h().RunUntil([this] { return Confetti() != nullptr; }, 5));
        EXPECT_EQ(Confetti()->children().size(),
                  static_cast<std::size_t>(Vortanas::Celebration::PIECES));
        EXPECT_NE(NewestDialog(), nullptr) << "over the congratulations";
        if (c.skip) {
            c.skip(*this);
            // A single frame must do: a skipped celebration is removed at once and does not fade
            // out first.
            h().Step();
            EXPECT_EQ(Confetti(), nullptr);
        } else {
            EXPECT_TRUE(h().RunUntil([this] { return Confetti() == nullptr; },
                                     Vortanas::Celebration::DURATION + 0.2));
        }
        // The key or press that ends the celebration must not answer the dialog under it as well.
        EXPECT_NE(NewestDialog(), nullptr) << "the message waits for its button";
    }
}

TEST_F(SolvedFeedback, WithLessMotionTheCelebrationLiesStillAndFades) {
    // Set before the round starts, so that it already holds when the celebration is made.
    Vortanas::Accessibility::SetLessMotion(runtime().preferences(), true);
    Start();
    Solve();
    ASSERT_TRUE(h().RunUntil([this] { return Confetti() != nullptr; }, 5));
    engine::GameObject& piece = *Confetti()->children().front();
    // Position and alpha are copied, while piece stays a reference to the live object; the two can
    // be compared later.
    const engine::Vector3 placed = piece.transform.localPosition;
    const float alpha = piece.GetComponent<engine::Image>()->color.a;
    h().RunFor(Vortanas::Celebration::DURATION / 2);
    // Has to come before piece is used again, as the reference is good only while the celebration
    // exists.
    ASSERT_NE(Confetti(), nullptr);
    EXPECT_EQ(piece.transform.localPosition, placed);
    EXPECT_LT(piece.GetComponent<engine::Image>()->color.a, alpha);
    // Half of the duration is already over, so a full one more leaves the other half to spare.
    EXPECT_TRUE(
        h().RunUntil([this] { return Confetti() == nullptr; }, Vortanas::Celebration::DURATION));
}

// Stops on a sector whose effect is then ended, by itself or by a miss, and follows the display
// until the next amount: it must go empty, stay empty and then show the new number.
TEST_F(SolvedFeedback, TheDisplayNamesNoSpentSectorAfterAMissOrABankrupt) {
    struct Case {
        const char* name;
        SectorType sector;
        const char* miss;  ///< an absent consonant called there; null: none
    };
    const Case cases[] = {{"Bankrupt", SectorType::Bankrupt, nullptr},
                          {"MissOnDoubleScore", SectorType::DoubleScore, "Β"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sm().ResetGame();
        Start();
        const auto* display = h().Find<engine::Text>("Canvas/MainWheel/DisplayPlate/Display");
        ASSERT_NE(display, nullptr);
        StopOn(c.sector);
        if (c.miss != nullptr) {
            EXPECT_EQ(display->text, "x2") << "named while it counts";
            ASSERT_TRUE(Press(c.miss));
            // The count shows that the call was taken as a miss: a fresh game's 5 spins less one.
            ASSERT_TRUE(h().RunUntil([this] { return sm().Spins == 4; }, 5)) << "a miss";
        }
        ASSERT_TRUE(WaitForWheel());
        EXPECT_EQ(display->text, "") << "spent";
        // Looks again a second later, in case the name is written back after the wheel is offered.
        h().RunFor(1);
        EXPECT_EQ(display->text, "") << "until the wheel turns";
        const int amount = StopOnAmount();
        EXPECT_EQ(display->text, std::to_string(amount));
    }
}

}  // namespace
}  // namespace single_testing
