/*
 * Answers key queries from the current frame's input and clears what lasts a single frame, so
 * EndFrame has to run after the last reader.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

bool InputState::KeyDown(Key key) const {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void InputState::EndFrame() {
    pointerPressed = false;
    pointerReleased = false;
    keysDown.clear();
    text.clear();
    // Ended touches disappear; the others become stationary until they move.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     // Finished touches must go before the loop below, which would
                                     // overwrite their phase and keep them in the list.
                                     return t.phase == TouchPhase::Ended ||
                                            t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (auto& t : touches)
        t.phase = TouchPhase::Stationary;
}

}  // namespace engine
