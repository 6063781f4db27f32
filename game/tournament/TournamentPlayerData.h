#pragma once
// One player of a tournament: a human (avatar 1 to 16) or one of the city's sixteen
// computer players (17 to 32). The game fields the simulator and the match screen
// change are in VortanasEngine::PlayerEngine; this record adds the avatar, the rank
// and the informational totals. Its fields, in declaration order, are the members
// of a player in "PlayerTM.txt".

#include "core/GameEnums.h"
#include "profiles/Avatar.h"
#include "tournament/engine/PlayerEngine.h"

namespace Vortanas {

class TournamentPlayerData : public VortanasEngine::PlayerEngine {
public:
    TournamentPlayerData() = default;
    /// A computer player: Automatic, `skills`, rank None, no score, no plans.
    TournamentPlayerData(Vortanas::Avatar avatar, Vortanas::PlayerSkills skills);

    Vortanas::Avatar Avatar;
    Vortanas::PlayerRank PlayerRank = PlayerRank::None;  ///< saved, always None
    /// Games won in simulated matches over the tournament (informational).
    int TotalWins = 0;
    /// Round scores of simulated games won (informational).
    int TotalScore = 0;

    template <class V>
    void Fields(V& v) {
        v("Avatar", Avatar);
        v("PlayerType", PlayerType);
        v("PlayerSkills", PlayerSkills);
        v("PlayerRank", PlayerRank);
        v("Consonants", Consonants);
        v("Vowels", Vowels);
        v("RoundScore", RoundScore);
        v("HasSecondChange", HasSecondChange);
        v("Wins", Wins);
        v("TotalWins", TotalWins);
        v("TotalScore", TotalScore);
    }

    bool IsHuman() const { return PlayerType == Vortanas::PlayerType::Human; }
};

}  // namespace Vortanas
