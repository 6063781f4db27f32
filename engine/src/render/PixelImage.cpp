/*
 * Loads an image file into an unpadded array of ARGB pixels, top row first, and looks pixels up
 * with y counted from the bottom.
 */
#include "engine/render/PixelImage.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "render/SdlHandles.h"

namespace engine {

std::uint32_t PixelImage::At(int x, int y) const {
    // In an image 10 high, y = 0 is row 9. Positions outside give 0, which ColorAt turns into
    // fully transparent black.
    const int row = height - 1 - y;
    if (x < 0 || x >= width || row < 0 || row >= height)
        return 0;
    return argb[static_cast<std::size_t>(row) * width + x];
}

Color PixelImage::ColorAt(int x, int y) const {
    const std::uint32_t p = At(x, y);
    return Color::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

std::optional<PixelImage> PixelImage::Load(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        Log::Error("Image " + path.string() + " could not be read: " + IMG_GetError());
        return std::nullopt;
    }
    // Brings each file format to 32-bit pixels with alpha in the top byte, the layout ColorAt
    // unpacks.
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        return std::nullopt;
    PixelImage image;
    image.width = surface->w;
    image.height = surface->h;
    image.argb.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface.get());
    for (int row = 0; row < surface->h; ++row) {
        // Copied row by row because a surface's pitch may exceed width × 4, while argb has no
        // padding.
        std::memcpy(&image.argb[static_cast<std::size_t>(row) * surface->w],
                    static_cast<const char*>(surface->pixels) +
                        static_cast<std::size_t>(row) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface.get());
    return image;
}

}  // namespace engine
