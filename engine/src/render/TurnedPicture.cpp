/*
 * Keeps a copy of a texture's pixels in memory and draws it turned about a point by sampling that
 * copy on the CPU. Take reads the pixels back and notes where the visible part of each row begins
 * and ends. Draw needs a successful Take; from those spans it works out a circle about the pivot
 * that holds all that shows, and Sample visits the target pixels inside it. The result is blended
 * straight into a surface when one with a matching pixel layout is given, and otherwise goes
 * through a streaming texture. Draw returns true when nothing is visible and false when it could
 * not draw.
 */
#include "render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Limits both the picture taken and the square that holds it turned.
constexpr int kMaxSide = 4096;

/// ARGB spread over four 16-bit lanes, and back.
inline std::uint64_t Spread(std::uint32_t c) {
    // 0xAARRGGBB becomes 0x00AA00GG00RR00BB. The empty byte above each channel takes the carry
    // when all four are multiplied at once by up to 256.
    return static_cast<std::uint64_t>(c & 0x00FF00FFu) |
           (static_cast<std::uint64_t>(c & 0xFF00FF00u) << 24);
}
inline std::uint32_t Gather(std::uint64_t v) {
    return static_cast<std::uint32_t>(v & 0x00FF00FFu) |
           static_cast<std::uint32_t>((v >> 24) & 0xFF00FF00u);
}
/// `a` towards `b` by `f` / 256, each channel rounded down.
inline std::uint64_t Lerp(std::uint64_t a, std::uint64_t b, std::uint32_t f) {
    // The weights add up to 256, so a lane reaches at most 255 · 256 = 65280 and never spills into
    // the next. From 100 to 200 with f = 64: (100 · 192 + 200 · 64) / 256 = 125.
    return ((a * (256 - f) + b * f) >> 8) & 0x00FF00FF00FF00FFull;
}

/// `s` over `d` as SDL's software blit blends them on x86: each channel
/// s·a/256 + d·(255 − a)/256, each term rounded down, alpha s·255/256 + its own.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    // The two ends are exact copies, which the formula below would not give: at alpha 255 it would
    // turn a channel of 200 into 199.
    if (alpha == 0)
        return d;
    if (alpha == 0xFF)
        return s;
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
    const std::uint64_t source = ((Spread(s) * alpha) >> 8) & kLanes;
    const std::uint64_t under = ((Spread(d) * (255 - alpha)) >> 8) & kLanes;
    // With alpha 128, a channel of 200 over 100 gives 100 + 49 = 149. Alpha is worked out apart,
    // because its lane in `source` holds alpha times itself; over an opaque pixel it comes to 127
    // + 126 = 253.
    const auto a = static_cast<std::uint32_t>((alpha * 255 >> 8) + ((under >> 48) & 0xFF));
    return (Gather(source + under) & 0x00FFFFFFu) | (a << 24);
}

}  // namespace

// taken_ stays false until everything has been read, so Draw refuses after a failed Take. The copy
// does not follow later changes to the texture; Take has to be called again.
bool TurnedPicture::Take(SDL_Renderer* renderer, SDL_Texture* texture) {
    taken_ = false;
    int w = 0, h = 0;
    // A smooth sample also reads the pixel to the right and the one below, so a side of one pixel
    // would leave nothing to sample.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w < 2 || h < 2 ||
        w > kMaxSide || h > kMaxSide)
        return false;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    const bool read = SDL_SetRenderTarget(renderer, texture) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels_.data(), w * 4) == 0;
    // SDL reads from the current target, so the texture was made the target for the read; the
    // caller's target is put back whether or not that worked.
    SDL_SetRenderTarget(renderer, previous);
    if (!read)
        return false;
    width_ = w;
    height_ = h;
    smooth_ = mode != SDL_ScaleModeNearest;
    rowBegin_.assign(static_cast<std::size_t>(h), 0);
    rowEnd_.assign(static_cast<std::size_t>(h), 0);
    // Each span is half open: alphas 0, 0, 9, 7, 0 give 2 to 4. A wholly clear row ends with begin
    // equal to end.
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * w;
        int begin = 0, end = w;
        while (begin < w && (row[begin] >> 24) == 0)
            ++begin;
        while (end > begin && (row[end - 1] >> 24) == 0)
            --end;
        rowBegin_[static_cast<std::size_t>(y)] = begin;
        rowEnd_[static_cast<std::size_t>(y)] = end;
    }
    taken_ = true;
    return true;
}

