/*
 * Makes a computer player; type and skills are base class members, so the body assigns them.
 */
#include "tournament/TournamentPlayerData.h"

#include <utility>

namespace Vortanas {

TournamentPlayerData::TournamentPlayerData(Vortanas::Avatar avatar, Vortanas::PlayerSkills skills)
    : Avatar(std::move(avatar)) {
    PlayerType = PlayerType::Automatic;
    PlayerSkills = skills;
}

}  // namespace Vortanas
