#pragma once
// Opts a screen or a panel into keyboard play (see KeyboardFocus). The Buttons and
// Toggles below its object take the keyboard focus while this scope is the
// topmost one; a widget belongs to its nearest enclosing scope, so a dialog that
// is a scope of its own keeps the focus to itself while it is on top.

#include "engine/Component.h"

namespace engine {

class Selectable;

class FocusScope : public Component {
public:
    /// Focused first when the scope comes on top; Enter or Space presses it before
    /// the focus has been moved. May be null (then the first widget in reading order).
    Selectable* defaultButton = nullptr;
    /// False when the scope's screen turns pages with Left and Right itself: those
    /// two keys are then left in the frame's input.
    bool arrowsAcross = true;
    /// True when the scope's screen uses Enter and Space itself (a round spins with
    /// them): only Tab, BackTab and the arrows put the ring on one of its widgets;
    /// Enter and Space press a widget only while the ring is on it, and the ring
    /// leaves it with that press, so the next Enter is the screen's again.
    bool pressesOnlyWithRing = false;

private:
    friend class KeyboardFocus;
    /// The scope's last focus; only compared with live widgets, never followed.
    const Selectable* remembered_ = nullptr;
};

}  // namespace engine
