// The day records: streaks, days closed by a clock moved back, damaged files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daypuzzle/DayPuzzleRecords.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace {

using Vortanas::DayOutcome;
using Vortanas::DayPuzzleRecords;
using Vortanas::DayResult;

// Checks the stored day results: how streaks are counted from them, which days may still be
// played, and how a damaged file is recovered. The streak and clock tests build records in memory
// through one helper, which puts one result per listed day. The file tests write raw text into the
// harness's data directory and load it twice, because the first load also repairs the file that
// the second one reads.
DayPuzzleRecords With(const std::vector<std::pair<int, DayOutcome>>& days) {
    DayPuzzleRecords records;
    for (const auto& [day, outcome] : days) {
        DayResult r;
        r.Day = day;
        r.Outcome = outcome;
        records.Put(r);
    }
    return records;
}

constexpr DayOutcome S = DayOutcome::Solved;
constexpr DayOutcome F = DayOutcome::Failed;
constexpr DayOutcome L = DayOutcome::Left;

// In the row with days 7 and 8 solved, 9 failed and 10 solved, the streak on day 10 is 1 and the
// best stays 2. A day that was left ends the streak just as a failed one does.
TEST(DayRecords, CountStreaksFromTheRecordedDays) {
    const struct {
        std::vector<std::pair<int, DayOutcome>> days;
        int today;
        int streak;
        int best;
    } cases[] = {
        {{}, 10, 0, 0},
        {{{10, S}}, 10, 1, 1},
        {{{9, S}}, 10, 1, 1},  // today still to play keeps yesterday's streak
        {{{8, S}}, 10, 0, 1},  // a skipped day breaks it
        {{{7, S}, {8, S}, {9, F}, {10, S}}, 10, 1, 2},
        {{{7, S}, {8, S}, {9, S}, {10, L}}, 10, 0, 3},
        {{{5, S}, {6, S}, {7, S}, {9, S}, {10, S}}, 10, 2, 3},
        {{{9, S}, {10, S}, {11, S}, {12, S}}, 10, 2, 2},  // future days are ignored
    };
    for (const auto& c : cases) {
        const DayPuzzleRecords records = With(c.days);
        EXPECT_EQ(records.Streak(c.today), c.streak) << c.days.size();
        EXPECT_EQ(records.BestStreak(c.today), c.best) << c.days.size();
    }
}

TEST(DayRecords, AClockMovedBackGrantsNoDay) {
    const DayPuzzleRecords records = With({{10, S}, {12, F}});
    EXPECT_TRUE(records.CanPlay(13));
    // Day 11 has no record of its own, yet it is closed because the later day 12 is recorded.
    for (const int day : {12, 11, 10, 3})
        EXPECT_FALSE(records.CanPlay(day)) << day;
    EXPECT_EQ(records.Results(10, 11).size(), 1u);
}

TEST(DayRecords, ADamagedFileIsPutAsideAndItsReadableDaysKept) {
    testing_support::Harness h;
    const engine::DataDirectory& dir = h.runtime().dataDirectory();
    // In the first text only days 10 and 11 survive: a day that is no number, a second entry for
    // day 11, outcome 9 and negative spins are each dropped. The other texts fail as a whole, so
    // even the complete entry in the cut-off one is lost.
    const struct {
        const char* text;
        std::size_t kept;
    } cases[] = {
        {R"({"Days":[{"Day":10,"Outcome":2},{"Day":"x"},{"Day":11,"Outcome":2},)"
         R"({"Day":11,"Outcome":0},{"Day":12,"Outcome":9},{"Day":13,"Outcome":2,"SpinsUsed":-1}]})",
         2},
        {"{\"Days\":[{\"Day\":10,\"Outcome\":2}", 0},
        {R"({"Days":{"Day":10}})", 0},
        {R"([1,2,3])", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dir.WriteAllText(DayPuzzleRecords::FILE_NAME, c.text));
        DayPuzzleRecords records;
        EXPECT_EQ(records.Load(dir), DayPuzzleRecords::LoadStatus::Damaged) << c.text;
        EXPECT_EQ(records.Days().size(), c.kept) << c.text;
        EXPECT_TRUE(dir.Exists(DayPuzzleRecords::DAMAGED_FILE_NAME));
        DayPuzzleRecords again;
        EXPECT_NE(again.Load(dir), DayPuzzleRecords::LoadStatus::Damaged)
            << "the readable days were written back";
        EXPECT_EQ(again.Days().size(), c.kept);
        // A streak of 2 needs day 11 solved, so the first entry for that day won over its
        // duplicate with outcome 0.
        if (c.kept == 2) {
            EXPECT_EQ(again.Streak(11), 2);
        }
    }
    DayPuzzleRecords none;
    ASSERT_TRUE(dir.Delete(DayPuzzleRecords::FILE_NAME));
    EXPECT_EQ(none.Load(dir), DayPuzzleRecords::LoadStatus::Missing);
}

}  // namespace
