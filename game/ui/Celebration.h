#pragma once
// A short burst of confetti in the game's palette over a screen, for a win: the
// pieces rain from the top, tumbling, for DURATION seconds and the burst removes
// itself. A key left to the screen (the focus of a dialog takes its own) or a
// press of the pointer ends it at once; it takes no pointer
// event, so the press still reaches what lies under it. Its sound is the win's
// own, played by the screen. With less motion the pieces lie still over the
// screen and fade for the same time. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vortanas {

class Celebration : public engine::Component {
public:
    static constexpr float DURATION = 1.8f;
    static constexpr int PIECES = 48;

    /// Starts a burst "Celebration" over the rectangle of `canvas` (a screen-sized
    /// object), drawn over everything under it so far.
    static Celebration& Play(engine::GameObject& canvas);

    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    struct Piece {
        engine::Image* image = nullptr;
        engine::Color color;  ///< as placed
        engine::Vector2 start;
        float fall = 0;   ///< pixels per second
        float sway = 0;   ///< amplitude of the side to side motion
        float spin = 0;   ///< degrees per second
        float phase = 0;  ///< of the sway
    };
    std::vector<Piece> pieces_;
    float elapsed_ = 0;
    bool playing_ = true;
    bool still_ = false;  ///< less motion

    void Finish();
};

}  // namespace Vortanas
