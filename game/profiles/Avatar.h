#pragma once
// The picture and name of every player of the game (profiles, family and
// tournament players). The picture is the sprite "BAvatar-" followed by the id:
// id 0 is the empty picture, 1 to 16 the pictures a profile may take, 17 to 32
// the computer players.

#include <string>

#include "core/GameEnums.h"

namespace Vortanas {

struct Avatar {
    static constexpr char IMAGE_PREFIX[] = "BAvatar-";
    static constexpr int EMPTY_ID = 0;
    static constexpr int FIRST_PROFILE_ID = 1;
    static constexpr int LAST_PROFILE_ID = 16;
    static constexpr int FIRST_COMPUTER_ID = 17;
    static constexpr int LAST_COMPUTER_ID = 32;

    std::string AvatarName;
    int AvatarId = EMPTY_ID;

    /// "BAvatar-" followed by the id in decimal.
    std::string ImageFile() const { return ImageFileOf(AvatarId); }
    /// Id 0, empty name.
    void Reset() {
        AvatarId = EMPTY_ID;
        AvatarName.clear();
    }

    static std::string ImageFileOf(int avatarId) { return IMAGE_PREFIX + std::to_string(avatarId); }
    /// A picture id of the game (0 to 32).
    static bool IsKnownId(int avatarId) {
        return avatarId >= EMPTY_ID && avatarId <= LAST_COMPUTER_ID;
    }

    template <class V>
    void Fields(V& v) {
        v("AvatarName", AvatarName);
        v("AvatarId", AvatarId);
    }

    friend bool operator==(const Avatar&, const Avatar&) = default;
};

/// The skill a player plays at: Unknown unless `type` is Automatic; a computer
/// player's level follows from its avatar id modulo 5 (0 is Level_5, 1 to 4 are
/// Level_1 to Level_4; a negative remainder gives Level_1).
PlayerSkills SkillsOf(PlayerType type, int avatarId);

/// The strip of five stars, `skill` of them yellow, that shows a computer
/// player's skill on every screen ("Stars-1" to "Stars-5"); empty for Unknown.
std::string SkillStarsSprite(PlayerSkills skill);

}  // namespace Vortanas
