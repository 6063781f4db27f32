/*
 * Ties each SDL and SDL_ttf handle to its library's release call through unique_ptr, with one
 * deleter type whose overloads pick the right call, and turns float colours into SDL's byte
 * channels.
 */
#pragma once
// Owning handles of SDL objects.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

/// A colour with 0..1 channels as 0..255 channels.
inline SDL_Color ToSdlColor(float r, float g, float b, float a) {
    // Clamps before scaling; the added half makes the cast round to nearest, so 0.5 gives 127.5 +
    // 0.5 = 128.
    const auto channel = [](float v) {
        return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    };
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace engine
