#pragma once
// Slides its object's local position in a straight line, stepped at the fixed
// physics rate. Times are the runtime's fixed-step clock, so a slide of `time`
// seconds ends at the first physics step that is `time` after the one before the
// call.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Vortanas {

class Move : public engine::Component {
public:
    float timeTakenDuringLerp = 0;
    double timeStartedLerping = 0;
    engine::Vector3 startPosition{};
    engine::Vector3 endPosition{};

    /// True from MoveTo until the step that reaches the target.
    bool IsMoving() const { return isMoving_; }

    /// Starts sliding from the current local position to `to` over `time` seconds,
    /// replacing a slide in progress. A `time` of zero or less jumps at once.
    void MoveTo(engine::Vector3 to, float time);

protected:
    void FixedUpdate() override;

private:
    bool isMoving_ = false;
};

}  // namespace Vortanas
