/*
 * Ties together the day's choice, its saved record and the used-puzzle lists. Choose remembers an
 * entry with its day, BeginDay takes that day by saving a record, and EndDay replaces the record
 * with the real result, so the three are called in this order. ShareText and ToJson read the same
 * state and change nothing.
 */
#include "daypuzzle/DayPuzzleData.h"

#include <algorithm>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {

DayPuzzleData::DayPuzzleData(engine::Preferences& preferences,
                             const engine::DataDirectory& directory)
    : Round(preferences, directory), directory_(directory) {}

DayPuzzleRecords::LoadStatus DayPuzzleData::LoadRecords() {
    return records_.Load(directory_);
}

std::optional<DayPuzzleCatalogue::Entry> DayPuzzleData::Choose(
    int today, const DayPuzzleCatalogue& catalogue) {
    chosen_.reset();
    // With no choice the day stays −1, which matches no record, so EndDay would log a warning and
    // write nothing.
    chosenDay_ = -1;
    if (!records_.CanPlay(today))
        return std::nullopt;
    std::vector<std::string> recent;
    // The file name is part of the key because the same text can stand in two categories; the line
    // break keeps the parts apart.
    for (const DayResult& r :
         records_.Results(today - DayPuzzleCatalogue::NO_REPEAT_DAYS, today - 1))
        recent.push_back(r.File + '\n' + r.Puzzle);
    chosen_ = catalogue.Pick(today, [&](const DayPuzzleCatalogue::Entry& entry) {
        for (const std::string& played : recent) {
            if (played == entry.File + '\n' + entry.Puzzle)
                return true;
        }
        // Reached when the recent days do not rule the entry out, and loaded per candidate, as
        // each can come from another category file.
        return PuzzlesList::LoadUsedPuzzles(directory_, entry.File).Contains(entry.Puzzle);
    });
    if (chosen_)
        chosenDay_ = today;
    return chosen_;
}

bool DayPuzzleData::BeginDay() {
    // CanPlay is asked again because the day can be recorded after Choose; a second BeginDay for
    // the same day fails here.
    if (!chosen_ || !records_.CanPlay(chosenDay_))
        return false;
    DayResult result;
    result.Day = chosenDay_;
    result.Outcome = DayOutcome::Left;
    result.Category = chosen_->Category;
    result.File = chosen_->File;
    result.Puzzle = chosen_->Puzzle;
    records_.Put(result);
    records_.Save(directory_);
    UsedPuzzlesList used = PuzzlesList::LoadUsedPuzzles(directory_, chosen_->File);
    used.Add(chosen_->Puzzle);
    PuzzlesList::SaveUsedPuzzles(directory_, chosen_->File, used);
    return true;
}

void DayPuzzleData::EndDay(DayOutcome outcome, int spinsUsed, int points) {
    const DayResult* started = records_.Find(chosenDay_);
    if (started == nullptr) {
        engine::Log::Warning("The puzzle of the day ended without its record");
        return;
    }
    // A copy, so that the texts written by BeginDay survive: Put replaces the whole record of the
    // day.
    DayResult result = *started;
    result.Outcome = outcome;
    // Clamped to the ranges DayResult::Fields declares, so that a later load does not reject the
    // day for them.
    result.SpinsUsed = std::clamp(spinsUsed, 0, DayResult::MAX_SPINS);
    result.Points = std::clamp(points, 0, DayResult::MAX_POINTS);
    records_.Put(result);
    records_.Save(directory_);
}

std::string DayPuzzleData::ShareText(int day) const {
    const DayResult* r = records_.Find(day);
    if (r == nullptr)
        return {};
    const engine::calendar::Date date = engine::calendar::DateFromDays(day);
    std::string text = "ΒΟΡΤΑΝΑ · ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ " + std::to_string(date.day) + "/" +
                       std::to_string(date.month) + "/" + std::to_string(date.year) + "\n";
    text += "Κατηγορία: " + r->Category + "\n";
    switch (r->Outcome) {
        case DayOutcome::Solved:
            text += "Λύθηκε με " + std::to_string(r->SpinsUsed) + " από " +
                    std::to_string(DAY_SPINS) + " γυρίσματα, " + std::to_string(r->Points) +
                    " πόντοι\n";
            break;
        case DayOutcome::Failed:
            text += "Δεν λύθηκε (" + std::to_string(r->SpinsUsed) + " από " +
                    std::to_string(DAY_SPINS) + " γυρίσματα)\n";
            break;
        case DayOutcome::Left:
            text += "Δεν ολοκληρώθηκε\n";
            break;
    }
    // Both streaks are counted as of the shared day, so results of later days do not change them.
    text += "Σερί: " + std::to_string(records_.Streak(day)) +
            " · Καλύτερο: " + std::to_string(records_.BestStreak(day));
    return text;
}

std::string DayPuzzleData::ToJson(int today) const {
    engine::json::Value j;
    j["Today"] = engine::calendar::FormatIsoDay(today);
    j["CanPlay"] = records_.CanPlay(today);
    j["Chosen"] = chosen_ ? chosen_->Puzzle : std::string();
    j["ChosenCategory"] = chosen_ ? chosen_->Category : std::string();
    j["Streak"] = records_.Streak(today);
    j["BestStreak"] = records_.BestStreak(today);
    // The records give their JSON as text; it is parsed back so that the days nest as a list and
    // not as a quoted string.
    j["Days"] = engine::json::Parse(records_.ToJson()).value_or(engine::json::Value())["Days"];
    return j.dump();
}

}  // namespace Vortanas
