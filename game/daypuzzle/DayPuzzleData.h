#pragma once
// The puzzle of the day as the game holds it for the whole run (a shared data
// asset): the day records, today's chosen puzzle once the catalogue is read, and
// the round player of the day's round (kept in memory only: the day's round is
// never resumed; leaving it ends the day).
//
// `directory` and `preferences` (the runtime's) outlive the asset. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "daypuzzle/DayPuzzleCatalogue.h"
#include "daypuzzle/DayPuzzleRecords.h"
#include "single/SinglePlayerData.h"

namespace engine {
class DataDirectory;
class Preferences;
}  // namespace engine

namespace Vortanas {

class DayPuzzleData {
public:
    /// The fixed stock of spins of the day's round: each turn of the wheel and each
    /// miss uses one.
    static constexpr int DAY_SPINS = 10;

    DayPuzzleData(engine::Preferences& preferences, const engine::DataDirectory& directory);

    /// Reads the records again (a damaged file is put aside, its readable days kept).
    DayPuzzleRecords::LoadStatus LoadRecords();
    const DayPuzzleRecords& Records() const { return records_; }

    /// Chooses the puzzle of `today` from `catalogue`, avoiding the puzzles met in
    /// other modes (the used-puzzle records) and the day puzzles of the last
    /// NO_REPEAT_DAYS days; nothing when the day can not be played or the catalogue
    /// is empty.
    std::optional<DayPuzzleCatalogue::Entry> Choose(int today, const DayPuzzleCatalogue& catalogue);
    /// Today's puzzle chosen by Choose (for the round).
    const std::optional<DayPuzzleCatalogue::Entry>& Chosen() const { return chosen_; }
    int ChosenDay() const { return chosenDay_; }

    /// The round of the chosen day begins: its record is written as Left (the day
    /// is taken) and the puzzle joins its category's used-puzzle record. False when
    /// no day is chosen or the day was taken meanwhile.
    bool BeginDay();
    /// The chosen day ended with `outcome`; the record is completed and saved.
    void EndDay(DayOutcome outcome, int spinsUsed, int points);

    /// The text a player shares for `day`: date, category, result, spins and
    /// streaks — never the answer. Empty when the day has no record.
    std::string ShareText(int day) const;

    /// The round player and letters of the day's round.
    SinglePlayerData Round;

    /// Records, chosen day and streaks as JSON (for the automation driver).
    std::string ToJson(int today) const;

private:
    const engine::DataDirectory& directory_;
    DayPuzzleRecords records_;
    std::optional<DayPuzzleCatalogue::Entry> chosen_;
    int chosenDay_ = -1;
};

}  // namespace Vortanas
