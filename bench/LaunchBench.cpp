// Budget of the start: from a new runtime to the main menu's first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Game.h"
#include "engine/Runtime.h"

namespace {

// Each iteration starts from nothing and also times the teardown: game is declared after runtime,
// so it is destroyed first.
void BM_LaunchToMainMenu(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "vortana-bench-launch";
    for (auto _ : state) {
        engine::RuntimeConfig config;
        config.dataDir = dir;
        config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
        engine::Runtime runtime(config);
        Vortanas::Game game(runtime);
        runtime.LoadSceneNow(Vortanas::Game::kFirstScene);
        // Start and Update hooks run in a frame, not in the load, so both scenes get one inside
        // the timing.
        runtime.Frame(1.0f / 60.0f);
        runtime.LoadSceneNow("MainScene");
        runtime.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(runtime.Find("Canvas"));
    }
}
BENCHMARK(BM_LaunchToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
