#include "wheels/WheelSpin.h"

#include <cmath>

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "wheels/InputManager.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {

int WheelSpin::SectorIndex(float rotation, int sectors) {
    if (!std::isfinite(rotation) || sectors < 1)
        return 0;
    const float step = 360.0f / static_cast<float>(sectors);
    float a = 360.0f - std::abs(std::fmod(rotation, 360.0f)) + step / 2;
    if (a >= 360.0f)
        a -= 360.0f;
    return static_cast<int>((a - std::fmod(a, step)) / step);
}

void WheelSpin::Push(engine::Rigidbody2D& body, float power, float angularDrag) {
    // The wheels turn only about the axis facing the viewer, so their own rotation
    // adds nothing to the force.
    body.SetAngularDrag(angularDrag);
    body.AddForceAtPosition({power, 0},
                            body.transform().position().xy() + VortanaScript::PUSH_OFFSET);
}

engine::Routine WheelSpin::WaitUntilSlow(engine::Rigidbody2D* body) {
    while (std::abs(body->angularVelocity()) > VortanaScript::STOP_SPEED)
        co_await engine::NextFrame{};
    body->SetAngularVelocity(0);
}

engine::Routine WheelSpin::Move(engine::Transform* transform, engine::Vector3 start,
                                engine::Vector3 final, float seconds, bool* moving) {
    const float rate = seconds > 0 ? 1 / seconds : 0;
    float t = seconds > 0 ? 0.0f : 1.0f;
    const engine::Clock& clock = transform->gameObject().runtime().clock();
    while (t < 1) {
        t += clock.deltaTime * rate;
        transform->SetPosition(engine::Vector3::Lerp(start, final, t));
        co_await engine::NextFrame{};
    }
    transform->SetPosition(final);
    *moving = false;
}

void WheelSpin::PlayTick(engine::GameObject& object, Vortanas::SoundManager* soundManager) {
    const auto* tick = object.GetComponent<engine::AudioSource>();
    if (tick == nullptr || tick->clip.empty() || soundManager == nullptr ||
        !soundManager->IsSoundOn())
        return;
    object.runtime().audio().Play(tick->clip, tick->volume);
}

bool WheelSpin::SwipedRight() {
    const MyTools::InputManager* input = MyTools::InputManager::Instance();
    return input != nullptr && input->right &&
           input->SwipeMagnitude() >= VortanaScript::SWIPE_THRESHOLD;
}

void WheelSpin::ShowHint(Vortanas::SwipeAnimation* hint, bool shown) {
    if (hint == nullptr)
        return;
    if (shown) {
        hint->StartAnimation();
    } else {
        hint->StopAnimation();
    }
}

}  // namespace Vortanas
