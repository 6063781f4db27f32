// The puzzle of the day played through its screens on simulated dates: solved,
// failed, a skipped day that breaks the streak, the clock moved back, the share
// text, and a puzzle met in another mode that day left for the next candidate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daypuzzle/DayPuzzleData.h"
#include "daypuzzle/DayPuzzleRound.h"
#include "daypuzzle/DayPuzzleScreen.h"
#include "e2e/single_fixture.h"
#include "engine/Calendar.h"
#include "engine/GameObject.h"

namespace {

using namespace single_testing;
using Vortanas::DayOutcome;
using Vortanas::DayPuzzleRound;
using Vortanas::DayPuzzleScreen;
using Vortanas::GameKeys;

// Drives the day's screen and its round by taps and reads the results back from the game's
// records. The date comes from SetDate, which has to run before Open because the choice of puzzle
// depends on the day.
class DayPuzzlePlay : public SingleRound {
protected:
    Vortanas::DayPuzzleData& Day() { return game().DayPuzzleData(); }
    // Looked up anew on each call, as is the round, because scene changes replace these objects.
    // Null while the other scene is loaded, hence the null checks in the waiting conditions.
    DayPuzzleScreen* Screen() { return h().Find<DayPuzzleScreen>("DayPuzzleScreen"); }
    DayPuzzleRound* Round() { return h().Find<DayPuzzleRound>("DayPuzzleRound"); }

    // Returns the day as a number so that tests can reach neighbouring days by adding to it. A
    // date that cannot be parsed is reported as a failure and gives 0; ASSERT_TRUE cannot be used
    // in a function that returns a value.
    int SetDate(const char* iso) {
        const auto day = engine::calendar::ParseIsoDay(iso);
        EXPECT_TRUE(day) << iso;
        runtime().SetToday(day);
        return day.value_or(0);
    }

    /// Opens the day's screen and waits for the catalogue.
    void Open() {
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::DAY_PUZZLE_SCENE));
        ASSERT_TRUE(h().RunUntil([this] { return Screen() != nullptr && Screen()->IsReady(); }, 5));
    }
    bool Shown(const char* name) {
        engine::GameObject* object = runtime().Find(std::string("Canvas/Background/") + name);
        return object != nullptr && object->activeInHierarchy();
    }

    /// Plays today's puzzle from the screen until the solve button answers.
    void Play() {
        ASSERT_TRUE(Shown("PlayButton"));
        ASSERT_TRUE(h().Tap("Canvas/Background/PlayButton"));
        ASSERT_TRUE(
            h().RunUntil([this] { return SceneName() == GameKeys::DAY_PUZZLE_ROUND_SCENE; }, 2));
        ASSERT_TRUE(WaitForTurn());
    }
    bool WaitForTurn() {
        return h().RunUntil(
            [this] {
                // The order matters: the round is null until its scene is up, and its wheel and
                // keyboard are read only once a puzzle is loaded. The turn is the player's when
                // the wheel stands still, the keyboard is away, solving is allowed and no dialog
                // is open.
                DayPuzzleRound* round = Round();
                return round != nullptr && round->hasPuzzleLoaded && round->Wheel->CanRotate() &&
                       !round->Wheel->isAnimating && !round->Keyboard->IsShown() &&
                       round->SolvePuzzleButton->interactable && Dialogs().empty();
            },
            15);
    }
    // Starts solving and presses the keys one by one, waiting for the keyboard before each letter.
    // Stops with false at the first step that fails.
    bool Type(const std::vector<std::string>& letters) {
        if (!h().Tap("SolvePuzzleButton"))
            return false;
        for (const std::string& letter : letters) {
            if (!h().RunUntil([this] { return Round()->Keyboard->IsShown(); }, 5))
                return false;
            h().RunFor(0.6);
            if (!h().Tap("Canvas/Keyboard/Key_" + letter))
                return false;
        }
        return true;
    }
    void Solve() {
        // These eleven letters solve the puzzle on each date where Solve is called, although the
        // puzzles come from different files. The fixture's catalogue has to keep that solution.
        ASSERT_TRUE(Type({"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"}));
        EXPECT_FALSE(WaitDialog().empty());
        ASSERT_TRUE(Answer("ButtonB"));
        ASSERT_TRUE(BackOnTheScreen());
    }
    void Fail() {
        // Each wrong solution costs one spin, so DAY_SPINS misses use up the day without turning
        // the wheel. The guess has eleven letters like the solution, none of which is Β.
        for (int miss = 0; miss < Vortanas::DayPuzzleData::DAY_SPINS; ++miss) {
            ASSERT_TRUE(WaitForTurn()) << "miss " << miss;
            ASSERT_TRUE(Type(std::vector<std::string>(11, "Β")));
            h().RunFor(0.3);
        }
        EXPECT_EQ(WaitDialog(), DayPuzzleRound::FAILED_TEXT);
        ASSERT_TRUE(Answer("ButtonB"));
        ASSERT_TRUE(BackOnTheScreen());
    }
    // Unlike Open, this loads nothing: the game itself has to return to the day's screen.
    bool BackOnTheScreen() {
        return h().RunUntil(
            [this] {
                return SceneName() == GameKeys::DAY_PUZZLE_SCENE && Screen() != nullptr &&
                       Screen()->IsReady();
            },
            5);
    }
    // Null when the day has no record, which is how the tests recognise a skipped day.
    const Vortanas::DayResult* Result(int day) { return Day().Records().Find(day); }
};

