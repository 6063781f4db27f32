/*
 * Assembles the family final round on top of the shared final-round screen. The controller
 * component is created first and given the game and the atlas, because the shared builder takes it
 * as an argument and returns the canvas. The winner panel, the win sound and the scaled pop-up are
 * then added, and the controller keeps pointers to them. Raising the keyboard and the overlay has
 * to come last, since a child added to the canvas afterwards would be drawn over them.
 */
#include "family/FamilyFinalWheelSceneBuilder.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyFinalWheelScene.h"
#include "profiles/PlayerUIScript.h"
#include "round/FinalRoundSounds.h"
#include "round/FinalWheelSceneBuilder.h"
#include "round/RoundSceneLayout.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr engine::Vector2 kWinnerSize{400, 116};
constexpr float kWinnerX = 860;
constexpr float kJackpotX = 335;
/// Over the lower half of the wheel: the board stays in sight while it shows.
constexpr engine::Vector2 kPopUpCentre{540, 230};
constexpr float kPopUpScale = 0.8f;

/// The winner's picture, name and stars in a framed panel with a "1η ΘΕΣΗ" badge
/// on its top edge.
PlayerUIScript& BuildWinner(engine::GameObject& canvas) {
    engine::GameObject& group = canvas.CreateChild("PlayerUIGroup");
    group.transform.localPosition = {kWinnerX, FinalWheelSceneBuilder::SIDE_SLOT.y, 0};
    // Leaves a margin around the player block: 400 x 116 becomes a frame of 420 x 132.
    const engine::Vector2 frameSize{kWinnerSize.x + 20, kWinnerSize.y + 16};
    engine::Image& frame = AddPanel(group, "Frame", frameSize, kDeepBlue, 30, 5, kGold);
    frame.raycastTarget = false;
    PlayerUIScript& ui = PlayerUIScript::Build(group.CreateChild("PlayerUI"), kWinnerSize);
    ui.transform().localPosition = {0, -6, 0};
    engine::Image& badge = AddImage(group, "Badge", {190, 40}, kGold, 20);
    badge.raycastTarget = false;
    // For the 420 x 132 frame this is (90, 66): right of the middle, with half the frame's height
    // putting the badge on the top edge.
    badge.transform().localPosition = {frameSize.x / 2 - 120, frameSize.y / 2, 0};
    AddLabel(badge.gameObject(), "Caption", "1η ΘΕΣΗ", {180, 36}, 26, kDeepBlue);
    return ui;
}

}  // namespace

void BuildFamilyFinalWheelScene(engine::Scene& scene, FamilyGameData& game,
                                const AvatarsAtlas& atlas, SoundManager& soundManager) {
    engine::GameObject& controllerObject = scene.CreateObject("FamilyFinalWheelScene");
    auto& controller = controllerObject.AddComponent<FamilyFinalWheelScene>();
    controller.FamilyGameData = &game;
    controller.AvatarsAtlas = &atlas;
    engine::GameObject& canvas = FinalWheelSceneBuilder::Build(scene, controller, soundManager);
    // Changes x alone, so the height chosen by the shared builder stays; without such an object
    // nothing moves.
    if (engine::GameObject* jackpot = canvas.Find("JackpotUI"))
        jackpot->transform.localPosition.x = kJackpotX;
    controller.PlayerUI = &BuildWinner(canvas);
    controller.audioFamilyWin =
        &round_layout::AddSound(controllerObject, "audioFamilyWin", FinalRoundSounds::FamilyWin());

    engine::GameObject& popUp = canvas.CreateChild("PopUpUI");
    popUp.transform.localPosition = {kPopUpCentre.x, kPopUpCentre.y, 0};
    popUp.transform.localScale = {kPopUpScale, kPopUpScale};
    controller.PopUpUI = &PopUpUIScript::Build(popUp);

    // Drawn with the board and the displays, below the keyboard and the dialogs.
    if (engine::GameObject* keyboard = canvas.Find("Keyboard"))
        keyboard->SetAsLastSibling();
    // Raised after the keyboard, so the overlay ends up as the last child and covers it.
    if (engine::GameObject* overlay = canvas.Find("Overlay"))
        overlay->SetAsLastSibling();
}

}  // namespace Vortanas
