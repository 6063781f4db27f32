#include "single/SinglePlayerSceneBuilder.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "ads/InterstitialAds.h"
#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleGenerator.h"
#include "single/BoosterLamps.h"
#include "single/MysteryCardsPanel.h"
#include "single/SinglePlayerScene.h"
#include "ui/DisplayUI.h"
#include "ui/MessagePanel.h"
#include "ui/MyLedUI.h"
#include "ui/OutcomeBanner.h"
#include "ui/Style.h"
#include "wheels/InputManager.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr float kWheelScale = 0.8f;
constexpr engine::Vector2 kWheelCentre{540, 400};
constexpr float kHudTop = 1410;
constexpr float kHudBottom = 950;
/// Height of the buy-vowel and solve buttons, beside the wheel's display.
constexpr float kSideButtonsY = 845;
/// Height of the outcome banner: over the board's middle rows.
constexpr float kBannerY = 1640;

constexpr engine::Color kCaptionColor = engine::Color::Rgb(255, 214, 102);
constexpr engine::Color kHaloBlue = engine::Color::Rgb(20, 38, 150);
constexpr engine::Color kExitRed = engine::Color::Rgb(226, 54, 74);
constexpr engine::Color kExitRim = engine::Color::Rgb(130, 16, 36);

engine::GameObject& Place(engine::GameObject& object, float x, float y) {
    object.transform.localPosition = {x, y, 0};
    return object;
}

/// A caption above a display.
void AddCaption(engine::GameObject& parent, const std::string& caption, float x, float y,
                float width) {
    engine::Text& text = AddText(parent, "Caption", caption, {width, 40}, 30, kCaptionColor, true);
    text.style.wrap = false;
    text.bestFit = true;
    Place(text.gameObject(), x, y);
}

DisplayUI& AddDisplay(engine::GameObject& parent, const std::string& name,
                      const std::string& caption, float x, float y, engine::Vector2 size,
                      float fontSize) {
    engine::GameObject& group = Place(parent.CreateChild(name + "Group"), x, y);
    AddCaption(group, caption, 0, size.y / 2 + 26, size.x);
    engine::GameObject& object = group.CreateChild(name);
    return DisplayUI::Build(object, size, fontSize);
}

/// A booster lamp: the bulb (MyLedUI), its emblem (a sprite or a glyph) and a caption.
QV_Vortana::MyLedUI& AddLamp(engine::GameObject& parent, const std::string& name,
                             const std::string& emblemSprite, const std::string& glyph,
                             const std::string& caption, float x, float y) {
    engine::GameObject& group = Place(parent.CreateChild(name + "Group"), x, y);
    engine::GameObject& object = group.CreateChild(name);
    QV_Vortana::MyLedUI& lamp = QV_Vortana::MyLedUI::Build(object, {112, 112}, BoosterLamps::Icons);
    if (!emblemSprite.empty()) {
        engine::Image& emblem = AddImage(object, "Emblem", {62, 62}, engine::Color::White());
        emblem.sprite = emblemSprite;
        emblem.preserveAspect = true;
        emblem.raycastTarget = false;
    } else {
        engine::Text& text =
            AddText(object, "Emblem", glyph, {80, 70}, 46, engine::Color::White(), true);
        text.style.wrap = false;
        text.style.outline = 3;
        text.style.outlineColor = kDeepBlue;
    }
    engine::Text& label =
        AddText(group, "Caption", caption, {168, 36}, 27, engine::Color::White(), true);
    label.style.wrap = false;
    label.bestFit = true;
    Place(label.gameObject(), 0, -78);
    return lamp;
}

engine::Button& AddSideButton(engine::GameObject& parent, const std::string& name,
                              const std::string& caption, float x, float y) {
    engine::Button& button = AddButton(parent, name, caption, {260, 150});
    Place(button.gameObject(), x, y);
    if (auto* label = button.gameObject().Find("Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->style.fontSize = 34;
            text->bestFit = true;
        }
    }
    return button;
}

