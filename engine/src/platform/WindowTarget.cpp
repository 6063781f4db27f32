/*
 * Supplies the surface that a window's frames are drawn on: the back buffer, a window-sized
 * texture or, while capturing, a canvas-sized one. Begin selects the target and sets the viewport,
 * drawing follows, and Present finishes the frame; Save reads the captured canvas afterwards.
 * KeepsPicture says whether the last finished frame is still usable, which depends on frameKept_,
 * the output size and the generation shared through WindowContext.
 */
#include "platform/WindowTarget.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// The order matters: the renderer belongs to the window, and both need the video subsystem. Each
// check allows for a context that was only partly set up.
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

bool WindowTarget::KeepsPicture() const {
    if (!frameKept_ || frameGeneration_ != context_->generation)
        return false;
    if (!context_->direct && !frame_)
        return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(context_->renderer, &w, &h);
    return w == frameWidth_ && h == frameHeight_;
}

SDL_Surface* WindowTarget::surface() const {
    // The software renderer draws into the window's own surface.
    return context_->direct && !capturing_ ? SDL_GetWindowSurface(context_->window) : nullptr;
}

bool WindowTarget::MakeFrameTexture(int w, int h) {
    int tw = 0, th = 0;
    // Size and generation must both match: a texture from before a device reset has lost its
    // content even if its size is right.
    if (frame_ && frameGeneration_ == context_->generation &&
        SDL_QueryTexture(frame_.get(), nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h)
        return true;
    frame_.reset(SDL_CreateTexture(context_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, w, h));
    if (!frame_) {
        // Begin may try again at every frame, so only the first of a run of failures is logged; a
        // success arms the message again.
        if (!frameFailed_)
            Log::Error(std::string("Frame texture could not be made: ") + SDL_GetError());
        frameFailed_ = true;
        return false;
    }
    frameFailed_ = false;
    // Copied pixel for pixel: no filtering, no blending.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
    return true;
}

bool WindowTarget::Begin() {
    SDL_Renderer* r = context_->renderer;
    if (!capturing_) {
        int w = 0, h = 0;
        // SDL reports the size of the current render target if one is set, so the window must be
        // selected before its size is asked for.
        SDL_SetRenderTarget(r, nullptr);
        SDL_GetRendererOutputSize(r, &w, &h);
        // A window without any area still gets a valid texture size of at least one pixel.
        w = std::max(1, w);
        h = std::max(1, h);
        // Must be asked before the frame fields below are overwritten, as it compares them with
        // the present state.
        const bool keep = KeepsPicture();
        if (!keep) {
            // Without a texture the frame is still drawn, straight into the back
            // buffer, but kept for no partial frame.
            if (!context_->direct && !MakeFrameTexture(w, h))
                frame_.reset();
            frameWidth_ = w;
            frameHeight_ = h;
            frameGeneration_ = context_->generation;
        }
        // Stays false until Present, so a frame that was begun but not finished is never taken for
        // a complete picture.
        frameKept_ = false;
        if (frame_)
            SDL_SetRenderTarget(r, frame_.get());
        const SDL_FRect box = Letterbox(w, h, context_->canvasWidth, context_->canvasHeight);
        // One scale serves both axes: a box 540 wide for a canvas 1080 wide gives 0.5. A canvas
        // without width falls back to 1 instead of dividing by zero.
        view_ = {box.x, box.y,
                 context_->canvasWidth > 0 ? box.w / static_cast<float>(context_->canvasWidth) : 1};
        if (!keep) {
            // The letterbox bars: nothing is drawn there afterwards.
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
        }
        return true;
    }
    // A capture is drawn at canvas size, so the default viewport replaces the letterboxed one.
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

void WindowTarget::Present() {
    SDL_Renderer* r = context_->renderer;
    if (capturing_) {
        // Runs the queued drawing so that the canvas is complete; nothing is shown in the window,
        // whose kept frame stays as it was.
        SDL_RenderFlush(r);
        return;
    }
    if (frame_) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    }
    // If the texture could not be made, the frame went straight into a back buffer that does not
    // survive the present, so the next one must be drawn whole.
    frameKept_ = context_->direct || frame_ != nullptr;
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
    // Remembered and put back before the result is checked, so that a failed read does not leave
    // later drawing pointed at the canvas.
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
