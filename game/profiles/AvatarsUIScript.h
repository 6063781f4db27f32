#pragma once
// The row of up to four player pictures during play, in turn order; the player
// whose turn it is shows in colour, the others darkened.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vortanas {

class AvatarsUIScript : public engine::Component {
public:
    engine::SpriteRenderer* player1 = nullptr;
    engine::SpriteRenderer* player2 = nullptr;
    engine::SpriteRenderer* player3 = nullptr;
    engine::SpriteRenderer* player4 = nullptr;

    /// With 1 to 4 sprites the first renderers show them in order and the others
    /// are hidden; any other count hides them all.
    void SetSprites(const std::vector<std::string>& sprites);
    /// Dims all four (WAITING_TINT) and shows the one at `index` (0 to 3) in full;
    /// another index leaves them all dimmed.
    void Select(int index);
    /// A player waiting their turn: the picture faded, still recognizable.
    static constexpr engine::Color WAITING_TINT = engine::Color::Rgb(255, 255, 255, 102);

    /// Fills `root` with four pictures of `side` in a row, `gap` apart.
    static AvatarsUIScript& Build(engine::GameObject& root, float side, float gap);

private:
    std::array<engine::SpriteRenderer*, 4> Renderers() const {
        return {player1, player2, player3, player4};
    }
};

}  // namespace Vortanas