/// The price line under a side button's caption, which moves up to make room.
engine::Text& AddPrice(engine::Button& button) {
    if (auto* label = button.gameObject().Find("Text")) {
        label->transform.size = {232, 84};
        label->transform.localPosition = {0, 20, 0};
    }
    engine::Text& price = AddLabel(button.gameObject(), "Price", "", {200, 40}, 34, kDeepBlue);
    Place(price.gameObject(), 0, -44);
    return price;
}

void BuildBackground(engine::GameObject& canvas, float w, float h) {
    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.raycastTarget = false;
    Place(background.gameObject(), w / 2, h / 2);

    // A spotlight behind the wheel.
    engine::Image& glow = AddImage(canvas, "Glow", {1010, 1010}, kHaloBlue.WithAlpha(0.6f), 505);
    glow.raycastTarget = false;
    Place(glow.gameObject(), kWheelCentre.x, kWheelCentre.y);
    engine::Image& halo = AddImage(canvas, "Halo", {880, 880}, kPanelBlue, 440);
    halo.borderWidth = 10;
    halo.borderColor = kGold.WithAlpha(0.8f);
    halo.raycastTarget = false;
    Place(halo.gameObject(), kWheelCentre.x, kWheelCentre.y);
}

void BuildHud(engine::GameObject& canvas, SinglePlayerScene& controller, float w) {
    const float cx = w / 2;
    const float cy = (kHudTop + kHudBottom) / 2;
    engine::Image& panel =
        AddImage(canvas, "Hud", {w - 24, kHudTop - kHudBottom}, kDeepBlue.WithAlpha(0.92f), 34);
    panel.borderWidth = 5;
    panel.borderColor = kGold;
    panel.raycastTarget = false;
    engine::GameObject& hud = Place(panel.gameObject(), cx, cy);
    // Children are placed in screen coordinates, relative to the panel's centre.
    const auto at = [&](float x, float y) { return engine::Vector2{x - cx, y - cy}; };

    engine::Button& exit = AddButton(hud, "ExitButton", "✕", {120, 120});
    exit.gameObject().GetComponent<engine::Image>()->color = kExitRed;
    exit.gameObject().GetComponent<engine::Image>()->borderColor = kExitRim;
    exit.gameObject().GetComponent<engine::Image>()->cornerRadius = 60;
    if (auto* label = exit.gameObject().Find("Text"))
        label->GetComponent<engine::Text>()->style.color = engine::Color::White();
    exit.gameObject().AddComponent<engine::BackButton>();
    exit.AddListener([&controller] { controller.OnExitClicked(); });
    Place(exit.gameObject(), at(88, 0).x, at(0, 1316).y);

    const auto display = [&](const std::string& name, const std::string& caption, float x, float y,
                             engine::Vector2 size, float font) -> DisplayUI& {
        return AddDisplay(hud, name, caption, at(x, y).x, at(x, y).y, size, font);
    };
    controller.Displays.roundUI = &display("roundUI", "ΓΥΡΟΣ", 292, 1308, {210, 88}, 56);
    controller.Displays.roundScoreUI =
        &display("roundScoreUI", "ΠΟΝΤΟΙ ΓΥΡΟΥ", 600, 1308, {360, 88}, 60);
    controller.Displays.spinsUI = &display("spinsUI", "ΓΥΡΙΣΜΑΤΑ", 940, 1308, {190, 88}, 56);
    controller.Displays.gameScoreUI = &display("gameScoreUI", "ΣΥΝΟΛΟ", 300, 1180, {420, 80}, 52);
    controller.Displays.bestScoreUI = &display("bestScoreUI", "ΡΕΚΟΡ", 780, 1180, {420, 80}, 52);

    engine::GameObject& boosters = hud.CreateChild("Boosters");
    controller.Displays.BoosterLamps =
        &BoosterLamps::Build(boosters,
                             [&](engine::GameObject& parent, const BoosterLamps::Lamp& lamp,
                                 std::size_t index) -> QV_Vortana::MyLedUI& {
                                 const float x = 105 + 174 * static_cast<float>(index);
                                 return AddLamp(parent, lamp.Name, lamp.Sprite, lamp.Glyph,
                                                lamp.Caption, at(x, 0).x, at(0, 1062).y);
                             });
}

