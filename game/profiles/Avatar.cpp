/*
 * Derives a computer player's level from its avatar id alone and names the star strip for a level,
 * so the two chain from id to picture.
 */
#include "profiles/Avatar.h"

namespace Vortanas {

PlayerSkills SkillsOf(PlayerType type, int avatarId) {
    if (type != PlayerType::Automatic)
        return PlayerSkills::Unknown;
    // Id 17 leaves 2 and id 20 leaves 0, so they give Level_2 and Level_5.
    switch (avatarId % 5) {
        case 0:
            return PlayerSkills::Level_5;
        case 2:
            return PlayerSkills::Level_2;
        case 3:
            return PlayerSkills::Level_3;
        case 4:
            return PlayerSkills::Level_4;
        default:
            return PlayerSkills::Level_1;
    }
}

std::string SkillStarsSprite(PlayerSkills skill) {
    const int level = static_cast<int>(skill);
    return level >= 1 && level <= 5 ? "Stars-" + std::to_string(level) : std::string();
}

}  // namespace Vortanas
