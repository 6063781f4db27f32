#pragma once
// The progress bar a screen shows while it loads the next scene. A screen creates
// it from its template (see Show) and calls LoadScene; the bar goes away with the
// old scene.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Vortanas {

class LoadingBar : public engine::Component {
public:
    engine::Slider* Slider = nullptr;  ///< set by the template; 0 to 1
    engine::Text* Label = nullptr;     ///< the percentage
    bool isLoading = false;

    /// Starts loading `scene` with activation held back; ignored while a load runs.
    /// Each frame the bar shows the progress; from 90% it shows "100%" and lets the
    /// new scene activate.
    void LoadScene(std::string_view scene);

    /// The percentage shown for progress `p` (0 to 1): p × 100 in single precision,
    /// rounded to the nearest integer, halves to even.
    static int Percent(float progress);

    /// The load in progress (null before LoadScene).
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

    /// Template of the bar (engine::Template): a full-screen cover with the slider
    /// and its percentage.
    static void BuildTemplate(engine::GameObject& root);
    /// Creates the bar from `loadingBarTemplate` at the centre of the screen under
    /// `canvas` and loads `scene` through it.
    static LoadingBar* Show(engine::Runtime& runtime, const engine::Template& loadingBarTemplate,
                            engine::GameObject* canvas, std::string_view scene);

private:
    engine::Routine ILoad(std::string scene);
    void Display(float value, int percent);

    std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace Vortanas
