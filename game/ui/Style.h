#pragma once
// The game's one look: its palette and the small builders of widgets that
// templates and scene builders use. Every builder creates a child object of
// `parent` at the parent's origin and returns its widget.

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas::ui_style {

inline constexpr engine::Color kPanelBlue = engine::Color::Rgb(14, 26, 196);
inline constexpr engine::Color kDeepBlue = engine::Color::Rgb(10, 16, 92);
inline constexpr engine::Color kGold = engine::Color::Rgb(255, 196, 36);
inline constexpr engine::Color kDarkGold = engine::Color::Rgb(178, 120, 10);
inline constexpr engine::Color kTileBlue = engine::Color::Rgb(28, 84, 214);
inline constexpr engine::Color kTilePink = engine::Color::Rgb(255, 110, 180);

/// Text sizes in logical pixels.
inline constexpr float kMessageFontSize = 54;
inline constexpr float kButtonFontSize = 50;

/// A plain panel of `color` (rounded by `cornerRadius`) of `size`.
engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius = 0);
/// AddImage with a rim of `borderWidth` in `borderColor`.
engine::Image& AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius, float borderWidth,
                        engine::Color borderColor);
/// A centred, wrapping label.
engine::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                      engine::Vector2 size, float fontSize, engine::Color color, bool bold = false);
/// A centred bold label on one line (no wrapping).
engine::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                       engine::Vector2 size, float fontSize, engine::Color color);
/// A gold rounded button with its caption in a child object named "Text".
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vector2 size);

}  // namespace Vortanas::ui_style
