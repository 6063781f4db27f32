/*
 * Turns touch and mouse presses into one-frame swipe flags. Awake settles which instance works;
 * its Update clears the flags, then routes presses to Begin, releases to End and cancelled touches
 * to Cancel. Begin stores the starting point and time that End measures from, and both consult the
 * modal layers.
 */
#include "wheels/InputManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "ui/ModalLayer.h"

namespace MyTools {
namespace {
InputManager* g_instance = nullptr;
}  // namespace

InputManager* InputManager::Instance() {
    return g_instance;
}

void InputManager::Awake() {
    if (g_instance != nullptr && g_instance != this) {
        runtime().Destroy(gameObject());
        return;
    }
    g_instance = this;
    runtime().DontDestroyOnLoad(gameObject());
}

void InputManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the working instance.
    if (g_instance == this)
        g_instance = nullptr;
}

void InputManager::Update() {
    if (g_instance != this)
        return;
    right = restart = up = down = left = false;

    const engine::InputState& input = runtime().input();
    if (!input.touches.empty()) {
        const engine::Touch& touch = input.touches.front();
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                Begin(touch.position);
                break;
            case engine::TouchPhase::Ended:
                End(touch.position);
                break;
            case engine::TouchPhase::Canceled:
                Cancel();
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                break;
        }
    }
#if !defined(__ANDROID__)
    if (input.pointerPressed)
        Begin(input.pointerPosition);
    if (input.pointerReleased)
        End(input.pointerPosition);
#endif
}

void InputManager::Begin(engine::Vector2 position) {
    pressUnderModal_ = Vortanas::ModalLayer::IsAnyOpen(runtime());
    startTouch = position;
    startTime = time();
    endTime = 0;
    swipeMagnitude = 0;
}

void InputManager::End(engine::Vector2 position) {
    // Both ends count: pressUnderModal_ remembers a dialog that closed before the release, and the
    // second test catches one opened since the press.
    if (pressUnderModal_ || Vortanas::ModalLayer::IsAnyOpen(runtime())) {
        pressUnderModal_ = false;
        Cancel();
        return;
    }
    endTouch = position;
    const float dx = endTouch.x - startTouch.x;
    const float dy = endTouch.y - startTouch.y;
    // A tie counts as vertical, so a press without movement sets down.
    if (std::fabs(dx) > std::fabs(dy)) {
        (dx > 0 ? right : left) = true;
    } else {
        (dy > 0 ? up : down) = true;
    }
    startTouch = endTouch = {};
    endTime = time();
    // Horizontal length even for a vertical swipe: a move of (30, -200) sets down and stores 30.
    swipeMagnitude = std::fabs(dx);
}

void InputManager::Cancel() {
    startTouch = endTouch = {};
    endTime = 0;
    swipeMagnitude = 0;
}

}  // namespace MyTools
