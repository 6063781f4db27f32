/*
 * Builds the boosters screen in code on a canvas of 1080 by 1920 units, with y growing upwards
 * from the lower left corner. Small helpers make the sprites, displays, lamps and offer buttons;
 * BuildBoostersScene places them and stores their pointers in the controller. The controller is
 * created before the widgets because the button listeners capture a reference to it. Registration
 * wraps the whole build in a function that refers to the game data and the sound manager, so both
 * must outlive it.
 */
#include "single/BoostersSceneBuilder.h"

#include <array>
#include <cstddef>
#include <string>

#include "ads/VideoRewardedAds.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "help/HowToPlay.h"
#include "single/BoosterLamps.h"
#include "single/BoostersScene.h"
#include "ui/DisplayUI.h"
#include "ui/LoadingBar.h"
#include "ui/MessagePanel.h"
#include "ui/MyLedUI.h"
#include "ui/Style.h"
#include "wheels/BoostersWheel.h"
#include "wheels/BoostersWheelBuilder.h"
#include "wheels/InputManager.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
/// Where the wheel comes to rest, and where it waits off screen to the right.
constexpr engine::Vector3 kWheelFinal{kWidth / 2, 838, 0};
/// Height of the panel of the displays and lamps at the top.
constexpr float kHeaderHeight = 508;
// One screen width to the right of the resting place: x = 540 + 1080 = 1620, with the screen's
// edge at 1080, so a wheel of up to 540 in radius is out of sight. The height is the same, which
// keeps the slide level.
constexpr engine::Vector3 kWheelStart{kWidth / 2 + kWidth, 838, 0};

constexpr engine::Color kCaption = engine::Color::Rgb(200, 214, 255);
constexpr engine::Color kHaloBlue = engine::Color::Rgb(20, 36, 150);
constexpr engine::Color kVideoPink = kTilePink;

engine::Image& AddSprite(engine::GameObject& parent, std::string name, const char* sprite,
                         engine::Vector2 size, engine::Vector3 position) {
    engine::Image& image = AddImage(parent, std::move(name), size, engine::Color::White());
    image.sprite = sprite;
    image.preserveAspect = true;
    // Decoration must not catch taps: the icons lie on the offer buttons, whose own face should
    // receive them.
    image.raycastTarget = false;
    image.transform().localPosition = position;
    return image;
}

DisplayUI& AddDisplay(engine::GameObject& parent, const char* name, const char* caption, float x,
                      float y) {
    engine::Text& label =
        AddText(parent, std::string(name) + "Caption", caption, {320, 56}, 42, kCaption, true);
    // The caption is a sibling of the display, not its child, so it is placed in the parent's
    // coordinates: a display at y = 1670 has its caption at 1752.
    label.transform().localPosition = {x, y + 82, 0};
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.localPosition = {x, y, 0};
    return DisplayUI::Build(object, {310, 104}, 60);
}

/// A lamp with its caption to its right, in the cell of the lamps' grid whose left
/// edge is at x.
QV_Vortana::MyLedUI& AddLamp(engine::GameObject& grid, const char* name, const char* caption,
                             float x, float y) {
    engine::GameObject& object = grid.CreateChild(name);
    // Positions are centres while x is a left edge, so half the width is added: the 76 wide lamp
    // covers x to x + 76, and the 230 wide caption below covers x + 88 to x + 318. In the last
    // column, x = 710, the caption ends at 1028 of 1080.
    object.transform.localPosition = {x + 38, y, 0};
    QV_Vortana::MyLedUI& lamp = QV_Vortana::MyLedUI::Build(object, {76, 76}, BoosterLamps::Icons);
    // Kept clear of the screen's edge in the right-hand column.
    engine::Text& label = AddText(grid, std::string(name) + "Caption", caption, {230, 60}, 42,
                                  engine::Color::White(), true);
    label.bestFit = true;
    label.style.wrap = false;
    label.style.align = engine::TextAlign::Left;
    label.transform().localPosition = {x + 88 + 115, y, 0};
    return lamp;
}