TEST_F(DayPuzzlePlay, SolvedFailedSkippedAndTheClockMovedBack) {
    // The 3rd of January, so first + 1 is the 4th, first + 2 the skipped 5th, first + 3 the 6th
    // and first + 4 the 7th.
    const int first = SetDate("2027-01-03");
    Open();
    EXPECT_FALSE(Shown("ShareButton"));
    Play();
    Solve();
    ASSERT_NE(Result(first), nullptr);
    EXPECT_EQ(Result(first)->Outcome, DayOutcome::Solved);
    // Solve types the answer without spinning first, hence 0 here and in the shared text.
    EXPECT_EQ(Result(first)->SpinsUsed, 0);
    EXPECT_FALSE(Shown("PlayButton")) << "a finished day is not played again";
    ASSERT_TRUE(Shown("ShareButton"));
    ASSERT_TRUE(h().Tap("Canvas/Background/ShareButton"));
    ASSERT_EQ(runtime().sharedTexts().size(), 1u);
    const std::string shared = runtime().sharedTexts().back();
    // The date is written without leading zeros. The points are taken from the record, so the test
    // does not depend on how they are scored.
    EXPECT_EQ(shared,
              "ΒΟΡΤΑΝΑ · ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ 3/1/2027\nΚατηγορία: ΔΟΚΙΜΗ\n"
              "Λύθηκε με 0 από 10 γυρίσματα, " +
                  std::to_string(Result(first)->Points) + " πόντοι\nΣερί: 1 · Καλύτερο: 1");
    EXPECT_EQ(shared.find("ΚΑΚΟΣ"), std::string::npos) << "never the answer";

    SetDate("2027-01-04");
    Open();
    Play();
    Solve();
    EXPECT_EQ(Day().Records().Streak(first + 1), 2);

    SetDate("2027-01-06");  // the 5th skipped
    Open();
    // The 5th has no record, so the streak is already 0 before the 6th is played. Solving then
    // gives 1, while the best stays 2 from the 3rd and 4th.
    EXPECT_EQ(Day().Records().Streak(first + 3), 0);
    Play();
    Solve();
    EXPECT_EQ(Day().Records().Streak(first + 3), 1);
    EXPECT_EQ(Day().Records().BestStreak(first + 3), 2);

    SetDate("2027-01-07");
    Open();
    Play();
    Fail();
    EXPECT_EQ(Result(first + 4)->Outcome, DayOutcome::Failed);
    EXPECT_EQ(Result(first + 4)->SpinsUsed, Vortanas::DayPuzzleData::DAY_SPINS);
    EXPECT_EQ(Day().Records().Streak(first + 4), 0);
    EXPECT_EQ(Day().Records().BestStreak(first + 4), 2);
    std::vector<std::string> files;
    for (const auto& r : Day().Records().Days())
        files.push_back(r.File);
    // The 3rd, 4th, 6th and 7th; the skipped 5th leaves no entry.
    ASSERT_EQ(files.size(), 4u);
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            EXPECT_NE(files[i], files[j]) << "a day's puzzle is not repeated";

    // The clock moved back: to the skipped day and to a played one.
    for (const int day : {first + 2, first + 3}) {
        runtime().SetToday(day);
        Open();
        EXPECT_FALSE(Shown("PlayButton")) << day;
        // The button is hidden, so the handler is called directly: it has to refuse by itself. The
        // short run afterwards gives a wrongly started round time to appear.
        Screen()->OnPlayClicked();
        h().RunFor(0.2);
        EXPECT_EQ(SceneName(), GameKeys::DAY_PUZZLE_SCENE) << day;
    }
    EXPECT_EQ(Result(first + 2), nullptr) << "no day granted by the clock moved back";
    EXPECT_EQ(Day().Records().Streak(first + 3), 1) << "the 7th, in the future, is ignored";
}

