// One automatic family game of four computer players, headless, from the choice
// of players through two puzzles and the final round back to the choice of
// players. Reports its length in game seconds beside the wall time.
#include <benchmark/benchmark.h>

#include "FamilySoak.h"

namespace {

void BM_AutomaticFamilyGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    int games = 0;
    for (auto _ : state) {
        Vortanas::FamilySoakOptions options;
        options.seed = seed++;
        options.avatarIds = Vortanas::AvatarIdsForSkills({1, 2, 4, 5});
        options.puzzles = 2;
        options.frameTime = 1.0 / 60.0;
        options.assetsDir = VORTANA_BENCH_ASSETS_DIR;
        const Vortanas::FamilySoakResult result = Vortanas::PlayAutomaticFamilyGame(options);
        if (!result.Passed()) {
            state.SkipWithError(result.failure.c_str());
            return;
        }
        gameSeconds += result.gameSeconds;
        ++games;
    }
    state.counters["game_s"] = games > 0 ? gameSeconds / games : 0;
}
BENCHMARK(BM_AutomaticFamilyGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