/// A wide offer button: an icon on the left, a title and a line below it. Grown
/// texts make it taller, into the room above and below it, its title on two lines.
engine::Button& AddOfferButton(engine::GameObject& parent, const char* name, const char* icon,
                               const char* title, const char* line, engine::Color face,
                               engine::Vector3 position) {
    // Zero at normal text size. At a scale of 1.5 it is 0.5: the height goes from 156 to 216 and
    // the centre drops by 17.5, so a button at y = 352 grows from 274–430 to 226.5–442.5. More of
    // the growth goes down than up, yet it stays above the continue button, whose top is at 225.
    const float grown = TextScale(parent.runtime()) - 1;
    const engine::Vector2 size{490, 156 + 120 * grown};
    engine::Button& button = AddButton(parent, name, "", size);
    button.transform().localPosition = {position.x, position.y - 35 * grown, position.z};
    if (auto* image = button.gameObject().GetComponent<engine::Image>())
        image->color = face;
    engine::GameObject& object = button.gameObject();
    // The icon is centred at -245 + 76 = -169 and ends at -117; the texts, 310 wide around 68, run
    // from -87 to 223, inside the rim at 245.
    AddSprite(object, "Icon", icon, {104, 104}, {-size.x / 2 + 76, 0, 0});
    // The texts keep clear of the icon and of the rim.
    const float half = size.y / 2;
    // Title and line keep a gap of 4 at any height. With half = 78 the title is 64 high and covers
    // -2 to 62, the line -62 to -6; with half = 108 the title has 124, room for its second line,
    // and covers -32 to 92, the line -92 to -36.
    engine::Text& top = AddText(object, "Title", title, {310, 2 * half - 92}, 46, kDeepBlue, true);
    top.transform().localPosition = {68, 30, 0};
    top.bestFit = true;
    top.style.wrap = grown > 0;
    engine::Text& bottom = AddText(object, "Line", line, {310, 56}, 42, kDeepBlue);
    bottom.transform().localPosition = {68, 44 - half, 0};
    bottom.bestFit = true;
    bottom.style.wrap = false;
    return button;
}

void BuildBackground(engine::GameObject& canvas) {
    engine::Image& background = AddImage(canvas, "Background", {kWidth, kHeight}, kDeepBlue);
    background.raycastTarget = false;
    background.transform().localPosition = {kWidth / 2, kHeight / 2, 0};
    engine::Image& header = AddImage(canvas, "Header", {kWidth, kHeaderHeight}, kPanelBlue);
    header.raycastTarget = false;
    // The panel hangs from the top edge and covers y from 1412 to 1920; the gold edge below is
    // centred on its lower border.
    header.transform().localPosition = {kWidth / 2, kHeight - kHeaderHeight / 2, 0};
    engine::Image& edge = AddImage(canvas, "HeaderEdge", {kWidth, 8}, kGold);
    edge.raycastTarget = false;
    edge.transform().localPosition = {kWidth / 2, kHeight - kHeaderHeight, 0};
    engine::Image& halo = AddImage(canvas, "Halo", {860, 860}, kHaloBlue, 430);
    halo.raycastTarget = false;
    halo.borderWidth = 10;
    halo.borderColor = kGold.WithAlpha(0.5f);
    // Centred where the wheel comes to rest, it covers y from 408 to 1268 and so stays below the
    // header.
    halo.transform().localPosition = kWheelFinal;

    engine::Text& title = AddText(canvas, "Title", "Ενισχύσεις", {900, 110}, 84, kGold, true);
    title.transform().localPosition = {kWidth / 2, kHeight - 66, 0};
}

}  // namespace

