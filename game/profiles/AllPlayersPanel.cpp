/*
 * Reduces the candidate list to the human groups by switching one group off and shifting the
 * others; unset groups are skipped.
 */
#include "profiles/AllPlayersPanel.h"

#include "engine/GameObject.h"

namespace Vortanas {

void AllPlayersPanel::HideVirtual() {
    if (VirtualPlayers != nullptr)
        VirtualPlayers->SetActive(false);
    for (engine::GameObject* group : {FamilyPlayers, MainPlayer}) {
        if (group != nullptr)
            group->transform.localPosition.y = 0;
    }
}

}  // namespace Vortanas
