// The floor of the window measurements: an empty SDL window of the game's
// start size that clears and presents with vsync, nothing else. Prints the
// wall-clock time of its first presented frame, then the CPU seconds of the
// given number of frames, like `vortana --measure`.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

// Returns 2 for a bad frame count and 1 when SDL can not provide a display or a renderer.
int main(int argc, char** argv) {
    // Text that is no number gives 0, which the range check below rejects.
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
    if (frames < 1 || frames > 36000) {
        std::fprintf(stderr, "usage: vortana_floor [FRAMES 1..36000]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    // A failed window leaves the renderer null too, so the single check further down covers both
    // failures.
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // Second try without asking for acceleration, which lets SDL fall back to a software renderer.
    // Vsync is still requested.
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        return 1;
    }
    double cpu = 0;
    auto wall = std::chrono::steady_clock::now();
    // Runs one frame more than asked for: frame 0 sets the baselines and the others are measured,
    // so 600 means 601 presents.
    for (long frame = 0; frame <= frames; ++frame) {
        SDL_Event e;
        // Events are taken and dropped, which keeps the window responsive. A close request does
        // not end the run.
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 16, 24, 64, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            const double now =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            std::printf("first_frame_realtime=%.6f scene=floor\n", now);
            // Read after the first present and its output, so the start-up is not part of the
            // result.
            cpu = CpuSeconds();
            wall = std::chrono::steady_clock::now();
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    // Each frame is presented here, so the drawn count equals the frame count.
    std::printf("frames=%ld cpu_seconds=%.4f wall_seconds=%.4f drawn=%ld\n", frames,
                CpuSeconds() - cpu, seconds, frames);
    // The renderer belongs to the window and is destroyed before it.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