// `angle` is in degrees, clockwise on screen when positive, and `center` counts from the top left
// corner of `dst`.
bool TurnedPicture::Draw(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_FRect& dst,
                         double angle, SDL_FPoint center) {
    if (!taken_)
        return false;
    // Where SDL puts a turned copy: the destination cut to whole pixels, the
    // centre kept as given.
    const int finalX = static_cast<int>(dst.x), finalY = static_cast<int>(dst.y);
    const int finalW = static_cast<int>(dst.w), finalH = static_cast<int>(dst.h);
    if (finalW <= 0 || finalH <= 0)
        return false;
    Turn turn;
    const double radians = angle * (3.14159265358979323846 / 180.0);
    turn.cosine = std::cos(radians);
    turn.sine = std::sin(radians);
    // With dst.x at 10.7 and center.x at 20, the pivot lies at 30, not 30.7.
    turn.pivotX = finalX + static_cast<double>(center.x);
    turn.pivotY = finalY + static_cast<double>(center.y);
    // Picture pixels per target pixel: a picture 200 wide drawn 100 wide gives 2.
    turn.scaleX = static_cast<double>(width_) / finalW;
    turn.scaleY = static_cast<double>(height_) / finalH;
    turn.sourceX = static_cast<double>(center.x) * turn.scaleX;
    turn.sourceY = static_cast<double>(center.y) * turn.scaleY;
    // The farthest pixel centre that is not clear, from the pivot.
    double farthest = -1;
    for (int y = 0; y < height_; ++y) {
        const int begin = rowBegin_[static_cast<std::size_t>(y)];
        const int end = rowEnd_[static_cast<std::size_t>(y)];
        if (begin >= end)
            continue;
        // Distances here are in picture pixels. Only the two ends of a span need checking, since
        // one of them is its farthest point from the pivot.
        const double dy = y + 0.5 - turn.sourceY;
        const double dx =
            std::max(std::abs(begin + 0.5 - turn.sourceX), std::abs(end - 0.5 - turn.sourceX));
        farthest = std::max(farthest, dx * dx + dy * dy);
    }
    if (farthest < 0)
        return true;  // nothing to show
    // A sample reaches one picture pixel around its centre.
    turn.radius = (std::sqrt(farthest) + 1.5) / std::min(turn.scaleX, turn.scaleY) + 1;
    // Dividing by the smaller scale keeps the radius large enough along both axes. The 2 added to
    // the side makes up for rounding the origin down: a pivot at 50.5 with radius 10.2 gives
    // pixels 40 to 62, and the circle ends at 60.7.
    turn.originX = static_cast<int>(std::floor(turn.pivotX - turn.radius));
    turn.originY = static_cast<int>(std::floor(turn.pivotY - turn.radius));
    turn.side = static_cast<int>(std::ceil(2 * turn.radius)) + 2;
    if (turn.side > kMaxSide)
        return false;
    const SDL_Rect square{turn.originX, turn.originY, turn.side, turn.side};
    if (surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000 &&
        surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF) {
        // Writing to memory bypasses SDL's clipping, so the renderer's clip is applied here by
        // hand.
        SDL_Rect clip{0, 0, surface->w, surface->h}, bounds{};
        SDL_Rect asked{};
        SDL_RenderGetClipRect(renderer, &asked);
        if (SDL_RenderIsClipEnabled(renderer) && !SDL_IntersectRect(&asked, &clip, &clip))
            return true;  // all clipped
        if (!SDL_IntersectRect(&square, &clip, &bounds))
            return true;
        SDL_RenderFlush(renderer);  // what was drawn before lies under it
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
            return false;
        Sample(turn,
               {static_cast<std::uint32_t*>(surface->pixels), surface->pitch, 0, 0, bounds, true});
        if (SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
        return true;
    }
    // The side depends on the radius and not on the angle, so a picture that spins at a constant
    // size keeps its texture.
    if (!turned_ || side_ != turn.side) {
        turned_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, turn.side, turn.side));
        side_ = turned_ ? turn.side : 0;
        if (!turned_)
            return false;
        SDL_SetTextureBlendMode(turned_.get(), SDL_BLENDMODE_BLEND);
    }
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(turned_.get(), nullptr, &out, &pitch) != 0)
        return false;
    // The buffer starts at the square's corner rather than at the target's. A locked streaming
    // texture need not hold its old pixels, so Sample writes the whole square instead of blending.
    Sample(turn,
           {static_cast<std::uint32_t*>(out), pitch, turn.originX, turn.originY, square, false});
    SDL_UnlockTexture(turned_.get());
    return SDL_RenderCopy(renderer, turned_.get(), nullptr, &square) == 0;
}

