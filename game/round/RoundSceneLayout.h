#pragma once
// The look that the round screens share (the single-player round and the family
// round): the background with the spotlight behind the wheel, the gold-rimmed HUD
// band between the board and the wheel with its captioned displays, lamps and exit
// button, the wheel sliding in from below with the buy-vowel and solve buttons
// beside its display and the spin button of tap mode over its hub. Positions are
// in the 1080 × 1920 canvas, y upwards. Each screen places its own HUD content.
// Main thread only, while a scene is being built.

#include <array>
#include <string>

#include "engine/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace QV_Vortana {
class MyLedUI;
}

namespace Vortanas {

class DisplayUI;
class SoundManager;
class VortanaScript;

namespace round_layout {

inline constexpr float kWheelScale = 0.8f;
inline constexpr engine::Vector2 kWheelCentre{540, 400};
inline constexpr float kHudTop = 1410;
inline constexpr float kHudBottom = 950;
/// Height of the buy-vowel and solve buttons, beside the wheel's display.
inline constexpr float kSideButtonsY = 845;
/// Height of the outcome banner and the pop-ups: over the board's middle rows.
inline constexpr float kBannerY = 1640;
/// Centre and scale of the sound switch in the corner the wheel leaves free.
inline constexpr engine::Vector2 kSoundSwitchAt{100, 90};
inline constexpr float kSoundSwitchScale = 0.6f;
/// Height of a banner that stays with a message: under the dialog, over the wheel.
inline constexpr float kStayBannerY = 420;

engine::GameObject& Place(engine::GameObject& object, float x, float y);

/// The canvas background and the spotlight behind the wheel.
void BuildBackground(engine::GameObject& canvas);

/// The HUD band "Hud" between the board and the wheel. Its children are placed in
/// canvas coordinates with At.
engine::GameObject& BuildHud(engine::GameObject& canvas);
/// The local position in the HUD band of the canvas point (x, y).
engine::Vector2 At(float x, float y);

/// A display "name" (in a group "nameGroup" at the canvas point (x, y)) under
/// its caption.
DisplayUI& AddDisplay(engine::GameObject& hud, const std::string& name, const std::string& caption,
                      float x, float y, engine::Vector2 size, float fontSize);

/// The bulb's sprites of a booster lamp by BoosterStatus: Disabled, Ready, Enabled.
inline const std::array<std::string, 3> LAMP_ICONS{"Lamp-Off", "Lamp-Ready", "Lamp-On"};

/// A booster lamp "name" at the canvas point (x, y): the bulb with the sprites
/// `icons` (by BoosterStatus), its emblem (an atlas sprite, or else a glyph) and a
/// caption under it.
QV_Vortana::MyLedUI& AddLamp(engine::GameObject& hud, const std::string& name,
                             const std::array<std::string, 3>& icons,
                             const std::string& emblemSprite, const std::string& glyph,
                             const std::string& caption, float x, float y);

/// The round red "ExitButton" at the canvas point (x, y), answering the back key;
/// the caller adds its listener.
engine::Button& AddExitButton(engine::GameObject& hud, float x, float y);
/// The same button under `parent` at its local origin, for screens with a HUD of
/// their own.
engine::Button& MakeExitButton(engine::GameObject& parent);

/// A side button of the wheel (buy vowel, solve) at the canvas point (x, y).
engine::Button& AddSideButton(engine::GameObject& canvas, const std::string& name,
                              const std::string& caption, float x, float y);
/// The price line under a side button's caption, which moves up to make room.
engine::Text& AddPrice(engine::Button& button);

/// The wheel and what goes with it.
struct WheelArea {
    engine::GameObject* Start = nullptr;  ///< "WheelStartTransform", below the screen
    engine::GameObject* Final = nullptr;  ///< "WheelFinalTransform", where it rests
    VortanaScript* Wheel = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Button* SolvePuzzleButton = nullptr;
    engine::Button* TurnWheelButton = nullptr;  ///< over the hub
};
/// Builds the wheel (at its start), its two transforms and the spin button under
/// `canvas`, and the side buttons under `sideButtons` (an object at the canvas
/// origin; null: the canvas); the caller adds the buttons' listeners.
WheelArea BuildWheelArea(engine::GameObject& canvas, SoundManager* soundManager,
                         engine::GameObject* sideButtons = nullptr);

/// The settings' sound switch, small, in the bottom left corner beside the wheel.
engine::GameObject& AddSoundSwitch(engine::GameObject& canvas, SoundManager& soundManager);

/// An audio source "name" playing `clip`, under `parent`.
engine::AudioSource& AddSound(engine::GameObject& parent, std::string name, engine::AudioClip clip);

}  // namespace round_layout
}  // namespace Vortanas
