#include "render/RetainedRenderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold &&
           a.align == b.align && a.valign == b.valign && a.wrap == b.wrap &&
           a.outline == b.outline && a.outlineColor == b.outlineColor && a.scale == b.scale;
}

}  // namespace

bool RetainedRenderer::Command::Same(const Command& other) const {
    return op == other.op && std::equal(std::begin(f), std::end(f), std::begin(other.f)) &&
           a == other.a && b == other.b && count == other.count && id == other.id &&
           name == other.name && (op != Op::Text || SameStyle(style, other.style));
}

bool RetainedRenderer::Recording::Same(const Recording& other) const {
    if (count != other.count || points != other.points)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!commands[i].Same(other.commands[i]))
            return false;
    }
    return true;
}

RetainedRenderer::RetainedRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

RetainedRenderer::Command& RetainedRenderer::Next(Op op) {
    Recording& r = *recording_;
    if (r.count == r.commands.size())
        r.commands.emplace_back();
    Command& c = r.commands[r.count++];
    c.op = op;
    std::fill(std::begin(c.f), std::end(c.f), 0.0f);
    c.a = {};
    c.b = {};
    c.first = 0;
    c.count = 0;
    c.id = nullptr;
    c.name.clear();
    return c;
}

void RetainedRenderer::BeginFrame(Color clear) {
    ++frameNumber_;
    recording_ = &frame_;
    openLayer_ = nullptr;
    frame_.Clear();
    Next(Op::Begin).a = clear;
}

void RetainedRenderer::BeginLayer(const void* id, const Rect& area) {
    if (openLayer_)
        return;
    Layer& layer = layers_[id];
    layer.recording.Clear();
    layer.area = area;
    layer.lastFrame = frameNumber_;
    openLayer_ = &layer;
    openId_ = id;
    recording_ = &layer.recording;
    // The area opens the picture (as a no-clip command, which changes nothing
    // inside a layer), so that a moved area counts as a changed picture.
    Command& c = Next(Op::NoClip);
    c.f[0] = area.x, c.f[1] = area.y, c.f[2] = area.w, c.f[3] = area.h;
}

void RetainedRenderer::EndLayer(float degrees, Vector2 pivot) {
    if (!openLayer_)
        return;
    Layer& layer = *openLayer_;
    openLayer_ = nullptr;
    recording_ = &frame_;
    if (!layer.recording.Same(layer.shown)) {
        std::swap(layer.recording, layer.shown);
        ++layer.version;
        layer.drawn = false;
    }
    const void* id = openId_;
    Command& c = Next(Op::Layer);
    c.f[0] = layer.area.x, c.f[1] = layer.area.y, c.f[2] = layer.area.w, c.f[3] = layer.area.h;
    c.f[4] = degrees, c.f[5] = pivot.x, c.f[6] = pivot.y;
    c.count = layer.version;
    c.id = id;
}

void RetainedRenderer::FillRect(const Rect& rect, Color color) {
    Command& c = Next(Op::Rect);
    c.f[0] = rect.x, c.f[1] = rect.y, c.f[2] = rect.w, c.f[3] = rect.h;
    c.a = color;
}

void RetainedRenderer::FillRoundedRect(const Rect& rect, float radius, Color color,
                                       float borderWidth, Color border) {
    Command& c = Next(Op::RoundedRect);
    c.f[0] = rect.x, c.f[1] = rect.y, c.f[2] = rect.w, c.f[3] = rect.h;
    c.f[4] = radius, c.f[5] = borderWidth;
    c.a = color;
    c.b = border;
}

void RetainedRenderer::FillFan(Vector2 center, const Vector2* rim, int count, Color color) {
    if (!rim || count <= 0)
        return;
    Command& c = Next(Op::Fan);
    c.f[0] = center.x, c.f[1] = center.y;
    c.a = color;
    std::vector<Vector2>& points = recording_->points;
    c.first = static_cast<std::uint32_t>(points.size());
    c.count = static_cast<std::uint32_t>(count);
    points.insert(points.end(), rim, rim + count);
}

void RetainedRenderer::DrawSprite(std::string_view sprite, const Rect& rect, float degrees,
                                  Vector2 pivot, Color tint) {
    DrawSpriteFilled(sprite, rect, degrees, pivot, tint, 1);
}

