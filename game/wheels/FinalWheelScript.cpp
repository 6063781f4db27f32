#include "wheels/FinalWheelScript.h"

#include <cmath>

#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/FinalWheelSectors.h"
#include "wheels/InputManager.h"
#include "wheels/VortanaScript.h"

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

void FinalWheelScript::Awake() {
    if (Display != nullptr)
        displayText_ = Display->GetComponentInChildren<engine::Text>();
}

void FinalWheelScript::CanRotate(bool value) {
    canRotate = value;
    WheelSpin::ShowHint(SwipeIcon, value && !_isSwipeOff);
}

FinalWheelSectors* FinalWheelScript::Layer() const {
    return Sectors != nullptr ? Sectors->GetComponent<FinalWheelSectors>() : nullptr;
}

engine::Rigidbody2D* FinalWheelScript::Body() const {
    return Wheel != nullptr ? Wheel->GetComponent<engine::Rigidbody2D>() : nullptr;
}

engine::Image* FinalWheelScript::CardImage(const FinalWheelSector* sector) {
    if (sector == nullptr || sector->Icon == nullptr)
        return nullptr;
    return sector->Icon->GetComponentInChildren<engine::Image>();
}

int FinalWheelScript::GetSectorIndex(float rotation) {
    return WheelSpin::SectorIndex(rotation, kSectors);
}

bool FinalWheelScript::Init(std::span<const BonusInfo> bonus) {
    CanRotate(false);
    FinalWheelSectors* layer = Layer();
    if (layer == nullptr || !layer->Init(bonus))
        return false;
    Notifications::PostNotification(this, OnWheelIsReadyNotificaton);
    return true;
}

// ------------------------------------------------------------------ spinning

void FinalWheelScript::MoveTo(engine::Vector3 start, engine::Vector3 final) {
    if (isAnimating)
        return;
    isAnimating = true;
    if (!StartCoroutine(
            WheelSpin::Move(&transform(), start, final, VortanaScript::MOVE_TIME, &isAnimating)))
        isAnimating = false;
}

void FinalWheelScript::Spin(float power, float angularDrag) {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        return;
    WheelSpin::Push(*body, power, angularDrag);
    Invoke([this] { StartCoroutine(WaitToStopWheel()); }, VortanaScript::STOP_WATCH_DELAY);
}

void FinalWheelScript::Autospin() {
    StartCoroutine(IAutospin());
}

engine::Routine FinalWheelScript::IAutospin() {
    co_await engine::WaitSeconds{VortanaScript::AUTOSPIN_DELAY};
    const float power = engine::Random::Range(AUTOSPIN_MIN_POWER, AUTOSPIN_MAX_POWER);
    const float drag = engine::Random::Range(MIN_DRAG, MAX_DRAG);
    Spin(power, drag);
}

void FinalWheelScript::SwipeRightDetected() {
    if (!canRotate)
        return;
    const MyTools::InputManager* input = MyTools::InputManager::Instance();
    if (input == nullptr)
        return;
    CanRotate(false);
    isRotating = true;
    const float power = SWIPE_POWER * input->SwipeMagnitude() * input->SwipeTime();
    const float drag = engine::Random::Range(MIN_DRAG, MAX_DRAG);
    Notifications::PostNotification(this, OnWheelIsRotatingNotificaton);
    Spin(power, drag);
}

engine::Routine FinalWheelScript::WaitToStopWheel() {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        co_return;
    co_await WheelSpin::WaitUntilSlow(body);
    FinalWheelSectors* layer = Layer();
    const int index = GetSectorIndex(body->rotation());
    FinalWheelSector* sector =
        layer != nullptr ? layer->Sectors[static_cast<std::size_t>(index)] : nullptr;
    isRotating = false;
    if (sector != nullptr)
        co_await ILiftOut(sector);
}

void FinalWheelScript::Update() {
    if (!_isSwipeOff && WheelSpin::SwipedRight())
        SwipeRightDetected();
    UpdateDisplay();
}

