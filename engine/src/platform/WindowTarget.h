#pragma once
// Frames of a window: drawn straight into the window at its size, the canvas
// scaled into it with letterboxing. A screenshot frame (BeginCapture) is drawn
// into a canvas-sized texture instead, so that screenshots read that texture,
// never the swapped-out back buffer. The SDL window and renderer are shared between the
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
    void EndCapture() override { capturing_ = false; }

private:
    std::shared_ptr<WindowContext> context_;  // first member: outlives the texture
    TexturePtr canvas_;
    unsigned canvasGeneration_ = 0;
    Viewport view_;
    bool capturing_ = false;
};

}  // namespace engine
