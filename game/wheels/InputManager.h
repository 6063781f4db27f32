#pragma once
// The swipe detector shared by the wheels: one instance for the whole run. The
// first one to wake becomes Instance() and its object is kept across scene loads
// (it must be a root object); a later one destroys its own object and never
// reports anything.
//
// Every frame it reads the first touch and, except on Android, the primary mouse
// button. A press starts a swipe; its release sets exactly one direction flag for
// that frame (the dominant axis of the movement) and records SwipeMagnitude (the
// horizontal length in canvas units) and SwipeTime (seconds from press to
// release). A cancelled touch sets no flag and leaves SwipeMagnitude 0. The flags
// are cleared when the next frame's update begins; SwipeMagnitude keeps its value
// until the next press. It runs in the persistent scene, whose updates come before
// the current scene's, so a wheel reads the flags in the frame of the release.
// A press made or released while a modal layer is open (a dialog, an ad) is not
// a swipe: it sets no flag, as if cancelled.

#include "engine/Component.h"
#include "engine/Math.h"

namespace MyTools {

class InputManager : public engine::Component {
public:
    /// The detector in use; null before the first one wakes and after it is gone.
    static InputManager* Instance();

    bool restart = false;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    float SwipeMagnitude() const { return swipeMagnitude; }
    /// endTime − startTime of the last press (negative while a press is held).
    float SwipeTime() const { return static_cast<float>(endTime - startTime); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(engine::Vector2 position);
    void End(engine::Vector2 position);
    void Cancel();

    engine::Vector2 startTouch{};
    engine::Vector2 endTouch{};
    double startTime = 0;
    double endTime = 0;
    float swipeMagnitude = 0;
    bool pressUnderModal_ = false;
};

}  // namespace MyTools
