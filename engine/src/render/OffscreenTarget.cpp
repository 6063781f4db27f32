#include "render/OffscreenTarget.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/Backends.h"
#include "render/SdlRenderer.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Make(int width, int height) {
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target->surface_) {
        Log::Error(std::string("Offscreen image could not be made: ") + SDL_GetError());
        return nullptr;
    }
    target->renderer_.reset(SDL_CreateSoftwareRenderer(target->surface_.get()));
    if (!target->renderer_) {
        Log::Error(std::string("Software renderer could not be made: ") + SDL_GetError());
        return nullptr;
    }
    return target;
}

void OffscreenTarget::Present() {
    SDL_RenderFlush(renderer_.get());
}

bool OffscreenTarget::Save(const std::filesystem::path& path) {
    SDL_RenderFlush(renderer_.get());
    if (IMG_SavePNG(surface_.get(), path.string().c_str()) != 0) {
        Log::Error("Screenshot " + path.string() + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(const RenderSettings& settings) {
    std::unique_ptr<OffscreenTarget> target =
        OffscreenTarget::Make(settings.width, settings.height);
    if (!target)
        return MakeNullRenderer();
    return std::make_unique<SdlRenderer>(std::move(target), settings);
}

}  // namespace engine
