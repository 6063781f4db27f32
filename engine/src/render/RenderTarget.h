#pragma once
// Where an SdlRenderer's frames go: an image in memory or a window. The target
// owns the SDL renderer; textures made for it must be destroyed before it.

#include <SDL.h>

#include <filesystem>

namespace engine {

/// Where the canvas lands in an output of `outputWidth` × `outputHeight` pixels:
/// as large as fits, centred, aspect kept.
SDL_FRect Letterbox(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight);

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* renderer() const = 0;
    /// Size of the canvas in pixels (one pixel per logical unit).
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Directs drawing to the canvas for a new frame. False: the frame is skipped.
    virtual bool Begin() = 0;
    /// Finishes the frame (shows it, for a window).
    virtual void Present() = 0;
    /// Writes the last finished frame as PNG.
    virtual bool Save(const std::filesystem::path& path) = 0;
    /// Grows whenever the device lost its textures; caches drop theirs then.
    virtual unsigned generation() const { return 0; }
    /// Grows whenever the picture shown was damaged and must be drawn again.
    virtual unsigned damage() const { return generation(); }
    /// Where the canvas lands in the pixels of the frame begun last: its top-left
    /// corner and pixels per canvas unit.
    struct Viewport {
        float x = 0;
        float y = 0;
        float scale = 1;
    };
    virtual Viewport viewport() const { return {}; }
    /// True when the next Begin finds the picture of the last frame still there.
    virtual bool KeepsPicture() const { return false; }
    /// The texture the frame begun last is drawn into, when the target keeps its
    /// picture in one rather than in what it draws into directly; null otherwise.
    virtual SDL_Texture* pictureTexture() const { return nullptr; }
    /// The pixels the renderer draws into while no texture is its target, when
    /// they lie in memory that may be written directly; null otherwise.
    virtual SDL_Surface* surface() const { return nullptr; }
    /// See Renderer::BeginCapture.
    virtual bool BeginCapture() { return false; }
    virtual void EndCapture() {}
};

}  // namespace engine
