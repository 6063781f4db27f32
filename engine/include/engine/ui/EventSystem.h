#pragma once
// Delivers the frame's pointer input to the widgets (see PointerHandler) and
// typed text to the focused TextReceiver. The runtime calls Process once per
// frame after input is taken; it owns the draw order used for hit tests.
//
// Draw order: the current scene, then the persistent scene on top; within them
// the hierarchy (parents first, siblings in order), then the effective sorting
// order (stable). A press goes to the handler found from the topmost raycast
// target under the pointer; the same handler gets the drags and the release,
// and a click when the release lands on it again. When the pointer travels
// beyond a small distance and the pressed handler does not take drags, the
// nearest enclosing handler that does (a scrolling list) takes over the press
// and the click is void. Touches (the first finger) take precedence over the
// mouse. Typed text, Backspace and Enter go to the focused receiver; a press
// on anything else removes the focus.
//
// Hit areas: with minHitSize set, a Selectable's graphic also takes presses in a
// margin around it that widens it to at least minHitSize on each axis, centred on
// it (moved onto the screen where it would run off an edge); a graphic's
// hitPadding widens the margin further. A margin counts only where nothing drawn
// above the graphic covers the point, and never over a Selectable that the point
// lands on (one that takes no input now included). Where margins overlap, the
// point goes to the graphic nearest to it (the gap between two neighbours is
// split halfway). Drawing, focus rings and layout use the visible rectangles only.

#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class Component;
class CachedLayer;
class Graphic;
class GameObject;
class PointerHandler;
struct PointerEvent;
class Renderer;
class Runtime;
class TextReceiver;

/// One graphic in draw order, with what its ancestors impose on it.
struct DrawItem {
    Graphic* graphic;
    float opacity;
    std::optional<Rect> clip;
    bool interactable;             ///< no CanvasGroup above forbids pointer events
    bool raycastable;              ///< no CanvasGroup above stops raycasts
    int sortingOrder = 0;          ///< effective order (own or inherited)
    int sequence = 0;              ///< position in hierarchy order
    CachedLayer* layer = nullptr;  ///< the outermost cached layer above, if any
};

class EventSystem {
public:
    explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

    /// Graphics of the current and persistent scenes in draw order (refreshed per call).
    const std::vector<DrawItem>& CollectDrawList();
    /// Draws the draw list.
    void Draw(Renderer& renderer);

    /// Handles this frame's pointer and text input.
    void Process(InputState& input);

    /// The handler that a press at `point` would reach (null when none or blocked).
    PointerHandler* HandlerAt(Vector2 point);
    /// The topmost raycast target under `point`.
    Graphic* GraphicAt(Vector2 point);

    void SetFocus(TextReceiver* receiver);
    TextReceiver* focus() const { return focus_; }
    /// True when a widget took the last click.
    bool lastClickTaken() const { return lastClickTaken_; }
    /// Forgets widgets of objects being destroyed.
    void Forget(GameObject& object);

    /// Pointer travel, in canvas units, after which a drag can be handed over.
    static constexpr float kDragThreshold = 20;
    /// Smallest hit area of a Selectable's graphic on each axis, in canvas units
    /// (0: the graphics' own rectangles).
    float minHitSize = 0;

private:
    void CollectFrom(GameObject& object, float opacity, std::optional<Rect> clip, bool interactable,
                     bool raycastable, int order, CachedLayer* layer);
    /// Draws the items [begin, end) of one layer; false when they must be drawn as usual.
    bool DrawLayer(Renderer& renderer, std::size_t begin, std::size_t end);
    struct Hit {
        const DrawItem* item = nullptr;
        PointerHandler* handler = nullptr;
        Component* component = nullptr;
    };
    const DrawItem* TopmostAt(Vector2 point) const;
    /// What a press at `point` reaches, hit areas included.
    Hit HitAt(Vector2 point) const;
    PointerHandler* HandlerOf(const DrawItem& item, Component** component) const;
    void Press(Vector2 point);
    void Drag(Vector2 point);
    void Release(Vector2 point, bool canceled);
    void HandOverDrag(const PointerEvent& event);

    Runtime& runtime_;
    std::vector<DrawItem> drawList_;
    PointerHandler* pressed_ = nullptr;
    Component* pressedComponent_ = nullptr;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    TextReceiver* focus_ = nullptr;
    Component* focusComponent_ = nullptr;
    bool lastClickTaken_ = false;
    bool dragResolved_ = false;  ///< the press travelled; a drag handler was looked for
    bool handedOver_ = false;    ///< the press moved to a drag handler
    int touchId_ = -1;           ///< finger being followed, -1: none
};

}  // namespace engine
