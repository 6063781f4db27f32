/*
 * Loads a scene in the background while showing the progress on a slider and a percentage label.
 * Show instantiates the template and calls LoadScene, which activates the bar's object and starts
 * ILoad; that coroutine polls the engine's operation once per frame and passes the numbers to
 * Display. The new scene is held back until the rounded percentage reaches 90.
 */
#include "ui/LoadingBar.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {

int LoadingBar::Percent(float progress) {
    // With the default rounding mode 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
    return static_cast<int>(std::nearbyint(progress * 100.0f));
}

void LoadingBar::LoadScene(std::string_view scene) {
    // Nothing in this class clears the flag again, so a second call is dropped even when it names
    // a different scene.
    if (isLoading)
        return;
    isLoading = true;
    gameObject().SetActive(true);
    // The coroutine gets its own std::string, because the characters behind the string_view may be
    // gone by a later frame.
    StartCoroutine(ILoad(std::string(scene)));
}

engine::Routine LoadingBar::ILoad(std::string scene) {
    operation_ = runtime().LoadSceneAsync(scene);
    // Set before the first wait, so that the scene cannot activate before the bar has shown
    // anything.
    operation_->allowSceneActivation = false;
    while (!operation_->isDone) {
        const float progress = operation_->progress;
        const int percent = Percent(progress);
        // Tests the rounded number: a progress of 0.896 counts as 90 and passes, 0.894 is shown as
        // 89%. The loop goes on after that until the operation reports it is done.
        if (percent >= 90) {
            Display(1, 100);
            operation_->allowSceneActivation = true;
        } else {
            Display(progress, percent);
        }
        co_await engine::NextFrame{};
    }
}

void LoadingBar::Display(float value, int percent) {
    if (Slider != nullptr)
        Slider->SetValue(value, false);
    if (Label != nullptr)
        Label->text = std::to_string(percent) + "%";
}

void LoadingBar::BuildTemplate(engine::GameObject& root) {
    using namespace ui_style;
    const auto& runtime = root.runtime();
    const engine::Vector2 screen{static_cast<float>(runtime.ScreenWidth()),
                                 static_cast<float>(runtime.ScreenHeight())};
    root.transform.size = screen;
    auto& cover = root.AddComponent<engine::Image>();
    cover.color = kDeepBlue;
    auto& bar = root.AddComponent<LoadingBar>();

    AddText(root, "Title", "ΒΟΡΤΑΝΑ", {900, 220}, 150, kGold, true).transform().localPosition = {
        0, 260, 0};
    AddText(root, "Caption", "Φόρτωση…", {900, 100}, 60, engine::Color::White())
        .transform()
        .localPosition = {0, 80, 0};

    engine::Image& track = AddImage(root, "Slider", {860, 70}, kPanelBlue, 35);
    track.borderWidth = 6;
    track.borderColor = kGold;
    track.transform().localPosition = {0, -60, 0};
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.interactable = false;
    // Leaves a rim of 12 inside the track, as (860 - 836) / 2 and (70 - 46) / 2 are both 12. It
    // starts empty to match the label's "0%".
    engine::Image& fill = AddImage(track.gameObject(), "Fill", {836, 46}, kGold, 23);
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    slider.fill = &fill;

    engine::Text& label =
        AddText(root, "Label", "0%", {400, 100}, 64, engine::Color::White(), true);
    label.transform().localPosition = {0, -170, 0};

    bar.Slider = &slider;
    bar.Label = &label;
}

LoadingBar* LoadingBar::Show(engine::Runtime& runtime, const engine::Template& loadingBarTemplate,
                             engine::GameObject* canvas, std::string_view scene) {
    const engine::Vector3 centre{static_cast<float>(runtime.ScreenWidth() / 2),
                                 static_cast<float>(runtime.ScreenHeight() / 2), 0};
    engine::GameObject& made =
        runtime.Instantiate(loadingBarTemplate, "LoadingBar", canvas, centre);
    auto* bar = made.GetComponent<LoadingBar>();
    // A template without a LoadingBar starts no load, and the caller gets null.
    if (bar != nullptr)
        bar->LoadScene(scene);
    return bar;
}

}  // namespace Vortanas
