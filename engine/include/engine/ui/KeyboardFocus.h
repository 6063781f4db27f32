#pragma once
// Keyboard play of the widgets. The runtime calls Process once per frame after the
// pointer events and before the back key; it draws the focus ring after the scene.
//
// The topmost scope is the FocusScope of the topmost raycast target that lies in
// one (a dialog's dim layer counts, so a dialog traps the focus). Its focusable
// widgets are the interactable, visible Buttons and Toggles whose nearest scope it
// is. Tab and BackTab walk them in reading order (rows top to bottom, left to
// right in a row), wrapping round; an arrow goes to the nearest widget in its
// direction, or to the next / previous one when none lies that way. Enter and
// Space press the focused widget; with none focused they press the scope's
// default button. Keys that were used are removed from the frame's input. While a
// text receiver has the typing focus only Tab and BackTab are taken (they end the
// typing focus). The ring shows from the first navigation key until the next
// press of the pointer; mouse and touch work as before.

#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class FocusScope;
class GameObject;
class Renderer;
class Runtime;
class Selectable;

class KeyboardFocus {
public:
    explicit KeyboardFocus(Runtime& runtime) : runtime_(runtime) {}

    void Process(InputState& input);
    /// Draws the ring around the focused widget while it shows.
    void Draw(Renderer& renderer);
    /// Forgets widgets of objects being destroyed.
    void Forget(GameObject& object);

    /// The focused widget (null: none); valid until objects are destroyed.
    Selectable* focused() const { return focused_; }
    /// True while the ring is shown.
    bool visible() const { return visible_; }

    Color ringColor = Color::White();
    Color ringShadow = Color::Rgb(20, 24, 60);
    float ringWidth = 10;

private:
    FocusScope* Collect();
    bool Listed(const Selectable* widget) const;
    Selectable* Initial() const;
    void Focus(Selectable* widget);
    void Step(int direction);
    void Toward(Vector2 direction);
    void Press(Selectable& widget);

    Runtime& runtime_;
    std::vector<Selectable*> widgets_;  ///< the topmost scope's, in reading order
    FocusScope* scope_ = nullptr;
    Selectable* focused_ = nullptr;
    bool visible_ = false;
};

}  // namespace engine
