#pragma once
// Widgets that react to the pointer. The event system finds the topmost raycast
// target under the pointer and walks up from its object to the first component
// that is a PointerHandler; that one gets the events. A press and a release on
// the same handler make a click. Handlers must not destroy objects directly
// (Runtime::Destroy is deferred anyway).

#include "engine/Math.h"

namespace engine {

struct PointerEvent {
    Vector2 position;       ///< world (canvas) position now
    Vector2 pressPosition;  ///< where the press began
    Vector2 delta;          ///< movement since the previous event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// False: the handler ignores the pointer (and does not block the walk up).
    virtual bool AcceptsPointer() const { return true; }
    /// True for handlers that follow drags (sliders, scrolling lists): a press on a
    /// handler inside them that does not is handed over once the pointer travels.
    virtual bool WantsDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Widgets that take typed text while they have the focus (InputField).
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void OnText(const char* utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
    virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace engine
