#pragma once
// The about panel: the game's title and the number of puzzles and categories
// counted from the packaged category files, filled in once before the panel's
// first frame.

#include "engine/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vortanas {

class AboutGame : public engine::Component {
public:
    /// Set when the scene is built; any may be null.
    engine::Text* GameTitle = nullptr;
    engine::Text* TotalPuzzles = nullptr;
    engine::Text* TotalCategories = nullptr;

protected:
    void Start() override;
};

}  // namespace Vortanas
