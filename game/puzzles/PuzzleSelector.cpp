/*
 * Builds a whole-number slider out of images, mirrors its value in a label and keeps the number in
 * the preferences. Add creates the parts and hands them to the component. Update polls the slider
 * instead of listening to it, so the label follows both a restored number and a drag.
 */
#include "puzzles/PuzzleSelector.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {

PuzzleSelector& PuzzleSelector::Add(engine::GameObject& parent, engine::Text& label, float width,
                                    engine::Color trackColor) {
    using namespace ui_style;
    auto& selector = parent.AddComponent<PuzzleSelector>();
    selector.Label = &label;
    engine::Image& track = AddImage(parent, "Slider", {width, 36}, trackColor, 18);
    track.transform().localPosition = {0, -50, 0};
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.minValue = MIN_PUZZLES;
    slider.maxValue = MAX_PUZZLES;
    slider.wholeNumbers = true;
    engine::Image& fill = AddImage(track.gameObject(), "Fill", {width, 36}, kGold, 18);
    // The fill and the handle leave presses to the track, which carries the Slider.
    fill.raycastTarget = false;
    slider.fill = &fill;
    engine::Image& handle =
        AddImage(track.gameObject(), "Handle", {84, 84}, engine::Color::White(), 42);
    handle.borderWidth = 6;
    handle.borderColor = kDarkGold;
    handle.raycastTarget = false;
    slider.handle = &handle.gameObject();
    slider.SetValue(DEFAULT_PUZZLES, false);
    selector.Slider = &slider;
    return selector;
}

int PuzzleSelector::NumberOfPuzzles() const {
    // Rounded before the cast, which alone would cut 2.9999 down to 2.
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

void PuzzleSelector::LoadAndSaveChanges() {
    if (Slider == nullptr)
        return;
    // Load comes before the listener is added, so restoring the stored number does not save it
    // again.
    Load();
    Slider->onValueChanged.push_back([this](float) { Save(); });
}

void PuzzleSelector::Update() {
    const int number = NumberOfPuzzles();
    // shown_ starts at -1, which no slider value matches, so the first update with a label writes
    // it.
    if (!Label || number == shown_)
        return;
    shown_ = number;
    Label->text = std::to_string(number);
}

}  // namespace Vortanas
