/*
 * Puts the final-round screen together piece by piece and stores a pointer to each finished part
 * in the controller's fields, so the controller works only with what was wired here. Build runs
 * from back to front: background, board, heads-up panel, side row, wheel, spin button, banner,
 * keyboard and finally the dialog layer. Positions are given in screen coordinates from the bottom
 * left corner; pieces inside the heads-up panel are converted to offsets from its centre. Button
 * presses travel back through lambdas that hold a reference to the controller, so it has to live
 * as long as the buttons.
 */
#include "round/FinalWheelSceneBuilder.h"

#include <string>
#include <utility>

#include "ads/InterstitialAds.h"
#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleGenerator.h"
#include "round/FinalRoundSounds.h"
#include "round/FinalWheelScene.h"
#include "round/RoundSceneLayout.h"
#include "ui/DisplayUI.h"
#include "ui/JackpotUIScript.h"
#include "ui/LedScript.h"
#include "ui/MessagePanel.h"
#include "ui/OutcomeBanner.h"
#include "ui/Style.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelBuilder.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/InputManager.h"

namespace Vortanas {
namespace {

using namespace ui_style;
using round_layout::AddSound;
using round_layout::Place;

constexpr float kWheelScale = 0.78f;
constexpr engine::Vector2 kWheelCentre{540, 440};
// The rows have to fit between these two heights. The caption over a display reaches up to 1335 -
// 18 + 66 + 20 = 1403, under the top at 1415; the lower lamps reach down to 1088 - 54 = 1034,
// above the bottom at 1025.
constexpr float kHudTop = 1415;
constexpr float kHudBottom = 1025;
constexpr float kLampSize = 108;
// Measured from centre to centre: lamps 108 wide leave gaps of 26, and the five centres fall at
// 360, 494, 628, 762 and 896.
constexpr float kLampStep = 134;
constexpr float kLampsX = 360;
constexpr float kComputerRowY = 1212;
constexpr float kPlayerRowY = 1088;
constexpr float kDisplayRowY = 1335;
// Taken from the public slot so that the timer and the jackpot indicator stay level with the piece
// a subclass adds there.
constexpr float kSideRowY = FinalWheelSceneBuilder::SIDE_SLOT.y;

constexpr engine::Color kHaloBlue = engine::Color::Rgb(20, 38, 150);

// Places a caption by its centre, relative to `parent`. The text is returned so that a caller can
// restyle it, as AddLamps does.
engine::Text& AddCaption(engine::GameObject& parent, const std::string& caption, float x, float y,
                         float width) {
    engine::Text& text =
        Rimmed(AddLabel(parent, "Caption", caption, {width, 40}, 30, kLightGold), kDeepBlue);
    text.bestFit = true;
    Place(text.gameObject(), x, y);
    return text;
}

// The group carries the position, so caption and display move together. The caption's centre sits
// 24 above the display's top edge: for a height of 84 that is 42 + 24 = 66 above the middle, which
// leaves 4 between the box and the 40 high caption.
DisplayUI& AddDisplay(engine::GameObject& parent, const std::string& name,
                      const std::string& caption, float x, float y, engine::Vector2 size) {
    engine::GameObject& group = Place(parent.CreateChild(name + "Group"), x, y);
    AddCaption(group, caption, 0, size.y / 2 + 24, size.x);
    return DisplayUI::Build(group.CreateChild(name), size, 52);
}

/// A captioned row of five lamps `name`0 … 4; `origin` is the screen position of
/// `parent`'s centre, the row stands at screen height `y`.
std::vector<QV_Vortana::LedScript*> AddLamps(engine::GameObject& parent, engine::Vector2 origin,
                                             const std::string& name, const std::string& caption,
                                             float y) {
    // Shifting the row left by origin.x puts its own zero at the left screen edge, so the x values
    // below can be read as screen positions. Without it every lamp would land half a screen too
    // far right.
    engine::GameObject& row = Place(parent.CreateChild(name + "Row"), -origin.x, y - origin.y);
    // Centred at 150 and 230 wide, the caption ends at 265, clear of the first lamp, whose left
    // edge is at 360 - 54 = 306. Right alignment keeps short captions next to the lamps.
    engine::Text& label = AddCaption(row, caption, 150, 0, 230);
    label.style.align = engine::TextAlign::Right;
    SetFontSize(label, 34);
    std::vector<QV_Vortana::LedScript*> lamps;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& object = Place(row.CreateChild(name + std::to_string(i)),
                                           kLampsX + kLampStep * static_cast<float>(i), 0);
        lamps.push_back(
            &QV_Vortana::LedScript::Build(object, {kLampSize, kLampSize}, "Led-On", "Led-Off"));
    }
    return lamps;
}

void BuildBackground(engine::GameObject& canvas, float w, float h) {
    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.raycastTarget = false;
    Place(background.gameObject(), w / 2, h / 2);
    // A corner radius of half the side turns the square into a disc, centred behind the wheel's
    // resting place.
    engine::Image& glow = AddImage(canvas, "Glow", {980, 980}, kHaloBlue.WithAlpha(0.6f), 490);
    glow.raycastTarget = false;
    Place(glow.gameObject(), kWheelCentre.x, kWheelCentre.y);
}

// Builds the panel first and hangs everything else on it. Field order matters for the lamps:
// AddLamps returns them from left to right, and the controller addresses them by index.
void BuildHud(engine::GameObject& canvas, FinalWheelScene& controller, float w) {
    const float cx = w / 2;
    const float cy = (kHudTop + kHudBottom) / 2;
    engine::Image& panel =
        AddImage(canvas, "Hud", {w - 24, kHudTop - kHudBottom}, kPanelBlue.WithAlpha(0.55f), 34);
    panel.borderWidth = 5;
    panel.borderColor = kGold;
    panel.raycastTarget = false;
    engine::GameObject& hud = Place(panel.gameObject(), cx, cy);
    // Converts a screen position to an offset from the panel's centre. The centre height is (1415
    // + 1025) / 2 = 1220, so a screen height of 1317 becomes 97. Callers that need one axis pass 0
    // for the other and drop that result.
    const auto at = [&](float x, float y) { return engine::Vector2{x - cx, y - cy}; };

    engine::Button& exit = round_layout::MakeExitButton(hud);
    exit.AddListener([&controller] { controller.OnExit_Clicked(); });
    Place(exit.gameObject(), at(90, 0).x, at(0, kDisplayRowY - 8).y);

    const auto display = [&](const std::string& name, const std::string& caption, float x,
                             engine::Vector2 size) -> DisplayUI& {
        return AddDisplay(hud, name, caption, at(x, 0).x, at(0, kDisplayRowY - 18).y, size);
    };
    controller.roundUI = &display("roundUI", "ΓΥΡΟΣ", 300, {200, 84});
    controller.gameScoreUI = &display("gameScoreUI", "ΣΥΝΟΛΟ", 580, {300, 84});
    controller.bestScoreUI = &display("bestScoreUI", "ΡΕΚΟΡ", 895, {290, 84});

    controller.ComputerChoiceLeds = AddLamps(hud, {cx, cy}, "ComputerLed", "ΔΩΡΕΑΝ", kComputerRowY);
    controller.PlayerChoiceLeds = AddLamps(hud, {cx, cy}, "PlayerLed", "ΔΙΚΑ ΣΟΥ", kPlayerRowY);
}

void BuildSideRow(engine::GameObject& canvas, FinalWheelScene& controller) {
    // Dial and caption share a group at the side row's height, so the offset of 74 is counted from
    // the dial's centre.
    engine::GameObject& timerGroup = Place(canvas.CreateChild("TimerGroup"), 140, kSideRowY);
    AddCaption(timerGroup, "ΧΡΟΝΟΣ", 0, 74, 200);
    engine::Image& dial = AddPanel(timerGroup, "TimerUI", {150, 112}, kDeepBlue, 56, 6, kGold);
    dial.raycastTarget = false;
    engine::Text& seconds =
        AddLabel(dial.gameObject(), "Label", "60", {130, 100}, 72, engine::Color::White());
    seconds.style.outline = 3;
    seconds.style.outlineColor = kDeepBlue;
    auto& timer = dial.gameObject().AddComponent<Timer>();
    // The timer refers to the label's object, a child of the dial that also holds the timer, so
    // both go away together.
    timer.label = &seconds.gameObject();
    controller.TimerUI = &timer;

    // At 220 wide it covers 660 to 880, which leaves room for the subclass's piece centred on
    // SIDE_SLOT.x, 940.
    engine::GameObject& jackpot = Place(canvas.CreateChild("JackpotUI"), 770, kSideRowY);
    controller.JackpotUI = &JackpotUIScript::Build(jackpot, {220, 70});
}

}  // namespace

