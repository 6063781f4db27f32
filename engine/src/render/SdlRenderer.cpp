/*
 * Draws shapes, sprites and text in canvas units through the SDL renderer that a RenderTarget
 * owns. A frame opens with BeginFrame or BeginPartialFrame, which begin the target, take its
 * viewport into view_ and fill the background; EndFrame presents it. Positions are turned into
 * target pixels with view_, and canvas_, partial_ and clip_ together give the clip. BeginLayer
 * points the same drawing calls at a texture by swapping the render target and view_; EndLayer
 * puts both back and composites the texture. Textures for shapes, layers and kept pictures are
 * reused between frames and dropped when the target's generation changes.
 */
#include "render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr float kFeather = 1.0f;  // soft edge of rounded outlines, in canvas units

SDL_Color Sdl(Color c) {
    return ToSdlColor(c.r, c.g, c.b, c.a);
}

// Goes through the same conversion as whole colours, so an alpha set on a texture is rounded like
// one in a fill.
Uint8 Alpha(float a) {
    return ToSdlColor(0, 0, 0, a).a;
}

// With no overlap the result is a rectangle of zero size at b's corner, which ApplyClip recognises
// as an empty clip.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&a, &b, &both))
        both = SDL_Rect{b.x, b.y, 0, 0};
    return both;
}

// Leaves the alpha out, since the SVG carries it as a separate opacity: 255, 128, 0 gives
// "#ff8000". Those seven characters and the terminator fill the buffer exactly.
std::string HexColor(SDL_Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

// The initialisers after target_ read it, and text_ and sprites_ take sdl_. Members are
// initialised in the order the class declares them, so target_ must be declared before sdl_, and
// sdl_ before the two caches.
SdlRenderer::SdlRenderer(std::unique_ptr<RenderTarget> target, const RenderSettings& settings)
    : target_(std::move(target)),
      sdl_(target_->renderer()),
      width_(target_->width()),
      height_(target_->height()),
      generation_(target_->generation()),
      text_(sdl_, settings.fontPath, settings.boldFontPath),
      sprites_(sdl_, settings.assetsDir) {
    SDL_RendererInfo info{};
    // Turning layers on the CPU needs both the setting and SDL's own software renderer; if SDL
    // cannot describe the renderer, it stays off.
    turnsOnCpu_ = settings.turnLayersOnCpu && SDL_GetRendererInfo(sdl_, &info) == 0 &&
                  info.name != nullptr && std::strcmp(info.name, "software") == 0;
}

// Members are destroyed in reverse order of declaration. Every texture held here must go before
// target_, which owns the SDL renderer they were made with.
SdlRenderer::~SdlRenderer() = default;

// Common start of whole and partial frames. It leaves partial_ and clip_ empty, so a caller sets
// its own limits afterwards and then calls ApplyClip.
bool SdlRenderer::StartFrame() {
    bool kept = true;
    // A new generation means the device lost its textures, so everything that holds one is emptied
    // before anything is drawn. seenShapes_ holds no textures and stays: a shape seen before the
    // loss gets its texture again at its next draw.
    if (target_->generation() != generation_) {
        generation_ = target_->generation();
        text_.ClearTextures();
        sprites_.ClearTextures();
        shapes_.Clear();
        layers_.Clear();
        kept_.clear();
        kept = false;
    }
    target_->Begin();
    // The viewport describes the frame begun last, so it is read after Begin. canvas_ below is
    // computed through view_ and has to follow it.
    view_ = target_->viewport();
    partial_.reset();
    clip_.reset();
    canvas_ = PixelsOf(Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)}, true);
    return kept;
}

