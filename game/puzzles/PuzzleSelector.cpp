#include "puzzles/PuzzleSelector.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Vortanas {

int PuzzleSelector::NumberOfPuzzles() const {
    return Slider ? static_cast<int>(std::lround(Slider->value())) : 0;
}

void PuzzleSelector::Load() {
    auto& prefs = runtime().preferences();
    if (Slider && prefs.HasKey(KeyNumberOfPuzzles)) {
        Slider->SetValue(static_cast<float>(prefs.GetInt(KeyNumberOfPuzzles)));
    }
}

void PuzzleSelector::Save() {
    auto& prefs = runtime().preferences();
    prefs.SetInt(KeyNumberOfPuzzles, NumberOfPuzzles());
    prefs.Save();
}

void PuzzleSelector::Update() {
    const int number = NumberOfPuzzles();
    if (!Label || number == shown_)
        return;
    shown_ = number;
    Label->text = std::to_string(number);
}

}  // namespace Vortanas
