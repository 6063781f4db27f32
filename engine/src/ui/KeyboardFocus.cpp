/*
 * Moves a focus ring through the widgets of the topmost scope and turns Enter or Space into a
 * click. Process first applies pointer presses, then collects the widgets again, repairs the scope
 * and focus, and only then handles keys, so Step, Toward and Initial can rely on a current list
 * and a non-null scope. Keys it doesn't use are handed back in the input for others. The focused
 * widget and the ring's visibility are separate states: a widget may be focused without a ring,
 * and Draw needs both.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "ui/FocusCollect.h"

namespace engine {
namespace {

Vector2 CenterOf(const Selectable& widget) {
    return widget.transform().WorldRect().Center();
}

// The object itself counts as inside, as does any depth of descendant.
bool Inside(const Component& component, const GameObject& object) {
    for (const GameObject* o = &component.gameObject(); o; o = o->parent()) {
        if (o == &object)
            return true;
    }
    return false;
}

}  // namespace

FocusScope* KeyboardFocus::Collect() {
    return CollectPressable(runtime_, widgets_, Pressable::ForKeys);
}

// Compares addresses only and never reads through the pointer, so it can be asked about a widget
// that has dropped out of the list.
bool KeyboardFocus::Listed(const Selectable* widget) const {
    return widget && std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end();
}

// The order is the widget last focused in this scope, then its default button, then the first in
// reading order. The first two count only while listed, so a hidden or disabled one is passed
// over.
Selectable* KeyboardFocus::Initial() const {
    if (widgets_.empty())
        return nullptr;
    for (Selectable* w : widgets_) {
        if (w == scope_->remembered_)
            return w;
    }
    if (Listed(scope_->defaultButton))
        return scope_->defaultButton;
    return widgets_.front();
}

void KeyboardFocus::Focus(Selectable* widget) {
    focused_ = widget;
    // Stored in the scope, so coming back to it resumes where the player left. Focusing null
    // leaves the memory alone.
    if (scope_ && widget)
        scope_->remembered_ = widget;
}

void KeyboardFocus::Step(int direction) {
    // With nothing focused, the first key only shows where the focus starts; it does not also
    // move.
    if (!focused_) {
        Focus(Initial());
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(widgets_.size());
    const auto at = std::find(widgets_.begin(), widgets_.end(), focused_) - widgets_.begin();
    // Adding n before the second remainder handles negative steps, since C++ remainders keep the
    // sign: with 3 widgets, going back from 0 gives -1, then 2, the last one. The focused widget
    // must be listed and the list not empty.
    Focus(widgets_[static_cast<std::size_t>(((at + direction) % n + n) % n)]);
}

void KeyboardFocus::Toward(Vector2 direction) {
    if (!focused_) {
        Focus(Initial());
        return;
    }
    const Vector2 from = CenterOf(*focused_);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* w : widgets_) {
        const Vector2 d = CenterOf(*w) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        // Widgets behind, or less than one unit ahead, are no candidates in this direction.
        if (w == focused_ || along < 1)
            continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Sideways distance costs double, so the key prefers what lies straight ahead. Going
        // right, a widget 100 away in line scores 100 and beats one 40 ahead but 50 aside, which
        // scores 140.
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = w;
            bestScore = score;
        }
    }
    if (best)
        Focus(best);
    else
        Step(direction.x - direction.y > 0 ? 1 : -1);  // right and down: the next
}

void KeyboardFocus::Press(Selectable& widget) {
    widget.OnPointerClick(PointerEvent{});
}

void KeyboardFocus::Process(InputState& input) {
    const bool pointer = input.pointerPressed ||
                         std::any_of(input.touches.begin(), input.touches.end(),
                                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
    // A click or touch switches back to pointer use. Keys arriving in the same frame are still
    // handled below and may show the ring again.
    if (pointer) {
        visible_ = false;
        focused_ = nullptr;
    }
    const auto navigation = [](Key k) {
        return k == Key::Tab || k == Key::BackTab || k == Key::Left || k == Key::Right ||
               k == Key::Up || k == Key::Down || k == Key::Enter || k == Key::Space;
    };
    // Skips the collection while the ring is hidden and no navigation key came. While it shows,
    // the list is rebuilt on each call so the focus follows widgets that vanish.
    if (!visible_ && std::none_of(input.keysDown.begin(), input.keysDown.end(), navigation))
        return;

    FocusScope* top = Collect();
    if (top != scope_) {
        scope_ = top;
        focused_ = nullptr;
    }
    // Returning here leaves keysDown untouched, so the screen still receives every key.
    if (!scope_ || widgets_.empty()) {
        focused_ = nullptr;
        return;
    }
    // A scope that leaves Enter to its screen is focused by navigation keys only.
    if (!Listed(focused_))
        focused_ = visible_ && !scope_->pressesOnlyWithRing ? Initial() : nullptr;

    std::vector<Key> left;
    bool pressed = false;
    // Read once before the loop: after Tab has left a text field, arrows in the same frame are
    // still treated as typing and passed on.
    const bool typing = runtime_.events().focus() != nullptr;
    for (const Key key : input.keysDown) {
        const bool tab = key == Key::Tab || key == Key::BackTab;
        const bool across = key == Key::Left || key == Key::Right;
        const bool press = key == Key::Enter || key == Key::Space;
        // The test of pressed must stay first. A press may run Forget and clear the scope, and the
        // short circuit keeps the later terms from reading it.
        if (pressed || !navigation(key) || (typing && !tab) || (across && !scope_->arrowsAcross) ||
            (press && scope_->pressesOnlyWithRing && !(visible_ && focused_))) {
            left.push_back(key);
            continue;
        }
        if (typing)
            runtime_.events().SetFocus(nullptr);
        switch (key) {
            case Key::Tab:
                Step(1);
                break;
            case Key::BackTab:
                Step(-1);
                break;
            case Key::Left:
                Toward({-1, 0});
                break;
            case Key::Right:
                Toward({1, 0});
                break;
            case Key::Up:
                Toward({0, 1});
                break;
            case Key::Down:
                Toward({0, -1});
                break;
            default: {
                // Without a focus, Enter goes to the scope's default button if that is listed. If
                // there is none, the key only brings up the ring and presses nothing.
                Selectable* target = focused_                        ? focused_
                                     : Listed(scope_->defaultButton) ? scope_->defaultButton
                                                                     : nullptr;
                if (!target) {
                    Focus(Initial());
                    break;
                }
                pressed = true;  // the press may change the scene: later keys wait
                // Dropping the focus before the press hands the next Enter back to the screen
                // until a navigation key focuses a widget again.
                if (scope_->pressesOnlyWithRing)
                    focused_ = nullptr;
                Press(*target);
                // Skips the line that shows the ring, so pressing the default button by Enter does
                // not reveal it.
                continue;
            }
        }
        visible_ = true;
    }
    input.keysDown = std::move(left);
}

void KeyboardFocus::Draw(Renderer& renderer) {
    // The widget may have been disabled since the last Process, so it is checked again before
    // drawing.
    if (!visible_ || !focused_ || !focused_->isActiveAndEnabled())
        return;
    const Rect r = focused_->transform().WorldRect();
    const float w = ringWidth;
    // Two frames of width w lie one around the other outside the widget. For w = 3 and a 100 by 40
    // widget, the inner is 106 by 46 and the outer 112 by 52. Their radii also differ by w, which
    // keeps the corners parallel.
    const Rect outer{r.x - 2 * w, r.y - 2 * w, r.w + 4 * w, r.h + 4 * w};
    const Rect inner{r.x - w, r.y - w, r.w + 2 * w, r.h + 2 * w};
    renderer.FillRoundedRect(outer, 4 * w, Color::Clear(), w, ringShadow);
    renderer.FillRoundedRect(inner, 3 * w, Color::Clear(), w, ringColor);
}

void KeyboardFocus::Forget(GameObject& object) {
    if (focused_ && Inside(*focused_, object))
        focused_ = nullptr;
    if (scope_ && Inside(*scope_, object))
        scope_ = nullptr;
    // The list may hold widgets from the object's subtree. It is emptied whole, as Process
    // collects it anew before using it.
    widgets_.clear();
}

}  // namespace engine