// Fills through the current clip, so ApplyClip must come first: in a partial frame only the
// changed area is cleared and the rest of the picture survives.
void SdlRenderer::FillCanvas(Color clear) {
    // Opaque: replacing the pixels gives what blending would, and fills much
    // faster in software.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    const SDL_Color c = Sdl(clear.WithAlpha(1));
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    const SDL_FRect canvas =
        ToSdl(Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    SDL_RenderFillRectF(sdl_, &canvas);
    // The other fills set only a colour and rely on blending being on; without this, translucent
    // shapes would overwrite what lies under them.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

// Returns false before touching anything when the old picture cannot be built upon; the caller
// then has to draw a whole frame with BeginFrame. On true, drawing is confined to `area` until
// EndFrame, and the caller draws again whatever touches it.
bool SdlRenderer::BeginPartialFrame(Color clear, const Rect& area) {
    if (!target_->KeepsPicture() || target_->generation() != generation_)
        return false;
    StartFrame();
    // Converted only after StartFrame, which refreshes view_ and would also have reset partial_.
    const SDL_FRect r = ToSdl(area);
    // Rounded outwards so that partly covered edge pixels are redrawn too: 10.4 to 20.2 becomes 10
    // to 21, a width of 11.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)),
              y1 = static_cast<int>(std::ceil(r.y + r.h));
    partial_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    ApplyClip();
    FillCanvas(clear);
    return true;
}

void SdlRenderer::BeginFrame(Color clear) {
    StartFrame();
    ApplyClip();
    FillCanvas(clear);
}

void SdlRenderer::EndFrame() {
    partial_.reset();
    clip_.reset();
    // The frame's clip is lifted before Present, so it cannot cut off what the target draws to
    // show the frame.
    SDL_RenderSetClipRect(sdl_, nullptr);
    target_->Present();
    ++framesDrawn_;
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0)
        return;
    const SDL_Color c = Sdl(color);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(sdl_, &r);
}

SDL_Vertex SdlRenderer::Vertex(Vector2 p, SDL_Color color) const {
    return SDL_Vertex{ToSdl(p), color, SDL_FPoint{0, 0}};
}

// Adds a closed fan: the centre, then the rim, with the last point joined to the first. With base
// 0 and four rim points the triangles are 0 1 2, 0 2 3, 0 3 4 and 0 4 1. Nothing is drawn until
// Flush.
void SdlRenderer::AddFan(Vector2 center, const std::vector<Vector2>& rim, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    const int n = static_cast<int>(rim.size());
    vertices_.push_back(Vertex(center, color));
    for (const Vector2& p : rim)
        vertices_.push_back(Vertex(p, color));
    for (int i = 0; i < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

// Adds a closed band between two outlines whose points correspond by index; colours blend across
// it, which makes the soft edges when one side has alpha 0. If the outlines differ in length, the
// surplus points are ignored.
void SdlRenderer::AddRing(const std::vector<Vector2>& inner, SDL_Color innerColor,
                          const std::vector<Vector2>& outer, SDL_Color outerColor) {
    const int base = static_cast<int>(vertices_.size());
    const int n = static_cast<int>(std::min(inner.size(), outer.size()));
    for (int i = 0; i < n; ++i) {
        vertices_.push_back(Vertex(inner[i], innerColor));
        vertices_.push_back(Vertex(outer[i], outerColor));
    }
    for (int i = 0; i < n; ++i) {
        // Inner points have even offsets and outer ones odd. With four points and base 0, i = 3
        // gives a = 6 and b = 0, so the last quad closes the ring.
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

// Draws the collected triangles in one call and empties both lists, even if there was nothing to
// draw. Indices count from the start of vertices_, so the two lists must be cleared together.
void SdlRenderer::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

// Tries the cached texture first and otherwise builds the shape from triangles: fill, border, then
// a feather fading to transparent. The feather reaches kFeather units outside `rect`.
void SdlRenderer::FillRoundedRect(const Rect& rect, float radius, Color color, float borderWidth,
                                  Color border) {
    if (rect.w <= 0 || rect.h <= 0)
        return;
    if (DrawCachedRoundedRect(rect, radius, color, borderWidth, border))
        return;
    // Neither radius nor border may pass half the shorter side: a 100 × 40 rectangle with radius
    // 30 gets 20.
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    const float bw = std::clamp(borderWidth, 0.0f, std::min(rect.w, rect.h) / 2);
    const bool hasBorder = bw > 0 && border.a > 0;
    if (r < 0.5f) {
        if (!hasBorder) {
            FillRect(rect, color);
            return;
        }
        // The five pieces do not overlap, so a translucent border has the same strength at the
        // corners. For 100 × 40 with a border of 2, the top and bottom strips are 100 × 2 and the
        // sides 2 × 36.
        FillRect({rect.x + bw, rect.y + bw, rect.w - 2 * bw, rect.h - 2 * bw}, color);
        FillRect({rect.x, rect.y, rect.w, bw}, border);
        FillRect({rect.x, rect.y + rect.h - bw, rect.w, bw}, border);
        FillRect({rect.x, rect.y + bw, bw, rect.h - 2 * bw}, border);
        FillRect({rect.x + rect.w - bw, rect.y + bw, bw, rect.h - 2 * bw}, border);
        return;
    }
    // The count is chosen for the largest outline and used for all of them, because AddRing pairs
    // their points by index.
    const int segments = CornerSegments(r + kFeather);
    RoundedRectRim(rect, r, segments, rimA_);
    const SDL_Color edge = Sdl(hasBorder ? border : color);
    if (color.a > 0) {
        if (hasBorder) {
            // With a border the fill stops at its inner edge, so a translucent border is not
            // tinted by the fill. A radius of 20 and a border of 2 leave an inner radius of 18.
            RoundedRectRim({rect.x + bw, rect.y + bw, rect.w - 2 * bw, rect.h - 2 * bw},
                           std::max(0.0f, r - bw), segments, rimB_);
            AddFan(rect.Center(), rimB_, Sdl(color));
        } else {
            AddFan(rect.Center(), rimA_, Sdl(color));
        }
    }
    if (hasBorder) {
        // The fill step built rimB_ only if the fill is visible; the border ring needs it either
        // way.
        if (color.a <= 0) {
            RoundedRectRim({rect.x + bw, rect.y + bw, rect.w - 2 * bw, rect.h - 2 * bw},
                           std::max(0.0f, r - bw), segments, rimB_);
        }
        AddRing(rimB_, edge, rimA_, edge);
        const float inset = bw + kFeather;
        if (rect.w > 2 * inset && rect.h > 2 * inset) {
            // Soft inner edge of the border, over the fill.
            RoundedRectRim({rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset},
                           std::max(0.0f, r - inset), segments, rimC_);
            AddRing(rimC_, SDL_Color{edge.r, edge.g, edge.b, 0}, rimB_, edge);
        }
    }
    if (edge.a > 0) {
        // rimC_ can be reused here because AddRing has already copied the earlier points into
        // vertices_.
        RoundedRectRim(
            {rect.x - kFeather, rect.y - kFeather, rect.w + 2 * kFeather, rect.h + 2 * kFeather},
            r + kFeather, segments, rimC_);
        AddRing(rimA_, edge, rimC_, SDL_Color{edge.r, edge.g, edge.b, 0});
    }
    Flush();
}

// Draws the shape from a texture rendered at its exact pixel size. False means nothing was drawn
// and the caller must draw it with triangles: the shape is unsuitable, seen for the first time, or
// its texture could not be made.
bool SdlRenderer::DrawCachedRoundedRect(const Rect& rect, float radius, Color color,
                                        float borderWidth, Color border) {
    const float s = view_.scale;
    const int w = static_cast<int>(std::lround(rect.w * s));
    const int h = static_cast<int>(std::lround(rect.h * s));
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2) * s;
    const float bw = std::clamp(borderWidth, 0.0f, std::min(rect.w, rect.h) / 2) * s;
    const bool hasBorder = bw > 0 && border.a > 0;
    // Plain rectangles are fast already; tiny or huge ones are not worth a texture.
    if ((r < 0.5f && !hasBorder) || w < 4 || h < 4 || w > 2048 || h > 2048)
        return false;
    const SDL_Color fill = Sdl(color);
    const SDL_Color rim = Sdl(border);
    char key[96];
    // The key is in output pixels, so another view scale gives another texture. A 100 × 40
    // rectangle with radius 10 and border 2 at scale 2 starts with "200,80,20.0,4.0,". Radii and
    // borders equal to one decimal share a texture.
    std::snprintf(key, sizeof key, "%d,%d,%.1f,%.1f,%02x%02x%02x%02x,%02x%02x%02x%02x", w, h, r,
                  hasBorder ? bw : 0.0f, fill.r, fill.g, fill.b, fill.a, rim.r, rim.g, rim.b,
                  hasBorder ? rim.a : 0);
    shapeKey_.assign(key);
    TexturePtr* cached = shapes_.Find(shapeKey_);
    if (!cached) {
        // Entries cost 0, so only the limit on their number evicts them. A forgotten shape counts
        // as new again and is drawn once more with triangles.
        if (!seenShapes_.Find(shapeKey_)) {
            // First sighting: maybe an animation, whose size changes every frame.
            seenShapes_.Insert(shapeKey_, 0, 0);
            return false;
        }
        // SVG centres a stroke on its path, so the path moves in by half the border to keep the
        // stroke inside the picture. For a border of 4 the inset is 2: the stroke covers 0 to 4,
        // and a radius of 20 becomes 18 on the path.
        const float inset = hasBorder ? bw / 2 : 0;
        char svg[512];
        std::snprintf(svg, sizeof svg,
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                      "viewBox=\"0 0 %d %d\"><rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" "
                      "height=\"%.2f\" rx=\"%.2f\" fill=\"%s\" fill-opacity=\"%.4f\" "
                      "stroke=\"%s\" stroke-opacity=\"%.4f\" stroke-width=\"%.2f\"/></svg>",
                      w, h, w, h, inset, inset, w - 2 * inset, h - 2 * inset,
                      std::max(0.0f, r - inset), fill.a > 0 ? HexColor(fill).c_str() : "none",
                      fill.a / 255.0, hasBorder ? HexColor(rim).c_str() : "none", rim.a / 255.0,
                      hasBorder ? bw : 0.0f);
        // The stream reads `svg` in place without copying, so the buffer has to outlive the load.
        SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
        SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
        if (rw)
            SDL_RWclose(rw);
        TexturePtr texture(surface ? SDL_CreateTextureFromSurface(sdl_, surface.get()) : nullptr);
        if (!texture)
            return false;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // The cost is the texture's size at four bytes per pixel: 200 × 80 counts 64000. Insert
        // never evicts the entry it has just added, so `cached` is valid for the draw below.
        cached = &shapes_.Insert(shapeKey_, std::move(texture),
                                 static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    }
    const SDL_FRect dst = ToSdl(rect);
    SDL_RenderCopyF(sdl_, cached->get(), nullptr, &dst);
    return true;
}

// Unlike AddFan, this fan stays open: the last rim point is not joined to the first. Three rim
// points give two triangles, 0 1 2 and 0 2 3.
void SdlRenderer::FillFan(Vector2 center, const Vector2* rim, int count, Color color) {
    if (!rim || count < 2 || color.a <= 0)
        return;
    const SDL_Color c = Sdl(color);
    vertices_.push_back(Vertex(center, c));
    for (int i = 0; i < count; ++i)
        vertices_.push_back(Vertex(rim[i], c));
    // Indices start at 0 and not at a base, which is right only while vertices_ was empty on
    // entry. Each method that adds vertices therefore flushes before it returns.
    for (int i = 1; i < count; ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    Flush();
}

// Draws the left `fill` part of a sprite, cropped rather than squeezed. `pivot` is a fraction of
// the rectangle with y up, hence 1 - pivot.y, and the angle is negated because SDL turns
// clockwise.
void SdlRenderer::DrawSpritePart(std::string_view sprite, const Rect& rect, float degrees,
                                 Vector2 pivot, Color tint, float fill) {
    if (rect.w <= 0 || rect.h <= 0 || tint.a <= 0 || fill <= 0)
        return;
    const int w = std::max(1, static_cast<int>(std::lround(rect.w * view_.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(rect.h * view_.scale)));
    SDL_Texture* texture = sprites_.Get(sprite, w, h);
    if (!texture)
        return;
    const SDL_Color c = Sdl(tint);
    // Modulation stays on a texture after a draw, so it is set each time; otherwise the next user
    // of the same sprite would inherit this tint.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    fill = std::min(fill, 1.0f);
    SDL_FRect dst = ToSdl(rect);
    dst.w *= fill;
    // Taken from the full width, not the cropped one, so a partly filled sprite turns about the
    // same point as a whole one.
    const SDL_FPoint center{pivot.x * rect.w * view_.scale, (1 - pivot.y) * rect.h * view_.scale};
    if (fill < 1) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // The source is cropped by the same share as the destination: a fill of 0.25 of a 64 pixel
        // wide texture takes 16 pixels, and at least one.
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
        SDL_RenderCopyExF(sdl_, texture, &src, &dst, -degrees, &center, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, -degrees, &center, SDL_FLIP_NONE);
    }
}

void SdlRenderer::DrawSprite(std::string_view sprite, const Rect& rect, float degrees,
                             Vector2 pivot, Color tint) {
    DrawSpritePart(sprite, rect, degrees, pivot, tint, 1);
}

void SdlRenderer::DrawSpriteFilled(std::string_view sprite, const Rect& rect, float degrees,
                                   Vector2 pivot, Color tint, float fill) {
    DrawSpritePart(sprite, rect, degrees, pivot, tint, fill);
}

float SdlRenderer::SpriteAspect(std::string_view sprite) {
    return sprites_.Aspect(sprite);
}

void SdlRenderer::RegisterSvg(std::string name, std::string svgText) {
    sprites_.RegisterSvg(std::move(name), std::move(svgText));
}

// Turns a style into whole pixels at the given scale: font size 20 at 1.5 pixels per unit becomes
// 30. style.scale is not included, so callers must apply it to the result.
TextParams SdlRenderer::Params(const TextStyle& style, float wrapWidth, float pixelsPerUnit) const {
    TextParams p;
    p.size = std::clamp(static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)), 1, 512);
    p.bold = style.bold;
    // 0 stands for no wrapping, so a very narrow but positive width is raised to 1 instead of
    // rounding down to unwrapped text.
    p.wrapWidth =
        wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth * pixelsPerUnit))) : 0;
    p.outline = std::clamp(static_cast<int>(std::lround(style.outline * pixelsPerUnit)), 0, 64);
    // The text is rendered opaque and DrawText applies the alpha to the texture, so fading asks
    // for the same block each time.
    p.color = Sdl(style.color.WithAlpha(1));
    p.outlineColor = Sdl(style.outlineColor.WithAlpha(1));
    p.align = style.align;
    return p;
}

void SdlRenderer::DrawText(std::string_view text, const Rect& box, const TextStyle& style,
                           float degrees) {
    const float scale = style.scale;
    if (text.empty() || scale <= 0 || style.color.a <= 0 || style.fontSize * scale < 1)
        return;
    // The block is laid out without style.scale and stretched when drawn, so the wrap width is
    // divided by it: a box 300 wide at scale 1.5 wraps at 200, which fills 300 again once
    // enlarged.
    const TextBlock* block =
        text_.Get(text, Params(style, style.wrap ? box.w / scale : 0, view_.scale));
    if (!block || !block->texture)
        return;
    // In pixels of the target (y down).
    const SDL_FRect area = ToSdl(box);
    const float w = static_cast<float>(block->width) * scale;
    const float h = static_cast<float>(block->height) * scale;
    float x = area.x;
    if (style.align == TextAlign::Center)
        x += (area.w - w) / 2;
    if (style.align == TextAlign::Right)
        x += area.w - w;
    float y = area.y + (area.h - h) / 2;
    if (style.valign == TextVAlign::Top)
        y = area.y;
    if (style.valign == TextVAlign::Bottom)
        y = area.y + area.h - h;
    const SDL_FRect dst{x, y, w, h};
    const SDL_FPoint boxCenter = ToSdl(box.Center());
    // SDL takes the turning point relative to the drawn rectangle. Using the box's centre makes
    // the text turn with its box, whatever its alignment.
    const SDL_FPoint center{boxCenter.x - dst.x, boxCenter.y - dst.y};
    SDL_SetTextureAlphaMod(block->texture.get(), Alpha(style.color.a));
    SDL_RenderCopyExF(sdl_, block->texture.get(), nullptr, &dst, -degrees, &center, SDL_FLIP_NONE);
}

// Measures at one pixel per unit, so the size is in canvas units and does not change with the
// output's size. A scale of zero or less counts as 1.
Vector2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    const float scale = style.scale > 0 ? style.scale : 1;
    const Vector2 size = text_.Measure(text, Params(style, maxWidth > 0 ? maxWidth / scale : 0, 1));
    return size * scale;
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
    ApplyClip();
}

