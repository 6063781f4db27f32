#pragma once
// The controller of the presents room ("PresentsRoomScene"): one cell per present,
// the presents won shown, the others keeping their locked look; the exit button
// goes back to the main menu.

#include <array>
#include <string>

#include "engine/Component.h"
#include "single/PresentType.h"

namespace Vortanas {

class GiftCell;

class PresentsRoomSceneScript : public engine::Component {
public:
    // Set by the scene, by PresentType index.
    std::array<std::string, PRESENT_COUNT> GiftSprites{};
    std::array<GiftCell*, PRESENT_COUNT> GiftCells{};

    /// Shows the cells of the presents won.
    void UpdatePresents();
    /// Loads "MainScene".
    void OnExitClicked();

protected:
    void Start() override;
};

}  // namespace Vortanas
