/*
 * Finds the Buttons and Toggles that can be pressed now by reading the draw list twice. A walk
 * from the topmost item back finds the first visible raycast target that lies in an active scope,
 * and that scope becomes the filter. A forward walk then maps drawn items to their widgets and
 * keeps those whose nearest active scope matches. Both walks share one Lookup, which lives for a
 * single call, so its cached parents and components can't outlive the hierarchy they describe. The
 * result is sorted into reading order last.
 */
#include "ui/FocusCollect.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

/// What an object's draw items lead to, looked up once for many items: siblings
/// come one after another in the draw list, so a few recent objects are kept.
class Lookup {
public:
    struct Found {
        const GameObject* object = nullptr;
        /// The nearest Button or Toggle at or above, when it is active and no scope
        /// lies between (null otherwise).
        Selectable* widget = nullptr;
        FocusScope* scope = nullptr;  ///< the nearest active scope at or above
    };

    // The returned reference points into the ring of 16 slots, and later calls may overwrite it,
    // so copy out what you need before calling again.
    const Found& Of(const GameObject& object) {
        for (const Found& f : recent_) {
            if (f.object == &object)
                return f;
        }
        Selectable* own = nullptr;
        bool hasScope = false;
        FocusScope* activeScope = nullptr;
        for (const auto& c : object.components()) {
            // The first Button or Toggle on the object wins. Other Selectable kinds are passed
            // over, so they neither become the widget nor hide one further up.
            if (!own) {
                auto* widget = dynamic_cast<Selectable*>(c.get());
                if (widget && (dynamic_cast<Button*>(widget) || dynamic_cast<Toggle*>(widget)))
                    own = widget;
            }
            // A disabled scope still sets hasScope, which cuts the object off from a widget above,
            // but it is not reported as the scope; the search for that goes on upwards.
            if (auto* scope = dynamic_cast<FocusScope*>(c.get())) {
                hasScope = true;
                if (!activeScope && scope->isActiveAndEnabled())
                    activeScope = scope;
            }
        }
        Found found{&object, nullptr, activeScope};
        if (const GameObject* parent = object.parent()) {
            // Taken by value because the recursion fills slots of the same ring. This object's own
            // slot is chosen only after the recursion has returned.
            const Found above = Of(*parent);
            if (!own && !hasScope)
                found.widget = above.widget;
            if (!activeScope)
                found.scope = above.scope;
        }
        // A widget on the object itself is decisive even when inactive: a label in a disabled
        // Button leads to nothing rather than to an outer Button. A scope on the same object does
        // not cut it off.
        if (own)
            found.widget = own->isActiveAndEnabled() ? own : nullptr;
        Found& slot = recent_[next_++ % recent_.size()];
        slot = found;
        return slot;
    }

private:
    std::array<Found, 16> recent_{};
    std::size_t next_ = 0;
};

Vector2 CenterOf(const Selectable& widget) {
    return widget.transform().WorldRect().Center();
}

/// Rows top to bottom (centres within half the lower height), left to right in a row.
void ReadingOrder(std::vector<Selectable*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const Selectable* a, const Selectable* b) {
        return CenterOf(*a).y > CenterOf(*b).y;  // y grows upwards
    });
    std::size_t row = 0;
    while (row < widgets.size()) {
        const Rect first = widgets[row]->transform().WorldRect();
        std::size_t end = row + 1;
        while (end < widgets.size()) {
            const Rect r = widgets[end]->transform().WorldRect();
            // Compares with the row's first widget, not the previous one, so a slowly descending
            // staircase can't merge into one row. With heights 40 and 20 the limit is 10: centres
            // at 100 and 92 share a row, 100 and 88 do not.
            if (first.Center().y - r.Center().y > std::min(first.h, r.h) / 2)
                break;
            ++end;
        }
        // Sorting within the row keeps draw order for equal x, as the sort is stable.
        std::stable_sort(widgets.begin() + static_cast<std::ptrdiff_t>(row),
                         widgets.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Selectable* a, const Selectable* b) {
                             return CenterOf(*a).x < CenterOf(*b).x;
                         });
        row = end;
    }
}

}  // namespace

FocusScope* ScopeOf(const GameObject& object) {
    // Unlike the lookup above, this keeps no cache and steps over disabled scopes up to the root.
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* scope = o->GetComponent<FocusScope>();
        if (scope && scope->isActiveAndEnabled())
            return scope;
    }
    return nullptr;
}

FocusScope* CollectPressable(Runtime& runtime, std::vector<Selectable*>& widgets, Pressable who) {
    widgets.clear();
    const std::vector<DrawItem>& items = runtime.events().CollectDrawList();
    Lookup lookup;
    FocusScope* top = nullptr;
    // Items that lie in no scope don't end the walk, so a plain graphic drawn over a scope leaves
    // that scope on top.
    for (auto it = items.rbegin(); it != items.rend() && !top; ++it) {
        if (it->raycastable && it->graphic->raycastTarget && it->opacity > 0)
            top = lookup.Of(it->graphic->gameObject()).scope;
    }
    const bool page = who == Pressable::ForPage;
    // Keys need a scope to walk, so the list stays empty. A page request goes on with a null top,
    // which then matches the widgets outside any active scope.
    if (!top && !page)
        return nullptr;
    const Rect screen{0, 0, static_cast<float>(runtime.ScreenWidth()),
                      static_cast<float>(runtime.ScreenHeight())};
    for (const DrawItem& item : items) {
        if (!item.interactable || !item.raycastable || item.opacity <= 0)
            continue;
        const Lookup::Found& found = lookup.Of(item.graphic->gameObject());
        Selectable* widget = found.widget;
        if (!widget || !widget->AcceptsPointer() || lookup.Of(widget->gameObject()).scope != top)
            continue;
        // The widget's centre is tested, not the graphic's, so a button half out of view counts as
        // long as its middle is inside.
        const Vector2 center = CenterOf(*widget);
        if (page && !screen.Contains(center))
            continue;  // slid away
        if (item.clip && !item.clip->Contains(center))
            continue;  // scrolled out of its list
        // A widget often has several items, such as background and label. Any one that passes the
        // tests adds it, and this check keeps it from being listed twice.
        if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end())
            widgets.push_back(widget);
    }
    ReadingOrder(widgets);
    return top;
}

}  // namespace engine