// Sets SDL's clip to the overlap of the canvas, the area of a partial frame and the caller's clip.
// It must run again after any of these, view_ or the render target changes.
void SdlRenderer::ApplyClip() {
    // While a layer is open the clip stays off, since these rectangles are in the target's pixels
    // and not the layer texture's. SetClip still stores its value, which takes effect at EndLayer.
    if (layer_) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    // Nothing lands outside the canvas: the letterbox bars stay clear.
    SDL_Rect rect = canvas_;
    if (partial_)
        rect = Intersection(rect, *partial_);
    if (clip_) {
        const SDL_FRect r = ToSdl(*clip_);
        const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.x + r.w)),
                  y1 = static_cast<int>(std::ceil(r.y + r.h));
        rect = Intersection({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, rect);
    }
    if (rect.w <= 0 || rect.h <= 0) {
        // An empty clip: SDL would take a zero-size rect as none. A pixel off the target.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl_, &rect);
}

// Size of a layer's texture, 1 to 4096 pixels a side. A bigger area is drawn in part only at this
// limit's size and then stretched over `area` by Composite.
SDL_Point SdlRenderer::LayerSize(const Rect& area) const {
    return {std::clamp(static_cast<int>(std::lround(area.w * view_.scale)), 1, 4096),
            std::clamp(static_cast<int>(std::lround(area.h * view_.scale)), 1, 4096)};
}

