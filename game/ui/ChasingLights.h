#pragma once
// Show lights that chase round a ring: every STEP_SECONDS the lit pattern moves
// on by one bulb, so the picture changes a few times a second and stays still in
// between. The bulbs are the Images given; every PATTERN-th bulb (from the moving
// start) is lit in its own colour, the others are dimmed. With less motion
// (Accessibility) the pattern holds still. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace Vortanas {

class ChasingLights : public engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.25f;
    static constexpr int PATTERN = 3;
    /// Opacity of an unlit bulb.
    static constexpr float DIM_ALPHA = 0.35f;

    // Set by the scene: the bulbs in order round the ring, and their lit colours.
    std::vector<engine::Image*> Bulbs;
    std::vector<engine::Color> Colors;

    /// How far the pattern has moved.
    int Step() const { return step_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Light();

    int step_ = 0;
    double nextAt_ = 0;
};

}  // namespace Vortanas
