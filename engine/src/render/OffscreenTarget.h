#pragma once
// A canvas in memory drawn by SDL's software renderer: needs no display and no
// SDL video subsystem. The image holds the last finished frame.

#include <memory>

#include "render/RenderTarget.h"
#include "render/SdlHandles.h"

namespace engine {

class OffscreenTarget final : public RenderTarget {
public:
    /// Null (logged) when the image or the renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Make(int width, int height);

    SDL_Renderer* renderer() const override { return renderer_.get(); }
    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }
    bool Begin() override { return true; }
    void Present() override;
    bool Save(const std::filesystem::path& path) override;

private:
    OffscreenTarget() = default;
    SurfacePtr surface_;
    RendererPtr renderer_;  // declared after the surface: destroyed first
};

}  // namespace engine
