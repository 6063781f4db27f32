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
           a == other.a && b == other.b && count == other.count && name == other.name &&
           (op != Op::Text || SameStyle(style, other.style));
}

RetainedRenderer::RetainedRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

RetainedRenderer::Command& RetainedRenderer::Next(Op op) {
    if (frameCount_ == frame_.size())
        frame_.emplace_back();
    Command& c = frame_[frameCount_++];
    c.op = op;
    std::fill(std::begin(c.f), std::end(c.f), 0.0f);
    c.a = {};
    c.b = {};
    c.first = 0;
    c.count = 0;
    c.name.clear();
    return c;
}

void RetainedRenderer::BeginFrame(Color clear) {
    frameCount_ = 0;
    framePoints_.clear();
    Next(Op::Begin).a = clear;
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
    c.first = static_cast<std::uint32_t>(framePoints_.size());
    c.count = static_cast<std::uint32_t>(count);
    framePoints_.insert(framePoints_.end(), rim, rim + count);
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
}

void RetainedRenderer::EndFrame() {
    bool same = hasShown_ && frameCount_ == shownCount_ && shownDamage_ == inner_->damage() &&
                framePoints_ == shownPoints_;
    for (std::size_t i = 0; same && i < frameCount_; ++i)
        same = frame_[i].Same(shown_[i]);
    if (same)
        return;
    Replay(frame_, frameCount_, framePoints_);
    std::swap(frame_, shown_);
    std::swap(framePoints_, shownPoints_);
    shownCount_ = frameCount_;
    shownDamage_ = inner_->damage();
    hasShown_ = true;
}

void RetainedRenderer::Replay(const std::vector<Command>& commands, std::size_t count,
                              const std::vector<Vector2>& points) {
    bool begun = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Command& c = commands[i];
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
                inner_->FillFan({c.f[0], c.f[1]}, points.data() + c.first,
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
        }
    }
    if (begun)
        inner_->EndFrame();
}

bool RetainedRenderer::SaveScreenshot(const std::filesystem::path& path) {
    if (!inner_->BeginCapture())
        return inner_->SaveScreenshot(path);
    Replay(shown_, shownCount_, shownPoints_);
    const bool saved = inner_->SaveScreenshot(path);
    inner_->EndCapture();
    return saved;
}

}  // namespace engine
