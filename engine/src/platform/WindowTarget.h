#pragma once
// Frames of a window, drawn at the window's size with the canvas scaled in with
// letterboxing, into a picture that is kept between frames so that a frame may
// redraw only what changed. Which picture is kept depends on the renderer alone,
// never on what a present happened to leave behind: SDL's software renderer
// draws into the window's own surface, which presenting copies out and leaves
// as it was, so frames are drawn straight into it; every other renderer's back
// buffer is undefined after a present (SDL's contract), so frames are drawn into
// a window-sized texture that Present copies, unfiltered, into a cleared back
// buffer. The letterbox bars are black in every frame. A screenshot frame
// (BeginCapture) is drawn into a canvas-sized texture instead, so that
// screenshots read that texture, never the swapped-out back buffer. The SDL
// window and renderer are shared between the Window and its renderers, so either
// may be destroyed first.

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
    /// Frames are drawn straight into the back buffer, which presenting keeps;
    /// otherwise into a kept texture copied to it.
    bool direct = false;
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
    SDL_Texture* pictureTexture() const override { return capturing_ ? nullptr : frame_.get(); }
    SDL_Surface* surface() const override;

private:
    /// The texture frames are drawn into, made anew at another size or device.
    bool MakeFrameTexture(int w, int h);

    std::shared_ptr<WindowContext> context_;  // first member: outlives the textures
    TexturePtr canvas_;
    unsigned canvasGeneration_ = 0;
    Viewport view_;
    bool capturing_ = false;

    TexturePtr frame_;  ///< the picture at the window's size, unless drawn in the back buffer
    int frameWidth_ = 0, frameHeight_ = 0;
    unsigned frameGeneration_ = 0;
    bool frameKept_ = false;    ///< the picture holds a finished frame
    bool frameFailed_ = false;  ///< the texture could not be made (logged once)
};

}  // namespace engine
