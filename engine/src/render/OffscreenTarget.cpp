/*
 * Renders into an ARGB surface in memory through a software renderer, so that frames can be saved
 * without a window. Make fixes the sizes and the viewport once, and Begin, Present and Save then
 * work on that one surface. The functions at the end build complete renderers from such a target
 * or around another renderer.
 */
#include "render/OffscreenTarget.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Backends.h"
#include "render/RetainedRenderer.h"
#include "render/SdlRenderer.h"

namespace engine {

SDL_FRect Letterbox(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight) {
    // Guards the divisions below. The whole output is returned, with negative sizes taken as 0.
    if (outputWidth <= 0 || outputHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) {
        return {0, 0, static_cast<float>(std::max(outputWidth, 0)),
                static_cast<float>(std::max(outputHeight, 0))};
    }
    // The smaller ratio makes both sides fit: a 1080 × 1920 canvas in 1920 × 1080 pixels gets
    // scale 0.5625, so it is 607.5 wide and starts at x = 656.25.
    const float scale =
        std::min(static_cast<float>(outputWidth) / static_cast<float>(canvasWidth),
                 static_cast<float>(outputHeight) / static_cast<float>(canvasHeight));
    const float w = static_cast<float>(canvasWidth) * scale;
    const float h = static_cast<float>(canvasHeight) * scale;
    return {(static_cast<float>(outputWidth) - w) / 2, (static_cast<float>(outputHeight) - h) / 2,
            w, h};
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Make(int width, int height, int outputWidth,
                                                       int outputHeight) {
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = width;
        outputHeight = height;
    }
    target->width_ = width;
    target->height_ = height;
    const SDL_FRect box = Letterbox(outputWidth, outputHeight, width, height);
    target->view_ = {box.x, box.y, width > 0 ? box.w / static_cast<float>(width) : 1};
    target->surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_ARGB8888));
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

bool OffscreenTarget::Begin() {
    // Without bars nothing is cleared here, and old pixels stay until the frame covers them.
    if (view_.x > 0 || view_.y > 0) {
        // Letterbox bars.
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }
    return true;
}

void OffscreenTarget::Present() {
    SDL_RenderFlush(renderer_.get());
}

bool OffscreenTarget::Save(const std::filesystem::path& path) {
    // SDL may batch draw calls. The PNG is written from the surface itself, so pending calls have
    // to reach it first.
    SDL_RenderFlush(renderer_.get());
    if (IMG_SavePNG(surface_.get(), path.string().c_str()) != 0) {
        Log::Error("Screenshot " + path.string() + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(const RenderSettings& settings) {
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Make(
        settings.width, settings.height, settings.outputWidth, settings.outputHeight);
    // Make has logged the reason; the caller gets a renderer that draws nothing instead of null.
    if (!target)
        return MakeNullRenderer();
    return std::make_unique<SdlRenderer>(std::move(target), settings);
}

std::unique_ptr<Renderer> MakeRetainedRenderer(std::unique_ptr<Renderer> inner) {
    return std::make_unique<RetainedRenderer>(std::move(inner));
}

}  // namespace engine
