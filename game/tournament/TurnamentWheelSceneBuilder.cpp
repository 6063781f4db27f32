#include "tournament/TurnamentWheelSceneBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "ads/InterstitialAds.h"
#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/PlayerUIScript.h"
#include "puzzles/PuzzleGenerator.h"
#include "tournament/TurnamentWheelScene.h"
#include "ui/DisplayUI.h"
#include "ui/MessagePanel.h"
#include "ui/PopUpUIScript.h"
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
constexpr float kSideButtonsY = 845;
constexpr engine::Vector2 kPlayerPanel{400, 150};
constexpr engine::Color kCaptionColor = engine::Color::Rgb(255, 214, 102);
constexpr engine::Color kHaloBlue = engine::Color::Rgb(20, 38, 150);
constexpr engine::Color kExitRed = engine::Color::Rgb(226, 54, 74);

engine::GameObject& Place(engine::GameObject& object, float x, float y) {
    object.transform.localPosition = {x, y, 0};
    return object;
}

engine::AudioSource& AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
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

void BuildBackground(engine::GameObject& canvas, float w, float h) {
    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.raycastTarget = false;
    Place(background.gameObject(), w / 2, h / 2);
    engine::Image& glow = AddImage(canvas, "Glow", {1010, 1010}, kHaloBlue.WithAlpha(0.6f), 505);
    glow.raycastTarget = false;
    Place(glow.gameObject(), kWheelCentre.x, kWheelCentre.y);
    engine::Image& halo =
        AddPanel(canvas, "Halo", {880, 880}, kPanelBlue, 440, 10, kGold.WithAlpha(0.8f));
    halo.raycastTarget = false;
    Place(halo.gameObject(), kWheelCentre.x, kWheelCentre.y);
}

/// The two players' side of the screen: panels, round scores, the match score and
/// the exit button, in the band between the board and the wheel.
void BuildPlayers(engine::GameObject& canvas, TurnamentWheelScene& controller, float w) {
    const float cy = (kHudTop + kHudBottom) / 2;
    engine::Image& band = AddPanel(canvas, "Hud", {w - 24, kHudTop - kHudBottom},
                                   kDeepBlue.WithAlpha(0.92f), 34, 5, kGold);
    band.raycastTarget = false;
    engine::GameObject& hud = Place(band.gameObject(), w / 2, cy);

    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -w / 4 + 12 : w / 4 - 12;
        engine::GameObject& panelObject =
            Place(hud.CreateChild(i == 0 ? "Player1" : "Player2"), x, 110);
        // The frame is the panel's first child, so that it scales with the panel.
        engine::Image& frame = AddPanel(
            panelObject, "Frame", kPlayerPanel + engine::Vector2{20, 20}, kPanelBlue, 24, 4, kGold);
        frame.raycastTarget = false;
        controller.PlayerUIs[static_cast<std::size_t>(i)] =
            &PlayerUIScript::Build(panelObject, kPlayerPanel);

        engine::Text& caption =
            AddLabel(hud, i == 0 ? "Caption1" : "Caption2", "ΠΟΝΤΟΙ", {300, 40}, 30, kCaptionColor);
        Place(caption.gameObject(), x, -40);
        engine::GameObject& score =
            Place(hud.CreateChild(i == 0 ? "RoundScore1" : "RoundScore2"), x, -110);
        controller.RoundScoreUIs[static_cast<std::size_t>(i)] =
            &DisplayUI::Build(score, {300, 90}, 60);
    }
    engine::Text& matchCaption =
        AddLabel(hud, "MatchCaption", "ΣΚΟΡ", {200, 40}, 30, kCaptionColor);
    Place(matchCaption.gameObject(), 0, -40);
    engine::Text& gameScore = AddLabel(hud, "GameScore", "0 - 0", {200, 90}, 64, kGold);
    Place(gameScore.gameObject(), 0, -110);
    controller.GameScoreUI = &gameScore;

    engine::Button& exit = AddButton(hud, "ExitButton", "✕", {120, 120});
    exit.gameObject().GetComponent<engine::Image>()->color = kExitRed;
    exit.gameObject().GetComponent<engine::Image>()->cornerRadius = 60;
    if (auto* label = exit.gameObject().Find("Text"))
        label->GetComponent<engine::Text>()->style.color = engine::Color::White();
    exit.gameObject().AddComponent<engine::BackButton>();
    exit.AddListener([&controller] { controller.OnExit_Clicked(); });
    Place(exit.gameObject(), 0, 110);
}

}  // namespace

void BuildTurnamentWheelScene(engine::Scene& scene, TournamentGameData& gameData,
                              const AvatarsAtlas& avatars, SoundManager& soundManager) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();

    engine::GameObject& controllerObject = scene.CreateObject("TurnamentWheelScene");
    auto& controller = controllerObject.AddComponent<TurnamentWheelScene>();
    controller.GameData = &gameData;
    controller.avatarsAtlas = &avatars;
    controller.SoundManager = &soundManager;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller._interstitialAds = &controllerObject.AddComponent<MyUtilities::InterstitialAds>();
    controller.audioPuzzleSolved =
        &AddSound(controllerObject, "AudioPuzzleSolved", engine::synth::Fanfare("PuzzleSolved"));
    controller.audioPuzzleFailed =
        &AddSound(controllerObject, "AudioPuzzleFailed", engine::synth::Buzz("PuzzleFailed"));
    controller.audioLetterNotFound =
        &AddSound(controllerObject, "AudioLetterNotFound", engine::synth::Buzz("LetterNotFound"));

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform.size = {w, h};
    canvas.transform.pivot = {0, 0};
    controller.CanvasTransform = &canvas;

    BuildBackground(canvas, w, h);
    controller.Matrix = &BuildBoard(canvas, &soundManager);
    BuildPlayers(canvas, controller, w);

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
    controller.BuyVowelButton->AddListener([&controller] { controller.OnBuyVowel_Clicked(); });
    controller.SolvePuzzleButton =
        &AddSideButton(canvas, "SolvePuzzleButton", "Λύσε τον γρίφο", w - 140, kSideButtonsY);
    controller.SolvePuzzleButton->AddListener(
        [&controller] { controller.OnSolvePuzzle_Clicked(); });

    engine::Button& spin = AddButton(canvas, "TurnWheelButton", "ΓΥΡΝΑ", {200, 200});
    spin.gameObject().GetComponent<engine::Image>()->cornerRadius = 100;
    spin.gameObject().GetComponent<engine::Image>()->borderWidth = 8;
    Place(spin.gameObject(), kWheelCentre.x, kWheelCentre.y);
    spin.AddListener([&controller] { controller.OnTurnWheelButton_Clicked(); });
    controller.TurnWheelButton = &spin;

    // The bubbles over each player's half of the board.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& bubble = Place(canvas.CreateChild(i == 0 ? "PopUp1" : "PopUp2"),
                                           i == 0 ? w / 4 + 20 : 3 * w / 4 - 20, 1640);
        bubble.transform.localScale = {0.7f, 0.7f};
        controller.PopUpUIs[static_cast<std::size_t>(i)] = &PopUpUIScript::Build(bubble);
    }

    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

}  // namespace Vortanas