void BuildBoostersScene(engine::Scene& scene, SinglePlayerData& playerSM,
                        SoundManager& soundManager) {
    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::FocusScope>();
    canvas.transform.size = {kWidth, kHeight};
    // Puts the canvas's origin in its lower left corner, which the positions in this builder count
    // from.
    canvas.transform.pivot = {0, 0};
    BuildBackground(canvas);

    auto& controller = scene.CreateObject("BoostersScene").AddComponent<BoostersScene>();
    controller.PlayerSM = &playerSM;
    controller.CanvasTransform = &canvas;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller.LoadingBarTemplate = LoadingBar::BuildTemplate;

    // Displays.
    controller.SpinsUI = &AddDisplay(canvas, "SpinsUI", "Γυρίσματα", 190, 1670);
    controller.DiamondsUI = &AddDisplay(canvas, "DiamondsUI", "Διαμάντια", 540, 1670);
    controller.GameScoreUI = &AddDisplay(canvas, "GameScoreUI", "Σκορ", 890, 1670);
    // A child of the display, so it is placed from the display's centre: 64 wide at -118 it starts
    // at -150, just inside the left edge at -155.
    AddSprite(controller.DiamondsUI->gameObject(), "Icon", "Icon-Diamond", {64, 64}, {-118, 0, 0});

    // Lamps.
    engine::GameObject& lamps = canvas.CreateChild("Boosters");
    controller.BoosterLamps =
        &BoosterLamps::Build(lamps,
                             [](engine::GameObject& grid, const BoosterLamps::Lamp& lamp,
                                std::size_t index) -> QV_Vortana::MyLedUI& {
                                 // Three columns, two rows, filled in the table's order: index 4
                                 // gives column 1 and row 1, so x = 370 and y = 1474. The lower
                                 // row's lamps end at 1436, above the header's edge at 1412.
                                 const float x = 30 + 340 * static_cast<float>(index % 3);
                                 const float y = 1566 - 92 * static_cast<float>(index / 3);
                                 return AddLamp(grid, lamp.Name, lamp.Caption, x, y);
                             });

    // The wheel and its positions.
    engine::GameObject& start = canvas.CreateChild("WheelStartTransform");
    // Empty objects that serve as markers: the controller reads both positions when the wheel
    // reports ready and moves it from one to the other.
    start.transform.localPosition = kWheelStart;
    engine::GameObject& rest = canvas.CreateChild("WheelFinalTransform");
    rest.transform.localPosition = kWheelFinal;
    controller.WheelStartTransform = &start.transform;
    controller.WheelFinalTransform = &rest.transform;
    BoostersWheel& wheel = BoostersWheelBuilder::BuildWheel(canvas, &soundManager, kWheelStart);
    controller.MyWheel = &wheel;

    // A child of the wheel, so it slides in with it. The corner radius of 105, half the side,
    // makes it round.
    engine::Button& spin = AddButton(wheel.gameObject(), "TurnWheelButton", "Γύρνα", {210, 210});
    if (auto* face = spin.gameObject().GetComponent<engine::Image>())
        face->cornerRadius = 105;
    spin.AddListener([&controller] { controller.OnTurnWheelButton_Clicked(); });
    controller.TurnWheelButton = &spin.gameObject();

    // Offers.
    engine::Button& offer =
        AddOfferButton(canvas, "ActivateAllBoostersButton", "Icon-Diamond", "Όλες οι ενισχύσεις",
                       "για 20 διαμάντια", kGold, {285, 352, 0});
    // Wired to the asking method, not to the purchase itself, so one stray tap can not spend
    // diamonds.
    offer.AddListener([&controller] { controller.OnActivateAllBoostersButton_Asked(); });
    controller.ActivateAllBoostersButton = &offer;

    engine::Button& video =
        AddOfferButton(canvas, "ShowRewardedVideoButton", "Icon-Video", "Δες ένα βίντεο",
                       "+2 γυρίσματα", kVideoPink, {795, 352, 0});
    video.AddListener([&controller] { controller.OnShowVideoButton_Clicked(); });
    controller._showRewardedVideoButton = &video;
    auto& rewarded =
        scene.CreateObject("VideoRewardedAds").AddComponent<MyUtilities::VideoRewardedAds>();
    controller._videoRewardedAds = &rewarded;

    // Leaving.
    engine::Button& exit = AddExitButton(canvas);
    exit.AddListener([&controller] { controller.OnExitButton_Clicked(); });

    engine::Button& next = AddButton(canvas, "ContinueButton", "Συνέχεια", {860, 150});
    next.transform().localPosition = {kWidth / 2, 150, 0};
    // Relies on AddButton giving the button a child named "Text"; renaming it there has to be
    // matched here.
    if (auto* caption = next.gameObject().Find("Text")->GetComponent<engine::Text>())
        SetFontSize(*caption, 60);
    next.AddListener([&controller] { controller.OnContinueButton_Asked(); });
    HowToPlay::AddHelpButton(canvas, HelpPage::Boosters);
}

void RegisterBoosterScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                           SoundManager& soundManager) {
    // The scene is built when the runtime calls this function, not at registration, so it shows
    // the game data as it is at that time.
    runtime.RegisterScene(GameKeys::BOOSTERS_SCENE,
                          [&playerSM, &soundManager](engine::Scene& scene) {
                              BuildBoostersScene(scene, playerSM, soundManager);
                          });
}

}  // namespace Vortanas
