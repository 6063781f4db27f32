#pragma once
// A renderer that keeps the commands of a frame and passes them on to the
// renderer it wraps only when they differ from the last frame it passed on (or
// when the wrapped renderer reports that its picture was damaged). A frame whose
// picture did not change then costs a walk of the widgets and no drawing at all.
// Measuring, sprite registration and screenshots go straight through; a
// screenshot replays the last frame through the wrapped renderer's capture.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RetainedRenderer final : public Renderer {
public:
    explicit RetainedRenderer(std::unique_ptr<Renderer> inner);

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
    float SpriteAspect(std::string_view sprite) override { return inner_->SpriteAspect(sprite); }
    void RegisterSvg(std::string name, std::string svgText) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style,
                  float degrees) override;
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override {
        return inner_->MeasureText(text, style, maxWidth);
    }
    void SetClip(std::optional<Rect> clip) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    bool Draws() const override { return inner_->Draws(); }
    unsigned damage() const override { return inner_->damage(); }
    std::uint64_t framesDrawn() const override { return inner_->framesDrawn(); }

private:
    enum class Op : std::uint8_t { Begin, Rect, RoundedRect, Fan, Sprite, Text, Clip, NoClip };
    struct Command {
        Op op = Op::Begin;
        float f[8] = {};
        Color a;
        Color b;
        std::uint32_t first = 0;  ///< rim points of a fan, in points_
        std::uint32_t count = 0;
        std::string name;  ///< sprite or text
        TextStyle style;
        bool Same(const Command& other) const;
    };
    Command& Next(Op op);
    void Replay(const std::vector<Command>& commands, std::size_t count,
                const std::vector<Vector2>& points);

    std::unique_ptr<Renderer> inner_;
    // The frame being recorded and the last one passed on; elements are reused
    // between frames so that a steady frame allocates nothing.
    std::vector<Command> frame_, shown_;
    std::size_t frameCount_ = 0, shownCount_ = 0;
    std::vector<Vector2> framePoints_, shownPoints_;
    bool hasShown_ = false;
    unsigned shownDamage_ = 0;
};

}  // namespace engine
