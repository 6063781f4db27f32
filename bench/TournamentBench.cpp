// Tournament budgets: one simulated game between two computer players on a typical
// puzzle (target under 5 µs), a whole sixteen-player tournament of computer players
// (target under 1 ms), and one headless frame of "TurnamentWheelScene" while the
// wheel spins (target under 0.5 ms).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TurnamentWheelScene.h"
#include "tournament/engine/VortanaEngine.h"
#include "wheels/VortanaScript.h"

namespace {

namespace fs = std::filesystem;
using VortanasEngine::PlayerEngine;

/// Puzzles of the packaged categories, of one to four lines.
const std::array<Vortanas::PuzzleElement, 6> kPuzzles{{
    {"ΖΩΑ", "ΜΥΓΑ ΤΗΣ-ΜΕΣΟΓΕΙΟΥ"},
    {"ΖΩΑ", "ΚΟΥΝΟΥΠΙ ΤΙΓΡΗΣ"},
    {"ΠΑΡΟΙΜΙΕΣ", "Ο ΗΛΙΟΣ-ΤΟΥ ΑΠΡΙΛΗ-ΚΑΙ ΤΟΥ ΜΑΗ"},
    {"ΖΩΑ", "ΒΑΣΙΛΙΣΣΑ-ΜΕΛΙΣΣΑ"},
    {"ΖΩΑ", "ΜΥΓΑ ΤΣΕ*ΤΣΕ"},
    {"ΖΩΑ", "ΔΑΚΟΣ ΤΗΣ ΕΛΙΑΣ"},
}};

// Sets just the type and the skill; the remaining fields keep the defaults of PlayerEngine.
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
        // A new game is built in each iteration, so its construction and ResetPlayers are measured
        // along with the round.
        VortanasEngine::VortanaEngine game(one, two, "ΖΩΑ", "ΜΥΓΑ ΤΗΣ-ΜΕΣΟΓΕΙΟΥ");
        game.ResetPlayers();
        game.PlayRound();
        benchmark::DoNotOptimize(game.WinnerIndex);
    }
}
BENCHMARK(BM_SimulatedGame);

void BM_WholeComputerTournament(benchmark::State& state) {
    engine::Random::Seed(7);
    const engine::DataDirectory directory(fs::temp_directory_path() / "vortana-bench-tournament");
    const auto skills = Vortanas::TournamentCities::SkillTable(Vortanas::TournamentCity::London);
    // Declared outside the loop, so the index runs on from one tournament to the next; the modulo
    // wraps it, 6 giving entry 0 again.
    std::size_t puzzle = 0;
    for (auto _ : state) {
        Vortanas::TournamentGameData data(directory);
        data.InitVirtualPlayers(skills);
        data.Draw();
        data.CreateMatches(true);
        // One pass is one round of the tournament. If each match sends one player home, sixteen
        // become 8, 4, 2 and 1, which makes four passes.
        while (data.ActivePlayerIds.size() > 1) {
            // PlayOneGame returns true while the match needs another game, so the inner loop has
            // no body. Each call takes the next puzzle, the call that ends the match included.
            for (Vortanas::TournamentMatchData& match : data.Matches)
                while (match.PlayOneGame(kPuzzles[puzzle++ % kPuzzles.size()])) {
                }
            // The finished matches are cleared before the next round is paired from the players
            // still active.
            data.ResetMatches();
            data.CreateMatches();
        }
        benchmark::DoNotOptimize(data.ActivePlayerIds.front());
    }
}
BENCHMARK(BM_WholeComputerTournament)->Unit(benchmark::kMicrosecond);

void BM_TournamentWheelFrameWhileSpinning(benchmark::State& state) {
    engine::Random::Seed(7);
    const fs::path root = fs::temp_directory_path() / "vortana-bench-tournament-frame";
    fs::remove_all(root);
    engine::RuntimeConfig config;
    config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
    config.dataDir = root;
    auto runtime = std::make_unique<engine::Runtime>(config);
    auto game = std::make_unique<Vortanas::Game>(*runtime);
    // The braces value-initialise all four slots; only slot 0 is then made active, as the one
    // family player.
    std::array<Vortanas::FamilyPlayerData, 4> slots{};
    slots[0].IsActive = true;
    slots[0].Avatar = {"Μαρία", 3};
    Vortanas::TournamentGameData& data = game->TournamentGameData();
    data.StartNewTournament(Vortanas::TournamentCity::Athens, slots, runtime->preferences());
    // Looks for the match that is not played by computers alone, since the wheel screen needs a
    // game with a family player. This is done before the scene loads; if several qualified, the
    // last would be taken.
    for (std::size_t i = 0; i < data.Matches.size(); ++i)
        if (!data.Matches[i].IsMatchAutomatic())
            data.CurrentMatchIndex = static_cast<int>(i);
    runtime->LoadSceneNow(Vortanas::GameKeys::TOURNAMENT_WHEEL_SCENE);
    auto* screen =
        runtime->Find("TurnamentWheelScene")->GetComponent<Vortanas::TurnamentWheelScene>();
    // The screen gets its match some frames after the load, so up to 600 frames, ten seconds of
    // game time, are stepped while the pointer is null.
    for (int i = 0; i < 600 && screen->match == nullptr; ++i)
        runtime->Frame(1.0f / 60);
    if (screen->match == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::Rigidbody2D* body = screen->Wheel->Body();
    for (auto _ : state) {
        // Negative is the spinning direction: a wheel slowed to -500 is set to -2400 again, one at
        // -900 is not touched, so that no timed frame starts with a resting wheel.
        if (body->angularVelocity() > -600)
            body->SetAngularVelocity(-2400);
        runtime->Frame(1.0f / 60);
    }
    // The game is destroyed before the runtime it was given, and the files are deleted last.
    game.reset();
    runtime.reset();
    fs::remove_all(root);
}
BENCHMARK(BM_TournamentWheelFrameWhileSpinning)->Unit(benchmark::kMicrosecond);

}  // namespace
