#pragma once
// The results of the puzzles of the day, one per calendar day (days since
// 1970-01-01, engine/Calendar.h), kept in the data file FILE_NAME.
//
// A day is taken once: its record is written when its puzzle is laid out (as
// Left, so that leaving or a killed game counts as not solved) and completed when
// it ends; a recorded day is never played again. Days before the latest recorded
// day are closed too, so a clock moved backwards grants nothing; records of days
// after today (a clock moved backwards after they were played) are ignored until
// their day comes. A file that does not parse is put aside as DAMAGED_FILE_NAME and
// the days that can still be read from it are kept; a day out of range or given
// twice is dropped. The streaks are computed from the records, never stored.

#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {
class DataDirectory;
}

namespace Vortanas {

enum class DayOutcome {
    Left = 0,    ///< started and left (or the game stopped) before its end
    Failed = 1,  ///< the spins ran out
    Solved = 2,
};

struct DayResult {
    static constexpr int MAX_DAY = 2932896;  ///< 9999-12-31
    static constexpr int MAX_SPINS = 1000;
    static constexpr int MAX_POINTS = 100000000;
    static constexpr std::size_t MAX_TEXT_BYTES = 512;

    int Day = 0;
    DayOutcome Outcome = DayOutcome::Left;
    int SpinsUsed = 0;
    int Points = 0;
    std::string Category;
    std::string File;
    std::string Puzzle;

    bool Check(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("Day", Day, engine::json::Range{0, MAX_DAY});
        v("Outcome", Outcome, engine::json::Range{0, 2});
        v("SpinsUsed", SpinsUsed, engine::json::Range{0, MAX_SPINS});
        v("Points", Points, engine::json::Range{0, MAX_POINTS});
        v("Category", Category);
        v("File", File);
        v("Puzzle", Puzzle);
    }
};

class DayPuzzleRecords {
public:
    static constexpr char FILE_NAME[] = "DayPuzzle.txt";
    static constexpr char DAMAGED_FILE_NAME[] = "DayPuzzle.txt.damaged";
    /// Records kept (the oldest are dropped beyond it): more than ten years.
    static constexpr std::size_t MAX_DAYS = 4000;

    enum class LoadStatus { Loaded, Missing, Damaged, Unreadable };

    /// Replaces the records with the file's (none when it is missing).
    LoadStatus Load(const engine::DataDirectory& directory);
    /// Writes the records atomically; false (logged) when the write failed.
    bool Save(const engine::DataDirectory& directory) const;

    /// The records read from a file's text; false (with the reason) when the text
    /// as a whole is no good save, after keeping every day that could be read.
    bool Read(const std::string& text, std::string& why);

    /// The record of `day`, or null.
    const DayResult* Find(int day) const;
    /// Adds or replaces the record of its day.
    void Put(const DayResult& result);
    /// The latest day recorded (-1 with none).
    int LatestDay() const;
    /// Whether the puzzle of `today` may be played.
    bool CanPlay(int today) const;

    /// Consecutive solved days ending today, or yesterday while today is not
    /// recorded (future records ignored).
    int Streak(int today) const;
    /// The longest run of consecutive solved days up to today.
    int BestStreak(int today) const;
    /// The records of the days from..to (both included), oldest first; a day
    /// without a record is absent. For the statistics' chart of recent days.
    std::vector<DayResult> Results(int from, int to) const;

    const std::vector<DayResult>& Days() const { return days_; }
    /// The records as saved.
    std::string ToJson() const;

    template <class V>
    void Fields(V& v) {
        v("Days", days_);
    }

private:
    std::vector<DayResult> days_;  ///< by day, one per day
};

}  // namespace Vortanas
