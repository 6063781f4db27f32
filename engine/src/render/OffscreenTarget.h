#pragma once
// A canvas in memory drawn by SDL's software renderer: needs no display and no
// SDL video subsystem. The image holds the last finished frame.

#include <memory>

#include "render/RenderTarget.h"
#include "render/SdlHandles.h"

namespace engine {

class OffscreenTarget final : public RenderTarget {
public:
    /// A canvas of width × height units in an image of outputWidth × outputHeight
    /// pixels (0: one pixel per unit), letterboxed. Null (logged) when the image or
    /// the renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Make(int width, int height, int outputWidth = 0,
                                                 int outputHeight = 0);

    SDL_Renderer* renderer() const override { return renderer_.get(); }
    int width() const override { return width_; }
    int height() const override { return height_; }
    Viewport viewport() const override { return view_; }
    bool KeepsPicture() const override { return true; }
    bool Begin() override;
    void Present() override;
    bool Save(const std::filesystem::path& path) override;
    SDL_Surface* surface() const override { return surface_.get(); }

private:
    OffscreenTarget() = default;
    int width_ = 0;
    int height_ = 0;
    Viewport view_;
    SurfacePtr surface_;
    RendererPtr renderer_;  // declared after the surface: destroyed first
};

}  // namespace engine