// Works backwards: for each target pixel it finds the picture point that lands there, so no holes
// appear. A first pass finds each row's span within the circle, and a second samples the spans.
void TurnedPicture::Sample(const Turn& turn, const Canvas& canvas) {
    // As SDL's rotation: 16.16 fixed point from each pixel centre less half a
    // pixel (nearest samples too), the steps cut to whole units first.
    const double a = turn.cosine, s = turn.sine;
    // Steps of the picture's x and y per target pixel along u (right) and v (down).
    const int xu = static_cast<int>(a * turn.scaleX * 65536.0);
    const int xv = static_cast<int>(s * turn.scaleX * 65536.0);
    // One picture pixel is 65536. At 90 degrees and scale 1, xv is 65536 and yu is -65536: a step
    // right on the target goes one row up in the picture.
    const int yu = static_cast<int>(-s * turn.scaleY * 65536.0);
    const int yv = static_cast<int>(a * turn.scaleY * 65536.0);
    const double cx = static_cast<int>(turn.sourceX * 65536.0);
    const double cy = static_cast<int>(turn.sourceY * 65536.0);
    constexpr double half = 32768.0;
    const int width = width_;
    // Smooth samples stop one pixel short because they read the next column and row. Being
    // unsigned, the limits also reject negative positions, which turn into huge numbers in the
    // comparison.
    const auto limitX = static_cast<unsigned>(smooth_ ? width - 1 : width);
    const auto limitY = static_cast<unsigned>(smooth_ ? height_ - 1 : height_);
    const std::uint32_t* pixels = pixels_.data();
    const SDL_Rect& bounds = canvas.bounds;
    // The row pointer is shifted so that it can be indexed by target column. The pitch is in
    // bytes, hence the step through unsigned char.
    const auto rowOf = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(canvas.pixels) +
                                                static_cast<std::ptrdiff_t>(y - canvas.top) *
                                                    canvas.pitch) -
               canvas.left;
    };
    // The pixels of each row within the radius (and the bounds).
    const double r2 = turn.radius * turn.radius;
    const auto rows = static_cast<std::size_t>(bounds.h);
    spanFirst_.assign(rows, 0);
    // 0 and -1 make an empty span, which is what rows skipped by the `continue` below keep.
    spanLast_.assign(rows, -1);
    const int right = bounds.x + bounds.w - 1;
    for (int j = 0; j < bounds.h; ++j) {
        const int y = bounds.y + j;
        const double v = y + 0.5 - turn.pivotY;
        int first = right + 1, last = bounds.x - 1;
        if (v * v <= r2) {
            const double reach = std::sqrt(r2 - v * v);
            // Keeps pixels whose centres lie within reach: a pivot at 50 with a reach of 10.2
            // gives 40 to 59.
            first = std::max(bounds.x, static_cast<int>(std::ceil(turn.pivotX - reach - 0.5)));
            last = std::min(right, static_cast<int>(std::floor(turn.pivotX + reach - 0.5)));
        }
        if (!canvas.blend) {
            std::uint32_t* row = rowOf(y);
            if (first > last) {
                std::fill(row + bounds.x, row + right + 1, 0u);
                continue;
            }
            // Only the pixels outside the span are cleared here; the second pass writes the ones
            // inside.
            std::fill(row + bounds.x, row + first, 0u);
            std::fill(row + last + 1, row + right + 1, 0u);
        }
        spanFirst_[static_cast<std::size_t>(j)] = first;
        spanLast_[static_cast<std::size_t>(j)] = last;
    }
    // In columns of a few cache lines, so that the picture's rows that one
    // column reads stay in the nearest cache from one row to the next.
    constexpr int kColumn = 64;
    for (int column = bounds.x; column <= right; column += kColumn) {
        for (int j = 0; j < bounds.h; ++j) {
            // The part of the span in this column: with bounds starting at 0, a span of 50 to 200
            // is drawn as 50–63, 64–127, 128–191 and 192–200.
            const int first = std::max(spanFirst_[static_cast<std::size_t>(j)], column);
            const int last = std::min(spanLast_[static_cast<std::size_t>(j)], column + kColumn - 1);
            if (first > last)
                continue;
            const int y = bounds.y + j;
            std::uint32_t* row = rowOf(y);
            const double v = y + 0.5 - turn.pivotY;
            const double u = first + 0.5 - turn.pivotX;
            // Taking off half a pixel makes matching centres land on whole positions: unturned at
            // scale 1, a point at 3.5 becomes exactly 3, so pixel 3 gets the full weight.
            int sx = static_cast<int>(xu * u + xv * v + cx - half);
            int sy = static_cast<int>(yu * u + yv * v + cy - half);
            for (int i = first; i <= last; ++i, sx += xu, sy += yu) {
                // The shift rounds down, so a position of -0.5 becomes -1 and is rejected;
                // dividing would give 0 and let it in.
                const int x = sx >> 16, py = sy >> 16;
                std::uint32_t c = 0;
                if (static_cast<unsigned>(x) < limitX && static_cast<unsigned>(py) < limitY) {
                    const std::uint32_t* p = pixels + static_cast<std::ptrdiff_t>(py) * width +
                                             static_cast<std::ptrdiff_t>(x);
                    c = p[0];
                    // Inside a plain area every blend gives the pixel itself.
                    if (smooth_ && (c != p[1] || c != p[width] || c != p[width + 1])) {
                        // The top eight bits of the fraction: sx = 0x28000 is column 2 with fx =
                        // 128, halfway to column 3.
                        const auto fx = static_cast<std::uint32_t>((sx >> 8) & 0xFF);
                        const auto fy = static_cast<std::uint32_t>((sy >> 8) & 0xFF);
                        const std::uint64_t top = Lerp(Spread(c), Spread(p[1]), fx);
                        const std::uint64_t bottom =
                            Lerp(Spread(p[width]), Spread(p[width + 1]), fx);
                        c = Gather(Lerp(top, bottom, fy));
                    }
                }
                // Outside the picture c is 0, which clears the pixel here and leaves it as it was
                // when blending.
                if (!canvas.blend)
                    row[i] = c;
                else
                    row[i] = Over(c, row[i]);
            }
        }
    }
}

}  // namespace engine
