/*
 * Runs the end of a final-round spin. When a spin stops, ReportStop starts ILiftOut, which brings
 * the card forward, grows, turns and moves it side by side, and posts the stopped notification
 * once the move is over. ShowCard then starts IFlip, which swaps the sprite while the card is
 * edge-on and posts the points won. The animations are coroutines that write the same card
 * transform, so cardTurning_ keeps the grow from working against the flip.
 */
#include "wheels/FinalWheelScript.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "ui/Accessibility.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/FinalWheelSectors.h"

namespace Vortanas {
namespace {

using Notifications = MyTools::NotificationExtensions;

constexpr int kSectors = FinalWheelSectors::SECTOR_COUNT;

/// The face images are larger than the card back (their own sizes): a face opened at
/// CARD_FACE_SCALE is half as large again as the lifted card, readable on a phone.
constexpr float kFaceSize =
    1.5f * FinalWheelScript::CARD_LIFT_SCALE / FinalWheelScript::CARD_FACE_SCALE;

/// `from` turned toward `to` (degrees) by `t` of the shorter way.
float LerpAngle(float from, float to, float t) {
    // fmod leaves a difference between -360 and 360, and the two corrections bring it within half
    // a turn. From 170 to -90 the difference is -260, which becomes 100, so the result runs up to
    // 270, the same direction as -90.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

engine::Vector2 ScaleOf(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

FinalWheelScript::FinalWheelScript() : WheelSpin(SpinDef::FinalWheel()) {}

FinalWheelSectors* FinalWheelScript::Layer() const {
    return Sectors != nullptr ? Sectors->GetComponent<FinalWheelSectors>() : nullptr;
}

engine::Image* FinalWheelScript::CardImage(const FinalWheelSector* sector) {
    if (sector == nullptr || sector->Icon == nullptr)
        return nullptr;
    // The image sits on a child of Icon, so the search has to go below Icon itself.
    return sector->Icon->GetComponentInChildren<engine::Image>();
}

int FinalWheelScript::GetSectorIndex(float rotation) {
    return WheelSpin::SectorIndex(rotation, kSectors);
}

std::string_view FinalWheelScript::SectorText(int index) {
    return NumberText(index + 1);
}

bool FinalWheelScript::Init(std::span<const BonusInfo> bonus) {
    // Spinning is switched off before the deal and stays off even when the deal is refused;
    // whoever called Init has to enable the wheel.
    CanRotate(false);
    FinalWheelSectors* layer = Layer();
    if (layer == nullptr || !layer->Init(bonus))
        return false;
    Notifications::PostNotification(this, OnWheelIsReadyNotificaton);
    return true;
}

void FinalWheelScript::ReportStop(int index) {
    FinalWheelSectors* layer = Layer();
    if (layer == nullptr || index < 0 || index >= kSectors)
        return;
    if (FinalWheelSector* sector = layer->Sectors[static_cast<std::size_t>(index)])
        StartCoroutine(ILiftOut(sector));
}

// ------------------------------------------------------------------ the card

engine::Routine FinalWheelScript::ILiftOut(FinalWheelSector* sector) {
    engine::GameObject* card = sector->Icon;
    // A sector without a card still reports the stop, at once, so a listener waiting for it is not
    // left hanging.
    if (card == nullptr) {
        Notifications::PostNotification(this, OnWheelStoppedOnSectorNotificaton, sector);
        co_return;
    }
    if (engine::Image* image = CardImage(sector)) {
        image->sortingOrder = CARD_SORTING_ORDER;
        image->overrideSorting = true;
    }
    // Grow and turn run unawaited beside the move. Only the move is awaited, so its length plus
    // its hold, 0.5 s + 0.5 s, sets when the stop is reported.
    StartCoroutine(IGrow(card));
    StartCoroutine(ITurn(card));
    co_await IMove(card);
    Notifications::PostNotification(this, OnWheelStoppedOnSectorNotificaton, sector);
}

engine::Routine FinalWheelScript::IGrow(engine::GameObject* card) {
    // From scale 1 the card needs (3 - 1) / 2 = 1 s, as long as the move and its hold. A flip that
    // begins meanwhile ends the loop, since both write localScale.
    while (card->transform.localScale.x < CARD_LIFT_SCALE && !cardTurning_) {
        const float step = LIFT_RATE * deltaTime();
        card->transform.localScale = card->transform.localScale + engine::Vector2{step, step};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{LIFT_HOLD};
}

engine::Routine FinalWheelScript::ITurn(engine::GameObject* card) {
    engine::Transform& t = card->transform;
    // What the parents add to the card's rotation. Subtracting it turns a world angle into a local
    // one, so the card ends at the same angle whichever sector it came from.
    const auto parentRotation = [&t] { return t.rotation() - t.localRotation; };
    float factor = 0;
    while (factor < 1) {
        factor += LIFT_RATE * deltaTime();
        // Starts from the current angle rather than the first one, so the turn runs ahead of an
        // even one and eases into its end.
        const float world = LerpAngle(t.rotation(), CARD_LIFT_ROTATION, factor);
        if (!LessMotion())
            t.localRotation = world - parentRotation();
        co_await engine::NextFrame{};
    }
    t.localRotation = CARD_LIFT_ROTATION - parentRotation();
}

engine::Routine FinalWheelScript::IMove(engine::GameObject* card) {
    engine::Transform& t = card->transform;
    const engine::Vector3 from = t.position();
    // Taken once from the starting position, so the drop does not add up from frame to frame.
    const engine::Vector3 destination{static_cast<float>(ScreenWidth()) / 2, from.y - LIFT_DROP,
                                      from.z};
    float factor = 0;
    while (factor < 1) {
        factor += LIFT_RATE * deltaTime();
        if (!LessMotion())
            t.SetPosition(engine::Vector3::Lerp(t.position(), destination, factor));
        co_await engine::NextFrame{};
    }
    t.SetPosition(destination);
    co_await engine::WaitSeconds{LIFT_HOLD};
}

bool FinalWheelScript::LessMotion() const {
    return Accessibility::LessMotion(runtime().preferences());
}

void FinalWheelScript::ShowCard(FinalWheelSector* sector, bool success) {
    if (sector == nullptr)
        return;
    StartCoroutine(IFlip(sector, success ? sector->amount : 0));
}

engine::Routine FinalWheelScript::IFlip(FinalWheelSector* sector, int score) {
    engine::GameObject* card = sector->Icon;
    cardTurning_ = true;
    if (card != nullptr) {
        engine::Transform& t = card->transform;
        const engine::Vector3 lifted{CARD_LIFT_SCALE, CARD_LIFT_SCALE, CARD_LIFT_SCALE};
        const engine::Vector3 edge{0, CARD_LIFT_SCALE, CARD_LIFT_SCALE};
        float f = 0;
        // Each half of the flip takes about one second, as f grows by plain seconds.
        while (f < 1) {
            f += deltaTime();
            if (!LessMotion())
                t.localScale = ScaleOf(engine::Vector3::Slerp(lifted, edge, f));
            co_await engine::NextFrame{};
        }
        t.localScale = ScaleOf(edge);
        if (engine::Image* image = CardImage(sector)) {
            // The swap happens at zero width, where it cannot be seen. The comparison keeps a
            // second ShowCard from enlarging the image again.
            if (image->sprite != sector->bonusSprite) {
                image->sprite = sector->bonusSprite;
                // The factor is 1.5 × 3 / 1.2 = 3.75; shown at scale 1.2 that makes 4.5 times the
                // card back's size, against 3 when lifted.
                image->transform().size = image->transform().size * kFaceSize;
            }
        }
        const engine::Vector3 closed{0, CARD_FACE_SCALE, CARD_FACE_SCALE};
        const engine::Vector3 open{CARD_FACE_SCALE, CARD_FACE_SCALE, CARD_FACE_SCALE};
        f = 0;
        while (f < 1) {
            f += deltaTime();
            if (!LessMotion())
                t.localScale = ScaleOf(engine::Vector3::Slerp(closed, open, f));
            co_await engine::NextFrame{};
        }
        t.localScale = ScaleOf(open);
    }
    // Reached without a card too, so the reward is posted in either case.
    co_await engine::WaitSeconds{REWARD_DELAY};
    Notifications::PostNotification(this, OnWheelShowRewardNotificaton, MyTools::Box(score));
}

}  // namespace Vortanas
