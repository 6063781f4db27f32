#pragma once
// The statistics screen ("StatisticsScene"): a tab per mode with its counts and
// its chart, read once from the statistics file when the screen is built. The
// tabs are switched by tapping them or with the keyboard's arrows; the exit
// button (and Escape) goes back to the main menu.

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace Vortanas {

/// Name of the scene.
inline constexpr char STATISTICS_SCENE[] = "StatisticsScene";

class StatisticsScene : public engine::Component {
public:
    // Set by the scene: one tab button and one page per tab, in the same order.
    std::vector<engine::Button*> Tabs;
    std::vector<engine::GameObject*> Pages;

    int CurrentTab() const { return tab_; }
    /// Shows tab `index` (held within the tabs) and marks its button.
    void ShowTab(int index);
    void OnExitButton_Clicked();

protected:
    void Start() override;
    void Update() override;

private:
    int tab_ = 0;
};

/// Builds the statistics screen from the statistics file of the runtime's data
/// directory: the title, the tabs, each mode's rows and chart (or what to play
/// to fill them) and the exit button.
void BuildStatisticsScene(engine::Scene& scene);

}  // namespace Vortanas
