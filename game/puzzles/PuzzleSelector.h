#pragma once
// The number-of-puzzles choice of the family set-up screen: a slider, a label
// that shows its value every frame, and the stored choice in the preferences.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Vortanas {

class PuzzleSelector : public engine::Component {
public:
    static constexpr char KeyNumberOfPuzzles[] = "PuzzleSelector.KeyNumberOfPuzzles";
    /// Range of the slider and its value before any choice is stored.
    static constexpr int MIN_PUZZLES = 1;
    static constexpr int MAX_PUZZLES = 10;
    static constexpr int DEFAULT_PUZZLES = 3;

    /// A selector on `parent` with its slider (`width` wide, 50 below the parent's
    /// centre, on a track of `trackColor`) and `label` showing the value.
    static PuzzleSelector& Add(engine::GameObject& parent, engine::Text& label, float width,
                               engine::Color trackColor);

    /// Set when the scene is built; its range and default come from the scene.
    engine::Slider* Slider = nullptr;
    engine::Text* Label = nullptr;

    /// The slider value as an integer (0 without a slider).
    int NumberOfPuzzles() const;
    /// Sets the slider to the stored number, when one is stored.
    void Load();
    /// Stores the slider value and saves the preferences.
    void Save();
    /// Load, then Save on every change of the slider (when the screen starts).
    void LoadAndSaveChanges();

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace Vortanas
