#pragma once
// Drawing backends: null (draws nothing) and offscreen (SDL software renderer
// into an image that can be saved as PNG). The window backend is platform/Window.h.

#include <filesystem>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

/// What an SDL backend needs: where the sprite atlases are (assets/sprites) and
/// the fonts, and the canvas size in logical units.
struct RenderSettings {
    std::filesystem::path assetsDir;
    std::filesystem::path fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    int width = 1080;
    int height = 1920;
    /// Offscreen only: the image's size in pixels (0: one pixel per canvas unit);
    /// the canvas is scaled into it with letterboxing.
    int outputWidth = 0;
    int outputHeight = 0;
    /// Software renderers turn cached layers themselves, sampling only the
    /// layer's disc into a reused texture (false: SDL's rotation).
    bool turnLayersOnCpu = true;
};

/// Draws nothing; MeasureText estimates from DejaVu Sans' average metrics.
std::unique_ptr<Renderer> MakeNullRenderer();
/// Draws into a width × height image (one pixel per canvas unit) with SDL's
/// software renderer; works without a display (SDL_VIDEODRIVER=dummy). Falls back
/// to the null renderer (logged) when the image cannot be made.
std::unique_ptr<Renderer> MakeOffscreenRenderer(const RenderSettings& settings);
/// Wraps `inner` so that a frame is passed on only when its picture differs from
/// the last one passed on (what a window's renderer does).
std::unique_ptr<Renderer> MakeRetainedRenderer(std::unique_ptr<Renderer> inner);

}  // namespace engine