void RetainedRenderer::DrawSpriteFilled(std::string_view sprite, const Rect& rect, float degrees,
                                        Vector2 pivot, Color tint, float fill) {
    Command& c = Next(Op::Sprite);
    c.f[0] = rect.x, c.f[1] = rect.y, c.f[2] = rect.w, c.f[3] = rect.h;
    c.f[4] = degrees, c.f[5] = pivot.x, c.f[6] = pivot.y, c.f[7] = fill;
    c.a = tint;
    c.name.assign(sprite);
}

void RetainedRenderer::DrawText(std::string_view text, const Rect& box, const TextStyle& style,
                                float degrees) {
    Command& c = Next(Op::Text);
    c.f[0] = box.x, c.f[1] = box.y, c.f[2] = box.w, c.f[3] = box.h;
    c.f[4] = degrees;
    c.name.assign(text);
    c.style = style;
}

void RetainedRenderer::SetClip(std::optional<Rect> clip) {
    Command& c = Next(clip ? Op::Clip : Op::NoClip);
    if (clip)
        c.f[0] = clip->x, c.f[1] = clip->y, c.f[2] = clip->w, c.f[3] = clip->h;
}

void RetainedRenderer::RegisterSvg(std::string name, std::string svgText) {
    inner_->RegisterSvg(std::move(name), std::move(svgText));
    hasShown_ = false;  // a sprite of that name may look different now
    for (auto& [id, layer] : layers_)
        layer.drawn = false;
}

void RetainedRenderer::EndFrame() {
    if (openLayer_)
        EndLayer(0, {});
    // Layers not drawn for a while belong to objects that are gone.
    for (auto it = layers_.begin(); it != layers_.end();) {
        it = frameNumber_ - it->second.lastFrame > 120 ? layers_.erase(it) : std::next(it);
    }
    const bool same = hasShown_ && shownDamage_ == inner_->damage() && frame_.Same(shown_);
    if (same)
        return;
    Replay(frame_);
    std::swap(frame_, shown_);
    shownDamage_ = inner_->damage();
    hasShown_ = true;
}

void RetainedRenderer::Replay(const Recording& recording) {
    bool begun = false;
    for (std::size_t i = 0; i < recording.count; ++i) {
        const Command& c = recording.commands[i];
        const Rect rect{c.f[0], c.f[1], c.f[2], c.f[3]};
        switch (c.op) {
            case Op::Begin:
                inner_->BeginFrame(c.a);
                begun = true;
                break;
            case Op::Rect:
                inner_->FillRect(rect, c.a);
                break;
            case Op::RoundedRect:
                inner_->FillRoundedRect(rect, c.f[4], c.a, c.f[5], c.b);
                break;
            case Op::Fan:
                inner_->FillFan({c.f[0], c.f[1]}, recording.points.data() + c.first,
                                static_cast<int>(c.count), c.a);
                break;
            case Op::Sprite:
                inner_->DrawSpriteFilled(c.name, rect, c.f[4], {c.f[5], c.f[6]}, c.a, c.f[7]);
                break;
            case Op::Text:
                inner_->DrawText(c.name, rect, c.style, c.f[4]);
                break;
            case Op::Clip:
                inner_->SetClip(rect);
                break;
            case Op::NoClip:
                inner_->SetClip(std::nullopt);
                break;
            case Op::Layer: {
                const auto it = layers_.find(c.id);
                if (it == layers_.end())
                    break;
                Layer& layer = it->second;
                const Vector2 pivot{c.f[5], c.f[6]};
                if (layer.drawn && inner_->DrawLayer(c.id, rect, c.f[4], pivot))
                    break;
                inner_->BeginLayer(c.id, rect);
                Replay(layer.shown);
                inner_->EndLayer(c.f[4], pivot);
                layer.drawn = true;
                break;
            }
        }
    }
    if (begun)
        inner_->EndFrame();
}

bool RetainedRenderer::SaveScreenshot(const std::filesystem::path& path) {
    if (!inner_->BeginCapture())
        return inner_->SaveScreenshot(path);
    Replay(shown_);
    const bool saved = inner_->SaveScreenshot(path);
    inner_->EndCapture();
    return saved;
}

}  // namespace engine
