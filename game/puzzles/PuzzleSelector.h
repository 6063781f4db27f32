#pragma once
// The number-of-puzzles choice of the family set-up screen: a slider, a label
// that shows its value every frame, and the stored choice in the preferences.

#include <string>

#include "engine/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Vortanas {

class PuzzleSelector : public engine::Component {
public:
    static constexpr char KeyNumberOfPuzzles[] = "PuzzleSelector.KeyNumberOfPuzzles";

    /// Set when the scene is built; its range and default come from the scene.
    engine::Slider* Slider = nullptr;
    engine::Text* Label = nullptr;

    /// The slider value as an integer (0 without a slider).
    int NumberOfPuzzles() const;
    /// Sets the slider to the stored number, when one is stored.
    void Load();
    /// Stores the slider value and saves the preferences.
    void Save();

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace Vortanas
