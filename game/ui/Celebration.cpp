/*
 * Builds a burst of coloured pieces over a canvas and animates it until its time is up or the
 * player gives any input. Play creates the object and gives each piece a random start, speed, sway
 * and spin, and Update derives each frame from those values and the elapsed time. With less motion
 * the pieces keep their places and only their opacity changes.
 */
#include "ui/Celebration.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "ui/Accessibility.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

constexpr std::array<engine::Color, 5> kConfetti{ui_style::kGold, ui_style::kTilePink,
                                                 ui_style::kExitRed, ui_style::kTileBlue,
                                                 engine::Color::Rgb(46, 170, 64)};

}  // namespace

Celebration& Celebration::Play(engine::GameObject& canvas) {
    engine::GameObject& root = canvas.CreateChild("Celebration");
    ModalLayer::DrawOverTheScreen(root);  // over a dialog shown before it, too
    auto& burst = root.AddComponent<Celebration>();
    // Read once here, because the starting places depend on it; a later change of the setting does
    // not affect a running burst.
    burst.still_ = Accessibility::LessMotion(canvas.runtime().preferences());
    const engine::Vector2 size = canvas.transform.size;
    // Local coordinates of the canvas's bottom left corner, whatever its pivot.
    const engine::Rect area = canvas.transform.LocalRect();
    for (int i = 0; i < PIECES; ++i) {
        const engine::Vector2 piece{engine::Random::Range(18.0f, 30.0f),
                                    engine::Random::Range(30.0f, 48.0f)};
        engine::Image& image =
            ui_style::AddImage(root, "Piece" + std::to_string(i), piece,
                               kConfetti[static_cast<std::size_t>(i) % kConfetti.size()], 4);
        image.raycastTarget = false;
        Piece p;
        p.image = &image;
        p.color = image.color;
        // Less motion: the pieces lie still over the screen and fade.
        p.start = {area.x + engine::Random::Range(0.0f, size.x),
                   burst.still_ ? area.y + engine::Random::Range(0.0f, size.y)
                                : area.y + size.y + engine::Random::Range(20.0f, 0.6f * size.y)};
        // A piece falls 0.7 to 1.2 canvas heights within DURATION: on a canvas 900 high that is
        // 350 to 600 per second.
        p.fall = engine::Random::Range(0.7f, 1.2f) * size.y / DURATION;
        p.sway = engine::Random::Range(20.0f, 70.0f);
        p.spin = engine::Random::Range(-540.0f, 540.0f);
        // Almost a full circle in radians, so the pieces do not sway in step.
        p.phase = engine::Random::Range(0.0f, 6.28f);
        image.transform().localPosition = {p.start.x, p.start.y, 0};
        burst.pieces_.push_back(p);
    }
    return burst;
}

void Celebration::Update() {
    if (!playing_)
        return;
    const engine::InputState& input = runtime().input();
    if (!input.keysDown.empty() || !input.text.empty() || input.pointerPressed ||
        !input.touches.empty()) {
        Finish();
        return;
    }
    elapsed_ += deltaTime();
    if (elapsed_ >= DURATION) {
        Finish();
        return;
    }
    if (still_) {
        // Falls from 1 to 0, for example 0.5 after 0.9 seconds. It multiplies the colour as
        // placed, not the current one, so the fade stays linear.
        const float left = 1 - elapsed_ / DURATION;
        for (const Piece& p : pieces_)
            p.image->color = p.color.WithAlpha(p.color.a * left);
        return;
    }
    for (const Piece& p : pieces_) {
        // Computed from the start position each time, so the path does not depend on the frame
        // rate. The factor 5 makes one sway last about 1.26 seconds.
        const float x = p.start.x + p.sway * std::sin(p.phase + 5 * elapsed_);
        const float y = p.start.y - p.fall * elapsed_;
        p.image->transform().localPosition = {x, y, 0};
        p.image->transform().localRotation = p.spin * elapsed_;
    }
}

void Celebration::Finish() {
    // Cleared first, so IsPlaying is already false and a further Update would do nothing.
    playing_ = false;
    gameObject().SetActive(false);
    runtime().Destroy(gameObject());
}

}  // namespace Vortanas
