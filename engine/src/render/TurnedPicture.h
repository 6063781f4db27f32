#pragma once
// A layer's picture turned on the CPU, for SDL's software renderer. SDL turns a
// texture by making a new surface the size of the turned bounding box every
// draw and sampling each of its pixels; a turning wheel is a disc, so this keeps
// the picture's pixels in memory once, samples only the pixels within the
// picture's reach from the pivot (the way SDL maps them: pixel centres, the
// texture's scale mode choosing nearest or bilinear sampling) into a reused
// streaming texture, and copies that unturned.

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
    bool Draw(SDL_Renderer* renderer, const SDL_FRect& dst, double angle, SDL_FPoint center);
    /// Bytes held.
    std::size_t cost() const {
        return (pixels_.size() + static_cast<std::size_t>(side_) * side_) * 4;
    }

    /// The turned pixels of a `width` × `height` ARGB picture: `out` is a
    /// `side`-square image whose top-left corner lies at target pixel `origin`;
    /// pixels beyond `radius` of the pivot (target pixels) are left clear.
    struct Turn {
        double cosine = 1, sine = 0;      ///< of the angle, clockwise on screen
        double pivotX = 0, pivotY = 0;    ///< the pivot in target pixels
        double sourceX = 0, sourceY = 0;  ///< the pivot in the picture's pixels
        double scaleX = 1, scaleY = 1;    ///< picture pixels per target pixel
        bool smooth = true;
        int originX = 0, originY = 0, side = 0;
        double radius = 0;
    };
    static void Sample(const std::uint32_t* pixels, int width, int height, const Turn& turn,
                       std::uint32_t* out, int outPitch);

private:
    std::vector<std::uint32_t> pixels_;
    /// The first and one past the last pixel of each row that is not clear.
    std::vector<int> rowBegin_, rowEnd_;
    int width_ = 0, height_ = 0;
    bool smooth_ = true;
    bool taken_ = false;
    TexturePtr turned_;
    int side_ = 0;
};

}  // namespace engine