namespace {

// The cache takes string keys, so the address is written out as one. An id must therefore stay
// unique and unchanged for as long as its picture is to be found.
void LayerKey(std::string& key, const void* id) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", id);
    key.assign(text);
}

}  // namespace

// Sends the draws that follow into the texture kept for `id`, until EndLayer. If the texture
// cannot be made or targeted, layer_ stays empty: the draws go to the current target and EndLayer
// does nothing.
void SdlRenderer::BeginLayer(const void* id, const Rect& area) {
    if (layer_)
        return;  // not nested
    Flush();
    const SDL_Point size = LayerSize(area);
    LayerKey(layerKey_, id);
    LayerPicture* layer = layers_.Find(layerKey_);
    int w = 0, h = 0;
    if (layer)
        SDL_QueryTexture(layer->texture.get(), nullptr, nullptr, &w, &h);
    // The texture is reused while its pixel size is the same, so redrawing a layer normally
    // allocates no new one.
    if (!layer || w != size.x || h != size.y) {
        TexturePtr made(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          size.x, size.y));
        if (!made) {
            layers_.Erase(layerKey_);
            return;
        }
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        // Room for the pixels kept to turn it, and their turned copy.
        const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4;
        // A 200 × 100 layer costs 80000 bytes, or 320000 if it may be turned on the CPU. The
        // pointer is valid until the next Insert, Erase or Clear on layers_, which is another
        // reason layers cannot nest.
        layer = &layers_.Insert(layerKey_, LayerPicture{std::move(made), {}},
                                turnsOnCpu_ ? 4 * bytes : bytes);
    }
    // The picture is about to be redrawn, so pixels read from the old one must not be used to turn
    // it.
    layer->turned.Forget();
    // Records the target and view before either is changed; EndLayer restores them from here.
    OpenLayer open{layer, SDL_GetRenderTarget(sdl_), view_, area};
    if (SDL_SetRenderTarget(sdl_, layer->texture.get()) != 0)
        return;
    layer_ = open;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    // Starts from fully transparent pixels, so that only what the layer draws covers the canvas
    // when it is composited.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    const float s = view_.scale;
    // Shifts the view so the area's top-left corner falls on pixel 0, 0. For a canvas 600 high,
    // scale 2 and an area at 100, 200 of size 50 × 80, the offsets are -200 and (280 - 600) × 2 =
    // -640.
    view_ = {-area.x * s, (area.y + area.h - static_cast<float>(height_)) * s, s};
}

