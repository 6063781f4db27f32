/*
 * Builds the objects of the single-player round and hands the controller pointers to the widgets
 * it will drive. Registration stores a function under the scene's key; when it is called, the
 * controller is made first, because the later steps fill in its fields. The canvas follows, then
 * the displays and booster lamps, the wheel area, the banner and the keyboard.
 */
#include "single/SinglePlayerSceneBuilder.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/MysteryCardsPanel.h"
#include "round/RoundSceneBuilder.h"
#include "round/RoundSceneLayout.h"
#include "single/BoosterLamps.h"
#include "single/SinglePlayerScene.h"
#include "ui/DisplayUI.h"
#include "ui/MyLedUI.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {
namespace {

using namespace ui_style;

void BuildHud(engine::GameObject& canvas, SinglePlayerScene& controller) {
    engine::GameObject& hud = round_scene::AddHud(canvas, controller);
    controller.Displays.roundUI =
        &round_layout::AddDisplay(hud, "roundUI", "ΓΥΡΟΣ", 292, 1308, {210, 88}, 56);
    controller.Displays.roundScoreUI =
        &round_layout::AddDisplay(hud, "roundScoreUI", "ΠΟΝΤΟΙ ΓΥΡΟΥ", 600, 1308, {360, 88}, 60);
    controller.Displays.spinsUI =
        &round_layout::AddDisplay(hud, "spinsUI", "ΓΥΡΙΣΜΑΤΑ", 940, 1308, {190, 88}, 56);
    controller.Displays.gameScoreUI =
        &round_layout::AddDisplay(hud, "gameScoreUI", "ΣΥΝΟΛΟ", 300, 1180, {420, 80}, 52);
    controller.Displays.bestScoreUI =
        &round_layout::AddDisplay(hud, "bestScoreUI", "ΡΕΚΟΡ", 780, 1180, {420, 80}, 52);

    engine::GameObject& boosters = hud.CreateChild("Boosters");
    // BoosterLamps supplies the name, pictures and caption of a lamp, while this callback decides
    // where it stands and which widget is made for it.
    controller.Displays.BoosterLamps = &BoosterLamps::Build(
        boosters,
        [&](engine::GameObject& parent, const BoosterLamps::Lamp& lamp,
            std::size_t index) -> QV_Vortana::MyLedUI& {
            // Lamps stand 174 apart in one row: index 0 is at x 105, index 1 at 279 and index 5 at
            // 975.
            const float x = 105 + 174 * static_cast<float>(index);
            return round_layout::AddLamp(parent, lamp.Name, BoosterLamps::Icons, lamp.Sprite,
                                         lamp.Glyph, lamp.Caption, x, 1062);
        });
}

}  // namespace

void BuildSinglePlayerScene(engine::Scene& scene, SinglePlayerData& playerSM,
                            SoundManager& soundManager) {
    auto& controller =
        round_scene::AddController<SinglePlayerScene>(scene, "SinglePlayerScene", soundManager);
    controller.PlayerSM = &playerSM;
    controller.MysteryCardsPanelTemplate = MysteryCardsPanelTemplate(&soundManager);

    engine::GameObject& canvas = round_scene::AddCanvas(scene, controller, soundManager);
    BuildHud(canvas, controller);

    const round_layout::WheelArea area = round_layout::BuildWheelArea(canvas, &soundManager);
    round_scene::WireWheelArea(controller, area);
    // Displays belongs to this controller, so it is given the button here, besides the shared
    // wiring above. The price is added to that same button, which must therefore exist by now.
    controller.Displays.BuyVowelButton = area.BuyVowelButton;
    controller.Displays.BuyVowelPrice = &round_layout::AddPrice(*area.BuyVowelButton);

    round_scene::AddBanner(canvas, controller, soundManager);
    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

void RegisterSinglePlayerScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                                SoundManager& soundManager) {
    // Both assets are captured by reference, so a newly built controller works on the same game
    // data as the one before it.
    runtime.RegisterScene(GameKeys::SINGLE_PLAYER_SCENE,
                          [&playerSM, &soundManager](engine::Scene& scene) {
                              BuildSinglePlayerScene(scene, playerSM, soundManager);
                          });
}

}  // namespace Vortanas
