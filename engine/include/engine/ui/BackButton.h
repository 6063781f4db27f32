#pragma once
// Marks a Button as its screen's way back (an exit button). The Escape key, like
// a phone's back key, presses the active back button that is drawn last (the
// topmost screen's), when it is interactable. The button needs a graphic on its
// own object (its Image) to take part.

#include "engine/Component.h"

namespace engine {

class Runtime;

class BackButton : public Component {
public:
    /// Presses the topmost active back button; false when there is none that takes it.
    static bool PressTopmost(Runtime& runtime);
};

}  // namespace engine
