#pragma once
// What the keyboard focus and the page's buttons share: the widgets a player can
// press now, found in the frame's draw list.

#include <vector>

namespace engine {

class FocusScope;
class GameObject;
class Runtime;
class Selectable;

/// The nearest active scope at or above `object` (null: none).
FocusScope* ScopeOf(const GameObject& object);

/// Who asks: the keyboard focus walks a scope's widgets wherever they are; the
/// page's buttons also take those of no scope while none is on top, and only
/// widgets on the screen (a keyboard slid away is not offered).
enum class Pressable { ForKeys, ForPage };

/// The topmost scope (that of the topmost raycast target lying in one) and, in
/// `widgets`, its interactable, visible Buttons and Toggles whose nearest scope it
/// is, in reading order (rows top to bottom, left to right). With no scope on top:
/// null, and the widgets as `who` says.
FocusScope* CollectPressable(Runtime& runtime, std::vector<Selectable*>& widgets, Pressable who);

}  // namespace engine
