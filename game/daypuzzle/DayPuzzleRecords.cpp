/*
 * Holds the results in a vector sorted by day with one record per day, which the other methods
 * rely on: Find and Put use a binary search, LatestDay takes the last element and BestStreak needs
 * a single pass. Load hands Read to SaveFiles as the parser and turns the outcome into its own
 * status; Read adds its days through Put, so a file in any order ends up sorted.
 */
#include "daypuzzle/DayPuzzleRecords.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "ui/SaveFiles.h"

namespace Vortanas {

bool DayResult::Check(std::string& error) const {
    if (Category.size() > MAX_TEXT_BYTES || File.size() > MAX_TEXT_BYTES ||
        Puzzle.size() > MAX_TEXT_BYTES) {
        error = "a text of a day is longer than " + std::to_string(MAX_TEXT_BYTES) + " bytes";
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ the file

DayPuzzleRecords::LoadStatus DayPuzzleRecords::Load(const engine::DataDirectory& directory) {
    days_.clear();
    const SaveFiles files(directory);
    // Read fills days_ even when it returns false, so after a damaged file the days that could be
    // read are already in place.
    switch (files.LoadWith(
        FILE_NAME, DAMAGED_FILE_NAME,
        [this](std::string_view text, std::string& why) { return Read(std::string(text), why); })) {
        case SaveFiles::LoadStatus::Loaded:
            return LoadStatus::Loaded;
        case SaveFiles::LoadStatus::Missing:
            return LoadStatus::Missing;
        case SaveFiles::LoadStatus::Damaged:
            engine::Log::Warning("Kept " + std::to_string(days_.size()) +
                                 " readable days of the puzzle of the day");
            // The readable days are written back at once, so they outlive the damage.
            Save(directory);
            return LoadStatus::Damaged;
        case SaveFiles::LoadStatus::Unreadable:
            break;
    }
    return LoadStatus::Unreadable;
}

bool DayPuzzleRecords::Save(const engine::DataDirectory& directory) const {
    return SaveFiles(directory).Save(FILE_NAME, *this);
}

bool DayPuzzleRecords::Read(const std::string& text, std::string& why) {
    days_.clear();
    std::string parseError;
    const auto value = engine::json::Parse(text, &parseError);
    if (!value) {
        why = parseError;
        return false;
    }
    if (!value->is_object() || !value->contains("Days") || !(*value)["Days"].is_array()) {
        why = "no list of days";
        return false;
    }
    bool whole = true;
    for (const engine::json::Value& item : (*value)["Days"]) {
        DayResult result;
        const auto read = engine::json::Read(item.dump(), result);
        // The first record of a repeated day wins; without this test Put would overwrite it with
        // the later one.
        if (!read || Find(result.Day) != nullptr) {
            why = read ? "a day is given twice" : read.error;
            whole = false;
            continue;
        }
        Put(result);
    }
    return whole;
}

// ------------------------------------------------------------------ the days

const DayResult* DayPuzzleRecords::Find(int day) const {
    // Lands on the first record not before `day`: with days 10, 12, 15 a search for 13 stops at 15
    // and returns null. The pointer goes into days_, so a later Put or Load can make it invalid.
    const auto it = std::lower_bound(days_.begin(), days_.end(), day,
                                     [](const DayResult& r, int d) { return r.Day < d; });
    return it != days_.end() && it->Day == day ? &*it : nullptr;
}

void DayPuzzleRecords::Put(const DayResult& result) {
    const auto it = std::lower_bound(days_.begin(), days_.end(), result.Day,
                                     [](const DayResult& r, int d) { return r.Day < d; });
    if (it != days_.end() && it->Day == result.Day) {
        *it = result;
    } else {
        days_.insert(it, result);
    }
    // The oldest days are at the front: with 4001 records the first one goes. A day put in before
    // all those of a full list is itself dropped.
    if (days_.size() > MAX_DAYS)
        days_.erase(days_.begin(), days_.begin() + static_cast<long>(days_.size() - MAX_DAYS));
}

int DayPuzzleRecords::LatestDay() const {
    return days_.empty() ? -1 : days_.back().Day;
}

bool DayPuzzleRecords::CanPlay(int today) const {
    // With no records LatestDay is −1, so day 0 is open; once day 20 is the latest, 19 and 20 are
    // closed and 21 is open.
    return today > LatestDay();
}

int DayPuzzleRecords::Streak(int today) const {
    const DayResult* last = Find(today);
    // With just days 5 and 6 solved, Streak(7) is 2 while day 7 has no record, 0 once it is
    // recorded as Left and 3 when it is solved.
    int day = last != nullptr ? today : today - 1;
    int streak = 0;
    for (const DayResult* r = Find(day); r != nullptr && r->Outcome == DayOutcome::Solved;
         r = Find(--day))
        ++streak;
    return streak;
}

int DayPuzzleRecords::BestStreak(int today) const {
    int best = 0;
    int run = 0;
    int previous = -2;
    for (const DayResult& r : days_) {
        if (r.Day > today)
            break;
        if (r.Outcome != DayOutcome::Solved) {
            run = 0;
        } else {
            // A missing day breaks a run as an unsolved one does: solved days 3, 4, 6, 7, 8 give
            // runs of 1, 2, 1, 2, 3.
            run = r.Day == previous + 1 ? run + 1 : 1;
        }
        if (r.Outcome == DayOutcome::Solved)
            previous = r.Day;
        best = std::max(best, run);
    }
    return best;
}

std::vector<DayResult> DayPuzzleRecords::Results(int from, int to) const {
    std::vector<DayResult> results;
    for (const DayResult& r : days_) {
        if (r.Day >= from && r.Day <= to)
            results.push_back(r);
    }
    return results;
}

std::string DayPuzzleRecords::ToJson() const {
    return engine::json::Write(*this);
}

}  // namespace Vortanas
