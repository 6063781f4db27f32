/*
 * Colours each trophy by whether its key exists in the preferences and shows the hint under those
 * still to be won; leaving returns to the main scene.
 */
#include "tournament/TrophyRoomScene.h"

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tournament/TournamentCities.h"

namespace Vortanas {

void TrophyRoomScene::Start() {
    const auto cities = TournamentCities::TrophyRoomOrder();
    for (std::size_t i = 0; i < Trophies.size(); ++i) {
        if (Trophies[i] == nullptr)
            continue;
        // Only the key's presence counts, not its value. It is read once, as the room opens.
        const bool won = runtime().preferences().HasKey(TournamentCities::TrophyKey(cities[i]));
        Trophies[i]->color = won ? engine::Color::White() : UNWON;
        if (Hints[i] != nullptr)
            Hints[i]->gameObject().SetActive(!won);
    }
}

void TrophyRoomScene::OnExitButton_Clicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
