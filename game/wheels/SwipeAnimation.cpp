#include "wheels/SwipeAnimation.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Vortanas {

void SwipeAnimation::StartAnimation() {
    isMoving = false;
    isAnimating = true;
    timeTakenDuringLerp = Duration;
    transform().localPosition = startPosition;
    gameObject().SetActive(true);
}

void SwipeAnimation::StopAnimation() {
    gameObject().SetActive(false);
    isMoving = false;
    isAnimating = false;
    timeTakenDuringLerp = Duration;
}

void SwipeAnimation::FixedUpdate() {
    if (!isAnimating)
        return;
    const double now = runtime().clock().fixedTime;
    if (!isMoving) {
        transform().localPosition = startPosition;
        timeStartedLerping = now;
        isMoving = true;
        return;
    }
    const float fraction =
        timeTakenDuringLerp > 0
            ? static_cast<float>((now - timeStartedLerping + engine::Clock::kEpsilon) /
                                 timeTakenDuringLerp)
            : 1.0f;
    transform().localPosition = engine::Vector3::Lerp(startPosition, EndPosition, fraction);
    if (fraction >= 1)
        isMoving = false;
}

SwipeAnimation& BuildSwipeHint(engine::GameObject& parent, engine::Vector3 start,
                               engine::Vector3 end, float duration) {
    SwipeAnimation* built = nullptr;
    parent.runtime().Build([&] {
        engine::GameObject& object = parent.CreateChild("SwipeHand");
        object.transform.size = {280, 280};
        object.transform.localPosition = start;
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = SwipeAnimation::HAND_SPRITE;
        image.preserveAspect = true;
        image.raycastTarget = false;
        auto& hint = object.AddComponent<SwipeAnimation>();
        hint.Duration = duration;
        hint.startPosition = start;
        hint.EndPosition = end;
        object.SetActive(false);
        built = &hint;
    });
    return *built;
}

}  // namespace Vortanas
