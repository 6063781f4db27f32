#include "family/FamilyFinalWheelSceneBuilder.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyFinalWheelScene.h"
#include "profiles/PlayerUIScript.h"
#include "single/FinalWheelSceneBuilder.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr engine::Color kCaptionColor = engine::Color::Rgb(255, 214, 102);
constexpr engine::Vector2 kWinnerSize{400, 116};
constexpr float kWinnerX = 860;
constexpr float kJackpotX = 335;
constexpr engine::Vector2 kPopUpCentre{540, 1650};
constexpr float kPopUpScale = 0.8f;

PlayerUIScript& BuildWinner(engine::GameObject& canvas) {
    engine::GameObject& group = canvas.CreateChild("PlayerUIGroup");
    group.transform.localPosition = {kWinnerX, FinalWheelSceneBuilder::SIDE_SLOT.y, 0};
    engine::Text& caption =
        AddLabel(group, "Caption", "ΝΙΚΗΤΗΣ", {kWinnerSize.x, 40}, 30, kCaptionColor);
    caption.transform().localPosition = {0, 84, 0};
    engine::Image& frame =
        AddPanel(group, "Frame", {kWinnerSize.x + 20, kWinnerSize.y + 16}, kDeepBlue, 30, 5, kGold);
    frame.raycastTarget = false;
    return PlayerUIScript::Build(group.CreateChild("PlayerUI"), kWinnerSize);
}

}  // namespace

void BuildFamilyFinalWheelScene(engine::Scene& scene, FamilyGameData& game,
                                const AvatarsAtlas& atlas, SoundManager& soundManager) {
    engine::GameObject& controllerObject = scene.CreateObject("FamilyFinalWheelScene");
    auto& controller = controllerObject.AddComponent<FamilyFinalWheelScene>();
    controller.FamilyGameData = &game;
    controller.AvatarsAtlas = &atlas;
    engine::GameObject& canvas = FinalWheelSceneBuilder::Build(scene, controller, soundManager);
    if (engine::GameObject* jackpot = canvas.Find("JackpotUI"))
        jackpot->transform.localPosition.x = kJackpotX;
    controller.PlayerUI = &BuildWinner(canvas);

    engine::GameObject& popUp = canvas.CreateChild("PopUpUI");
    popUp.transform.localPosition = {kPopUpCentre.x, kPopUpCentre.y, 0};
    popUp.transform.localScale = {kPopUpScale, kPopUpScale};
    controller.PopUpUI = &PopUpUIScript::Build(popUp);

    // Drawn with the board and the displays, below the keyboard and the dialogs.
    if (engine::GameObject* keyboard = canvas.Find("Keyboard"))
        keyboard->SetAsLastSibling();
    if (engine::GameObject* overlay = canvas.Find("Overlay"))
        overlay->SetAsLastSibling();
}

}  // namespace Vortanas