void FinalWheelScript::UpdateDisplay() {
    const engine::Rigidbody2D* body = Body();
    const int index = body != nullptr ? GetSectorIndex(body->rotation()) : 0;
    if (displayText_ != nullptr && shownNumber_ != index + 1) {
        shownNumber_ = index + 1;
        displayText_->text = std::to_string(shownNumber_);
    }
    if (index != oldIndex) {
        oldIndex = index;
        WheelSpin::PlayTick(gameObject(), SoundManager);
    }
}

// ------------------------------------------------------------------ the card

engine::Routine FinalWheelScript::ILiftOut(FinalWheelSector* sector) {
    engine::GameObject* card = sector->Icon;
    if (card == nullptr) {
        Notifications::PostNotification(this, OnWheelStoppedOnSectorNotificaton, sector);
        co_return;
    }
    if (engine::Image* image = CardImage(sector)) {
        image->sortingOrder = CARD_SORTING_ORDER;
        image->overrideSorting = true;
    }
    StartCoroutine(IGrow(card));
    StartCoroutine(ITurn(card));
    co_await IMove(card);
    Notifications::PostNotification(this, OnWheelStoppedOnSectorNotificaton, sector);
}

engine::Routine FinalWheelScript::IGrow(engine::GameObject* card) {
    while (card->transform.localScale.x < CARD_LIFT_SCALE && !cardTurning_) {
        const float step = LIFT_RATE * deltaTime();
        card->transform.localScale = card->transform.localScale + engine::Vector2{step, step};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{LIFT_HOLD};
}

engine::Routine FinalWheelScript::ITurn(engine::GameObject* card) {
    engine::Transform& t = card->transform;
    const auto parentRotation = [&t] { return t.rotation() - t.localRotation; };
    float factor = 0;
    while (factor < 1) {
        factor += LIFT_RATE * deltaTime();
        const float world = LerpAngle(t.rotation(), CARD_LIFT_ROTATION, factor);
        t.localRotation = world - parentRotation();
        co_await engine::NextFrame{};
    }
    t.localRotation = CARD_LIFT_ROTATION - parentRotation();
}

engine::Routine FinalWheelScript::IMove(engine::GameObject* card) {
    engine::Transform& t = card->transform;
    const engine::Vector3 from = t.position();
    const engine::Vector3 destination{static_cast<float>(ScreenWidth()) / 2, from.y - LIFT_DROP,
                                      from.z};
    float factor = 0;
    while (factor < 1) {
        factor += LIFT_RATE * deltaTime();
        t.SetPosition(engine::Vector3::Lerp(t.position(), destination, factor));
        co_await engine::NextFrame{};
    }
    t.SetPosition(destination);
    co_await engine::WaitSeconds{LIFT_HOLD};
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
        while (f < 1) {
            f += deltaTime();
            t.localScale = ScaleOf(engine::Vector3::Slerp(lifted, edge, f));
            co_await engine::NextFrame{};
        }
        t.localScale = ScaleOf(edge);
        if (engine::Image* image = CardImage(sector)) {
            if (image->sprite != sector->bonusSprite) {
                image->sprite = sector->bonusSprite;
                image->transform().size = image->transform().size * kFaceSize;
            }
        }
        const engine::Vector3 closed{0, CARD_FACE_SCALE, CARD_FACE_SCALE};
        const engine::Vector3 open{CARD_FACE_SCALE, CARD_FACE_SCALE, CARD_FACE_SCALE};
        f = 0;
        while (f < 1) {
            f += deltaTime();
            t.localScale = ScaleOf(engine::Vector3::Slerp(closed, open, f));
            co_await engine::NextFrame{};
        }
        t.localScale = ScaleOf(open);
    }
    co_await engine::WaitSeconds{REWARD_DELAY};
    Notifications::PostNotification(this, OnWheelShowRewardNotificaton, MyTools::Box(score));
}

}  // namespace Vortanas
