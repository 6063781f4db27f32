#pragma once
// Base of everything drawn on the canvas. Drawing follows the hierarchy (parents
// before children, siblings in order), then `sortingOrder` (higher on top; a child
// inherits its parent's order unless it sets its own: a non-zero sortingOrder or
// overrideSorting). The same order, reversed, decides which widget a pointer hits
// first. A disabled graphic is neither drawn nor hit.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Takes part in pointer hit tests (a covering raycast target blocks the ones below).
    bool raycastTarget = true;
    /// Draw and hit-test order among siblings' subtrees; see above.
    int sortingOrder = 0;
    bool overrideSorting = false;  ///< use sortingOrder instead of the inherited one

    /// Draws itself in world space. `opacity` multiplies color.a.
    virtual void Draw(Renderer& renderer, float opacity) = 0;
    /// True when the world point lies on this graphic (default: its world rect).
    virtual bool HitTest(Vector2 worldPoint) const;

protected:
    /// The object's rectangle in world units before rotation: around the world
    /// position of the pivot, sized by the world scale. Rotated by
    /// transform().rotation() about the pivot it covers the drawn area.
    Rect UnrotatedRect() const;
};

/// Clips the drawing and the hit tests of its object's descendants to its rect.
class RectMask : public Component {};

/// Multiplies the opacity of everything drawn below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< false: widgets below take no pointer events
    bool blocksRaycasts = true;  ///< false: graphics below are skipped by hit tests
};

}  // namespace engine
