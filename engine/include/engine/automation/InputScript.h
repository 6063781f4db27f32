#pragma once
// Playing the game through its input, as a player would: the automation driver
// and the test harness both use these, so a hidden, covered or non-interactable
// widget does not react to them either.

#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Runtime;

/// The object named by `target`: a path from a root ("Canvas/Dialog/ButtonA") or a
/// bare name that must match exactly one active object. Null with `error` set
/// otherwise.
GameObject* FindTarget(Runtime& runtime, std::string_view target, std::string* error = nullptr);

/// World centre of an object's rectangle.
Vector2 CenterOf(const GameObject& object);

/// Presses the pointer at `point` for one frame and releases it the next (two
/// frames of `dt`). True when a widget took the click.
bool TapAt(Runtime& runtime, Vector2 point, float dt);

/// Presses at `from`, moves to `to` over `seconds` (one step per frame), releases.
void Swipe(Runtime& runtime, Vector2 from, Vector2 to, float seconds, float dt);

/// Types `text` (UTF-8) in one frame.
void TypeText(Runtime& runtime, const std::string& text, float dt);

/// Presses a named key for one frame.
void PressKey(Runtime& runtime, Key key, float dt);

/// Key by its name ("Escape", "Backspace", "Enter", ...); false when unknown.
bool KeyFromName(std::string_view name, Key& key);

}  // namespace engine
