/*
 * Builds the parts that round screens share and stores them in the reference fields of a
 * RoundScene. AddCanvas comes before AddBanner and AddHud, because both build on the canvas it
 * returns. WireWheelArea takes a wheel area that is already built and connects its controls to the
 * controller. The click handlers hold the controller by reference, so it has to live as long as
 * the buttons can be pressed.
 */
#include "round/RoundSceneBuilder.h"

#include "ads/InterstitialAds.h"
#include "board/BoardBuilder.h"
#include "engine/Runtime.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PageAction.h"
#include "puzzles/PuzzleGenerator.h"
#include "ui/MessagePanel.h"
#include "ui/OutcomeBanner.h"
#include "wheels/InputManager.h"
#include "wheels/VortanaScript.h"

namespace Vortanas::round_scene {

// Neither component is stored in the controller; each sits on an object of its own in the scene.
void AddSingleInstances(engine::Scene& scene) {
    scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();
}

// The ads and sounds are attached to `object`, and the controller keeps plain pointers to them, so
// `object` must live as long as the controller uses them. MysteryCardsPanelTemplate is not set
// here: a mode with a mystery sector has to fill it itself.
void AddServices(engine::GameObject& object, RoundScene& controller, SoundManager& soundManager) {
    controller.SoundManager = &soundManager;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller._interstitialAds = &object.AddComponent<MyUtilities::InterstitialAds>();
    controller.audioPuzzleSolved = &round_layout::AddSound(object, "AudioPuzzleSolved",
                                                           engine::synth::Fanfare("PuzzleSolved"));
    controller.audioPuzzleFailed =
        &round_layout::AddSound(object, "AudioPuzzleFailed", engine::synth::Buzz("PuzzleFailed"));
    controller.audioLetterNotFound = &round_layout::AddSound(object, "AudioLetterNotFound",
                                                             engine::synth::Buzz("LetterNotFound"));
}

engine::GameObject& AddCanvas(engine::Scene& scene, RoundScene& controller,
                              SoundManager& soundManager) {
    engine::Runtime& runtime = scene.runtime();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    // The size is read once, here; AddBanner later takes its centre from it.
    canvas.transform.size = {static_cast<float>(runtime.ScreenWidth()),
                             static_cast<float>(runtime.ScreenHeight())};
    canvas.transform.pivot = {0, 0};
    controller.CanvasTransform = &canvas;
    // Tab shows a ring on the side buttons; without it Enter and Space spin.
    canvas.AddComponent<engine::FocusScope>().pressesOnlyWithRing = true;
    round_layout::BuildBackground(canvas);
    controller.Matrix = &BuildBoard(canvas, &soundManager);
    round_layout::AddSoundSwitch(canvas, soundManager);
    return canvas;
}

// StayDrop is a distance, not a position: a banner at kBannerY lowered by it lands on
// kStayBannerY.
void AddBanner(engine::GameObject& canvas, RoundScene& controller, SoundManager& soundManager) {
    const float w = canvas.transform.size.x;
    controller.Banner =
        &OutcomeBanner::Build(canvas, {w / 2, round_layout::kBannerY}, &soundManager);
    // A solve's amounts stay under the message, over the wheel: the phrase stays in view.
    controller.Banner->StayDrop = round_layout::kBannerY - round_layout::kStayBannerY;
}

engine::GameObject& AddHud(engine::GameObject& canvas, RoundScene& controller) {
    engine::GameObject& hud = round_layout::BuildHud(canvas);
    engine::Button& exit = round_layout::AddExitButton(hud, 88, 1316);
    exit.AddListener([&controller] { controller.OnExitClicked(); });
    return hud;
}

// The wheel and the three buttons are dereferenced unchecked, so they must exist even in swipe
// mode.
void WireWheelArea(RoundScene& controller, const round_layout::WheelArea& area) {
    controller.WheelStartTransform = area.Start;
    controller.WheelFinalTransform = area.Final;
    controller.Wheel = area.Wheel;
    controller.BuyVowelButton = area.BuyVowelButton;
    area.BuyVowelButton->AddListener([&controller] { controller.OnBuyVowelClicked(); });
    controller.SolvePuzzleButton = area.SolvePuzzleButton;
    area.SolvePuzzleButton->AddListener([&controller] { controller.OnSolvePuzzleClicked(); });
    controller.TurnWheelButton = area.TurnWheelButton;
    area.TurnWheelButton->AddListener([&controller] { controller.OnTurnWheelButton_Clicked(); });
    // A swiped wheel has no button: the page around the game offers one.
    auto& spin = area.Wheel->gameObject().AddComponent<engine::PageAction>();
    spin.caption = SPIN_CAPTION;
    // Evaluated on each query, so a later change of _isSwipeOff counts: in tap mode the result is
    // false whatever CanSpinByKey says, as TurnWheelButton does the job.
    spin.available = [&controller] { return !controller._isSwipeOff && controller.CanSpinByKey(); };
    spin.press = [&controller] { controller.SpinByKey(); };
}

}  // namespace Vortanas::round_scene
