#pragma once
// The how-to-play pages: a modal panel of illustrated pages over any screen,
// stepped with its arrow buttons, a swipe across the panel or the keyboard's
// arrows; its close button is the screen's back control while it is up. The
// pictures are the game's own widgets: a small board that opens its letters, a
// wheel that turns to a sector, the lamps, the final wheel's card.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

/// The pages, in the order they are stepped through.
enum class HelpPage : int {
    Round = 0,
    Sectors,
    Boosters,
    FinalRound,
    Family,
    Tournaments,
};
inline constexpr int HELP_PAGE_COUNT = 6;

class HowToPlay : public engine::Component {
public:
    /// Object name of the panel's root under the canvas.
    static constexpr char PANEL_NAME[] = "HowToPlayPanel";
    /// Horizontal travel of a press that steps a page.
    static constexpr float SWIPE_DISTANCE = 160;

    // Set by Open.
    std::vector<engine::GameObject*> Pages;  ///< one per HelpPage, in order
    std::vector<engine::Image*> Dots;        ///< the page marks under the pages
    engine::Button* PreviousButton = nullptr;
    engine::Button* NextButton = nullptr;
    engine::Text* PageLabel = nullptr;  ///< "2 / 6"
    /// Called once when the panel closes (may be empty).
    std::function<void()> OnClosed;

    /// Builds the panel under `canvas` (a screen's canvas, origin at its bottom
    /// left), showing `first`. The panel removes itself when closed.
    static HowToPlay& Open(engine::GameObject& canvas, HelpPage first = HelpPage::Round);

    /// A small round "?" button in the top right corner of `canvas` (a screen's
    /// canvas, origin at its bottom left) that opens the panel on `page` over it.
    /// `title`, a label across the top, is narrowed to leave the corner free.
    static engine::Button& AddHelpButton(engine::GameObject& canvas, HelpPage page,
                                         engine::Text* title = nullptr);

    int CurrentPage() const { return page_; }
    /// Shows page `index`, held within the pages.
    void ShowPage(int index);
    void Next() { ShowPage(page_ + 1); }
    void Previous() { ShowPage(page_ - 1); }
    /// Removes the panel at the end of the frame and calls OnClosed.
    void Close();

protected:
    void Update() override;

private:
    int page_ = 0;
    bool closed_ = false;
    bool pressing_ = false;
    engine::Vector2 pressStart_;
};

}  // namespace Vortanas
