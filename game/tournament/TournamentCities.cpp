/*
 * Keeps the tournament cities in one table and records progress through them as keys in the
 * preferences. A win writes the city's trophy key and the key that opens the next city, and a city
 * counts as open once its key exists. Rome ends the chain: it has a label and a key but no row, so
 * lookups treat it as a city without tournaments.
 */
#include "tournament/TournamentCities.h"

#include "core/GameKeys.h"
#include "engine/Preferences.h"

namespace Vortanas {
namespace {

// Rows form a chain: the nextKey of one is the tournamentKey of the following one. Breaking that
// match would leave the following city shut after a win.
struct CityRow {
    TournamentCity city;
    const char* label;
    const char* tournamentKey;  ///< opens this city; null for Athens
    const char* trophyKey;
    const char* nextKey;  ///< written when a human wins here
    // A row with too few values would still compile and be filled up with zeros.
    std::array<int, TournamentCities::COMPUTER_PLAYERS> skills;
};

// The skills add up to 48, 55, 59, 60 and 64, so the field gets stronger from city to city.
constexpr std::array<CityRow, 5> kCities{{
    {TournamentCity::Athens,
     "Αθήνα",
     nullptr,
     GameKeys::ATHENS_TROPHY,
     GameKeys::PARIS_TOURNAMENT,
     {5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1}},
    {TournamentCity::Paris,
     "Παρίσι",
     GameKeys::PARIS_TOURNAMENT,
     GameKeys::PARIS_TROPHY,
     GameKeys::KAIRO_TOURNAMENT,
     {5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2}},
    {TournamentCity::Kairo,
     "Κάιρο",
     GameKeys::KAIRO_TOURNAMENT,
     GameKeys::KAIRO_TROPHY,
     GameKeys::SYDNEY_TOURNAMENT,
     {5, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2}},
    {TournamentCity::Sydney,
     "Σίδνεϊ",
     GameKeys::SYDNEY_TOURNAMENT,
     GameKeys::SYDNEY_TROPHY,
     GameKeys::LONDON_TOURNAMENT,
     {5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2}},
    {TournamentCity::London,
     "Λονδίνο",
     GameKeys::LONDON_TOURNAMENT,
     GameKeys::LONDON_TROPHY,
     GameKeys::ROME_TOURNAMENT,
     {5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3}},
}};

// Null for a city without a row, which callers must check. The pointer leads into the constant
// table and stays valid.
const CityRow* RowOf(TournamentCity city) {
    for (const CityRow& row : kCities)
        if (row.city == city)
            return &row;
    return nullptr;
}

}  // namespace

std::vector<PlayerSkills> TournamentCities::SkillTable(TournamentCity city) {
    std::vector<PlayerSkills> table;
    if (const CityRow* row = RowOf(city))
        for (const int skill : row->skills)
            table.push_back(static_cast<PlayerSkills>(skill));
    return table;
}

bool TournamentCities::HasTournaments(TournamentCity city) {
    return RowOf(city) != nullptr;
}

std::string TournamentCities::CityLabel(TournamentCity city) {
    // Answered before the lookup, because Rome has no row and would otherwise get the empty label.
    if (city == TournamentCity::Rome)
        return "Ρώμη";
    const CityRow* row = RowOf(city);
    return row != nullptr ? row->label : "";
}

std::string TournamentCities::RoundLabel(int activePlayers) {
    switch (activePlayers) {
        case 16:
            return "1ος Γύρος";
        case 8:
            return "2ος Γύρος";
        case 4:
            return "Ημιτελικοί";
        case 2:
            return "Τελικός";
        case 1:
            return "Τέλος";
        default:
            return "";
    }
}

const char* TournamentCities::NextTournamentKey(TournamentCity city) {
    const CityRow* row = RowOf(city);
    return row != nullptr ? row->nextKey : nullptr;
}

const char* TournamentCities::TrophyKey(TournamentCity city) {
    const CityRow* row = RowOf(city);
    return row != nullptr ? row->trophyKey : nullptr;
}

// Null has two meanings here: Athens needs no key, and a city without a row has none. IsOpen tells
// the two apart.
const char* TournamentCities::TournamentKey(TournamentCity city) {
    const CityRow* row = RowOf(city);
    return row != nullptr ? row->tournamentKey : nullptr;
}

std::array<TournamentCity, 5> TournamentCities::TrophyRoomOrder() {
    // Written out separately from the table, so a new city has to be added here as well.
    return {TournamentCity::Athens, TournamentCity::Paris, TournamentCity::Kairo,
            TournamentCity::Sydney, TournamentCity::London};
}

void TournamentCities::Unlock(engine::Preferences& preferences, const char* key) {
    if (key == nullptr)
        return;
    // IsOpen and RepairTrophies test just whether a key is present, not its value. Saving at once
    // keeps the win even if the game ends right after.
    preferences.SetInt(key, 1);
    preferences.Save();
}

void TournamentCities::UnlockNextTournament(engine::Preferences& preferences, TournamentCity city) {
    const CityRow* row = RowOf(city);
    if (row == nullptr)
        return;
    Unlock(preferences, row->trophyKey);
    Unlock(preferences, row->nextKey);
}

void TournamentCities::RepairTrophies(engine::Preferences& preferences) {
    // A stored key for the next city implies a win in this one: with the Paris key present, Athens
    // gets its trophy. Repeating this changes nothing, as the same value is written again.
    for (const CityRow& row : kCities)
        if (preferences.HasKey(row.nextKey))
            Unlock(preferences, row.trophyKey);
}

bool TournamentCities::IsOpen(const engine::Preferences& preferences, TournamentCity city) {
    const CityRow* row = RowOf(city);
    // Rome stays closed even when its key has been written by a win in London.
    if (row == nullptr)
        return false;
    return row->tournamentKey == nullptr || preferences.HasKey(row->tournamentKey);
}

}  // namespace Vortanas
