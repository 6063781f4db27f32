#pragma once
// The pop-up list of candidates of a choice of players, in three groups: the
// main profile, the family profiles and the computer players.

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class AllPlayersPanel : public engine::Component {
public:
    engine::GameObject* MainPlayer = nullptr;
    engine::GameObject* FamilyPlayers = nullptr;
    engine::GameObject* VirtualPlayers = nullptr;

    /// Hides the computer players and moves the other two groups to local height
    /// 0, keeping their other coordinates (a choice of human players only).
    void HideVirtual();
};

}  // namespace Vortanas
