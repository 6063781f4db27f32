#include "platform/WindowTarget.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {

WindowContext::~WindowContext() {
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowTarget::WindowTarget(std::shared_ptr<WindowContext> context) : context_(std::move(context)) {}

WindowTarget::~WindowTarget() = default;

bool WindowTarget::BeginCapture() {
    capturing_ = true;
    return true;
}

namespace {

constexpr int kMarkers = 3;
// Exact in every buffer format, and unlike each other and black.
constexpr SDL_Color kMarker[kMarkers] = {
    {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 0, 255}};

}  // namespace

bool WindowTarget::KeepsPicture() const {
    if (!frameKept_ || frameGeneration_ != context_->generation)
        return false;
    if (backBuffer_ != BackBuffer::Kept && !frame_)
        return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(context_->renderer, &w, &h);
    return w == frameWidth_ && h == frameHeight_;
}

bool WindowTarget::Begin() {
    SDL_Renderer* r = context_->renderer;
    if (!capturing_) {
        int w = 0, h = 0;
        SDL_SetRenderTarget(r, nullptr);
        SDL_GetRendererOutputSize(r, &w, &h);
        const bool keep = KeepsPicture();
        if (!keep &&
            (probeGeneration_ != context_->generation || w != frameWidth_ || h != frameHeight_)) {
            // A new device or buffer size may present differently: look again.
#ifdef __EMSCRIPTEN__
            // WebGL discards the drawing buffer once shown: no probe (no read-back).
            backBuffer_ = BackBuffer::Lost;
#else
            backBuffer_ = BackBuffer::Unknown;
#endif
            markersFound_ = 0;
            markerShown_ = -1;
            probeGeneration_ = context_->generation;
        }
        const bool direct = backBuffer_ == BackBuffer::Kept;
        if (direct) {
            frame_.reset();
        } else if (!keep) {
            frame_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           std::max(1, w), std::max(1, h)));
            if (frame_) {
                // Copied pixel for pixel: no filtering, no blending.
                SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
            }
        }
        if (!keep) {
            frameWidth_ = w;
            frameHeight_ = h;
            frameGeneration_ = context_->generation;
        }
        frameKept_ = false;
        if (frame_)
            SDL_SetRenderTarget(r, frame_.get());
        const SDL_FRect box = Letterbox(w, h, context_->canvasWidth, context_->canvasHeight);
        view_ = {box.x, box.y,
                 context_->canvasWidth > 0 ? box.w / static_cast<float>(context_->canvasWidth) : 1};
        if (!keep) {
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
        }
        return true;
    }
    view_ = {};
    if (canvas_ && canvasGeneration_ != context_->generation)
        canvas_.reset();
    if (!canvas_) {
        canvas_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        context_->canvasWidth, context_->canvasHeight));
        canvasGeneration_ = context_->generation;
        if (!canvas_) {
            Log::Error(std::string("Canvas texture could not be made: ") + SDL_GetError());
            return false;
        }
    }
    return SDL_SetRenderTarget(r, canvas_.get()) == 0;
}

void WindowTarget::CheckMarker() {
    if (markerShown_ < 0)
        return;
    const SDL_Color m = kMarker[markerShown_];
    const Uint32 expected = static_cast<Uint32>(m.r) << 16 | static_cast<Uint32>(m.g) << 8 | m.b;
    Uint32 pixel = 0;
    const SDL_Rect at{0, 0, 1, 1};
    if (SDL_RenderReadPixels(context_->renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0 ||
        (pixel & 0xFFFFFFu) != expected) {
        backBuffer_ = BackBuffer::Lost;
        return;
    }
    if (++markersFound_ == kMarkers)
        backBuffer_ = BackBuffer::Kept;
}

void WindowTarget::DrawMarker() {
    markerShown_ = markersFound_;
    const SDL_Color m = kMarker[markerShown_];
    SDL_SetRenderDrawColor(context_->renderer, m.r, m.g, m.b, 255);
    const SDL_Rect at{0, 0, 1, 1};
    SDL_RenderFillRect(context_->renderer, &at);
}

void WindowTarget::Present() {
    SDL_Renderer* r = context_->renderer;
    if (capturing_) {
        SDL_RenderFlush(r);
        return;
    }
    if (backBuffer_ == BackBuffer::Kept) {
        frameKept_ = true;
    } else if (frame_) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        if (backBuffer_ == BackBuffer::Unknown)
            CheckMarker();
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
        frameKept_ = true;
        if (backBuffer_ == BackBuffer::Unknown)
            DrawMarker();
    }
    SDL_RenderPresent(r);
}

bool WindowTarget::Save(const std::filesystem::path& path) {
    if (!canvas_)
        return false;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(
        0, context_->canvasWidth, context_->canvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image)
        return false;
    SDL_Renderer* r = context_->renderer;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, canvas_.get());
    const int read =
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
    SDL_SetRenderTarget(r, previous);
    if (read != 0) {
        Log::Error(std::string("Window pixels could not be read: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(image.get(), path.string().c_str()) != 0) {
        Log::Error("Screenshot " + path.string() + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
