/*
 * Publishes the pressable widgets and the offered actions as a flat list of captioned buttons with
 * ids, and presses one when given its id. Refresh builds the new list in a scratch buffer,
 * compares it with the published one and calls the listener only on a difference. The targets are
 * kept apart from the published buttons but at the same indices, and IdOf, Press and Forget all
 * depend on that pairing. Actions join and leave the list as they are enabled and disabled.
 */
#include "engine/ui/PageButtons.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/AccessibleName.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PageAction.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/FocusCollect.h"

namespace engine {
namespace {

// An AccessibleName wins even when its text is empty, and Refresh then leaves the widget out. The
// pointer refers to the component's own string, so it must be copied before that changes.
const std::string* CaptionOf(const Selectable& widget) {
    if (const auto* name = widget.gameObject().GetComponent<AccessibleName>())
        return &name->name;
    if (const auto* label = widget.gameObject().GetComponentInChildren<Text>())
        return &label->text;
    return nullptr;
}

// An action without an available callback counts as available. With a null top, only actions
// outside every active scope pass.
bool Offered(const PageAction& action, const FocusScope* top) {
    return action.isActiveAndEnabled() && action.press && !action.caption.empty() &&
           (!action.available || action.available()) && ScopeOf(action.gameObject()) == top;
}

bool Inside(const GameObject& inner, const GameObject& object) {
    for (const GameObject* o = &inner; o; o = o->parent()) {
        if (o == &object)
            return true;
    }
    return false;
}

}  // namespace

void PageButtons::SetListener(Listener listener) {
    listener_ = std::move(listener);
    if (!listener_)
        return;
    // Refresh calls the listener itself when the list changed. Otherwise it is called here, so a
    // new listener gets the current list once either way.
    if (!Refresh())
        listener_(buttons_);
}

// A target keeps its id for as long as it stays listed, even if its position or caption changes.
// One that drops out and comes back gets a new number.
int PageButtons::IdOf(const void* target) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].target == target)
            return buttons_[i].id;
    }
    return nextId_++;
}

void PageButtons::Entry(const void* target, const GameObject& owner, const std::string& caption,
                        bool isDefault, int toggle) {
    // The scratch vectors only grow, and count_ marks the part in use. Entries beyond it are left
    // from longer lists and must not be read.
    if (count_ == next_.size()) {
        next_.emplace_back();
        nextTargets_.emplace_back();
    }
    PageButton& button = next_[count_];
    button.id = IdOf(target);
    button.caption = caption;  // keeps its capacity
    button.isDefault = isDefault;
    button.toggle = toggle;
    nextTargets_[count_] = {target, &owner};
    ++count_;
}

bool PageButtons::Refresh() {
    count_ = 0;
    FocusScope* top = CollectPressable(runtime_, widgets_, Pressable::ForPage);
    for (PageAction* action : actions_) {
        if (Offered(*action, top))
            Entry(action, action->gameObject(), action->caption, false, -1);
    }
    for (Selectable* widget : widgets_) {
        const std::string* caption = CaptionOf(*widget);
        if (caption == nullptr || caption->empty())
            continue;
        const auto* toggle = dynamic_cast<const Toggle*>(widget);
        // The last argument is 1 for a toggle that is on, 0 for one that is off and -1 for a
        // widget that is no toggle.
        Entry(widget, widget->gameObject(), *caption,
              top != nullptr && top->defaultButton == widget,
              toggle ? (toggle->isOn() ? 1 : 0) : -1);
    }
    const auto n = static_cast<std::ptrdiff_t>(count_);
    // Must follow the last Entry, because IdOf searches the previous targets, and come before the
    // listener call, so that a Press made from there finds matching indices.
    targets_.assign(nextTargets_.begin(), nextTargets_.begin() + n);
    const bool changed =
        count_ != buttons_.size() || !std::equal(buttons_.begin(), buttons_.end(), next_.begin());
    if (!changed)
        return false;
    buttons_.assign(next_.begin(), next_.begin() + n);
    if (listener_)
        listener_(buttons_);
    return true;
}

void PageButtons::RefreshWhenDue(double time) {
    if (!listener_ || time < due_)
        return;
    // Counted from the current time, so a long pause leads to one refresh and not to a burst of
    // missed ones.
    due_ = time + REFRESH_SECONDS;
    Refresh();
}

bool PageButtons::Press(int id) {
    const auto at = std::find_if(buttons_.begin(), buttons_.end(),
                                 [id](const PageButton& b) { return b.id == id; });
    if (at == buttons_.end())
        return false;
    // The stored address is only compared, and a call goes through a pointer from the live lists.
    // Entry got it from a PageAction or Selectable pointer, so compare through those same types.
    const void* target = targets_[static_cast<std::size_t>(at - buttons_.begin())].target;
    if (target == nullptr)
        return false;
    // Only what can be pressed now: a widget still collected, an action still offered.
    FocusScope* top = CollectPressable(runtime_, widgets_, Pressable::ForPage);
    for (PageAction* action : actions_) {
        if (action == target) {
            if (!Offered(*action, top))
                return false;
            // Return straight after the call: the handler may disable actions or collect widgets,
            // changing the vector this loop walks.
            action->press();
            return true;
        }
    }
    for (Selectable* widget : widgets_) {
        if (widget == target) {
            widget->OnPointerClick(PointerEvent{});
            return true;
        }
    }
    return false;
}

void PageButtons::Forget(GameObject& object) {
    // Entries are blanked, not erased, to keep the indices in step with buttons_. Clearing the
    // target also stops a new object at the same address from inheriting the id.
    for (Target& t : targets_) {
        if (t.owner != nullptr && Inside(*t.owner, object))
            t = {};  // never matched again; the next Refresh drops it
    }
    widgets_.clear();
}

void PageButtons::Add(PageAction& action) {
    // Adding twice has no effect. Actions appear in the order they were added, ahead of the
    // widgets.
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end())
        actions_.push_back(&action);
}

void PageButtons::Remove(PageAction& action) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), &action), actions_.end());
}

void PageAction::OnEnable() {
    runtime().pageButtons().Add(*this);
}

void PageAction::OnDisable() {
    runtime().pageButtons().Remove(*this);
}

}  // namespace engine
