#pragma once
// One player during play: picture, name and five skill stars.

#include <array>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;

class PlayerUIScript : public engine::Component {
public:
    engine::Image* avatarUI = nullptr;
    engine::Text* nameUI = nullptr;
    std::array<engine::Image*, 5> starsUI{};
    std::string grayStar = "Star-Grey";
    std::string yellowStar = "Star-Yellow";

    /// For a level 1 to 5 the first `level` stars are yellow and the others grey
    /// (another level leaves them as they are); the stars are shown only when
    /// `isActive`.
    void SetLevel(int level, bool isActive);
    /// The picture `image` of `atlas` (left as it is when empty), `name`, and for a
    /// computer player (PlayerType::Automatic) the stars of `skill`.
    void ShowPlayer(const AvatarsAtlas& atlas, const std::string& image, const std::string& name,
                    PlayerType type, PlayerSkills skill);

    /// Fills `root` (of `size`) with the picture on the left, the name and the
    /// stars on its right.
    static PlayerUIScript& Build(engine::GameObject& root, engine::Vector2 size);
};

}  // namespace Vortanas
