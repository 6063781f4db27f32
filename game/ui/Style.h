#pragma once
// The game's one look: its palette and the small builders of widgets that
// templates and scene builders use. Every builder creates a child object of
// `parent` at the parent's origin and returns its widget.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Renderer;
class Runtime;
class Scene;
class Text;
class Toggle;
}  // namespace engine

namespace Vortanas {
class SoundManager;
}

namespace Vortanas::ui_style {

inline constexpr engine::Color kPanelBlue = engine::Color::Rgb(14, 26, 196);
inline constexpr engine::Color kDeepBlue = engine::Color::Rgb(10, 16, 92);
inline constexpr engine::Color kGold = engine::Color::Rgb(255, 196, 36);
inline constexpr engine::Color kDarkGold = engine::Color::Rgb(178, 120, 10);
inline constexpr engine::Color kTileBlue = engine::Color::Rgb(28, 84, 214);
/// The captions' light gold; also gold text on a tile-blue face (plain gold reads 4:1).
inline constexpr engine::Color kLightGold = engine::Color::Rgb(255, 214, 102);
inline constexpr engine::Color kTilePink = engine::Color::Rgb(255, 110, 180);
/// A button face that cannot be afforded yet, and its caption.
inline constexpr engine::Color kGreyFace = engine::Color::Rgb(150, 150, 162);
inline constexpr engine::Color kGreyRim = engine::Color::Rgb(96, 96, 108);
inline constexpr engine::Color kGreyCaption = engine::Color::Rgb(36, 36, 48);

/// Text sizes in logical pixels.
inline constexpr float kMessageFontSize = 54;
inline constexpr float kButtonFontSize = 50;
/// Room kept free between a button's rim and its caption, on each side.
inline constexpr engine::Vector2 kButtonPadding{30, 14};

/// Smallest touch target, in CSS pixels, on the narrowest portrait phone the game
/// is laid out for (360 CSS pixels wide).
inline constexpr float kMinTouchPixels = 44;
inline constexpr float kNarrowPhoneWidth = 360;
/// kMinTouchPixels in canvas units on a canvas `canvasWidth` wide shown on that
/// phone: the smallest hit area of a control on each axis.
constexpr float MinTouchTarget(float canvasWidth) {
    return kMinTouchPixels * canvasWidth / kNarrowPhoneWidth;
}

/// Contrast every text keeps against what lies under it (WCAG AA, normal size).
inline constexpr float kMinTextContrast = 4.5f;
/// `top` drawn over the opaque `bottom` (alpha blending); the result is opaque.
engine::Color Over(engine::Color top, engine::Color bottom);
/// WCAG relative luminance of an opaque colour (sRGB), 0..1.
float RelativeLuminance(engine::Color color);
/// WCAG contrast ratio of two opaque colours, 1..21.
float ContrastRatio(engine::Color a, engine::Color b);

/// A screen's root "Canvas": the screen's size, its origin at the bottom left,
/// with a full-screen background "Background" in the palette's deep blue.
/// It is a focus scope: its buttons are played by keyboard too.
engine::GameObject& AddCanvas(engine::Scene& scene);

/// A plain panel of `color` (rounded by `cornerRadius`) of `size`.
engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius = 0);
/// AddImage with a rim of `borderWidth` in `borderColor`.
engine::Image& AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius, float borderWidth,
                        engine::Color borderColor);
/// How much texts grow at the player's text size (Accessibility): 1 at normal size.
/// Layouts that make room for grown texts scale their rectangles by it.
float TextScale(engine::Runtime& runtime);
/// The size of a text that is `base` at normal text size, at the player's text
/// size. Every label that follows the setting takes its size from here.
float FontSize(engine::Runtime& runtime, float base);
/// Gives `label` FontSize(base).
void SetFontSize(engine::Text& label, float base);

/// A centred label wrapping at word boundaries that shrinks (best fit) rather
/// than break a word or overflow its rectangle. `fontSize` is its size at normal
/// text size: the label follows the player's text size (FontSize).
engine::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                      engine::Vector2 size, float fontSize, engine::Color color, bool bold = false);
/// The exit button's red and its rim, as on the round screens.
inline constexpr engine::Color kExitRed = engine::Color::Rgb(212, 40, 60);
inline constexpr engine::Color kExitRim = engine::Color::Rgb(130, 16, 36);
/// Side of the exit button and the distance of its centre from the top left.
inline constexpr float kExitSize = 110;
inline constexpr float kExitInset = 80;

/// The caption of a button made by AddButton (its "Text" child).
engine::Text& Caption(engine::Button& button);

/// What a screen reader calls the red "✕".
inline constexpr char EXIT_NAME[] = "Έξοδος";

/// The red round "✕" of `size`, marked as the back key's target and named
/// EXIT_NAME for screen readers, not placed.
engine::Button& MakeExitButton(engine::GameObject& parent, std::string name = "ExitButton",
                               float size = kExitSize);
/// A screen's way back, the same on every screen: the round red "✕" button of the
/// round screens, at the top left of `canvas` (a screen canvas, origin at its
/// bottom left), marked as the back key's target.
engine::Button& AddExitButton(engine::GameObject& canvas, std::string name = "ExitButton");

/// Gives the labels of one row one size: the largest at which every one fits its
/// rectangle (measured with `renderer`).
void ShareFontSize(engine::Renderer& renderer, std::initializer_list<engine::Text*> row);
void ShareFontSize(engine::Renderer& renderer, const std::vector<engine::Text*>& row);

/// A centred bold label on one line (no wrapping), shrinking to fit; its size
/// follows the text size as AddText's.
engine::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                       engine::Vector2 size, float fontSize, engine::Color color);
/// A thin rim of `ground` round the letters of `text`: they stay readable where
/// they touch a neighbour of another colour (a border, a button, a picture).
engine::Text& Rimmed(engine::Text& text, engine::Color ground);
/// A gold rounded button with its caption in a child object named "Text". The
/// caption keeps kButtonPadding free and shrinks to keep its words whole.
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vector2 size);
/// Greys a button made by AddButton (face, rim and the labels under it) or gives it
/// its gold back. The button stays interactable: pressing it can say why it is grey.
void SetGreyed(engine::Button& button, bool greyed);

/// The dark track of an off switch.
inline constexpr engine::Color kSwitchTrack = engine::Color::Rgb(40, 52, 120);
/// An on/off switch "name": a dark track with the knob on the left, covered while on
/// by a gold track with the knob on the right.
engine::Toggle& AddSwitch(engine::GameObject& parent, std::string name);
/// The sound switch of the settings, "Sound" with its caption "Ήχος" over a switch
/// "SoundToggle", under `parent` at its origin: the same setting on every screen.
engine::GameObject& AddSoundSwitch(engine::GameObject& parent, SoundManager& soundManager);

}  // namespace Vortanas::ui_style
