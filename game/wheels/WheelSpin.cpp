/*
 * Runs a wheel's spin from the push to the stop. Swipes, strong spins and automatic spins all end
 * in Spin, which pushes the physics body and schedules WaitToStopWheel; that routine polls the
 * speed, halts the body and hands the sector to the derived wheel. Swipes and strong spins also
 * clear canRotate, which stays false until CanRotate(true) is called. Meanwhile Update reads the
 * body's rotation every frame for the label and the tick.
 */
#include "wheels/WheelSpin.h"

#include <charconv>
#include <cmath>

#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "wheels/InputManager.h"
#include "wheels/SwipeAnimation.h"

namespace Vortanas {

void WheelSpin::Awake() {
    // The label is looked up only here, so Display has to be set before Awake runs.
    displayText_ = Display ? Display->GetComponent<engine::Text>() : nullptr;
}

// ------------------------------------------------------------ enabling, moving

void WheelSpin::CanRotate(bool value) {
    canRotate = value;
    SwipeAnimation(value);
}

void WheelSpin::SwipeAnimation(bool value) {
    if (SwipeIcon == nullptr)
        return;
    if (value && !_isSwipeOff) {
        SwipeIcon->StartAnimation();
    } else {
        SwipeIcon->StopAnimation();
    }
}

void WheelSpin::MoveTo(engine::Vector3 start, engine::Vector3 final) {
    if (isAnimating)
        return;
    // Set before the routine starts, because IMove clears it at its end. A failed start clears it
    // as well, or later moves would be ignored.
    isAnimating = true;
    if (!StartCoroutine(IMove(start, final)))
        isAnimating = false;
}

engine::Routine WheelSpin::IMove(engine::Vector3 start, engine::Vector3 final) {
    const float seconds = def_.moveTime;
    const float rate = seconds > 0 ? 1 / seconds : 0;
    // A move time of 0 or less starts at 1 and goes straight to `final`. With 0.5 s the rate is 2,
    // so a frame of 0.02 s advances t by 0.04.
    float t = seconds > 0 ? 0.0f : 1.0f;
    while (t < 1) {
        t += deltaTime() * rate;
        transform().SetPosition(engine::Vector3::Lerp(start, final, t));
        co_await engine::NextFrame{};
    }
    transform().SetPosition(final);
    isAnimating = false;
}

// ----------------------------------------------------------------- spinning

void WheelSpin::SwipeRightDetected() {
    if (!canRotate)
        return;
    const MyTools::InputManager* input = MyTools::InputManager::Instance();
    if (input == nullptr)
        return;
    SpinAsSwiped(def_.swipePower * input->SwipeMagnitude() * input->SwipeTime());
}

void WheelSpin::StrongSpin() {
    if (canRotate)
        SpinAsSwiped(def_.autoPower.max);
}

void WheelSpin::SpinAsSwiped(float power) {
    // The state is settled before the notification goes out, so an observer already sees the wheel
    // as held and rotating.
    canRotate = false;
    SwipeAnimation(false);
    isRotating = true;
    const float drag = engine::Random::Range(def_.swipeDrag.min, def_.swipeDrag.max);
    if (def_.rotatingNotification != nullptr) {
        // The cast yields the address of the most derived object, so the sender is the same
        // whichever base it is seen through.
        MyTools::NotificationExtensions::PostNotification(dynamic_cast<const void*>(this),
                                                          def_.rotatingNotification);
    }
    Spin(power, drag);
}

void WheelSpin::Spin(float power, float angularDrag) {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        return;
    // The wheels turn only about the axis facing the viewer, so their own rotation
    // adds nothing to the force.
    body->SetAngularDrag(angularDrag);
    body->AddForceAtPosition({power, 0}, body->transform().position().xy() + def_.pushOffset);
    // The push acts only in the next fixed step; a watch started at once could find the body still
    // at rest and end the spin before it begins.
    Invoke([this] { StartCoroutine(WaitToStopWheel()); }, def_.stopWatchDelay);
}

void WheelSpin::Autospin() {
    StartCoroutine(IAutospin());
}

engine::Routine WheelSpin::IAutospin() {
    co_await engine::WaitSeconds{def_.autospinDelay};
    AutospinNow();
}

void WheelSpin::AutospinNow() {
    const float power = engine::Random::Range(def_.autoPower.min, def_.autoPower.max);
    const float drag = engine::Random::Range(def_.autoDrag.min, def_.autoDrag.max);
    Spin(power, drag);
}

engine::Routine WheelSpin::WaitToStopWheel() {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        co_return;
    while (std::abs(body->angularVelocity()) > def_.stopSpeed)
        co_await engine::NextFrame{};
    // Halted before the rotation is read, so the reported sector is the one that stays under the
    // pointer.
    body->SetAngularVelocity(0);
    const int index = SectorAt(body->rotation());
    if (def_.stopSounds)
        PlayStopSound(index);
    // Cleared before ReportStop, so a spin started from there does not have its flag wiped
    // afterwards.
    isRotating = false;
    ReportStop(index);
}

// ------------------------------------------------------- display and tick

int WheelSpin::SectorIndex(float rotation, int sectors) {
    if (!std::isfinite(rotation) || sectors < 1)
        return 0;
    const float step = 360.0f / static_cast<float>(sectors);
    float a = 360.0f - std::abs(std::fmod(rotation, 360.0f)) + step / 2;
    // Rotation 0 with 24 sectors gives 367.5, which wraps to 7.5 and so to sector 0 instead of 24.
    if (a >= 360.0f)
        a -= 360.0f;
    // Removing the remainder first leaves whole steps: at rotation -15, 352.5 becomes 345, and 345
    // / 15 is sector 23.
    return static_cast<int>((a - std::fmod(a, step)) / step);
}

void WheelSpin::Update() {
    if (!_isSwipeOff && SwipedRight())
        SwipeRightDetected();
    UpdateDisplay();
}

bool WheelSpin::SwipedRight() const {
    const MyTools::InputManager* input = MyTools::InputManager::Instance();
    return input != nullptr && input->right && input->SwipeMagnitude() >= def_.swipeThreshold;
}

void WheelSpin::ClearDisplay() {
    displayCleared_ = true;
    if (displayText_ != nullptr)
        displayText_->text.clear();
}

void WheelSpin::UpdateDisplay() {
    const engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        return;
    const int index = SectorAt(body->rotation());
    // Lifted before the text is chosen, so the new sector's label appears in the same frame.
    if (index != oldIndex)
        displayCleared_ = false;
    if (displayText_ != nullptr) {
        const std::string_view text = displayCleared_ ? std::string_view() : SectorText(index);
        if (displayText_->text != text)
            displayText_->text.assign(text);
    }
    if (index != oldIndex) {
        oldIndex = index;
        if (def_.tickPerSector)
            PlayTick();
    }
}

void WheelSpin::PlayTick() {
    // The first AudioSource on the wheel's object counts as the tick, so it has to be added before
    // any other there.
    const auto* tick = gameObject().GetComponent<engine::AudioSource>();
    if (tick == nullptr || tick->clip.empty() || SoundManager == nullptr ||
        !SoundManager->IsSoundOn())
        return;
    runtime().audio().Play(tick->clip, tick->volume);
}

std::string_view WheelSpin::NumberText(int number) {
    // The longest int, -2147483648, takes 11 of the 16 characters, so the conversion cannot run
    // out of room. No terminating zero is written; the view carries the length.
    const auto result =
        std::to_chars(numberText_.data(), numberText_.data() + numberText_.size(), number);
    return {numberText_.data(), static_cast<std::size_t>(result.ptr - numberText_.data())};
}

// --------------------------------------------------------------- references

engine::Rigidbody2D* WheelSpin::Body() const {
    engine::GameObject* body = TurningBody();
    return body ? body->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace Vortanas