TEST_F(DayPuzzlePlay, DamagedRecordsAreToldAndTheirReadableDaysCounted) {
    const int day = SetDate("2027-01-10");
    // Two readable days and one whose number is a string. Outcome 2 counts as solved, as the
    // streak below shows.
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(
        Vortanas::DayPuzzleRecords::FILE_NAME,
        "{\"Days\":[{\"Day\":" + std::to_string(day - 2) + ",\"Outcome\":2},{\"Day\":" +
            std::to_string(day - 1) + ",\"Outcome\":2},{\"Day\":\"broken\"}]}"));
    Open();
    const auto* status = h().Find<engine::Text>("Canvas/Background/StatusText");
    ASSERT_NE(status, nullptr);
    // Finding the text at position 0 means the status begins with it; more may follow.
    EXPECT_EQ(status->text.rfind(DayPuzzleScreen::DAMAGED_TEXT, 0), 0u) << status->text;
    EXPECT_TRUE(runtime().dataDirectory().Exists(Vortanas::DayPuzzleRecords::DAMAGED_FILE_NAME));
    // Today is still open and does not break the streak that ended yesterday.
    EXPECT_EQ(Day().Records().Streak(day), 2);
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(DayPuzzlePlay, LeavingCountsAndAPuzzleMetElsewhereIsLeftOut) {
    const int day = SetDate("2027-03-01");
    Open();
    const auto chosen = Day().Chosen();
    ASSERT_TRUE(chosen);
    Vortanas::UsedPuzzlesList used;
    used.Add(chosen->Puzzle);
    // Written to disk before the screen opens again on the same date, so that the new choice can
    // take it into account.
    ASSERT_TRUE(
        Vortanas::PuzzlesList::SaveUsedPuzzles(runtime().dataDirectory(), chosen->File, used));
    Open();
    const auto other = Day().Chosen();
    ASSERT_TRUE(other);
    EXPECT_NE(other->File, chosen->File) << "met in another mode today";

    Play();
    ASSERT_TRUE(h().Tap("ExitButton"));
    EXPECT_FALSE(WaitDialog().empty());
    // ButtonA confirms leaving; the dialogs that end a solved or failed round are closed with
    // ButtonB.
    ASSERT_TRUE(Answer("ButtonA"));
    ASSERT_TRUE(BackOnTheScreen());
    ASSERT_NE(Result(day), nullptr);
    EXPECT_EQ(Result(day)->Outcome, DayOutcome::Left);
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_FALSE(Day().Chosen()) << "nothing left to play today";
    // Stored under the file the puzzle came from, the same record that made the first choice drop
    // out above.
    EXPECT_TRUE(Vortanas::PuzzlesList::LoadUsedPuzzles(runtime().dataDirectory(), other->File)
                    .Contains(other->Puzzle))
        << "the day's puzzle joins the used-puzzle record of its category";
}

}  // namespace
