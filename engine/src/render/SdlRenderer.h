#pragma once
// The drawing backend over an SDL_Renderer: logical canvas units with y up are
// flipped into the target's pixels (one pixel per unit). Shapes are triangle
// geometry with a one-unit soft edge on rounded outlines; sprites come from the
// SpriteAtlas and text from the TextCache.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Backends.h"
#include "engine/render/Renderer.h"
#include "render/RenderTarget.h"
#include "render/SpriteAtlas.h"
#include "render/TextCache.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    /// Draws into `target`; fonts and the assets directory come from `settings`.
    SdlRenderer(std::unique_ptr<RenderTarget> target, const RenderSettings& settings);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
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

private:
    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }
    SDL_FRect ToSdl(const Rect& r) const {
        return {r.x, static_cast<float>(height_) - r.y - r.h, r.w, r.h};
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
    TextParams Params(const TextStyle& style, float wrapWidth) const;

    std::unique_ptr<RenderTarget> target_;  // first member: destroyed after the textures
    SDL_Renderer* sdl_;
    int width_;
    int height_;
    unsigned generation_;
    TextCache text_;
    SpriteAtlas sprites_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vector2> rimA_, rimB_, rimC_;
};

}  // namespace engine
