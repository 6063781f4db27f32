#pragma once
// Frames of a window, drawn at the window's size with the canvas scaled in with
// letterboxing, into a picture that is kept between frames so that a frame may
// redraw only what changed. Where presenting leaves the window's back buffer as
// it was (a copying swap, a software window surface), frames are drawn straight
// into it; elsewhere into a window-sized texture that Present copies to the
// window. The first frames tell which: each presents a distinct marker pixel
// that the next one looks for in the back buffer. A screenshot frame
// (BeginCapture) is drawn into a canvas-sized texture instead, so that screenshots read that
// texture, never the swapped-out back buffer. The SDL window and renderer are shared between the
// Window and its renderers, so either may be destroyed first.

#include <SDL.h>

#include <memory>

#include "render/RenderTarget.h"
#include "render/SdlHandles.h"

namespace engine {

struct WindowContext {
    WindowContext() = default;
    ~WindowContext();
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int canvasWidth = 1080;
    int canvasHeight = 1920;
    unsigned generation = 0;  ///< grows when the device lost its textures
    unsigned damage = 0;      ///< grows when the window was uncovered or resized
    bool videoStarted = false;
};

class WindowTarget final : public RenderTarget {
public:
    explicit WindowTarget(std::shared_ptr<WindowContext> context);
    ~WindowTarget() override;

    SDL_Renderer* renderer() const override { return context_->renderer; }
    int width() const override { return context_->canvasWidth; }
    int height() const override { return context_->canvasHeight; }
    bool Begin() override;
    void Present() override;
    bool Save(const std::filesystem::path& path) override;
    unsigned generation() const override { return context_->generation; }
    unsigned damage() const override { return context_->generation + context_->damage; }
    Viewport viewport() const override { return view_; }
    bool BeginCapture() override;
    bool KeepsPicture() const override;
    void EndCapture() override { capturing_ = false; }

private:
    std::shared_ptr<WindowContext> context_;  // first member: outlives the texture
    TexturePtr canvas_;
    unsigned canvasGeneration_ = 0;
    Viewport view_;
    bool capturing_ = false;
    /// What presenting does to the back buffer, as far as the markers told.
    enum class BackBuffer { Unknown, Kept, Lost };
    /// Before the copy of a probing frame: was the marker presented last still there?
    void CheckMarker();
    void DrawMarker();

    TexturePtr frame_;  ///< the picture at the window's size, unless drawn in the back buffer
    int frameWidth_ = 0, frameHeight_ = 0;
    unsigned frameGeneration_ = 0;
    bool frameKept_ = false;  ///< the picture holds a finished frame
    BackBuffer backBuffer_ = BackBuffer::Unknown;
    unsigned probeGeneration_ = 0;
    int markersFound_ = 0;
    int markerShown_ = -1;  ///< index of the marker presented last; -1: none
};

}  // namespace engine