void SdlRenderer::EndLayer(float degrees, Vector2 pivot) {
    if (!layer_)
        return;
    Flush();
    const OpenLayer open = *layer_;
    // layer_ is emptied before ApplyClip, which would otherwise leave the clip off, and the view
    // is restored before ApplyClip and Composite, which convert with it.
    layer_.reset();
    SDL_SetRenderTarget(sdl_, open.previousTarget);
    view_ = open.previousView;
    ApplyClip();
    Composite(*open.layer, open.area, degrees, pivot);
}

// Shows a layer's picture again without redrawing it; the area may have moved or turned. False
// means it is gone from the cache or has another size, and the caller must draw it with BeginLayer
// and EndLayer.
bool SdlRenderer::DrawLayer(const void* id, const Rect& area, float degrees, Vector2 pivot) {
    LayerKey(layerKey_, id);
    LayerPicture* layer = layers_.Find(layerKey_);
    if (!layer)
        return false;
    const SDL_Point size = LayerSize(area);
    int w = 0, h = 0;
    SDL_QueryTexture(layer->texture.get(), nullptr, nullptr, &w, &h);
    if (w != size.x || h != size.y)
        return false;  // drawn at another scale: draw it again
    Composite(*layer, area, degrees, pivot);
    return true;
}

// The pixels of `area`, cut to the output. By default edges go outwards to include partly covered
// pixels, so 10.6 to 20.4 gives 10 to 21; with `nearest` it gives 11 to 20.
SDL_Rect SdlRenderer::PixelsOf(const Rect& area, bool nearest) const {
    const SDL_FRect r = ToSdl(area);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const auto low = [nearest](float v) {
        return static_cast<int>(nearest ? std::lround(v) : std::floor(v));
    };
    const auto high = [nearest](float v) {
        return static_cast<int>(nearest ? std::lround(v) : std::ceil(v));
    };
    const int x0 = std::max(0, low(r.x)), y0 = std::max(0, low(r.y));
    const int x1 = std::min(w, high(r.x + r.w)), y1 = std::min(h, high(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Copies what has been drawn so far over `area` into a texture for DrawKeptPicture. It works on
// the frame itself, so it refuses while a layer is open. A failure after the entry is looked up
// removes it, so no stale picture is found later.
bool SdlRenderer::KeepPicture(const void* id, const Rect& area) {
    if (layer_)
        return false;
    Flush();
    const SDL_Rect pixels = PixelsOf(area);
    if (pixels.w <= 0 || pixels.h <= 0 || pixels.w > 4096 || pixels.h > 4096)
        return false;
    // A picture drawn in a texture is copied on the device: reading pixels back
    // would stall a GPU.
    SDL_Texture* source = target_->pictureTexture();
    // The copy on the device is used only if drawing really goes to that texture now; otherwise
    // the pixels are read from the current target.
    if (source && SDL_GetRenderTarget(sdl_) != source)
        source = nullptr;
    // SDL draws only into textures made with target access, while the read-back path uploads into
    // a static one. A change of path therefore remakes the texture below.
    const int access = source ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    KeptPicture& picture = kept_[id];
    int w = 0, h = 0, made = -1;
    if (picture.texture)
        SDL_QueryTexture(picture.texture.get(), nullptr, &made, &w, &h);
    if (!picture.texture || w != pixels.w || h != pixels.h || made != access) {
        picture.texture.reset(
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, access, pixels.w, pixels.h));
        if (!picture.texture) {
            kept_.erase(id);
            return false;
        }
        // Put back pixel for pixel: no filtering, no blending.
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeNearest);
    }
    if (source) {
        const bool copied = SDL_SetRenderTarget(sdl_, picture.texture.get()) == 0 &&
                            SDL_RenderSetClipRect(sdl_, nullptr) == 0 &&
                            SDL_RenderCopy(sdl_, source, &pixels, nullptr) == 0;
        // Returns to the frame's texture even if the copy failed, and sets the clip again, which
        // was lifted for the copy.
        SDL_SetRenderTarget(sdl_, source);
        ApplyClip();
        if (!copied) {
            kept_.erase(id);
            return false;
        }
        picture.pixels = pixels;
        return true;
    }
    readBack_.resize(static_cast<std::size_t>(pixels.w) * static_cast<std::size_t>(pixels.h));
    const int pitch = pixels.w * 4;
    if (SDL_RenderReadPixels(sdl_, &pixels, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), pitch) !=
            0 ||
        SDL_UpdateTexture(picture.texture.get(), nullptr, readBack_.data(), pitch) != 0) {
        kept_.erase(id);
        return false;
    }
    picture.pixels = pixels;
    return true;
}

