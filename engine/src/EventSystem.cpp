/*
 * Flattens the active objects of the current and the persistent scene into one sorted draw list,
 * which is painted from front to end and searched from end to front for what lies under a point.
 * Process turns the followed finger, or else the mouse, into Press, Drag and Release, which share
 * the pressed handler and its component from frame to frame; typed text and keys then go to the
 * focused receiver. The list holds raw pointers: Draw, Press and Release rebuild it before use,
 * and Forget empties it when objects go.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A nonzero order counts by itself; overrideSorting is needed to return to order 0 below an
// ancestor with another order.
bool SetsOwnOrder(const Graphic& g) {
    return g.overrideSorting || g.sortingOrder != 0;
}

// The object itself counts as inside, not just what hangs below it.
bool Inside(const Component& component, const GameObject& object) {
    for (const GameObject* o = &component.gameObject(); o; o = o->parent()) {
        if (o == &object)
            return true;
    }
    return false;
}

bool BlocksPointer(const GameObject& object) {
    for (const auto& c : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group && group->enabled() && !group->interactable)
            return true;
    }
    return false;
}

/// `r` widened to at least `size` on each axis, around its centre; where that
/// runs off `screen`, moved back onto it as far as `r` allows.
Rect Widened(const Rect& r, float size, const Rect& screen) {
    // Example: lo 5, length 20 and size 60 on a screen from 0 to 800. Centring starts at -15, the
    // screen edge moves that to 0, and the result covers 0 to 60.
    const auto axis = [size](float lo, float length, float screenLo, float screenLength) {
        const float wide = std::max(length, size);
        float start = lo - (wide - length) / 2;
        start = std::min(start, screenLo + screenLength - wide);
        start = std::max(start, screenLo);
        // The clamp comes last so that the result still covers the whole of the original span,
        // even when that lies partly off the screen.
        return std::clamp(start, lo + length - wide, lo);
    };
    const float w = std::max(r.w, size);
    const float h = std::max(r.h, size);
    return {axis(r.x, r.w, screen.x, screen.w), axis(r.y, r.h, screen.y, screen.h), w, h};
}

/// True when `object` or one above it holds an enabled Selectable.
bool OnSelectable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (dynamic_cast<const Selectable*>(c.get()) != nullptr && c->enabled())
                return true;
        }
    }
    return false;
}

// Zero inside the rectangle; outside, the straight distance to the nearest edge or corner.
float DistanceTo(const Rect& r, Vector2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// ---------------------------------------------------------------- draw list

void EventSystem::CollectFrom(GameObject& object, float opacity, std::optional<Rect> clip,
                              bool interactable, bool raycastable, int order, CachedLayer* layer) {
    // Walks depth first, a parent before its children, so children are painted over it. The state
    // arrives by value, so a change made here reaches this object and its subtree but not its
    // siblings. An inactive or destroyed object drops its whole subtree.
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    const auto& components = object.components();
    for (const auto& c : components) {
        // The outermost layer wins: one nested inside it is ignored and its graphics belong to the
        // outer one.
        if (auto* cached = dynamic_cast<CachedLayer*>(c.get());
            cached && cached->enabled() && layer == nullptr)
            layer = cached;
    }
    for (const auto& c : components) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->enabled())
            continue;
        // Opacity multiplies down the tree (0.5 inside 0.5 gives 0.25), while the two flags can be
        // turned off on the way down but not on again.
        opacity *= group->alpha;
        interactable = interactable && group->interactable;
        raycastable = raycastable && group->blocksRaycasts;
    }
    // The order is absolute, not added to the parent's. The first graphic that sets one decides
    // for all graphics of this object and, unless they set their own, for its descendants. It must
    // be known before the items are pushed.
    for (const auto& c : components) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && SetsOwnOrder(*g)) {
            order = g->sortingOrder;
            break;
        }
    }
    bool masks = false;
    for (const auto& c : components) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
            drawList_.push_back(DrawItem{g, opacity, clip, interactable, raycastable, order,
                                         static_cast<int>(drawList_.size()), layer});
        } else if (const auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->enabled()) {
            masks = true;
        }
    }
    // The mask narrows the clip for the children only; the object's own graphics were pushed above
    // with the clip it inherited.
    if (masks) {
        const Rect r = object.transform.WorldRect();
        clip = clip ? clip->Intersect(r) : r;
    }
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        CollectFrom(*children[i], opacity, clip, interactable, raycastable, order, layer);
    }
}

const std::vector<DrawItem>& EventSystem::CollectDrawList() {
    drawList_.clear();
    const auto collect = [&](const Scene& scene) {
        const auto& roots = scene.roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            CollectFrom(*roots[i], 1, std::nullopt, true, true, 0, nullptr);
        }
    };
    if (const Scene* current = runtime_.currentScene())
        collect(*current);
    // Collected second, so at equal sorting order the persistent scene lies above the current one.
    collect(runtime_.persistentScene());
    // The sequence number breaks ties, so graphics of equal order keep their tree order although
    // std::sort is not stable.
    const auto before = [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.sequence < b.sequence;
    };
    if (!std::is_sorted(drawList_.begin(), drawList_.end(), before)) {
        std::sort(drawList_.begin(), drawList_.end(), before);
    }
    return drawList_;
}

void EventSystem::Draw(Renderer& renderer) {
    CollectDrawList();
    const bool layers = renderer.SupportsLayers();
    // Mirrors the clip last given to the renderer, so SetClip is called only when the clip
    // changes.
    std::optional<Rect> active;
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        const DrawItem& item = drawList_[i];
        if (layers && item.layer != nullptr) {
            std::size_t end = i + 1;
            while (end < drawList_.size() && drawList_[end].layer == item.layer)
                ++end;
            // DrawLayer draws without a clip, so one left from earlier items has to be lifted
            // first.
            if (active) {
                renderer.SetClip(std::nullopt);
                active.reset();
            }
            // On success the loop goes on after the run; on refusal this item is drawn directly
            // below.
            if (DrawLayer(renderer, i, end)) {
                i = end - 1;
                continue;
            }
        }
        if (item.opacity <= 0)
            continue;
        if (item.clip && (item.clip->w <= 0 || item.clip->h <= 0))
            continue;
        if (item.clip != active) {
            renderer.SetClip(item.clip);
            active = item.clip;
        }
        item.graphic->Draw(renderer, item.opacity);
    }
    if (active)
        renderer.SetClip(std::nullopt);
}

bool EventSystem::DrawLayer(Renderer& renderer, std::size_t begin, std::size_t end) {
    CachedLayer* layer = drawList_[begin].layer;
    // The whole subtree in one run, unclipped: else it is drawn as usual.
    for (std::size_t i = end; i < drawList_.size(); ++i) {
        if (drawList_[i].layer == layer)
            return false;
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (drawList_[i].clip)
            return false;
    }
    Transform& t = layer->transform();
    // The world angle and the pivot are read before the rotation is changed, as both are needed
    // again for EndLayer.
    const float degrees = t.rotation();
    const Vector3 pivot = t.position();
    // Drawn as if not turned: the graphics below read the rotation of the chain.
    const float localRotation = t.localRotation;
    // Taking the world angle off the local one cancels the turn of the parents as well as the
    // object's own.
    t.localRotation -= degrees;
    const Vector2 scale = t.lossyScale();
    // A mirrored object has a negative scale, hence the absolute value. Size 100, scale -2 and
    // padding 4 give 100 * 2 + 8 = 208.
    const float w = t.size.x * std::abs(scale.x) + 2 * layer->padding;
    const float h = t.size.y * std::abs(scale.y) + 2 * layer->padding;
    // The pivot is a share of the unpadded size. With width 208, padding 4, pivot 0.5 and a pivot
    // position of 300, the left edge is 300 - 100 - 4 = 196.
    const Rect area{pivot.x - t.pivot.x * (w - 2 * layer->padding) - layer->padding,
                    pivot.y - t.pivot.y * (h - 2 * layer->padding) - layer->padding, w, h};
    renderer.BeginLayer(layer, area);
    for (std::size_t i = begin; i < end; ++i) {
        const DrawItem& item = drawList_[i];
        if (item.opacity > 0)
            item.graphic->Draw(renderer, item.opacity);
    }
    // The rotation is put back once the graphics are drawn; the layer as a whole is turned by
    // EndLayer about the pivot.
    t.localRotation = localRotation;
    renderer.EndLayer(degrees, {pivot.x, pivot.y});
    return true;
}

// ---------------------------------------------------------------- hit tests

const DrawItem* EventSystem::TopmostAt(Vector2 point) const {
    // Goes from the topmost item down and tests the graphics themselves, without the touch margins
    // that HitAt adds.
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        if (!it->raycastable || !it->graphic->raycastTarget)
            continue;
        if (it->clip && !it->clip->Contains(point))
            continue;
        if (it->graphic->HitTest(point))
            return &*it;
    }
    return nullptr;
}

EventSystem::Hit EventSystem::HitAt(Vector2 point) const {
    Hit best;
    float nearest = 0;
    const Rect screen{0, 0, static_cast<float>(runtime_.ScreenWidth()),
                      static_cast<float>(runtime_.ScreenHeight())};
    // Runs from the topmost item down. The first graphic that really contains the point ends the
    // search; until then the nearest widget whose margin contains it is remembered in `best`.
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
        if (!it->raycastable || !it->graphic->raycastTarget)
            continue;
        if (it->clip && !it->clip->Contains(point))
            continue;
        if (it->graphic->HitTest(point)) {
            Hit cover{&*it, nullptr, nullptr};
            cover.handler = HandlerOf(*it, &cover.component);
            // A Selectable under the point keeps it, taking input or not (a greyed
            // key is not a way to its neighbour); else a margin drawn above wins.
            if (best.item == nullptr || OnSelectable(it->graphic->gameObject()))
                return cover;
            return best;
        }
        const float pad = it->graphic->hitPadding;
        if (minHitSize <= 0 && pad <= 0)
            continue;
        const Rect own = it->graphic->transform().WorldRect();
        // The padding is added first and the minimum size applied to the result: a width of 30
        // with padding 5 becomes 40, and a minimum of 60 then widens it to 60.
        const Rect padded{own.x - pad, own.y - pad, own.w + 2 * pad, own.h + 2 * pad};
        if (own.w <= 0 || own.h <= 0 || !Widened(padded, minHitSize, screen).Contains(point))
            continue;
        const float distance = DistanceTo(own, point);
        // On equal distance the earlier find stays, which is the one drawn above.
        if (best.item != nullptr && distance >= nearest)
            continue;
        Hit margin{&*it, nullptr, nullptr};
        margin.handler = HandlerOf(*it, &margin.component);
        // Only a Selectable that takes input gains from its margin. With no handler the component
        // is null and the cast fails too, so a disabled widget catches nothing beyond its edges.
        if (dynamic_cast<Selectable*>(margin.component) == nullptr)
            continue;
        best = margin;
        nearest = distance;
    }
    return best;
}

PointerHandler* EventSystem::HandlerOf(const DrawItem& item, Component** component) const {
    // Handlers on or below a non-interactable CanvasGroup take nothing; the walk
    // goes on above it.
    const GameObject* start = &item.graphic->gameObject();
    const GameObject* blockedUpTo = nullptr;
    if (!item.interactable) {
        // Runs to the root without stopping, so the outermost blocking object is the one kept.
        for (const GameObject* o = start; o; o = o->parent()) {
            if (BlocksPointer(*o))
                blockedUpTo = o;
        }
    }
    bool blocked = blockedUpTo != nullptr;
    for (const GameObject* o = start; o; o = o->parent()) {
        if (!blocked) {
            for (const auto& c : o->components()) {
                auto* handler = dynamic_cast<PointerHandler*>(c.get());
                if (handler && c->isActiveAndEnabled() && handler->AcceptsPointer()) {
                    if (component)
                        *component = c.get();
                    return handler;
                }
            }
        }
        // Cleared after the blocking object's own components were skipped, so handlers start to
        // count at its parent: a list around a disabled group can still be dragged from inside it.
        if (o == blockedUpTo)
            blocked = false;
    }
    return nullptr;
}

PointerHandler* EventSystem::HandlerAt(Vector2 point) {
    CollectDrawList();
    return HitAt(point).handler;
}

Graphic* EventSystem::GraphicAt(Vector2 point) {
    CollectDrawList();
    const DrawItem* hit = TopmostAt(point);
    return hit ? hit->graphic : nullptr;
}

// ---------------------------------------------------------------- pointer

void EventSystem::Press(Vector2 point) {
    CollectDrawList();
    const Hit hit = HitAt(point);
    Component* component = hit.component;
    PointerHandler* handler = hit.handler;
    // A press on the focused component keeps the focus; one anywhere else, also on nothing, ends
    // it before the new handler hears of the press.
    if (focus_ && component != focusComponent_)
        SetFocus(nullptr);
    pressed_ = handler;
    pressedComponent_ = component;
    pressPosition_ = point;
    lastPosition_ = point;
    dragResolved_ = false;
    handedOver_ = false;
    if (pressed_)
        pressed_->OnPointerDown(PointerEvent{point, point, {0, 0}});
}

void EventSystem::HandOverDrag(const PointerEvent& event) {
    // Set before the search, so it is made once per press even if no ancestor wants the drag.
    dragResolved_ = true;
    for (const GameObject* o = &pressedComponent_->gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (!handler || handler == pressed_ || !c->isActiveAndEnabled())
                continue;
            if (!handler->WantsDrag() || !handler->AcceptsPointer())
                continue;
            // The old handler is released before the new one is pressed, so that it does not stay
            // in its pressed state.
            pressed_->OnPointerUp(event);
            handedOver_ = true;
            pressed_ = handler;
            pressedComponent_ = c.get();
            // The press is replayed where it began, so the new handler measures the drag from
            // there and the distance already travelled is not lost.
            handler->OnPointerDown(PointerEvent{pressPosition_, pressPosition_, {0, 0}});
            return;
        }
    }
}

void EventSystem::Drag(Vector2 point) {
    if (!pressed_ || point == lastPosition_)
        return;
    const PointerEvent event{point, pressPosition_, point - lastPosition_};
    lastPosition_ = point;
    // The distance is taken from the start of the press, not from the last event, so slow movement
    // adds up to the threshold as well.
    if (!dragResolved_ && !pressed_->WantsDrag() &&
        (point - pressPosition_).Length() > kDragThreshold) {
        HandOverDrag(event);
    }
    // After a hand-over this is the new handler, which gets the movement in the same frame.
    if (pressed_)
        pressed_->OnDrag(event);
}

void EventSystem::Release(Vector2 point, bool canceled) {
    lastClickTaken_ = false;
    PointerHandler* handler = pressed_;
    if (!handler)
        return;
    CollectDrawList();
    PointerHandler* under = HitAt(point).handler;
    // A click needs the release to hit the same handler as the press, margins included, and no
    // hand-over in between: a list dragged by one of its buttons does not click that button.
    const bool clicks = !canceled && !handedOver_ && under == handler;
    // Cleared before the callbacks run, so they find no press in progress.
    pressed_ = nullptr;
    pressedComponent_ = nullptr;
    const PointerEvent event{point, pressPosition_, point - lastPosition_};
    lastPosition_ = point;
    handler->OnPointerUp(event);
    if (clicks) {
        lastClickTaken_ = true;
        handler->OnPointerClick(event);
    }
}

void EventSystem::Process(InputState& input) {
    if (focusComponent_ && !focusComponent_->isActiveAndEnabled())
        SetFocus(nullptr);

    // A followed finger keeps this branch even when the touch list is empty, so that its
    // disappearance is noticed below. The mouse is not read in such a frame.
    if (!input.touches.empty() || touchId_ >= 0) {
        const Touch* touch = nullptr;
        for (const Touch& t : input.touches) {
            if (t.fingerId == touchId_)
                touch = &t;
        }
        if (!touch && touchId_ >= 0) {
            touchId_ = -1;  // the followed finger vanished without ending
            // Released as canceled at the last known position: the handler gets its OnPointerUp
            // but no click.
            Release(lastPosition_, true);
        }
        if (!touch) {
            // A new finger is taken up only while none is followed. Ended is accepted too, or a
            // tap that fits into one frame would be lost.
            for (const Touch& t : input.touches) {
                if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended) {
                    touch = &t;
                    break;
                }
            }
        }
        if (touch) {
            const bool followed = touch->fingerId == touchId_;
            switch (touch->phase) {
                case TouchPhase::Began:
                    touchId_ = touch->fingerId;
                    Press(touch->position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    if (followed)
                        Drag(touch->position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    if (!followed)
                        Press(touch->position);  // began and ended within the frame
                    touchId_ = -1;
                    // The last movement is delivered before the release, which may thereby still
                    // turn the press into a drag of a list.
                    Drag(touch->position);
                    Release(touch->position, touch->phase == TouchPhase::Canceled);
                    break;
            }
        }
    } else {
        const Vector2 at = input.pointerPosition;
        if (input.pointerPressed)
            Press(at);
        if (pressed_ && (input.pointerHeld || input.pointerReleased))
            Drag(at);
        if (input.pointerReleased)
            Release(at, false);
    }

    // Comes after the pointer, so text goes to the receiver that has the focus once this frame's
    // presses are handled.
    if (focus_ && !input.text.empty())
        focus_->OnText(input.text.c_str());
    // The focus is checked again for each key because a callback may end it, as a submit can.
    for (const Key key : input.keysDown) {
        if (!focus_)
            break;
        if (key == Key::Backspace)
            focus_->OnBackspace();
        if (key == Key::Enter)
            focus_->OnSubmit();
    }
}

// ---------------------------------------------------------------- focus

void EventSystem::SetFocus(TextReceiver* receiver) {
    if (receiver == focus_)
        return;
    TextReceiver* old = focus_;
    // Both members change before the callbacks, so a receiver that asks or sets the focus from its
    // callback meets the new state.
    focus_ = receiver;
    focusComponent_ = dynamic_cast<Component*>(receiver);
    if (old)
        old->OnFocusChanged(false);
    // The old receiver's callback may have moved the focus on; then this one is not told that it
    // has it.
    if (focus_ == receiver && receiver)
        receiver->OnFocusChanged(true);
}

void EventSystem::Forget(GameObject& object) {
    // The whole list goes, since its items point at graphics that may be among the destroyed ones.
    drawList_.clear();
    // The press and the focus are dropped without OnPointerUp or OnFocusChanged, so nothing calls
    // into an object on its way out.
    if (pressedComponent_ && Inside(*pressedComponent_, object)) {
        pressed_ = nullptr;
        pressedComponent_ = nullptr;
    }
    if (focusComponent_ && Inside(*focusComponent_, object)) {
        focus_ = nullptr;
        focusComponent_ = nullptr;
    }
}

}  // namespace engine
