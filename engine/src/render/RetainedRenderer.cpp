/*
 * Records the draw calls of a frame and decides in EndFrame how much of them the inner renderer
 * gets: nothing if the frame equals the one shown, the changed area if that can be worked out, or
 * everything. Between BeginLayer and EndLayer, recording_ points at the layer's own recording, and
 * the frame receives a single Layer command whose version stands for the content. After drawing,
 * frame_ and shown_ swap roles, so shown_ is both what the next frame is compared with and what a
 * screenshot replays.
 */
#include "render/RetainedRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A style field left out here would let a changed text pass for unchanged, and the old one would
// stay on screen.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.bold == b.bold &&
           a.align == b.align && a.valign == b.valign && a.wrap == b.wrap &&
           a.outline == b.outline && a.outlineColor == b.outlineColor && a.scale == b.scale;
}

}  // namespace

// Leaves out `first`, since equal fans may lie at different places in the points, and the points
// themselves, which the caller has to compare. The style counts for text only, because other
// commands may carry a leftover one from an earlier use of the slot.
bool RetainedRenderer::Command::Same(const Command& other, float tolerance) const {
    const auto near = [tolerance](float x, float y) { return std::abs(x - y) <= tolerance; };
    return op == other.op && std::equal(std::begin(f), std::end(f), std::begin(other.f), near) &&
           a == other.a && b == other.b && count == other.count && id == other.id &&
           name == other.name && (op != Op::Text || SameStyle(style, other.style));
}

// Only f[0] and f[1] hold the position. A sprite's pivot is a fraction of its rectangle and so
// needs no change.
void RetainedRenderer::Command::Move(Vector2 by) {
    switch (op) {
        case Op::Rect:
        case Op::RoundedRect:
        case Op::Fan:
        case Op::Sprite:
        case Op::Text:
        case Op::Clip:
        case Op::NoClip:
            f[0] += by.x;
            f[1] += by.y;
            break;
        default:
            break;
    }
}

// `count` is the length of a recording, not commands.size(), as slots past it may be left from a
// longer one.
bool RetainedRenderer::Recording::Same(const Recording& other, float tolerance) const {
    if (count != other.count || points.size() != other.points.size())
        return false;
    const auto near = [tolerance](Vector2 p, Vector2 q) {
        return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
    };
    if (!std::equal(points.begin(), points.end(), other.points.begin(), near))
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!commands[i].Same(other.commands[i], tolerance))
            return false;
    }
    return true;
}

void RetainedRenderer::Recording::Move(Vector2 by) {
    for (std::size_t i = 0; i < count; ++i)
        commands[i].Move(by);
    for (Vector2& p : points)
        p = p + by;
}

RetainedRenderer::RetainedRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

// Hands out the next slot of the open recording, reusing slots and their name buffers where it
// can. A reused slot still holds its former call, so every field but the style is reset here. The
// reference lasts until the following Next, which may grow the vector.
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
    // This is commands[0] of each frame, where EndFrame looks up the clear colour.
    Next(Op::Begin).a = clear;
}

void RetainedRenderer::BeginLayer(const void* id, const Rect& area) {
    // Layers do not nest: a second one is ignored, and its calls go on into the layer already
    // open. ReplayLayer relies on this.
    if (openLayer_)
        return;
    // The id is only a key. It has to stay the same from frame to frame for the earlier picture to
    // be found again.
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
    // Has to happen before Next(Op::Layer), or the command would end up in the layer's own
    // recording.
    recording_ = &frame_;
    // Kept relative to the area: a layer that only moved keeps its picture. The
    // subtraction rounds, hence the tolerance (far below a pixel).
    layer.recording.Move({-layer.area.x, -layer.area.y});
    // An equal picture keeps its version, so the Layer command can compare equal as well. A
    // different one raises the version, which is how a change inside the layer shows up in the
    // frame's comparison.
    if (!layer.recording.Same(layer.shown, 0.01f)) {
        std::swap(layer.recording, layer.shown);
        ++layer.version;
        layer.drawn = false;
        // Too far off to match a real pivot, so the reach is worked out again below.
        layer.reachPivot = {-1e30f, -1e30f};
    }
    const Vector2 relativePivot{pivot.x - layer.area.x, pivot.y - layer.area.y};
    // Reach walks the whole picture and may measure text, so it is only redone for a new picture
    // or a pivot that moved within the area. Turning alone does not need it.
    if (std::abs(relativePivot.x - layer.reachPivot.x) > 0.01f ||
        std::abs(relativePivot.y - layer.reachPivot.y) > 0.01f) {
        layer.reach = Reach(layer.shown, relativePivot);
        layer.reachPivot = relativePivot;
    }
    const void* id = openId_;
    Command& c = Next(Op::Layer);
    c.f[0] = layer.area.x, c.f[1] = layer.area.y, c.f[2] = layer.area.w, c.f[3] = layer.area.h;
    c.f[4] = degrees, c.f[5] = pivot.x, c.f[6] = pivot.y, c.f[7] = layer.reach;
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
    // The rim is copied, as replay comes after the caller's array may be gone. With 12 points
    // stored, a fan of 5 gets first = 12 and owns points 12 to 16.
    c.first = static_cast<std::uint32_t>(points.size());
    c.count = static_cast<std::uint32_t>(count);
    points.insert(points.end(), rim, rim + count);
}

