#pragma once
// The buttons a page around the game offers in its own controls (a browser's
// accessibility tree, for screen readers): what a player can press now. That is
// the enabled PageActions, then the interactable, visible Buttons and Toggles on
// the screen that the keyboard focus would walk (the topmost FocusScope's, so a
// dialog's buttons replace the screen's), or, while no scope is on top, those that
// lie in no scope, in reading order. A widget's caption is its AccessibleName, else
// the text of its first label; a widget with neither is left out. Each entry has an
// id, given when it first appears and never given again in the run.
//
// While a listener is set the runtime refreshes the set at the end of a frame every
// REFRESH_SECONDS of game time (a look over every widget costs more than a frame of
// the game's own work) and tells the listener when it changed. Press is called
// between frames (the page's event handlers, tests). Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class PageAction;
class Runtime;
class Selectable;

struct PageButton {
    int id = 0;
    std::string caption;
    bool isDefault = false;  ///< the scope's default button (Enter presses it)
    int toggle = -1;         ///< -1: a push button; 0 or 1: a switch, off or on

    bool operator==(const PageButton&) const = default;
};

class PageButtons {
public:
    using Listener = std::function<void(const std::vector<PageButton>&)>;

    static constexpr double REFRESH_SECONDS = 0.1;

    explicit PageButtons(Runtime& runtime) : runtime_(runtime) {}

    /// Publishes the set: `listener` hears it at once and after every change. An
    /// empty listener stops the refreshes.
    void SetListener(Listener listener);
    bool published() const { return static_cast<bool>(listener_); }

    /// Collects the set now; true when it changed (the listener has been told).
    bool Refresh();
    /// Refresh, when published and REFRESH_SECONDS have passed since the last one
    /// by `time` (the runtime calls it at the end of each frame).
    void RefreshWhenDue(double time);
    /// The set of the last Refresh.
    const std::vector<PageButton>& buttons() const { return buttons_; }
    /// Presses the entry `id` of the last Refresh as a click would, when it can
    /// still be pressed; false otherwise (gone, disabled, unknown).
    bool Press(int id);

    /// Forgets widgets of objects being destroyed.
    void Forget(GameObject& object);
    /// PageAction's registration, on enable and disable.
    void Add(PageAction& action);
    void Remove(PageAction& action);

private:
    /// What an entry presses (a Selectable or a PageAction) and its object.
    struct Target {
        const void* target = nullptr;
        const GameObject* owner = nullptr;
    };
    int IdOf(const void* target);
    void Entry(const void* target, const GameObject& owner, const std::string& caption,
               bool isDefault, int toggle);

    Runtime& runtime_;
    Listener listener_;
    std::vector<PageButton> buttons_;
    std::vector<Target> targets_;  ///< parallel to buttons_
    std::vector<PageButton> next_;
    std::vector<Target> nextTargets_;
    std::vector<Selectable*> widgets_;
    std::vector<PageAction*> actions_;
    std::size_t count_ = 0;
    int nextId_ = 1;
    double due_ = 0;
};

}  // namespace engine