// Puts a kept picture back only on exactly the pixels it came from; a moved area or changed view
// gives false. The copy replaces pixels without blending, but the current clip still limits it.
bool SdlRenderer::DrawKeptPicture(const void* id, const Rect& area) {
    const auto it = kept_.find(id);
    if (it == kept_.end() || layer_)
        return false;
    const SDL_Rect pixels = PixelsOf(area);
    const SDL_Rect& was = it->second.pixels;
    if (pixels.x != was.x || pixels.y != was.y || pixels.w != was.w || pixels.h != was.h)
        return false;
    Flush();
    SDL_RenderCopy(sdl_, it->second.texture.get(), nullptr, &pixels);
    return true;
}

// Gives the target's pixels for direct writing only when coordinates match them one to one.
// Writing to the surface bypasses SDL's viewport and scale, so any offset or scaling, or a texture
// as target, gives null.
SDL_Surface* SdlRenderer::DirectSurface() const {
    if (SDL_GetRenderTarget(sdl_) != nullptr)
        return nullptr;
    SDL_Rect viewport{};
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(sdl_, &viewport);
    SDL_RenderGetScale(sdl_, &sx, &sy);
    return viewport.x == 0 && viewport.y == 0 && sx == 1 && sy == 1 ? target_->surface() : nullptr;
}

// Draws a layer's texture over `area`, turned about `pivot`, which is a canvas position here and
// not a fraction as for sprites.
void SdlRenderer::Composite(LayerPicture& layer, const Rect& area, float degrees, Vector2 pivot) {
    const SDL_FRect dst = ToSdl(area);
    const SDL_FPoint at = ToSdl(pivot);
    const SDL_FPoint center{at.x - dst.x, at.y - dst.y};
    const double angle = -static_cast<double>(degrees);
    // Quarter turns are exact copies in SDL; everything else is sampled.
    if (turnsOnCpu_ && std::fmod(angle, 90.0) != 0) {
        // The pixels are read back once per picture and serve every later angle, until BeginLayer
        // forgets them.
        if (!layer.turned.taken()) {
            layer.turned.Take(sdl_, layer.texture.get());
            ApplyClip();  // the target was changed to read it
        }
        // When this reports false, the layer is drawn by SDL below instead.
        if (layer.turned.Draw(sdl_, DirectSurface(), dst, angle, center))
            return;
    }
    SDL_RenderCopyExF(sdl_, layer.texture.get(), nullptr, &dst, angle, &center, SDL_FLIP_NONE);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    return target_->Save(path);
}

}  // namespace engine
