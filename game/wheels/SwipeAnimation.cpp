/*
 * Slides a hand picture from one point to another, over and over, as a hint to swipe.
 * StartAnimation arms the loop, Update moves the hand and StopAnimation hides it. Update tells a
 * new slide from a running one by isMoving and measures progress from timeStartedLerping, which it
 * moves forward after a hold.
 */
#include "wheels/SwipeAnimation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "ui/Accessibility.h"
#include "ui/ModalLayer.h"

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

void SwipeAnimation::Update() {
    if (!isAnimating)
        return;
    // With less motion the hand stands still halfway along its slide.
    if (Accessibility::LessMotion(runtime().preferences())) {
        transform().localPosition = engine::Vector3::Lerp(startPosition, EndPosition, 0.5f);
        // With isMoving cleared, the next slide begins at startPosition with a fresh start time
        // once full motion returns.
        isMoving = false;
        return;
    }
    const double now = runtime().clock().time;
    // Held still under a dialog, where no swipe can start; the slide goes on from
    // where it was when the dialog closes.
    if (ModalLayer::IsAnyOpen(runtime())) {
        if (heldSince_ < 0)
            heldSince_ = now;
        return;
    }
    if (heldSince_ >= 0) {
        // Moving the start time by the length of the hold keeps the elapsed time: started at 10
        // and held from 10.4 to 13, the start becomes 12.6 and the slide resumes at 0.4 seconds.
        timeStartedLerping += now - heldSince_;
        heldSince_ = -1;
    }
    if (!isMoving) {
        transform().localPosition = startPosition;
        timeStartedLerping = now;
        isMoving = true;
        return;
    }
    const double elapsed = now - timeStartedLerping + engine::Clock::kEpsilon;
    // Rounds down to thirtieths: 0.05 seconds counts as 1/30, so a 1.2 second slide stands at
    // about 0.028. A zero duration skips the division below and gives 1.
    const double moved = std::floor(elapsed * MOVES_PER_SECOND) / MOVES_PER_SECOND;
    const float fraction = timeTakenDuringLerp > 0 && elapsed < timeTakenDuringLerp
                               ? static_cast<float>(moved / timeTakenDuringLerp)
                               : 1.0f;
    transform().localPosition = engine::Vector3::Lerp(startPosition, EndPosition, fraction);
    if (fraction >= 1)
        isMoving = false;
}

SwipeAnimation& BuildSwipeHint(engine::GameObject& parent, engine::Vector3 start,
                               engine::Vector3 end, float duration) {
    SwipeAnimation* built = nullptr;
    // Build has to run the callback before it returns, as the pointer set inside is dereferenced
    // right after.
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
