#pragma once
// A renderer that keeps the commands of a frame and passes them on to the
// renderer it wraps only when they differ from the last frame it passed on (or
// when the wrapped renderer reports that its picture was damaged). A frame whose
// picture did not change then costs a walk of the widgets and no drawing at all.
// Measuring, sprite registration and screenshots go straight through; a
// screenshot replays the last frame through the wrapped renderer's capture.
// When the wrapped renderer's target keeps its picture and the frame has the
// same commands as the last one but for some, only the area those commands
// covered before and cover now is drawn again.
// A cached layer's draws are kept apart, relative to the corner of its area: the
// wrapped renderer draws the layer's picture again only when they changed, and
// otherwise shows the picture it has, wherever the area moved.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
    bool SupportsLayers() const override { return inner_->SupportsLayers(); }
    void BeginLayer(const void* id, const Rect& area) override;
    void EndLayer(float degrees, Vector2 pivot) override;

private:
    enum class Op : std::uint8_t {
        Begin,
        Rect,
        RoundedRect,
        Fan,
        Sprite,
        Text,
        Clip,
        NoClip,
        Layer
    };
    struct Command {
        Op op = Op::Begin;
        float f[8] = {};
        Color a;
        Color b;
        std::uint32_t first = 0;   ///< rim points of a fan, in points_
        std::uint32_t count = 0;   ///< fan points; a layer's version
        const void* id = nullptr;  ///< a layer
        std::string name;          ///< sprite or text
        TextStyle style;
        /// Equal, positions and sizes within `tolerance` world units.
        bool Same(const Command& other, float tolerance = 0) const;
        /// Moves what the command draws by `by`, for the ops that have a position.
        void Move(Vector2 by);
    };
    /// Commands of one list with their fan points; `shown` is what was passed on.
    struct Recording {
        std::vector<Command> commands;
        std::size_t count = 0;
        std::vector<Vector2> points;
        void Clear() {
            count = 0;
            points.clear();
        }
        bool Same(const Recording& other, float tolerance = 0) const;
        /// Moves every command and fan point by `by`.
        void Move(Vector2 by);
    };
    struct Layer {
        Recording recording, shown;
        Rect area;
        std::uint32_t version = 0;
        bool drawn = false;  ///< the wrapped renderer holds the picture of `shown`
        std::uint64_t lastFrame = 0;
        /// How far the picture of `shown` reaches from the pivot (relative to the
        /// area, at `reachPivot`): the bounds of the turned layer at any angle.
        float reach = 0;
        Vector2 reachPivot{-1e30f, -1e30f};
    };
    Command& Next(Op op);
    void Replay(const Recording& recording);
    /// What the frame draws over the last one: none when it must be drawn whole.
    /// `firstChanged` is the first command that differs.
    std::optional<Rect> ChangedArea(std::size_t& firstChanged);
    /// Draws the changed `area` of a partial frame; the commands before
    /// `firstChanged` from the picture kept of them when the same area changed
    /// before and they stayed the same.
    void DrawChanged(const Rect& area, std::size_t firstChanged);
    /// A world rectangle holding everything `c` draws; none for a clip or the start.
    std::optional<Rect> Bounds(const Command& c, const Recording& recording);
    /// The commands of the frame from `begin` that touch `area`, after
    /// BeginPartialFrame; before `begin`, only the clips; none from `end`.
    void ReplayInside(const Recording& recording, const Rect& area, std::size_t begin = 0,
                      std::size_t end = SIZE_MAX);
    void ReplayLayer(const Command& c);
    /// Farthest distance from `pivot` that the draws of `recording` reach.
    float Reach(const Recording& recording, Vector2 pivot);

    std::unique_ptr<Renderer> inner_;
    // The frame being recorded and the last one passed on; elements are reused
    // between frames so that a steady frame allocates nothing.
    Recording frame_, shown_;
    Recording* recording_ = &frame_;
    std::map<const void*, Layer> layers_;
    Recording placed_;  ///< a layer's draws moved to where its area is now
    Layer* openLayer_ = nullptr;
    const void* openId_ = nullptr;
    std::uint64_t frameNumber_ = 0;
    bool hasShown_ = false;
    /// The picture, over an area that changes frame after frame, of the commands
    /// before the first that changed (what lies under a turning layer), kept
    /// while they stay the same; a few, for areas that take turns.
    struct Underlay {
        std::optional<Rect> area;
        std::size_t upTo = 0;  ///< the commands it holds: those before
        bool drawn = false;    ///< the wrapped renderer holds its picture
        std::uint64_t lastFrame = 0;
    };
    Underlay underlays_[3];
    unsigned shownDamage_ = 0;
};

}  // namespace engine