engine::GameObject& FinalWheelSceneBuilder::Build(engine::Scene& scene, FinalWheelScene& controller,
                                                  Vortanas::SoundManager& soundManager) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();

    engine::GameObject& controllerObject = controller.gameObject();
    controller.SoundManager = &soundManager;
    // Only the building function is handed over; no dialog is made here.
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller._interstitialAds = &controllerObject.AddComponent<MyUtilities::InterstitialAds>();
    controller.audioLedTurnOn =
        &AddSound(controllerObject, "audioLedTurnOn", FinalRoundSounds::LedTurnOn());
    controller.audioPuzzleSolved =
        &AddSound(controllerObject, "audioPuzzleSolved", FinalRoundSounds::PuzzleSolved());
    controller.audioPuzzleFailed =
        &AddSound(controllerObject, "audioPuzzleFailed", FinalRoundSounds::PuzzleFailed());
    controller.audioTimeUp = &AddSound(controllerObject, "audioTimeUp", FinalRoundSounds::TimeUp());

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform.size = {w, h};
    // With the pivot in the bottom left corner, the local positions of the canvas's children are
    // screen coordinates. Another pivot would shift all the fixed positions in this file.
    canvas.transform.pivot = {0, 0};

    BuildBackground(canvas, w, h);
    controller.Matrix = &BuildBoard(canvas, &soundManager);
    round_layout::AddSoundSwitch(canvas, soundManager);
    BuildHud(canvas, controller, w);
    BuildSideRow(canvas, controller);

    // The wheel is built at full size and scaled down below, so its radius on screen has to be
    // scaled here as well.
    const float wheelRadius = FinalWheelBuilder::OUTER_RADIUS * kWheelScale;
    // The wheel's centre starts one radius plus 160 below the screen's bottom edge, so its rim is
    // still 160 out of sight. A larger kWheelScale moves the start down by itself.
    engine::GameObject& start =
        Place(canvas.CreateChild("WheelStartTransform"), kWheelCentre.x, -wheelRadius - 160);
    engine::GameObject& final =
        Place(canvas.CreateChild("WheelFinalTransform"), kWheelCentre.x, kWheelCentre.y);
    controller.WheelStartTransform = &start;
    controller.WheelFinalTransform = &final;
    // Wheel and start marker are both children of the canvas, so the marker's local position can
    // be used for the wheel unchanged.
    FinalWheelScript& wheel =
        FinalWheelBuilder::BuildWheel(canvas, &soundManager, start.transform.localPosition);
    wheel.transform().localScale = {kWheelScale, kWheelScale};
    controller.Wheel = &wheel;

    engine::Button& spin = AddButton(canvas, "TurnWheelButton", "ΓΥΡΝΑ", {200, 200});
    // Half of the 200 wide button, which makes it round. This and the next line count on AddButton
    // putting an Image on the button's own object.
    spin.gameObject().GetComponent<engine::Image>()->cornerRadius = 100;
    spin.gameObject().GetComponent<engine::Image>()->borderWidth = 8;
    Place(spin.gameObject(), kWheelCentre.x, kWheelCentre.y);
    spin.AddListener([&controller] { controller.OnTurnWheelButton_Clicked(); });
    controller.TurnWheelButton = &spin.gameObject();

    controller.Banner =
        &OutcomeBanner::Build(canvas, {w / 2, round_layout::kBannerY}, &soundManager);
    Keyboard& keyboard = BuildKeyboard(canvas, &soundManager);
    // The sorting order is held by an Image. If the keyboard's root already has one, raising its
    // order is enough.
    if (auto* panel = keyboard.gameObject().GetComponent<engine::Image>()) {
        panel->sortingOrder = FinalWheelScript::OVERLAY_SORTING_ORDER;
    } else {
        // Otherwise a fully transparent Image is added just to carry the order. It takes no
        // raycasts, so it can't catch presses meant for the keys.
        auto& layer = keyboard.gameObject().AddComponent<engine::Image>();
        layer.color = engine::Color::Clear();
        layer.raycastTarget = false;
        layer.sortingOrder = FinalWheelScript::OVERLAY_SORTING_ORDER;
    }
    controller.Keyboard = &keyboard;

    // An invisible layer over the whole screen that serves as the dialogs' parent. It must not be
    // a raycast target, or it would cover the wheel, the keys and the buttons beneath it.
    engine::Image& overlay = AddImage(canvas, "Overlay", {w, h}, engine::Color::Clear());
    overlay.raycastTarget = false;
    overlay.sortingOrder = FinalWheelScript::OVERLAY_SORTING_ORDER;
    Place(overlay.gameObject(), w / 2, h / 2);
    controller.CanvasTransform = &overlay.gameObject();
    return canvas;
}

}  // namespace Vortanas
