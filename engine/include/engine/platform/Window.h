#pragma once
// The desktop (and later phone) window: a resizable portrait window with an
// accelerated, vsynced SDL renderer (SDL's software renderer where OpenGL itself
// rasterises on the CPU, unless SDL_RENDER_DRIVER names one). The 1080 × 1920
// canvas is drawn at the window's size with letterboxing; pointer and touch
// positions are mapped back through the same letterbox, and nothing is drawn in
// the bars. Its renderer draws a frame only when the picture changed or the
// window was uncovered.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/render/Backends.h"

namespace engine {

class Renderer;
class Runtime;
struct WindowContext;

struct WindowSettings {
    std::string title;
    int width = 540;  ///< start size in screen points
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    /// Draws frames into a kept texture copied to the window even where the
    /// renderer keeps its back buffer (as every GPU renderer must).
    bool pictureInTexture = false;
    RenderSettings render;  ///< canvas size, fonts and sprite atlases
};

class Window {
public:
    /// Opens the window; null (logged) when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// A renderer drawing into this window (hand it to the Runtime). It shares the
    /// SDL handles, so it may outlive the Window; make one per window.
    std::unique_ptr<Renderer> MakeRenderer();

    /// Moves the pending events into `input` (positions in canvas units, y up;
    /// touch-generated mouse events are ignored). False once the window was closed.
    bool PollEvents(InputState& input);

    /// Makes Runtime::OpenURL open links in the system's browser and
    /// Runtime::ShareText share with the system (ShareWithSystem); in a browser,
    /// also hands the announcements and the page buttons to the page.
    void Connect(Runtime& runtime);

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    /// False while the window is minimised or hidden (on a phone: in the background).
    bool visible() const { return visible_; }
    /// Sleeps until an event arrives or `milliseconds` have passed.
    void WaitForEvent(int milliseconds);

    /// True when frames are drawn into a kept texture that each present copies to
    /// the window; false when straight into a back buffer that presenting keeps.
    bool drawsInTexture() const;

    /// A position in window points as canvas units (y up), through the letterbox.
    Vector2 WindowToCanvas(float x, float y) const;
    /// A position normalised to the window (0..1, y down) as canvas units.
    Vector2 NormalizedToCanvas(float x, float y) const;

private:
    explicit Window(std::shared_ptr<WindowContext> context, const WindowSettings& settings);
    /// The browser page's live region and buttons (nothing elsewhere).
    static void ConnectPage(Runtime& runtime);
    /// Touch::fingerId of an SDL finger; a new one (`add`) skips ids still in `input`.
    int TouchId(std::int64_t finger, bool add, InputState& input);

    std::shared_ptr<WindowContext> context_;
    RenderSettings render_;
    std::vector<std::pair<std::int64_t, int>> fingers_;  ///< SDL finger → Touch::fingerId
    bool visible_ = true;
};

/// True when presenting with the SDL renderer of this name and flags leaves the
/// back buffer as it was: only SDL's software renderer, which draws into the
/// window's own surface. Any other renderer's back buffer is undefined after a
/// present.
bool PresentKeepsBackBuffer(std::string_view renderer, std::uint32_t flags);

/// Shares `text`: the browser's share sheet or clipboard on the web, SDL's clipboard
/// elsewhere; false (logged) on failure.
bool ShareWithSystem(const std::string& text);
/// Opens `url` with the system's handler (SDL_OpenURL; a "market://details?id=" link
/// as the store's web page); false (logged) on failure.
bool OpenUrlWithSystem(const std::string& url);

}  // namespace engine
