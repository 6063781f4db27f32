#pragma once
// The layout shared by the choices of players: the title, the four slots in two
// rows and the pop-up list of candidates, wired into a PlayersSelectionScene.

#include <array>

namespace engine {
class GameObject;
}

namespace Vortanas {

class AvatarsAtlas;
class FamilyPlayerData;
class GameProfiles;
class PlayersSelectionScene;

/// Sets the controller's shared fields (canvas, dialog template, profiles, atlas)
/// and builds the title and the slots (bound to `slots`) on `canvas` (made by
/// AddScreenCanvas). The screen then adds its own widgets and, last, so that it
/// covers them, BuildCandidatesPanel.
void BuildPlayersSelectionLayout(engine::GameObject& canvas, std::array<FamilyPlayerData, 4>& slots,
                                 PlayersSelectionScene& controller, GameProfiles& profiles,
                                 const AvatarsAtlas& atlas);
/// The slots only (the candidate list comes with BuildCandidatesPanel).
void BuildPlayerSlots(engine::GameObject& canvas, std::array<FamilyPlayerData, 4>& slots,
                      PlayersSelectionScene& controller);
/// The hidden candidate list, over everything built before it; without the
/// computer players (the controller's ShowVirtualPlayers false, set before) the
/// profiles' column stands alone in the middle.
void BuildCandidatesPanel(engine::GameObject& canvas, PlayersSelectionScene& controller);

}  // namespace Vortanas
