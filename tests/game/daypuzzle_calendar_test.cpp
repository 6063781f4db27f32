// Calendar days and the day's choice from the catalogue.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "daypuzzle/DayPuzzleCatalogue.h"
#include "engine/Calendar.h"
#include "puzzles/PuzzlesList.h"

namespace {

namespace calendar = engine::calendar;
using Vortanas::DayPuzzleCatalogue;

// Checks that day numbers and ISO dates convert both ways, and that the puzzle catalogue picks an
// entry from nothing but the day number and its contents. Day 0 is 1970-01-01, a Thursday, and
// weekdays start at 0 for Monday, so that row expects 3. The catalogue tests share a helper that
// adds every list first and seals last, and they pick only from the sealed result. A pick can be
// empty and takes an optional predicate that rules entries out.
TEST(DayCalendar, CountsDaysBothWaysWithWeekdays) {
    const struct {
        const char* iso;
        int days;
        int weekday;  // 0 = Monday
    } cases[] = {
        {"1970-01-01", 0, 3},     {"2000-02-29", 11016, 1},   {"2027-01-03", 20821, 6},
        {"2028-12-31", 21549, 6}, {"9999-12-31", 2932896, 4},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(calendar::ParseIsoDay(c.iso), c.days) << c.iso;
        EXPECT_EQ(calendar::FormatIsoDay(c.days), c.iso);
        EXPECT_EQ(calendar::Weekday(c.days), c.weekday) << c.iso;
    }
    // Starts below zero, so dates before 1970 must convert too, although ParseIsoDay refuses them
    // as text.
    for (int day = -800; day < 30000; day += 37) {
        EXPECT_EQ(calendar::DaysFromDate(calendar::DateFromDays(day)), day);
    }
    EXPECT_EQ(calendar::DaysInMonth(2028, 2), 29);
    EXPECT_EQ(calendar::DaysInMonth(2100, 2), 28);
}

// 1969-12-31 is a real date but would be day -1, so it is refused along with impossible dates and
// wrong field widths.
TEST(DayCalendar, RejectsWhatIsNoRealDate) {
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "27-01-01",
                            "2027-1-01", "1969-12-31", "abcd-ef-gh", "2027-01-03x", ""})
        EXPECT_FALSE(calendar::ParseIsoDay(bad)) << bad;
}

// Every puzzle text is distinct, so tests can tell entries apart by text; Catalogue(3, 60) holds
// 180 entries, the dynamic list adding none.
DayPuzzleCatalogue Catalogue(int files, int perFile) {
    DayPuzzleCatalogue catalogue;
    for (int f = 0; f < files; ++f) {
        Vortanas::PuzzlesList list;
        list.Category = "ΚΑΤΗΓΟΡΙΑ " + std::to_string(f);
        for (int p = 0; p < perFile; ++p)
            list.Puzzles.push_back("ΓΡΙΦΟΣ " + std::to_string(f) + "-" + std::to_string(p));
        catalogue.Add("F" + std::to_string(f), list);
    }
    Vortanas::PuzzlesList dynamic;
    dynamic.IsDynamic = 1;
    dynamic.Amount = 2;
    dynamic.Puzzles = {"ΕΝΑ", "ΔΥΟ", "ΤΡΙΑ"};
    catalogue.Add("Dynamic", dynamic);
    catalogue.Seal();
    return catalogue;
}

TEST(DayCatalogue, GivesEachDayOneFixedPuzzleNeverRepeatedWithinAYear) {
    const DayPuzzleCatalogue catalogue = Catalogue(60, 60);
    ASSERT_EQ(catalogue.Size(), 3600u) << "the dynamic category is left out";
    ASSERT_TRUE(catalogue.KeepsDaysApart());
    // The same days from a catalogue built again in another order of files.
    DayPuzzleCatalogue again;
    // Adding the files from last to first must not change any day's pick.
    for (int f = 59; f >= 0; --f) {
        Vortanas::PuzzlesList list;
        list.Category = "ΚΑΤΗΓΟΡΙΑ " + std::to_string(f);
        for (int p = 0; p < 60; ++p)
            list.Puzzles.push_back("ΓΡΙΦΟΣ " + std::to_string(f) + "-" + std::to_string(p));
        again.Add("F" + std::to_string(f), list);
    }
    again.Seal();
    const int first = 20821;
    std::set<std::string> year;
    for (int day = first; day < first + DayPuzzleCatalogue::NO_REPEAT_DAYS; ++day) {
        const auto pick = catalogue.Pick(day, nullptr);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->Puzzle, again.Pick(day, nullptr)->Puzzle);
        // The insert reports false when the same file and puzzle already came up in this span.
        EXPECT_TRUE(year.insert(pick->File + pick->Puzzle).second) << "day " << day;
    }
}

TEST(DayCatalogue, TakesTheNextCandidateWhenOneIsExcluded) {
    for (const int files : {60, 3}) {  // strided, and walked entry by entry
        const DayPuzzleCatalogue catalogue = Catalogue(files, 60);
        const auto first = catalogue.Pick(100, nullptr);
        const auto other = catalogue.Pick(
            100, [&](const DayPuzzleCatalogue::Entry& e) { return e.Puzzle == first->Puzzle; });
        ASSERT_TRUE(other);
        EXPECT_NE(other->Puzzle, first->Puzzle) << files;
        // When the predicate rejects everything, the day still gets its first choice instead of
        // nothing.
        const auto all = catalogue.Pick(100, [](const DayPuzzleCatalogue::Entry&) { return true; });
        EXPECT_EQ(all->Puzzle, first->Puzzle) << "every candidate excluded: the first stays";
    }
    // Only a catalogue without entries yields an empty pick.
    EXPECT_FALSE(DayPuzzleCatalogue().Pick(5, nullptr));
}

}  // namespace
