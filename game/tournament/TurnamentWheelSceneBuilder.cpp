#include "tournament/TurnamentWheelSceneBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/PlayerUIScript.h"
#include "round/RoundSceneBuilder.h"
#include "round/RoundSceneLayout.h"
#include "tournament/TurnamentWheelScene.h"
#include "ui/DisplayUI.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {
namespace {

using namespace ui_style;

using namespace round_layout;

constexpr engine::Vector2 kPlayerPanel{400, 150};
constexpr float kExitClearance = 80;

/// The two players' side of the screen: panels, round scores, the match score and
/// the exit button, in the band between the board and the wheel.
void BuildPlayers(engine::GameObject& canvas, TurnamentWheelScene& controller, float w) {
    // The exit button in its place of every round, at the band's top left.
    engine::GameObject& hud = round_scene::AddHud(canvas, controller);

    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -w / 4 + 12 : w / 4 - 12;
        // The first panel clear of the exit button.
        const float panelX = i == 0 ? x + kExitClearance : x;
        engine::GameObject& panelObject =
            Place(hud.CreateChild(i == 0 ? "Player1" : "Player2"), panelX, 110);
        // The frame is the panel's first child, so that it scales with the panel.
        engine::Image& frame = AddPanel(
            panelObject, "Frame", kPlayerPanel + engine::Vector2{20, 20}, kPanelBlue, 24, 4, kGold);
        frame.raycastTarget = false;
        controller.PlayerUIs[static_cast<std::size_t>(i)] =
            &PlayerUIScript::Build(panelObject, kPlayerPanel);

        engine::Text& caption =
            AddLabel(hud, i == 0 ? "Caption1" : "Caption2", "ΠΟΝΤΟΙ", {300, 40}, 30, kLightGold);
        Place(caption.gameObject(), x, -40);
        engine::GameObject& score =
            Place(hud.CreateChild(i == 0 ? "RoundScore1" : "RoundScore2"), x, -110);
        controller.RoundScoreUIs[static_cast<std::size_t>(i)] =
            &DisplayUI::Build(score, {300, 90}, 60);
    }
    engine::Text& matchCaption = AddLabel(hud, "MatchCaption", "ΣΚΟΡ", {200, 40}, 30, kLightGold);
    Place(matchCaption.gameObject(), 0, -40);
    engine::Text& gameScore = AddLabel(hud, "GameScore", "0 - 0", {200, 90}, 64, kGold);
    Place(gameScore.gameObject(), 0, -110);
    controller.GameScoreUI = &gameScore;
}

}  // namespace

void BuildTurnamentWheelScene(engine::Scene& scene, TournamentGameData& gameData,
                              const AvatarsAtlas& avatars, SoundManager& soundManager) {
    const float w = static_cast<float>(scene.runtime().ScreenWidth());
    auto& controller =
        round_scene::AddController<TurnamentWheelScene>(scene, "TurnamentWheelScene", soundManager);
    controller.GameData = &gameData;
    controller.avatarsAtlas = &avatars;

    engine::GameObject& canvas = round_scene::AddCanvas(scene, controller, soundManager);
    BuildPlayers(canvas, controller, w);
    const WheelArea area = BuildWheelArea(canvas, &soundManager);
    round_scene::WireWheelArea(controller, area);
    AddPrice(*area.BuyVowelButton).text = std::to_string(RoundValues::Tournament().VowelPrice);

    round_scene::AddBanner(canvas, controller, soundManager);
    // The bubbles over each player's half of the board.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& bubble = Place(canvas.CreateChild(i == 0 ? "PopUp1" : "PopUp2"),
                                           i == 0 ? w / 4 + 20 : 3 * w / 4 - 20, kBannerY);
        bubble.transform.localScale = {0.7f, 0.7f};
        controller.PopUpUIs[static_cast<std::size_t>(i)] = &PopUpUIScript::Build(bubble);
    }

    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

}  // namespace Vortanas
