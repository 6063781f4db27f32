// Budgets of the shared services: a notification post, a frame with a dialog.
#include <benchmark/benchmark.h>

#include <any>
#include <filesystem>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/Runtime.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"

namespace {

struct Listener {
    int heard = 0;
    // any_cast throws std::bad_any_cast unless the argument holds exactly an int. The benchmark
    // posts 1, so heard equals the number of posts received.
    void OnHeard(const void*, const std::any& args) { heard += std::any_cast<int>(args); }
};

void BM_PostToTenHandlers(benchmark::State& state) {
    MyTools::NotificationCenter hub;
    // Sized in one go because the handlers are made from the elements' addresses; growing the
    // vector later could move the listeners away from them.
    std::vector<Listener> listeners(10);
    for (auto& l : listeners) {
        hub.AddObserver(MyTools::NotificationCenter::Handler::Make(&l, &Listener::OnHeard),
                        "Matrix.OnMatrixPanelOpenedNotificaton");
    }
    const std::any argument = 1;
    int sender = 0;
    for (auto _ : state) {
        hub.PostNotification("Matrix.OnMatrixPanelOpenedNotificaton", &sender, argument);
    }
    benchmark::DoNotOptimize(listeners[9].heard);
}
BENCHMARK(BM_PostToTenHandlers);

void BM_FrameWithDialogHeadless(benchmark::State& state) {
    engine::RuntimeConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "vortana-bench-dialog";
    engine::Runtime runtime(config);
    // The scene needs no more than a Canvas, the object handed to ShowMessage below.
    runtime.RegisterScene("Bench", [](engine::Scene& scene) { scene.CreateObject("Canvas"); });
    runtime.LoadSceneNow("Bench");
    Vortanas::LanguageManager language(MyTools::Language::Greek);
    Vortanas::ShowMessage(runtime, Vortanas::BuildMessagePanel, runtime.Find("Canvas"), language,
                          Vortanas::MessageKeys::ExitOrNot, Vortanas::MessageResult::None,
                          Vortanas::MessageButtons::YesNo);
    // Sixty frames of 1/60 s pass one second of game time before the measurement. No input is
    // supplied afterwards, so the timed frames find the dialog still waiting.
    for (int i = 0; i < 60; ++i)
        runtime.Frame(1.0f / 60.0f);  // slid in, waiting for a button
    for (auto _ : state)
        runtime.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithDialogHeadless);

}  // namespace
