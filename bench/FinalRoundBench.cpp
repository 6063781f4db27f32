// Final-round budget: one frame of the "SingleFinalWheelScene" screen, headless,
// while the lifted card turns over and the countdown runs (target under 0.3 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "single/SingleFinalWheelScene.h"
#include "single/SinglePlayerData.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"

namespace {

namespace fs = std::filesystem;

// The frame step in game seconds; with it, the 100 frames between two turns are about 1.7 seconds.
constexpr float kFrame = 1.0f / 60.0f;
/// Frames after which the turn starts again, before it would report the prize.
constexpr int kFlipFrames = 100;

// Plays the final round up to the lifted card, then restarts the turn again and again so that the
// timed frames show the same activity.
void BM_SingleFinalFrameWhileTheCardTurnsAndTheTimerRuns(benchmark::State& state) {
    engine::Random::Seed(7);
    const fs::path root = fs::temp_directory_path() / "vortana-bench-final";
    fs::remove_all(root);
    engine::RuntimeConfig config;
    config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
    config.dataDir = root;
    auto runtime = std::make_unique<engine::Runtime>(config);
    auto game = std::make_unique<Vortanas::Game>(*runtime);
    Vortanas::SinglePlayerData& sm = game->SinglePlayerData();
    sm.ResetGame();
    sm.Round = 5;
    runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_FINAL_WHEEL_SCENE);
    auto* round =
        runtime->Find("SingleFinalWheelScene")->GetComponent<Vortanas::SingleFinalWheelScene>();
    Vortanas::FinalWheelScript& wheel = *round->Wheel;
    // Waits up to 15 game seconds until the wheel both accepts a turn and has finished its own
    // animation.
    for (int i = 0; i < 900 && !(wheel.CanRotate() && !wheel.isAnimating); ++i)
        runtime->Frame(kFrame);
    wheel.Body()->SetRotation(-45);
    wheel.CanRotate(false);
    wheel.Spin(0, 1);
    // The stop sector is filled in while frames run. ShowCard needs it below, so the benchmark
    // gives up if it is still null after five game seconds.
    for (int i = 0; i < 300 && round->stopSector == nullptr; ++i)
        runtime->Frame(kFrame);
    if (round->stopSector == nullptr) {
        state.SkipWithError("the card was not lifted out");
        return;
    }
    round->TimerUI->Reset(60);
    round->TimerUI->IsActivated = true;
    int frame = 0;
    for (auto _ : state) {
        // True for frame 0 as well, so the first timed frame already has a turning card.
        if (frame % kFlipFrames == 0) {
            // Ends the previous turn before the next begins; otherwise it would go on to report
            // the prize.
            wheel.StopAllCoroutines();
            wheel.ShowCard(round->stopSector, true);
            // Back to 60 seconds long before the countdown can run out.
            round->TimerUI->Reset(60);
        }
        runtime->Frame(kFrame);
        ++frame;
    }
    // The game refers to the runtime, so it is released first; the files go last.
    game.reset();
    runtime.reset();
    fs::remove_all(root);
}
BENCHMARK(BM_SingleFinalFrameWhileTheCardTurnsAndTheTimerRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
