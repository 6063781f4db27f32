#pragma once
// A layer's picture turned on the CPU, for SDL's software renderer. SDL turns a
// texture by making a new surface the size of the turned bounding box every
// draw and sampling each of its pixels; a turning wheel is a disc, so this keeps
// the picture's pixels in memory once, samples only the pixels within the
// picture's reach from the pivot (the way SDL maps them: pixel centres, the
// texture's scale mode choosing nearest or bilinear sampling), and blends them
// straight into the surface the renderer draws into, as SDL's blit would; when
// it draws into a texture, into a reused streaming texture copied unturned.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "render/SdlHandles.h"

namespace engine {

class TurnedPicture {
public:
    /// Forgets the pixels: the layer's texture is drawn again.
    void Forget() { taken_ = false; }
    bool taken() const { return taken_; }
    /// Reads the pixels of `texture` (a target texture of `renderer`).
    bool Take(SDL_Renderer* renderer, SDL_Texture* texture);
    /// Draws the picture over `dst` (target pixels) turned by `angle` degrees
    /// clockwise about `center` (relative to `dst`), as SDL_RenderCopyExF would.
    /// `surface`, when given, is what the renderer draws into: the picture is
    /// blended straight into it (within the renderer's clip), as SDL blends.
    bool Draw(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_FRect& dst, double angle,
              SDL_FPoint center);

private:
    /// How the picture lands: a `side`-square image whose top-left corner lies
    /// at target pixel `origin`; pixels beyond `radius` of the pivot are clear.
    struct Turn {
        double cosine = 1, sine = 0;      ///< of the angle, clockwise on screen
        double pivotX = 0, pivotY = 0;    ///< the pivot in target pixels
        double sourceX = 0, sourceY = 0;  ///< the pivot in the picture's pixels
        double scaleX = 1, scaleY = 1;    ///< picture pixels per target pixel
        int originX = 0, originY = 0, side = 0;
        double radius = 0;
    };
    /// Where the samples go: target pixel (x, y) is `pixels[(y - top) * pitch
    /// / 4 + x - left]`, written within `bounds` only; blended, or else stored
    /// with the pixels of `bounds` beyond the radius cleared.
    struct Canvas {
        std::uint32_t* pixels = nullptr;
        int pitch = 0, left = 0, top = 0;
        SDL_Rect bounds{};
        bool blend = false;
    };
    void Sample(const Turn& turn, const Canvas& canvas);

    std::vector<std::uint32_t> pixels_;
    /// The first and one past the last pixel of each row that is not clear.
    std::vector<int> rowBegin_, rowEnd_;
    int width_ = 0, height_ = 0;
    bool smooth_ = true;
    bool taken_ = false;
    TexturePtr turned_;
    int side_ = 0;
    std::vector<int> spanFirst_, spanLast_;  ///< per row of the bounds sampled
};

}  // namespace engine
