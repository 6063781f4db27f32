// Cost of drawn frames, through the offscreen (software) renderer at a phone
// window's size (540 × 960 pixels for the 1080 × 1920 canvas): the idle main
// menu, a single-player round while the wheel spins (alone, and while tiles
// turn) and while it waits for a swipe, and the boosters screen. "Retained"
// runs go through the window's pipeline, which draws a frame only when its
// picture changed; "EveryFrame" runs draw each one. A spin as the window draws
// it (bilinear sampling, retained) compares SDL's rotation of the wheel's
// layer with the renderer's own.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "board/Matrix.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Backends.h"
#include "single/SinglePlayerData.h"
#include "single/SinglePlayerScene.h"
#include "wheels/VortanaScript.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

struct DrawnGame {
    DrawnGame(const char* name, bool retained, bool ownTurn = true)
        : root(fs::temp_directory_path() / name) {
        fs::remove_all(root);
        engine::Random::Seed(7);
        engine::RuntimeConfig config;
        config.assetsDir = VORTANA_BENCH_ASSETS_DIR;
        config.dataDir = root;
        engine::RenderSettings render;
        render.assetsDir = config.assetsDir;
        render.outputWidth = 540;
        render.outputHeight = 960;
        render.turnLayersOnCpu = ownTurn;
        std::unique_ptr<engine::Renderer> renderer = engine::MakeOffscreenRenderer(render);
        if (retained)
            renderer = engine::MakeRetainedRenderer(std::move(renderer));
        runtime = std::make_unique<engine::Runtime>(config, std::move(renderer));
        game = std::make_unique<Vortanas::Game>(*runtime);
    }
    ~DrawnGame() {
        game.reset();
        runtime.reset();
        fs::remove_all(root);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime->Frame(kFrame);
    }
    std::uint64_t Drawn() const { return runtime->renderer().framesDrawn(); }

    fs::path root;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<Vortanas::Game> game;
};

void Report(benchmark::State& state, const DrawnGame& game, std::uint64_t drawnBefore) {
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(game.Drawn() - drawnBefore) /
                                                 static_cast<double>(state.iterations()));
}

void BM_DrawMainMenu(benchmark::State& state) {
    DrawnGame game("vortana-bench-draw-menu", state.range(0) != 0);
    game.runtime->LoadSceneNow(Vortanas::GameKeys::MAIN_SCENE);
    game.Run(120);  // the first-visit hint and the consent panel settle
    const std::uint64_t drawn = game.Drawn();
    for (auto _ : state)
        game.runtime->Frame(kFrame);
    Report(state, game, drawn);
}
BENCHMARK(BM_DrawMainMenu)->ArgName("Retained")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A round whose wheel is kept spinning; with `turnTiles`, tiles of the board
/// turn every two seconds as well.
void DrawRoundSpinning(benchmark::State& state, bool turnTiles, bool retained,
                       bool ownTurn = true) {
    DrawnGame game("vortana-bench-draw-round", retained, ownTurn);
    Vortanas::SinglePlayerData& sm = game.game->SinglePlayerData();
    sm.ResetGame();
    game.runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
    auto* round =
        game.runtime->Find("SinglePlayerScene")->GetComponent<Vortanas::SinglePlayerScene>();
    for (int i = 0; i < 600 && sm.GameState != Vortanas::GameState::TurnWheel; ++i)
        game.runtime->Frame(kFrame);
    if (sm.GameState != Vortanas::GameState::TurnWheel || sm.Puzzle.empty()) {
        state.SkipWithError("the round did not start");
        return;
    }
    const std::string letter =
        sm.ConsonantsOfPuzzle.empty() ? sm.VowelsOfPuzzle.front() : sm.ConsonantsOfPuzzle.front();
    engine::Rigidbody2D* body = round->Wheel->Body();
    const std::uint64_t drawn = game.Drawn();
    int frame = 0;
    for (auto _ : state) {
        if (turnTiles && frame % 120 == 0)
            round->Matrix->OpenPanelsWith(letter);
        if (body->angularVelocity() > -600)
            body->SetAngularVelocity(-2400);
        game.runtime->Frame(kFrame);
        ++frame;
    }
    Report(state, game, drawn);
}

void BM_DrawRoundSpinningAndTurning(benchmark::State& state) {
    DrawRoundSpinning(state, true, state.range(0) != 0);
}
BENCHMARK(BM_DrawRoundSpinningAndTurning)
    ->ArgName("Retained")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawRoundWhileSpinning(benchmark::State& state) {
    DrawRoundSpinning(state, false, state.range(0) != 0);
}
BENCHMARK(BM_DrawRoundWhileSpinning)
    ->ArgName("Retained")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawWindowSpin(benchmark::State& state) {
    // Textures sample bilinearly, as the window sets.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    DrawRoundSpinning(state, false, true, state.range(0) != 0);
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}
BENCHMARK(BM_DrawWindowSpin)->ArgName("OwnTurn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawRoundWaitingForASwipe(benchmark::State& state) {
    // The wheel waits with the swipe hint sliding over it: the hand moves every
    // other frame, each move redraws only the area it left and entered.
    DrawnGame game("vortana-bench-draw-waiting", state.range(0) != 0);
    Vortanas::SinglePlayerData& sm = game.game->SinglePlayerData();
    sm.ResetGame();
    game.runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
    for (int i = 0; i < 600 && sm.GameState != Vortanas::GameState::TurnWheel; ++i)
        game.runtime->Frame(kFrame);
    if (sm.GameState != Vortanas::GameState::TurnWheel) {
        state.SkipWithError("the round did not start");
        return;
    }
    game.Run(180);  // the wheel slides in, the texts settle
    const std::uint64_t drawn = game.Drawn();
    for (auto _ : state)
        game.runtime->Frame(kFrame);
    Report(state, game, drawn);
}
BENCHMARK(BM_DrawRoundWaitingForASwipe)
    ->ArgName("Retained")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawBoosters(benchmark::State& state) {
    DrawnGame game("vortana-bench-draw-boosters", state.range(0) != 0);
    Vortanas::SinglePlayerData& sm = game.game->SinglePlayerData();
    sm.ResetGame();
    sm.IsBoosterSceneReady = true;
    game.runtime->LoadSceneNow(Vortanas::GameKeys::BOOSTERS_SCENE);
    game.Run(180);  // the wheel slides in
    const std::uint64_t drawn = game.Drawn();
    for (auto _ : state)
        game.runtime->Frame(kFrame);
    Report(state, game, drawn);
}
BENCHMARK(BM_DrawBoosters)->ArgName("Retained")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
