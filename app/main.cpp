// vortana: options, backends and the frame loop.
#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "Game.h"
#include "core/GameIdentity.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/audio/Backends.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Backends.h"
#include "testbed/BoardAndWheelPlayground.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/ui/BackButton.h"
#endif

namespace {

// The defaults carry meaning: an empty string or a zero measureFrames stands for an option that
// was not given, and main and the Run functions choose their path by testing for that.
struct Options {
    std::string dataDir;
    std::string assetsDir;
    // Signed, so that a negative value can ask for a random seed while 0 stays a usable one.
    long long seed = -1;
    std::string scene;
    bool headless = false;
    std::string script;
    std::string screenshot;
    // Game seconds. In a window this counts only together with a screenshot; without one the
    // window runs on.
    double seconds = 1.0;
    bool fullscreen = false;
    int measureFrames = 0;
};

constexpr float kFixedFrame = 1.0f / 60.0f;

// The desktop's ways to run (the page has only its frame loop; its build links no
// iostreams).
#ifndef __EMSCRIPTEN__
int RunScript(engine::Runtime& runtime, const Options& options) {
    engine::AutomationDriver driver(runtime, kFixedFrame);
    int status = 0;
    if (options.script == "-") {
        status = driver.Run(std::cin, std::cout);
    } else {
        std::ifstream in(options.script);
        if (!in) {
            engine::Log::Error("Can not read the script " + options.script);
            return 2;
        }
        status = driver.Run(in, std::cout);
    }
    // Reached even when the driver reported a failure, so the picture shows the state in which the
    // script ended.
    if (!options.screenshot.empty()) {
        runtime.DrawNow();
        if (!runtime.renderer().SaveScreenshot(options.screenshot))
            status = 1;
    }
    return status;
}

// Advances game time, not wall time, so the run takes only as long as its frames need to compute.
// With --seconds 0 no frame is run, yet a requested screenshot is still drawn and saved.
int RunHeadless(engine::Runtime& runtime, const Options& options) {
    const double end = runtime.clock().time + options.seconds;
    // The epsilon absorbs the rounding error of summing 1/60 many times. Without it, a one-second
    // run could end just short of its goal after 60 frames and run one more.
    while (runtime.clock().time + engine::Clock::kEpsilon < end && !runtime.quitRequested()) {
        runtime.Frame(kFixedFrame);
    }
    if (!options.screenshot.empty()) {
        runtime.DrawNow();
        if (!runtime.renderer().SaveScreenshot(options.screenshot))
            return 1;
    }
    return 0;
}

// User plus system time of the whole process, all threads included. A single value says little;
// Measurement subtracts two of them.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Uses the system clock because its value can be compared with a time stamp taken by another
// process, such as the one that launched the game. Durations are taken from steady_clock instead,
// which is never set back.
double RealtimeSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// --measure: once the first scene other than the start-up screen has drawn a
/// frame, prints the wall-clock time of that frame, then runs the given number
/// of frames and prints the CPU seconds and the wall seconds they took; on the
/// way, every 30 frames, the frames run and drawn so far.
class Measurement {
public:
    Measurement(engine::Runtime& runtime, int frames) : runtime_(runtime), frames_(frames) {}
    /// After each loop step; false once the measurement is over.
    bool Step() {
        const engine::Scene* scene = runtime_.currentScene();
        if (startFrame_ == 0) {
            if (scene == nullptr || scene->name() == Vortanas::Game::kFirstScene ||
                runtime_.renderer().framesDrawn() == 0)
                return true;
            std::printf("first_frame_realtime=%.6f scene=%s\n", RealtimeSeconds(),
                        scene->name().c_str());
            // The baselines are taken after the line above is printed, so neither the start-up nor
            // that output is charged to the measured frames.
            startFrame_ = runtime_.clock().frameCount;
            cpu_ = CpuSeconds();
            wall_ = std::chrono::steady_clock::now();
            drawn_ = runtime_.renderer().framesDrawn();
            return true;
        }
        // Counts frames of the runtime's clock rather than calls of Step, so a loop step that runs
        // no frame does not shorten the measurement.
        const std::uint64_t done = runtime_.clock().frameCount - startFrame_;
        if (done < static_cast<std::uint64_t>(frames_)) {
            if (done % 30 == 0) {
                // The presented count runs from launch, unlike the drawn count of the last line,
                // which subtracts the value stored in drawn_.
                std::printf("progress frame=%llu presented=%llu realtime=%.6f\n",
                            static_cast<unsigned long long>(done),
                            static_cast<unsigned long long>(runtime_.renderer().framesDrawn()),
                            RealtimeSeconds());
                // Output to a pipe or file is buffered; flushing lets a reader follow the progress
                // while the run goes on.
                std::fflush(stdout);
            }
            return true;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
        std::printf("frames=%d cpu_seconds=%.4f wall_seconds=%.4f drawn=%llu\n", frames_,
                    CpuSeconds() - cpu_, wall,
                    static_cast<unsigned long long>(runtime_.renderer().framesDrawn() - drawn_));
        std::fflush(stdout);
        return false;
    }

private:
    engine::Runtime& runtime_;
    int frames_;
    // Zero means that the measurement has not begun; Step then keeps waiting for the first
    // suitable scene.
    std::uint64_t startFrame_ = 0;
    std::uint64_t drawn_ = 0;
    double cpu_ = 0;
    std::chrono::steady_clock::time_point wall_;
};

int RunWindow(engine::Runtime& runtime, engine::Window& window, const Options& options) {
    engine::WindowLoop loop(runtime, window);
    const bool timed = !options.screenshot.empty();
    std::optional<Measurement> measurement;
    if (options.measureFrames > 0)
        measurement.emplace(runtime, options.measureFrames);
    while (loop.Step()) {
        if (timed && runtime.clock().time >= options.seconds)
            return runtime.renderer().SaveScreenshot(options.screenshot) ? 0 : 1;
        if (measurement && !measurement->Step())
            return 0;
    }
    return 0;
}
#endif

#ifdef __EMSCRIPTEN__
// The browser owns the frame loop: one step per animation frame, never blocking.
// The start-up runs in steps too, so that no task holds the page for long: the
// window, then the runtime, the game and its first scene, then its frames.
struct WebApp {
    engine::RuntimeConfig config;
    engine::WindowSettings settings;
    std::unique_ptr<engine::Window> window;
    std::optional<engine::Runtime> runtime;
    std::optional<Vortanas::Game> game;
    engine::AudioDevice* audio = nullptr;
    int step = 0;
    double last = 0;
};

engine::Runtime* g_webRuntime = nullptr;    // for the page's back key
engine::AudioDevice* g_webAudio = nullptr;  // opened at the player's first touch

void WebFrame(engine::Runtime& runtime, engine::Window& window, double& last) {
    // The page closes itself: a quit request is ignored there.
    window.PollEvents(runtime.input());
    if (runtime.input().KeyDown(engine::Key::F11))
        window.SetFullscreen(!window.fullscreen());
    const double now = emscripten_get_now();
    // A hidden tab resumes without fast-forwarding the game.
    const float dt = std::min(0.1f, static_cast<float>((now - last) / 1000.0));
    last = now;
    runtime.Frame(dt);
}

void WebStep(void* arg) {
    auto& app = *static_cast<WebApp*>(arg);
    switch (app.step) {
        case 0:
            app.window = engine::Window::Open(app.settings);
            if (!app.window) {
                engine::Log::Error("The game's canvas could not be opened");
                emscripten_cancel_main_loop();
                return;
            }
            break;
        case 1: {
            auto audio = engine::MakeMixerAudioDevice(false);
            app.audio = audio.get();
            app.runtime.emplace(app.config, app.window->MakeRenderer(), std::move(audio));
            app.window->Connect(*app.runtime);
            app.game.emplace(*app.runtime);
            Vortanas::RegisterBoardAndWheelPlayground(*app.runtime, app.game->SoundManager());
            app.runtime->LoadSceneNow(Vortanas::Game::kFirstScene);
            app.last = emscripten_get_now();
            g_webRuntime = &*app.runtime;
            g_webAudio = app.audio;
            break;
        }
        default:
            WebFrame(*app.runtime, *app.window, app.last);
            if (app.step > 3)
                return;
            if (app.step == 3) {
                // The first frame is drawn (under the page's loading screen, which gives
                // way to it now, in a lighter frame than the first).
                emscripten_run_script(
                    "typeof Module !== 'undefined' && Module.vortanaShown && "
                    "Module.vortanaShown()");
            }
    }
    ++app.step;
}

[[noreturn]] void RunWeb(engine::RuntimeConfig config, const engine::WindowSettings& settings) {
    // Does not return: the game stays alive while the page runs.
    static WebApp app;
    app.config = std::move(config);
    app.settings = settings;
    emscripten_set_main_loop_arg(WebStep, &app, 0, true);
    std::abort();
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
/// The page's back key (the browser's back): presses the topmost screen's exit
/// button between two frames; 0 when no screen takes it (the page may be left).
extern "C" EMSCRIPTEN_KEEPALIVE int vortana_back() {
    return g_webRuntime && engine::BackButton::PressTopmost(*g_webRuntime) ? 1 : 0;
}

/// The page is hidden or left (1), or shown again (0): the game keeps what it must
/// before the page may be discarded (Runtime::ApplicationPause).
extern "C" EMSCRIPTEN_KEEPALIVE void vortana_pause(int paused) {
    if (g_webRuntime)
        g_webRuntime->ApplicationPause(paused != 0);
}

/// The player's first touch or key (the page's listener): the sound opens then, as
/// browsers let a page sound only after one. 1 once opened, 0 before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE int vortana_audio_open() {
    if (!g_webAudio)
        return 0;
    g_webAudio->Open();
    return 1;
}

/// Read-only looks for the page's tests: one automation command line whose "cmd" is
/// "tree", "prefs", "files" or "state", answered as by the driver; an error otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortana_inspect(const char* line) {
    // Static, so the returned pointer outlives the call. The next call overwrites the text, so the
    // caller has to copy it first.
    static std::string answer;
    const std::string text = line ? line : "";
    // Parsing without exceptions turns malformed text into a discarded value, which is no object.
    // The name then stays empty and the request is refused below.
    const auto command = nlohmann::json::parse(text, nullptr, false);
    const std::string name = command.is_object() ? command.value("cmd", "") : "";
    if (!g_webRuntime ||
        (name != "tree" && name != "prefs" && name != "files" && name != "state")) {
        answer = R"({"ok":false,"error":"not available"})";
    } else {
        engine::AutomationDriver driver(*g_webRuntime, kFixedFrame);
        answer = driver.Handle(text);
    }
    return answer.c_str();
}
#endif

int main([[maybe_unused]] int argc, char** argv) {
    Options options;
    // Options of the command line (the page has none).
#ifndef __EMSCRIPTEN__
    CLI::App cli{"Vortana (ΒΟΡΤΑΝΑ) - a Greek word-puzzle game with a prize wheel"};
    cli.add_option("--data-dir", options.dataDir, "Directory of saves and preferences");
    cli.add_option("--assets-dir", options.assetsDir, "Directory of the packaged data");
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_option("--scene", options.scene, "Start on this scene instead of the start-up screen");
    cli.add_flag("--headless", options.headless, "No window and no sound");
    cli.add_option("--script", options.script,
                   "Automation commands, one JSON object per line (- for stdin)");
    cli.add_option("--screenshot", options.screenshot,
                   "Write a PNG of one frame after the script or --seconds");
    cli.add_option("--seconds", options.seconds, "Seconds to run before the screenshot")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--measure", options.measureFrames,
                   "Window only: report the first frame after the start-up screen, then the "
                   "CPU time of this many frames, and quit")
        ->check(CLI::Range(1, 36000));
    CLI11_PARSE(cli, argc, argv);
#endif

