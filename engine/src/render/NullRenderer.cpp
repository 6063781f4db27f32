/*
 * Draws nothing but still answers text measurements with an estimate, so that layout works without
 * any graphics output.
 */
#include "engine/render/Backends.h"
#include "render/TextEstimate.h"

namespace engine {
namespace {

class NullRenderer final : public Renderer {
public:
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect&, Color) override {}
    void FillRoundedRect(const Rect&, float, Color, float, Color) override {}
    void FillFan(Vector2, const Vector2*, int, Color) override {}
    void DrawSprite(std::string_view, const Rect&, float, Vector2, Color) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&, float) override {}
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override {
        const float scale = style.scale > 0 ? style.scale : 1;
        // Wrapping is estimated before scaling: at scale 2, a maxWidth of 300 wraps at 150. A
        // scale of 0 or less counts as 1, so the division is defined.
        const float wrap = maxWidth > 0 ? maxWidth / scale : 0;
        const Vector2 size = EstimateTextSize(text, style.fontSize, wrap);
        // The outline widens both sides: 100 wide with outline 3 at scale 2 gives 212.
        return {(size.x + 2 * style.outline) * scale, (size.y + 2 * style.outline) * scale};
    }
    void SetClip(std::optional<Rect>) override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    bool Draws() const override { return false; }
};

}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer() {
    return std::make_unique<NullRenderer>();
}

}  // namespace engine
