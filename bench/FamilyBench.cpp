// Family budgets: one frame of the "FamilyModeScene" screen with four players,
// headless, while the wheel spins (target under 0.5 ms), and one puzzle of four
// computer players played by itself from the screen's start to the next screen
// (reported in game seconds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeScene.h"
#include "wheels/VortanaScript.h"

namespace {

namespace fs = std::filesystem;
using Vortanas::FamilyPlayer;
using Vortanas::PlayerType;

constexpr float kFrame = 1.0f / 60.0f;
/// Degrees per second the wheel is kept above.
constexpr float kSpinSpeed = 600;

// Only names the directory and clears what an earlier run left under it, so saves and preferences
// never carry over; nothing is created here.
fs::path BenchDir(const char* name) {
    auto dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    return dir;
}

// The id matters beyond the avatar: the spinning benchmark looks for it in ActivePlayerIDs to
// choose who opens.
FamilyPlayer MakePlayer(const char* name, int id, PlayerType type) {
    FamilyPlayer player;
    player.Avatar = {name, id};
    player.Type = type;
    return player;
}

// Owns one headless game and its data directory. The root is declared first because the
// constructor body hands it to the runtime's configuration.
struct FamilyRun {
    explicit FamilyRun(const char* dir) : root(BenchDir(dir)) {
        engine::RuntimeConfig config;
        config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
        config.dataDir = root;
        runtime = std::make_unique<engine::Runtime>(config);
        game = std::make_unique<Vortanas::Game>(*runtime);
        // Puts a scene with one plain object under the final wheel's name, so that the puzzle
        // benchmark can recognise the end of a puzzle by the current scene's name.
        runtime->RegisterScene(Vortanas::GameKeys::FAMILY_FINAL_WHEEL_SCENE,
                               [](engine::Scene& scene) { scene.CreateObject("StandIn"); });
    }
    ~FamilyRun() {
        // The game was built on a reference to the runtime, so it goes first; the directory goes
        // last, once neither can use it.
        game.reset();
        runtime.reset();
        fs::remove_all(root);
    }
    Vortanas::FamilyGameData& data() { return game->FamilyGameData(); }

    fs::path root;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<Vortanas::Game> game;
};

void BM_FamilyFrameWithFourPlayersWhileSpinning(benchmark::State& state) {
    engine::Random::Seed(7);
    FamilyRun run("vortana-bench-family");
    Vortanas::FamilyGameData& data = run.data();
    data.ResetGame();
    data.StartNewGame(
        {MakePlayer("Μαρία", 3, PlayerType::Human), MakePlayer("Νίκος", 6, PlayerType::Human),
         MakePlayer("Ελένη", 20, PlayerType::Automatic),
         MakePlayer("Στάθης", 22, PlayerType::Automatic)},
        4, Vortanas::GameMode::Offline);
    // The puzzle whose opener is Μαρία, so that the wheel waits for a person.
    for (std::size_t i = 0; i < data.ActivePlayerIDs.size(); ++i) {
        // Round counts from 1: if id 3 stands at index 2, Round becomes 3. This is set before the
        // scene loads.
        if (data.ActivePlayerIDs[i] == 3)
            data.Round = static_cast<int>(i) + 1;
    }
    run.runtime->LoadSceneNow(Vortanas::GameKeys::FAMILY_MODE_SCENE);
    auto* round = run.runtime->Find("FamilyModeScene")->GetComponent<Vortanas::FamilyModeScene>();
    // Waits at most 600 frames, ten game seconds, outside the timed loop.
    for (int i = 0; i < 600 && !round->Wheel->CanRotate(); ++i)
        run.runtime->Frame(kFrame);
    if (!round->Wheel->CanRotate() || data.Puzzle.empty()) {
        state.SkipWithError("the round did not start");
        return;
    }
    engine::Rigidbody2D* body = round->Wheel->Body();
    for (auto _ : state) {
        // Spinning is negative here. At -590 the wheel is slower than the limit and is set to
        // -2400; at -700 it is left to slow down by itself.
        if (body->angularVelocity() > -kSpinSpeed)
            body->SetAngularVelocity(-4 * kSpinSpeed);
        run.runtime->Frame(kFrame);
    }
}
BENCHMARK(BM_FamilyFrameWithFourPlayersWhileSpinning)->Unit(benchmark::kMicrosecond);

void BM_FamilyPuzzleOfFourComputers(benchmark::State& state) {
    double gameSeconds = 0;
    int puzzles = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // Each iteration plays another seed, counted from 1, so the puzzles differ within a run
        // but repeat between runs.
        engine::Random::Seed(seed++);
        // Built and torn down inside the timed loop, so the wall time includes set-up and
        // clean-up; the game seconds count frames only.
        FamilyRun run("vortana-bench-family-auto");
        Vortanas::FamilyGameData& data = run.data();
        data.ResetGame();
        data.StartNewGame({MakePlayer("Ελένη", 20, PlayerType::Automatic),
                           MakePlayer("Στάθης", 21, PlayerType::Automatic),
                           MakePlayer("Άρης", 23, PlayerType::Automatic),
                           MakePlayer("Ζωή", 24, PlayerType::Automatic)},
                          1, Vortanas::GameMode::Automatic);
        run.runtime->LoadSceneNow(Vortanas::GameKeys::FAMILY_MODE_SCENE);
        int frames = 0;
        // The cap is 108000 frames, 30 minutes of game time, so a puzzle that never reaches the
        // next screen can't hang the benchmark.
        while (frames < 60 * 60 * 30 && run.runtime->currentScene()->name() !=
                                            Vortanas::GameKeys::FAMILY_FINAL_WHEEL_SCENE) {
            run.runtime->Frame(kFrame);
            ++frames;
        }
        // Game time, not wall time: 3600 frames add about 60 seconds.
        gameSeconds += frames * kFrame;
        ++puzzles;
    }
    state.counters["game_s_per_puzzle"] = gameSeconds / puzzles;
}
// The fixed count of ten keeps the average's divisor above zero.
BENCHMARK(BM_FamilyPuzzleOfFourComputers)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