    engine::Random::Seed(options.seed >= 0 ? static_cast<std::uint64_t>(options.seed)
                                           : std::random_device{}());

    engine::RuntimeConfig config = Vortanas::GameRuntimeConfig();
    config.assetsFallbacks = {VORTANA_SOURCE_ASSETS_DIR, VORTANA_INSTALL_DATA_DIR};
    config.dataDir = engine::ResolveDataDir(config, options.dataDir);
    config.assetsDir = engine::ResolveAssetsDir(config, options.assetsDir, argv[0]);
    engine::Log::SetFile(config.dataDir / "vortana.log");
#ifdef __EMSCRIPTEN__
    // The data directory is in memory, mirrored to IndexedDB by the page (web/pre.js):
    // every finished save asks it to write the mirror back.
    config.filesChanged = [] {
        emscripten_run_script(
            "typeof Module !== 'undefined' && Module.vortanaSaved && Module.vortanaSaved()");
    };
#endif

    engine::RenderSettings render;
    render.assetsDir = config.assetsDir;
    engine::WindowSettings settings;
    settings.title = "Vortana";
    settings.fullscreen = options.fullscreen;
    settings.render = render;
#ifdef __EMSCRIPTEN__
    RunWeb(std::move(config), settings);
#else
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::AudioDevice> audio;
    const bool headless = options.headless;
    if (headless) {
        // Offscreen pixels only when someone will look at them.
        renderer = engine::MakeOffscreenRenderer(render);
        audio = engine::MakeNullAudioDevice();
    } else {
        window = engine::Window::Open(settings);
        if (!window) {
            std::cerr << "No display: run with --headless, or set DISPLAY.\n";
            return 1;
        }
        renderer = window->MakeRenderer();
        audio = engine::MakeMixerAudioDevice();
    }

    engine::Runtime runtime(config, std::move(renderer), std::move(audio));
    if (headless)
        runtime.drawEveryFrame = false;
    if (window)
        window->Connect(runtime);

    Vortanas::Game game(runtime);
    Vortanas::RegisterBoardAndWheelPlayground(runtime, game.SoundManager());
    const std::string first = options.scene.empty() ? Vortanas::Game::kFirstScene : options.scene;
    if (!runtime.LoadSceneNow(first)) {
        std::cerr << "No scene named " << first << "\n";
        return 2;
    }

    if (!options.script.empty())
        return RunScript(runtime, options);
    if (headless)
        return RunHeadless(runtime, options);
    return RunWindow(runtime, *window, options);
#endif
}