engine::AudioSource& AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

}  // namespace

void BuildSinglePlayerScene(engine::Scene& scene, SinglePlayerData& playerSM,
                            SoundManager& soundManager) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    // The run's single instances: only the first of each survives.
    scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();

    engine::GameObject& controllerObject = scene.CreateObject("SinglePlayerScene");
    auto& controller = controllerObject.AddComponent<SinglePlayerScene>();
    controller.PlayerSM = &playerSM;
    controller.SoundManager = &soundManager;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller.MysteryCardsPanelTemplate = MysteryCardsPanelTemplate(&soundManager);
    controller._interstitialAds = &controllerObject.AddComponent<MyUtilities::InterstitialAds>();
    controller.AudioPuzzleSolved =
        &AddSound(controllerObject, "AudioPuzzleSolved", engine::synth::Fanfare("PuzzleSolved"));
    controller.AudioLetterNotFound =
        &AddSound(controllerObject, "AudioLetterNotFound", engine::synth::Buzz("LetterNotFound"));

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform.size = {w, h};
    canvas.transform.pivot = {0, 0};
    controller.CanvasTransform = &canvas;

    BuildBackground(canvas, w, h);
    controller.Matrix = &BuildBoard(canvas, &soundManager);
    BuildHud(canvas, controller, w);

    const float wheelRadius = (WheelBuilder::SECTOR_RADIUS + WheelBuilder::RIM_WIDTH) * kWheelScale;
    engine::GameObject& start =
        Place(canvas.CreateChild("WheelStartTransform"), kWheelCentre.x, -wheelRadius - 160);
    engine::GameObject& final =
        Place(canvas.CreateChild("WheelFinalTransform"), kWheelCentre.x, kWheelCentre.y);
    controller.WheelStartTransform = &start;
    controller.WheelFinalTransform = &final;
    VortanaScript& wheel =
        WheelBuilder::BuildWheel(canvas, &soundManager, start.transform.localPosition);
    wheel.transform().localScale = {kWheelScale, kWheelScale};
    controller.Wheel = &wheel;

    controller.BuyVowelButton =
        &AddSideButton(canvas, "BuyVowelButton", "Αγόρασε φωνήεν", 140, kSideButtonsY);
    controller.Displays.BuyVowelButton = controller.BuyVowelButton;
    controller.Displays.BuyVowelPrice = &AddPrice(*controller.BuyVowelButton);
    controller.BuyVowelButton->AddListener([&controller] { controller.OnBuyVowelClicked(); });
    controller.SolvePuzzleButton =
        &AddSideButton(canvas, "SolvePuzzleButton", "Λύσε τον γρίφο", w - 140, kSideButtonsY);
    controller.SolvePuzzleButton->AddListener([&controller] { controller.OnSolvePuzzleClicked(); });

    engine::Button& spin = AddButton(canvas, "TurnWheelButton", "ΓΥΡΝΑ", {200, 200});
    spin.gameObject().GetComponent<engine::Image>()->cornerRadius = 100;
    spin.gameObject().GetComponent<engine::Image>()->borderWidth = 8;
    Place(spin.gameObject(), kWheelCentre.x, kWheelCentre.y);
    spin.AddListener([&controller] { controller.OnTurnWheelButton_Clicked(); });
    controller.TurnWheelButton = &spin;

    controller.Banner = &OutcomeBanner::Build(canvas, {w / 2, kBannerY}, &soundManager);
    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

void RegisterSinglePlayerScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                                SoundManager& soundManager) {
    runtime.RegisterScene(GameKeys::SINGLE_PLAYER_SCENE,
                          [&playerSM, &soundManager](engine::Scene& scene) {
                              BuildSinglePlayerScene(scene, playerSM, soundManager);
                          });
}

}  // namespace Vortanas
