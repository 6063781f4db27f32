#pragma once
// The drawing backend over an SDL_Renderer: logical canvas units with y up are
// flipped and scaled into the target's pixels through the target's viewport
// (one pixel per unit for an image; the window's letterbox for a window), and
// sprites and text are rasterised at the size they land in pixels. A rounded
// rectangle drawn with the same pixel size and colours in two frames is
// rasterised once into a cached texture (triangle geometry is slow in software);
// one whose size changes every frame (an animation) stays geometry. Shapes are triangle
// geometry with a one-unit soft edge on rounded outlines; sprites come from the
// SpriteAtlas and text from the TextCache. A software renderer turns cached
// layers itself (TurnedPicture), as SDL would but sampling only their disc.

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Backends.h"
#include "engine/render/Renderer.h"
#include "render/RenderTarget.h"
#include "render/SpriteAtlas.h"
#include "render/TextCache.h"
#include "render/TurnedPicture.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    /// Draws into `target`; fonts and the assets directory come from `settings`.
    SdlRenderer(std::unique_ptr<RenderTarget> target, const RenderSettings& settings);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    bool BeginPartialFrame(Color clear, const Rect& area) override;
    void EndFrame() override;
    void FillRect(const Rect& rect, Color color) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color, float borderWidth,
                         Color border) override;
    void FillFan(Vector2 center, const Vector2* rim, int count, Color color) override;
    void DrawSprite(std::string_view sprite, const Rect& rect, float degrees, Vector2 pivot,
                    Color tint) override;
    void DrawSpriteFilled(std::string_view sprite, const Rect& rect, float degrees, Vector2 pivot,
                          Color tint, float fill) override;
    float SpriteAspect(std::string_view sprite) override;
    void RegisterSvg(std::string name, std::string svgText) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style,
                  float degrees) override;
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override;
    void SetClip(std::optional<Rect> clip) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    bool Draws() const override { return true; }
    unsigned damage() const override { return target_->damage(); }
    std::uint64_t framesDrawn() const override { return framesDrawn_; }
    bool BeginCapture() override { return target_->BeginCapture(); }
    void EndCapture() override { target_->EndCapture(); }
    bool SupportsLayers() const override { return true; }
    void BeginLayer(const void* id, const Rect& area) override;
    void EndLayer(float degrees, Vector2 pivot) override;
    bool DrawLayer(const void* id, const Rect& area, float degrees, Vector2 pivot) override;
    bool KeepPicture(const void* id, const Rect& area) override;
    bool DrawKeptPicture(const void* id, const Rect& area) override;

private:
    SDL_FPoint ToSdl(Vector2 p) const {
        return {view_.x + p.x * view_.scale,
                view_.y + (static_cast<float>(height_) - p.y) * view_.scale};
    }
    SDL_FRect ToSdl(const Rect& r) const {
        return {view_.x + r.x * view_.scale,
                view_.y + (static_cast<float>(height_) - r.y - r.h) * view_.scale,
                r.w * view_.scale, r.h * view_.scale};
    }
    SDL_Vertex Vertex(Vector2 p, SDL_Color color) const;
    /// Triangles between two outlines of equal length (closed), coloured per outline.
    void AddRing(const std::vector<Vector2>& inner, SDL_Color innerColor,
                 const std::vector<Vector2>& outer, SDL_Color outerColor);
    /// A fan from `center` over the closed outline `rim`.
    void AddFan(Vector2 center, const std::vector<Vector2>& rim, SDL_Color color);
    void Flush();
    void DrawSpritePart(std::string_view sprite, const Rect& rect, float degrees, Vector2 pivot,
                        Color tint, float fill);
    /// Layout of `style` at `pixelsPerUnit` pixels per canvas unit.
    TextParams Params(const TextStyle& style, float wrapWidth, float pixelsPerUnit) const;
    /// Draws a rounded rectangle from the shape cache; false when it must be geometry.
    bool DrawCachedRoundedRect(const Rect& rect, float radius, Color color, float borderWidth,
                               Color border);

    std::unique_ptr<RenderTarget> target_;  // first member: destroyed after the textures
    SDL_Renderer* sdl_;
    int width_;
    int height_;
    unsigned generation_;
    RenderTarget::Viewport view_;
    std::uint64_t framesDrawn_ = 0;
    TextCache text_;
    SpriteAtlas sprites_;
    /// Size in pixels of a layer over `area` at the current scale.
    SDL_Point LayerSize(const Rect& area) const;
    struct LayerPicture {
        TexturePtr texture;
        TurnedPicture turned;  ///< its pixels, when turned on the CPU
    };
    void Composite(LayerPicture& layer, const Rect& area, float degrees, Vector2 pivot);
    /// The target's pixels in memory, when draws land there unmoved and unscaled.
    SDL_Surface* DirectSurface() const;

    LruCache<TexturePtr> shapes_{48u << 20, 512};
    LruCache<LayerPicture> layers_{64u << 20, 32};
    /// Turned layers are sampled here rather than by SDL's rotation (software renderers).
    bool turnsOnCpu_ = false;
    struct OpenLayer {
        LayerPicture* layer = nullptr;
        SDL_Texture* previousTarget = nullptr;
        RenderTarget::Viewport previousView;
        Rect area;
    };
    std::optional<OpenLayer> layer_;
    /// The pixels a partial frame may touch; every clip is cut to them.
    std::optional<SDL_Rect> partial_;
    /// The clip asked for last (before the cut), restored after a layer.
    std::optional<Rect> clip_;
    void ApplyClip();
    /// Clears the canvas (within the clip) to `clear`, made opaque.
    void FillCanvas(Color clear);
    /// Starts the frame on the target; false when its textures were lost.
    bool StartFrame();
    std::string layerKey_;
    /// The pixels of `area` on the target, cut to the target: every pixel it
    /// touches, or (`nearest`) those whose centres it holds.
    SDL_Rect PixelsOf(const Rect& area, bool nearest = false) const;
    /// The canvas's pixels in the frame begun last; nothing is drawn outside.
    SDL_Rect canvas_{};
    struct KeptPicture {
        TexturePtr texture;
        SDL_Rect pixels{};
    };
    std::map<const void*, KeptPicture> kept_;
    std::vector<Uint32> readBack_;
    LruCache<char> seenShapes_{1, 1024};  ///< cost 0: bounded by count
    std::string shapeKey_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vector2> rimA_, rimB_, rimC_;
};

}  // namespace engine
