/*
 * Builds the object tree of the family round and stores a pointer to each piece in the
 * FamilyModeScene controller. The controller is created first because the shared helpers for
 * canvas, HUD, wheel area and banner take it and fill in its fields. Nothing is played here:
 * displays get their values later, when the controller refreshes them from the game data. A
 * reference that HasModeWiring tests has to be assigned somewhere along this path.
 */
#include "family/FamilyModeSceneBuilder.h"

#include <string>

#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyModeScene.h"
#include "family/LeaderboardUI.h"
#include "profiles/AvatarsUIScript.h"
#include "profiles/PlayerUIScript.h"
#include "round/MysteryCardsPanel.h"
#include "round/RoundSceneBuilder.h"
#include "round/RoundSceneLayout.h"
#include "ui/DisplayUI.h"
#include "ui/LoadingBar.h"
#include "ui/PopUpUIScript.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {
namespace {

using namespace ui_style;
using round_layout::At;
using round_layout::Place;

/// Centre of the pop-up: the middle of the board.
constexpr engine::Vector2 kPopUpCentre{540, 1665};
constexpr engine::Vector2 kPlayerPanel{480, 124};
// Four pictures with three gaps take 4 × 96 + 3 × 18 = 438 units, a little less than the 480 of
// the player panel above them.
constexpr float kAvatarSide = 96;
constexpr float kAvatarGap = 18;

void BuildHud(engine::GameObject& canvas, FamilyModeScene& controller) {
    engine::GameObject& hud = round_scene::AddHud(canvas, controller);
    controller.roundUI =
        &round_layout::AddDisplay(hud, "roundUI", "ΓΥΡΟΣ", 275, 1308, {220, 88}, 52);
    controller.roundScoreUI =
        &round_layout::AddDisplay(hud, "roundScoreUI", "ΠΟΝΤΟΙ ΓΥΡΟΥ", 595, 1308, {360, 88}, 60);
    controller.gameScoreUI =
        &round_layout::AddDisplay(hud, "gameScoreUI", "ΣΥΝΟΛΟ", 915, 1308, {250, 88}, 52);
    controller.bestScoreUI =
        &round_layout::AddDisplay(hud, "bestScoreUI", "ΡΕΚΟΡ", 815, 1185, {400, 76}, 48);

    // The current player: picture, name and stars in a rimmed frame.
    const engine::Vector2 playerAt = At(300, 1180);
    engine::GameObject& player = Place(hud.CreateChild("PlayerUI"), playerAt.x, playerAt.y);
    // The frame is 20 wider and 16 higher than the panel, 500 by 140, so its rim shows around the
    // content. It is decoration only and must not catch touches.
    engine::Image& frame =
        AddPanel(player, "Frame", kPlayerPanel + engine::Vector2{20, 16}, kPanelBlue, 24, 4, kGold);
    frame.raycastTarget = false;
    controller.PlayerUI = &PlayerUIScript::Build(player, kPlayerPanel);

    // The players in turn order.
    const engine::Vector2 rowAt = At(300, 1040);
    engine::GameObject& row = Place(hud.CreateChild("AvatarsUI"), rowAt.x, rowAt.y);
    controller.AvatarsUI = &AvatarsUIScript::Build(row, kAvatarSide, kAvatarGap);

    // The member pointer says which controller field receives the lamp, so one loop can fill three
    // different fields. A further lamp needs a row here, a field in the controller and a line in
    // UpdateLamps.
    struct LampDef {
        const char* name;
        const char* caption;
        const char* sprite;
        QV_Vortana::MyLedUI* FamilyModeScene::*field;
    };
    constexpr LampDef lamps[] = {
        {"DoubleScoreUI", "Διπλοί", "Sector-DoubleScore", &FamilyModeScene::DoubleScoreUI},
        {"SecondChangeUI", "2η ευκαιρία", "Sector-SecondChance", &FamilyModeScene::SecondChangeUI},
        {"JackpotUI", "Τζάκποτ", "Sector-Jackpot", &FamilyModeScene::JackpotUI},
    };
    // The lamps stand at x 655, 815 and 975, which centres the row under the best score display at
    // 815.
    float x = 655;
    for (const LampDef& lamp : lamps) {
        controller.*(lamp.field) = &round_layout::AddLamp(hud, lamp.name, round_layout::LAMP_ICONS,
                                                          lamp.sprite, "", lamp.caption, x, 1062);
        x += 160;
    }
}

}  // namespace

void BuildFamilyModeScene(engine::Scene& scene, FamilyGameData& game, const AvatarsAtlas& atlas,
                          SoundManager& soundManager) {
    auto& controller =
        round_scene::AddController<FamilyModeScene>(scene, "FamilyModeScene", soundManager);
    controller.FamilyGameData = &game;
    controller.avatarsAtlas = &atlas;
    controller.MysteryCardsPanelTemplate = MysteryCardsPanelTemplate(&soundManager);
    // Runs later, when ShowLeaderboard instantiates the template. The capture stays valid after
    // this function returns because atlas refers to the caller's object, not to a local.
    controller.LeaderboardPanelTemplate = [&atlas](engine::GameObject& root) {
        LeaderboardUI::BuildTemplate(root, &atlas);
    };
    controller.LoadingBarTemplate = LoadingBar::BuildTemplate;

    engine::GameObject& canvas = round_scene::AddCanvas(scene, controller, soundManager);
    BuildHud(canvas, controller);

    // Created before the wheel area, which needs it as the parent of the buy and solve buttons.
    // The controller can then hide both with one SetActive during a computer player's turn.
    engine::GameObject& side = canvas.CreateChild("SidePanel");
    controller.SidePanel = &side;
    const round_layout::WheelArea area = round_layout::BuildWheelArea(canvas, &soundManager, &side);
    round_scene::WireWheelArea(controller, area);
    // The label needs the button made by BuildWheelArea, so it comes after it. UpdateRoundScoreUI
    // writes the price into it.
    controller.BuyVowelPrice = &round_layout::AddPrice(*area.BuyVowelButton);

    round_scene::AddBanner(canvas, controller, soundManager);
    engine::GameObject& popUp =
        Place(canvas.CreateChild("PopUpUI"), kPopUpCentre.x, kPopUpCentre.y);
    controller.PopUpUI = &PopUpUIScript::Build(popUp);
    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

}  // namespace Vortanas
