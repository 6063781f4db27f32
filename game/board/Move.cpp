/*
 * Stores the start, target and clock time of a slide in MoveTo, then FixedUpdate places the object
 * by the elapsed share of the time.
 */
#include "board/Move.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Vortanas {

void Move::MoveTo(engine::Vector3 to, float time) {
    startPosition = transform().localPosition;
    endPosition = to;
    timeTakenDuringLerp = time;
    timeStartedLerping = runtime().clock().fixedTime;
    if (time <= 0) {
        transform().localPosition = to;
        isMoving_ = false;
        return;
    }
    isMoving_ = true;
}

void Move::FixedUpdate() {
    if (!isMoving_)
        return;
    const double elapsed = runtime().clock().fixedTime - timeStartedLerping;
    // The epsilon lets a step that falls a rounding error short of the full time still end the
    // slide.
    const float t = static_cast<float>((elapsed + engine::Clock::kEpsilon) / timeTakenDuringLerp);
    if (t >= 1) {
        transform().localPosition = endPosition;
        isMoving_ = false;
        return;
    }
    transform().localPosition = engine::Vector3::Lerp(startPosition, endPosition, t);
}

}  // namespace Vortanas
