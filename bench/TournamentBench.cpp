// Tournament budgets: one simulated game between two computer players on a typical
// puzzle (target under 5 µs).
#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "tournament/engine/VortanaEngine.h"

namespace {

using VortanasEngine::PlayerEngine;

PlayerEngine Computer(Vortanas::PlayerSkills skill) {
    PlayerEngine player;
    player.PlayerType = Vortanas::PlayerType::Automatic;
    player.PlayerSkills = skill;
    return player;
}

void BM_SimulatedGame(benchmark::State& state) {
    engine::Random::Seed(7);
    PlayerEngine one = Computer(Vortanas::PlayerSkills::Level_4);
    PlayerEngine two = Computer(Vortanas::PlayerSkills::Level_2);
    for (auto _ : state) {
        VortanasEngine::VortanaEngine game(one, two, "ΖΩΑ", "ΜΥΓΑ ΤΗΣ-ΜΕΣΟΓΕΙΟΥ");
        game.ResetPlayers();
        game.PlayRound();
        benchmark::DoNotOptimize(game.WinnerIndex);
    }
}
BENCHMARK(BM_SimulatedGame);

}  // namespace
