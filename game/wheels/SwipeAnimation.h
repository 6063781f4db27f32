#pragma once
// The looping swipe hint: a hand picture that slides from startPosition to
// EndPosition in Duration seconds, again and again, while a wheel waits for a
// swipe. The component sits on the hint's own object; StopAnimation hides that
// object and StartAnimation shows it again. The hand moves MOVES_PER_SECOND
// times a second (every other frame of a 60 Hz display): smooth enough for a slow
// slide, and each move is a drawn frame. Under a dialog the hand holds still.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class SwipeAnimation : public engine::Component {
public:
    /// Name of the hand sprite (assets/sprites/wheels/SwipeHand.svg).
    static constexpr char HAND_SPRITE[] = "SwipeHand";
    static constexpr int MOVES_PER_SECOND = 30;

    // Scene values.
    float Duration = 1.2f;            ///< seconds of one slide
    engine::Vector3 startPosition{};  ///< local positions
    engine::Vector3 EndPosition{};

    /// Shows the hint at startPosition and starts the slides over.
    void StartAnimation();
    /// Hides the hint and stops it.
    void StopAnimation();

    bool IsAnimating() const { return isAnimating; }
    bool IsMoving() const { return isMoving; }

protected:
    void Update() override;

private:
    float timeTakenDuringLerp = 0;
    double timeStartedLerping = 0;
    bool isMoving = false;
    bool isAnimating = false;
    double heldSince_ = -1;  ///< when a dialog stopped the slide; −1: not held
};

/// Builds a hidden hint named "SwipeHand" under `parent` (a hand of 280 × 280
/// that takes no pointer events) sliding from `start` to `end` in `duration`
/// seconds once started.
SwipeAnimation& BuildSwipeHint(engine::GameObject& parent, engine::Vector3 start,
                               engine::Vector3 end, float duration = 1.2f);

}  // namespace Vortanas