void RetainedRenderer::DrawSprite(std::string_view sprite, const Rect& rect, float degrees,
                                  Vector2 pivot, Color tint) {
    // Recorded with fill 1, so replay needs just one kind of sprite command.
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
    // Copied, because the view may no longer be valid when the frame is replayed.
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
    // Underlays and layers hold finished pixels that may show the old sprite, although their
    // commands still compare equal.
    for (Underlay& u : underlays_)
        u.drawn = false;
    for (auto& [id, layer] : layers_)
        layer.drawn = false;
}

void RetainedRenderer::EndFrame() {
    // A layer left open is closed unturned, so that its picture still gets into this frame.
    if (openLayer_)
        EndLayer(0, {});
    // Layers not drawn for a while belong to objects that are gone.
    for (auto it = layers_.begin(); it != layers_.end();) {
        // A layer last used in frame 100 survives frame 220 and goes in frame 221.
        it = frameNumber_ - it->second.lastFrame > 120 ? layers_.erase(it) : std::next(it);
    }
    // After damage the picture on screen cannot be built upon, even if the commands are the same.
    const bool undamaged = hasShown_ && shownDamage_ == inner_->damage();
    if (undamaged && frame_.Same(shown_))
        return;
    std::size_t firstChanged = 0;
    const std::optional<Rect> changed = undamaged ? ChangedArea(firstChanged) : std::nullopt;
    // The inner renderer may refuse a partial frame; the full replay below then takes over.
    if (changed && inner_->BeginPartialFrame(frame_.commands[0].a, *changed)) {
        DrawChanged(*changed, firstChanged);
        inner_->EndFrame();
    } else {
        // A full replay bypasses DrawChanged, where underlays are checked against the first
        // changed command, so none of them can be relied on afterwards.
        for (Underlay& u : underlays_)
            u.drawn = false;
        Replay(frame_);
    }
    // Swapping keeps the buffers of both recordings in use; BeginFrame clears the one that becomes
    // frame_.
    std::swap(frame_, shown_);
    shownDamage_ = inner_->damage();
    hasShown_ = true;
}

// Serves whole frames and single layers. Only a frame's recording contains Begin, so `begun` tells
// whether the inner frame is to be ended here; for a layer, ReplayLayer closes what it opened.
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
            case Op::Layer:
                ReplayLayer(c);
                break;
        }
    }
    if (begun)
        inner_->EndFrame();
}

void RetainedRenderer::ReplayLayer(const Command& c) {
    const auto it = layers_.find(c.id);
    if (it == layers_.end())
        return;
    Layer& layer = it->second;
    const Rect rect{c.f[0], c.f[1], c.f[2], c.f[3]};
    const Vector2 pivot{c.f[5], c.f[6]};
    // `drawn` means the inner renderer was given this version of the picture. It may still fail to
    // draw it, and then the layer is rendered afresh.
    if (layer.drawn && inner_->DrawLayer(c.id, rect, c.f[4], pivot))
        return;
    inner_->BeginLayer(c.id, rect);
    // The shown picture is relative to its area and must stay so for the next comparison, hence
    // the moved copy. One shared copy is enough, since a layer never contains another whose replay
    // would overwrite it.
    placed_ = layer.shown;
    placed_.Move({rect.x, rect.y});
    Replay(placed_);
    inner_->EndLayer(c.f[4], pivot);
    layer.drawn = true;
}

namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that merely share an edge, such as x 0 to 10 and 10 to 20, do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Bounds of `r` turned by `degrees` about `pivot`.
Rect Turned(const Rect& r, float degrees, Vector2 pivot) {
    // Unturned rectangles stay exact. Otherwise the extremes of the four turned corners count: 100
    // × 20 turned by 90 degrees about its centre becomes 20 × 100.
    if (degrees == 0)
        return r;
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const Vector2 corners[] = {
        {r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    for (const Vector2& p : corners) {
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

}  // namespace

// Gives the area a command may touch. It has to err on the large side, because pixels outside it
// are not repainted and would go stale. Begin and the clip commands have no area and give null.
std::optional<Rect> RetainedRenderer::Bounds(const Command& c, const Recording& recording) {
    const Rect rect{c.f[0], c.f[1], c.f[2], c.f[3]};
    switch (c.op) {
        case Op::Rect:
        case Op::RoundedRect:
            return Grown(rect, 2);
        case Op::Fan: {
            // Starts from the centre, which belongs to the fan even when the rim lies to one side
            // of it.
            float x0 = c.f[0], y0 = c.f[1], x1 = c.f[0], y1 = c.f[1];
            for (std::uint32_t i = 0; i < c.count; ++i) {
                const Vector2 p = recording.points[c.first + i];
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            return Grown({x0, y0, x1 - x0, y1 - y0}, 2);
        }
        case Op::Sprite: {
            // Turns the fraction into a point: 0.5 of a sprite at x = 100 with width 40 is 120. A
            // layer's pivot, in contrast, is already a point on the canvas.
            const Vector2 pivot{rect.x + c.f[5] * rect.w, rect.y + c.f[6] * rect.h};
            return Grown(Turned(rect, c.f[4], pivot), 2);
        }
        case Op::Text: {
            // The laid-out block may be wider or taller than its box.
            const Vector2 size = inner_->MeasureText(c.name, c.style, c.style.wrap ? rect.w : 0);
            const float w = std::max(rect.w, size.x), h = std::max(rect.h, size.y);
            // The excess is added on both sides, whichever way the text is aligned: 140 of text in
            // a box 100 wide gives a block that starts 40 further left and is 180 wide.
            const Rect block{rect.x - (w - rect.w), rect.y - (h - rect.h),
                             rect.w + 2 * (w - rect.w), rect.h + 2 * (h - rect.h)};
            return Grown(Turned(block, c.f[4], rect.Center()), 4 + c.style.outline);
        }
        case Op::Layer: {
            // The turned area, or where the picture reaches at any angle if less
            // (a turning disc redraws its own square only).
            const Rect turned = Turned(rect, c.f[4], {c.f[5], c.f[6]});
            // f[7] is the radius that Reach found, so this square around the pivot holds the
            // picture at every angle.
            const Rect reach{c.f[5] - c.f[7], c.f[6] - c.f[7], 2 * c.f[7], 2 * c.f[7]};
            const Rect both = turned.Intersect(reach);
            return Grown(both.w > 0 && both.h > 0 ? both : turned, 2);
        }
        default:
            return std::nullopt;
    }
}

// Finds the radius around the pivot that holds the picture however it is turned, plus a margin of
// 2. Fans are measured by their own points, which is tighter: a disc of radius 50 about the pivot
// gives 52, while a corner of its grown box would already lie about 73.5 away.
float RetainedRenderer::Reach(const Recording& recording, Vector2 pivot) {
    float farthest = 0;
    const auto reach = [&](Vector2 p) {
        farthest = std::max(farthest, std::hypot(p.x - pivot.x, p.y - pivot.y));
    };
    for (std::size_t i = 0; i < recording.count; ++i) {
        const Command& c = recording.commands[i];
        if (c.op == Op::Fan) {
            reach({c.f[0], c.f[1]});
            for (std::uint32_t k = 0; k < c.count; ++k)
                reach(recording.points[c.first + k]);
            continue;
        }
        const std::optional<Rect> b = Bounds(c, recording);
        if (!b)
            continue;
        reach({b->x, b->y}), reach({b->x + b->w, b->y});
        reach({b->x, b->y + b->h}), reach({b->x + b->w, b->y + b->h});
    }
    return farthest + 2;
}

// Compares the frame with the shown one, command by command at equal positions, and joins the
// bounds of those that differ. Null makes EndFrame draw everything: the number or kind of commands
// changed, or a command without bounds did.
std::optional<Rect> RetainedRenderer::ChangedArea(std::size_t& firstChanged) {
    if (!hasShown_ || frame_.count != shown_.count || frame_.count == 0)
        return std::nullopt;
    std::optional<Rect> area;
    firstChanged = frame_.count;
    for (std::size_t i = 0; i < frame_.count; ++i) {
        const Command& now = frame_.commands[i];
        const Command& before = shown_.commands[i];
        bool same = now.Same(before);
        // Command::Same has matched the counts but not the points, so a fan's rim is compared
        // here, each from its own recording.
        if (same && now.op == Op::Fan) {
            same = std::equal(frame_.points.begin() + now.first,
                              frame_.points.begin() + now.first + now.count,
                              shown_.points.begin() + before.first);
        }
        if (same)
            continue;
        if (now.op != before.op)
            return std::nullopt;
        const std::optional<Rect> a = Bounds(now, frame_);
        const std::optional<Rect> b = Bounds(before, shown_);
        if (!a || !b)
            return std::nullopt;  // the start or a clip changed
        // The old place needs repainting as much as the new one: a rectangle 10 wide that moves
        // from x = 0 to 50 changes x from -2 to 62, margins included.
        const Rect both = Union(*a, *b);
        area = area ? Union(*area, both) : both;
        firstChanged = std::min(firstChanged, i);
    }
    return area;
}

// Repaints the area, saving work when the same area changes repeatedly. The first time the area is
// only noted in an underlay; the second time the picture beneath the first changed command is
// kept; from then on that picture is drawn and only the commands from upTo on are replayed.
void RetainedRenderer::DrawChanged(const Rect& area, std::size_t firstChanged) {
    Underlay* match = nullptr;
    Underlay* oldest = &underlays_[0];
    for (Underlay& u : underlays_) {
        // An underlay holds the commands before upTo: with upTo 8, a change at 8 leaves it valid
        // and one at 7 does not. This concerns all underlays, not just the one for this area.
        if (firstChanged < u.upTo)
            u.drawn = false;  // what it holds changed
        if (u.area && u.area->x == area.x && u.area->y == area.y && u.area->w == area.w &&
            u.area->h == area.h)
            match = &u;
        if (u.lastFrame < oldest->lastFrame)
            oldest = &u;
    }
    if (!match) {
        // Noted: kept from the next frame that changes the same area on.
        *oldest = {area, 0, false, frameNumber_};
        ReplayInside(frame_, area);
        return;
    }
    match->lastFrame = frameNumber_;
    if (match->drawn && inner_->DrawKeptPicture(match, area)) {
        ReplayInside(frame_, area, match->upTo);
        return;
    }
    match->drawn = false;
    // Command 0 is Begin, so a change at 1 has nothing drawn beneath it that would be worth
    // keeping.
    if (firstChanged <= 1) {
        ReplayInside(frame_, area);
        return;
    }
    ReplayInside(frame_, area, 0, firstChanged);
    // Must sit between the two replays, while the area shows only what lies beneath the change. If
    // keeping fails, `drawn` stays false and the next change here tries again.
    match->drawn = inner_->KeepPicture(match, area);
    match->upTo = firstChanged;
    ReplayInside(frame_, area, firstChanged);
}

void RetainedRenderer::ReplayInside(const Recording& recording, const Rect& area, std::size_t begin,
                                    std::size_t end) {
    end = std::min(end, recording.count);
    for (std::size_t i = 0; i < end; ++i) {
        const Command& c = recording.commands[i];
        const Rect rect{c.f[0], c.f[1], c.f[2], c.f[3]};
        switch (c.op) {
            // The partial frame has already been begun by EndFrame.
            case Op::Begin:
                break;
            case Op::Clip:
                inner_->SetClip(rect);
                break;
            case Op::NoClip:
                inner_->SetClip(std::nullopt);
                break;
            default: {
                // Commands before `begin` are not drawn, yet the loop starts at 0 because their
                // clips still apply to the later ones.
                if (i < begin)
                    break;
                // Everything that touches the area is drawn again, changed or not, since the
                // repaint covers it all; the rest is skipped.
                const std::optional<Rect> bounds = Bounds(c, recording);
                if (bounds && !Overlaps(*bounds, area))
                    break;
                switch (c.op) {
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
                        inner_->DrawSpriteFilled(c.name, rect, c.f[4], {c.f[5], c.f[6]}, c.a,
                                                 c.f[7]);
                        break;
                    case Op::Text:
                        inner_->DrawText(c.name, rect, c.style, c.f[4]);
                        break;
                    case Op::Layer:
                        ReplayLayer(c);
                        break;
                    default:
                        break;
                }
            }
        }
    }
}

bool RetainedRenderer::SaveScreenshot(const std::filesystem::path& path) {
    // Without capture support the inner renderer saves what it has. Otherwise the last shown frame
    // is replayed into the capture, which ends only after saving, whether or not that worked.
    if (!inner_->BeginCapture())
        return inner_->SaveScreenshot(path);
    Replay(shown_);
    const bool saved = inner_->SaveScreenshot(path);
    inner_->EndCapture();
    return saved;
}

}  // namespace engine
