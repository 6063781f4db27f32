// Single-player budgets: one frame of the "SinglePlayer" screen, headless, while the
// wheel spins and board tiles turn (target under 0.5 ms), and one save of
// "PlayerSM.txt" mid-puzzle (target under 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "board/Matrix.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "single/SinglePlayerData.h"
#include "single/SinglePlayerScene.h"
#include "wheels/VortanaScript.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
/// Degrees per second the wheel is kept above.
constexpr float kSpinSpeed = 600;

fs::path BenchDir(const char* name) {
    auto dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    return dir;
}

void BM_SinglePlayerFrameWhileSpinningAndTurning(benchmark::State& state) {
    // Seeded before anything is built, so each run of this function starts from the same random
    // state.
    engine::Random::Seed(7);
    const fs::path root = BenchDir("vortana-bench-single");
    engine::RuntimeConfig config;
    config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
    config.dataDir = root;
    auto runtime = std::make_unique<engine::Runtime>(config);
    auto game = std::make_unique<Vortanas::Game>(*runtime);
    Vortanas::SinglePlayerData& sm = game->SinglePlayerData();
    sm.ResetGame();
    runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
    auto* round = runtime->Find("SinglePlayerScene")->GetComponent<Vortanas::SinglePlayerScene>();
    // Steps at most 600 frames, ten seconds of game time, until the round asks for a turn of the
    // wheel. The limit keeps a round that never gets there from hanging the benchmark.
    for (int i = 0; i < 600 && sm.GameState != Vortanas::GameState::TurnWheel; ++i)
        runtime->Frame(kFrame);
    // Reaching the limit and having no puzzle both end here, before the letter lists are used. The
    // early return leaves the directory behind, and BenchDir clears it at the next run.
    if (sm.GameState != Vortanas::GameState::TurnWheel || sm.Puzzle.empty()) {
        state.SkipWithError("the round did not start");
        return;
    }
    // A letter of the puzzle, turned again and again; the tiles turn one per second.
    const std::string letter =
        sm.ConsonantsOfPuzzle.empty() ? sm.VowelsOfPuzzle.front() : sm.ConsonantsOfPuzzle.front();
    engine::Rigidbody2D* body = round->Wheel->Body();
    int frame = 0;
    for (auto _ : state) {
        // True at frames 0, 120, 240 and so on, which is every two seconds of game time.
        if (frame % 120 == 0)
            round->Matrix->OpenPanelsWith(letter);
        // The wheel turns in the negative direction, so "greater than" means slower: at -590 it is
        // pushed back to -2400, while at -1000 it is left to slow down further.
        if (body->angularVelocity() > -kSpinSpeed)
            body->SetAngularVelocity(-4 * kSpinSpeed);
        runtime->Frame(kFrame);
        ++frame;
    }
    // Teardown runs against the order of construction: the game before the runtime it was built
    // on, and both before their files are deleted.
    game.reset();
    runtime.reset();
    fs::remove_all(root);
}
BENCHMARK(BM_SinglePlayerFrameWhileSpinningAndTurning)->Unit(benchmark::kMicrosecond);

void BM_SaveSinglePlayerDataMidPuzzle(benchmark::State& state) {
    const fs::path root = BenchDir("vortana-bench-single-save");
    const engine::DataDirectory directory(root);
    engine::Preferences preferences(directory);
    Vortanas::SinglePlayerData sm(preferences, directory);
    sm.ResetGame();
    sm.CurrentScene = Vortanas::GameKeys::SINGLE_PLAYER_SCENE;
    sm.Round = 7;
    sm.RoundScore = 12500;
    sm.GameScore = 184350;
    sm.Category = "ΕΛΛΗΝΙΚΕΣ ΠΑΡΟΙΜΙΕΣ";
    sm.Puzzle = "Ο ΗΛΙΟΣ-ΤΟΥ ΑΠΡΙΛΗ-ΚΑΙ ΤΟΥ ΜΑΗ-Ο ΚΑΙΡΟΣ ΘΑ ΔΕΙΞΕΙ";
    // The three lists together hold the puzzle's 16 different letters once each: four used, five
    // vowels and seven consonants still to find. Keep them in step with Puzzle when changing it.
    sm.UsedCharacters = {"Σ", "Τ", "Α", "Λ"};
    sm.VowelsOfPuzzle = {"Ο", "Η", "Ι", "Υ", "Ε"};
    sm.ConsonantsOfPuzzle = {"Π", "Ρ", "Κ", "Μ", "Θ", "Δ", "Ξ"};
    for (auto _ : state) {
        // A failed save stops the run, so that its time is not counted as that of a real one; the
        // break still reaches the cleanup.
        if (!sm.SaveToFile()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    fs::remove_all(root);
}
BENCHMARK(BM_SaveSinglePlayerDataMidPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
