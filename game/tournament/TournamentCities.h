#pragma once
// The five cities of the tournaments: the skills of each city's sixteen computer
// players, the labels of the programme, and the preference keys that open a city
// and mark its trophy. Rome has no table and no tournament; its key only marks the
// London trophy.

#include <array>
#include <string>
#include <vector>

#include "core/GameEnums.h"

namespace engine {
class Preferences;
}

namespace Vortanas {

class TournamentCities {
public:
    TournamentCities() = delete;

    static constexpr int COMPUTER_PLAYERS = 16;

    /// Skills of computer players 0 to 15 of `city`, strongest first; empty for
    /// Rome and any value outside Athens to London.
    static std::vector<PlayerSkills> SkillTable(TournamentCity city);
    /// A city that holds tournaments (Athens to London).
    static bool HasTournaments(TournamentCity city);
    /// "Αθήνα" … "Ρώμη"; empty for any other value.
    static std::string CityLabel(TournamentCity city);
    /// "1ος Γύρος" (16 active), "2ος Γύρος" (8), "Ημιτελικοί" (4), "Τελικός" (2),
    /// "Τέλος" (1); empty for any other number.
    static std::string RoundLabel(int activePlayers);

    /// "PARIS_TOURNAMENT" … "ROME_TOURNAMENT": the key that the city after `city`
    /// opens with; null outside Athens to London.
    static const char* NextTournamentKey(TournamentCity city);
    /// "ATHENS_TROPHY" … "LONDON_TROPHY"; null outside Athens to London.
    static const char* TrophyKey(TournamentCity city);
    /// The key that opens `city` (Paris to London); null for Athens (always open)
    /// and any other value.
    static const char* TournamentKey(TournamentCity city);
    /// The cities with a trophy, in the order of the trophy room (the city screen's):
    /// Athens, Paris, Kairo, Sydney, London.
    static std::array<TournamentCity, 5> TrophyRoomOrder();

    /// Writes `key` = 1 and saves the store.
    static void Unlock(engine::Preferences& preferences, const char* key);
    /// A human won `city`: its trophy key and the next city's key (each saved).
    static void UnlockNextTournament(engine::Preferences& preferences, TournamentCity city);
    /// Writes the trophy of every city whose next city's key exists (a trophy lost
    /// while its next city is open).
    static void RepairTrophies(engine::Preferences& preferences);
    /// Athens, or a city whose key exists.
    static bool IsOpen(const engine::Preferences& preferences, TournamentCity city);
};

}  // namespace Vortanas
