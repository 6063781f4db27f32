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
    /// World units around the rect that also reach the Selectable this graphic
    /// leads to (where no neighbour is nearer; see EventSystem). Drawing ignores it.
    float hitPadding = 0;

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

/// Draws its object's subtree as one picture where the renderer supports it: the
/// subtree is drawn into a texture as if the object were not turned, and the
/// texture is shown turned by the object's world rotation. A renderer that keeps
/// frames draws the texture again only when the subtree's picture changed, so a
/// turning wheel costs one turned image per frame. Everything below must lie
/// inside the object's rectangle widened by `padding` on each side, and no
/// other graphic may be drawn between the subtree's graphics (else the subtree
/// is drawn as usual for that frame).
class CachedLayer : public Component {
public:
    float padding = 0;  ///< world units around the object's rectangle
};

/// Multiplies the opacity of everything drawn below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< false: widgets below take no pointer events
    bool blocksRaycasts = true;  ///< false: graphics below are skipped by hit tests
};

}  // namespace engine
