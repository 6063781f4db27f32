#pragma once
// Input of one frame. The window backend fills it from SDL events (a touch does
// not also arrive as a mouse event); tests and the automation driver fill it
// directly. Per-frame events are cleared after each frame.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  ///< logical canvas units
    TouchPhase phase = TouchPhase::Began;
};

/// BackTab is Tab pressed with Shift.
enum class Key {
    Escape,
    Backspace,
    Enter,
    Space,
    Tab,
    BackTab,
    Left,
    Right,
    Up,
    Down,
    Delete,
    F11
};

struct InputState {
    std::vector<Touch> touches;    ///< touches this frame
    bool touchSupported = false;   ///< the device has a touch screen
    Vector2 pointerPosition;       ///< mouse position, logical canvas units
    bool pointerHeld = false;      ///< primary button is down
    bool pointerPressed = false;   ///< went down this frame
    bool pointerReleased = false;  ///< went up this frame
    std::vector<Key> keysDown;     ///< named keys pressed this frame
    std::string text;              ///< text typed this frame (UTF-8)
    bool quitRequested = false;    ///< the window was closed
    /// The platform sends the application to the background (or it comes back).
    bool enteringBackground = false;
    bool enteringForeground = false;

    bool KeyDown(Key key) const;
    /// Clears per-frame events, keeping held state and positions.
    void EndFrame();
};

}  // namespace engine
