#pragma once
// The controller of the presents room ("PresentsRoomScene"): one cell per present,
// the presents won shown, the others keeping their locked look; a cell pressed
// tells its present's name and where it is won; the exit button goes back to the
// main menu.

#include <array>
#include <string>

#include "engine/Component.h"
#include "single/PresentType.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class GiftCell;

class PresentsRoomSceneScript : public engine::Component {
public:
    // Set by the scene, by PresentType index.
    std::array<std::string, PRESENT_COUNT> GiftSprites{};
    std::array<GiftCell*, PRESENT_COUNT> GiftCells{};
    std::array<std::string, PRESENT_COUNT> GiftNames{};
    engine::GameObject* CanvasTransform = nullptr;  ///< where the message opens

    /// Shows the cells of the presents won.
    void UpdatePresents();
    /// Says the name of present `index` and where it was (or is) won.
    void OnPresentClicked(std::size_t index);
    /// The message of OnPresentClicked.
    std::string PresentText(std::size_t index, bool won) const;
    /// Loads "MainScene".
    void OnExitClicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
