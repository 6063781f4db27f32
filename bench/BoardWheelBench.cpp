// Budget of the play screens' pieces: one headless frame with the board's tiles
// turning and the main wheel spinning.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "board/BoardBuilder.h"
#include "board/Matrix.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each iteration rebuilds the scene, brings it to the same busy moment and then times 30 frames by
// hand.
void BM_FrameBoardTurningWheelSpinning(benchmark::State& state) {
    engine::RuntimeConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "vortana-bench-board";
    config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
    engine::Runtime runtime(config);
    Vortanas::SoundManager sound(runtime.preferences());
    // Filled by the scene callback on each load, so both pointers refer to the objects of the
    // current iteration and may be used only after LoadSceneNow.
    Vortanas::Matrix* board = nullptr;
    Vortanas::VortanaScript* wheel = nullptr;
    runtime.RegisterScene("Bench", [&](engine::Scene& scene) {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.transform.size = {1080, 1920};
        canvas.transform.pivot = {0, 0};
        board = &Vortanas::BuildBoard(canvas, &sound);
        wheel = &Vortanas::WheelBuilder::BuildWheel(canvas, &sound, {540, 790, 0});
    });
    for (auto _ : state) {
        state.PauseTiming();
        runtime.LoadSceneNow("Bench");
        runtime.Frame(kFrame);
        wheel->InitWheelWith(1, 0, Vortanas::BoosterStatus::Ready);
        // 24 letter tiles; all of them turn together one second after ShowPuzzle.
        board->Init("ΠΑΡΟΙΜΙΕΣ", "ΚΑΛΛΙΟ ΠΕΝΤΕ ΚΑΙ-ΣΤΟ ΧΕΡΙ");
        // Five game seconds, so that the effects of Init and InitWheelWith are over before the
        // puzzle is shown.
        for (int i = 0; i < 5 * 60; ++i) runtime.Frame(kFrame);
        board->ShowPuzzle();
        wheel->Spin(700, 0.05f);
        // 61 frames are just over one second, so the tiles have begun to turn when timing starts.
        for (int i = 0; i < 61; ++i) runtime.Frame(kFrame);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        constexpr int kFrames = 30;
        for (int i = 0; i < kFrames; ++i) runtime.Frame(kFrame);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // Reports the mean per frame: 3 ms for the 30 frames would be recorded as 0.1 ms.
        state.SetIterationTime(elapsed.count() / kFrames);
    }
}
// The count is fixed because each iteration first runs 362 untimed frames.
BENCHMARK(BM_FrameBoardTurningWheelSpinning)->UseManualTime()->Iterations(20);

}  // namespace
