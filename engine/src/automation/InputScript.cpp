/*
 * Turns scripted actions into input for the runtime and runs the frames that consume it. Targets
 * are looked up by path or name, and their centre gives the point to tap. The pointer, text and
 * key helpers write to the runtime's input state first and then call Frame, so the game meets the
 * input as it would a player's.
 */
#include "engine/automation/InputScript.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// A target with a slash is a path and goes to Runtime::Find; "Menu/Play" is one. A bare name must
// match exactly one active object, as a guess between several could tap the wrong one. The error
// text is written only on failure.
GameObject* FindTarget(Runtime& runtime, std::string_view target, std::string* error) {
    const auto fail = [&](std::string why) -> GameObject* {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (target.empty())
        return fail("no target given");
    if (target.find('/') != std::string_view::npos) {
        GameObject* found = runtime.Find(target);
        if (!found)
            return fail("no object at path " + std::string(target));
        return found;
    }
    GameObject* match = nullptr;
    int count = 0;
    // Visits every object instead of stopping at the first match, so that duplicates are counted.
    runtime.ForEachObject([&](GameObject& o) {
        if (o.name == target && o.activeInHierarchy()) {
            match = &o;
            ++count;
        }
    });
    if (count == 0)
        return fail("no active object named " + std::string(target));
    if (count > 1)
        return fail(std::to_string(count) + " active objects are named " + std::string(target));
    return match;
}

Vector2 CenterOf(const GameObject& object) {
    return object.transform.WorldRect().Center();
}

// Press and release fall in two separate frames, and the result is read after the second, when the
// click has been decided.
bool TapAt(Runtime& runtime, Vector2 point, float dt) {
    InputState& in = runtime.input();
    in.pointerPosition = point;
    in.pointerPressed = true;
    in.pointerHeld = true;
    runtime.Frame(dt);
    in.pointerPosition = point;
    in.pointerReleased = true;
    in.pointerHeld = false;
    runtime.Frame(dt);
    return runtime.events().lastClickTaken();
}

// Takes one frame for the press and then at least one for the movement, so dt must be above zero.
// With 0.2 seconds and a dt of 0.05 there are four moves, at 0.25, 0.5, 0.75 and 1 of the way.
void Swipe(Runtime& runtime, Vector2 from, Vector2 to, float seconds, float dt) {
    InputState& in = runtime.input();
    in.pointerPosition = from;
    in.pointerPressed = true;
    in.pointerHeld = true;
    runtime.Frame(dt);
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        in.pointerPosition = from + (to - from) * t;
        in.pointerHeld = true;
        // The release shares the frame of the last move, so it happens at the end point.
        if (i == steps) {
            in.pointerReleased = true;
            in.pointerHeld = false;
        }
        runtime.Frame(dt);
    }
}

void TypeText(Runtime& runtime, const std::string& text, float dt) {
    // Appended, so text already waiting in the input is kept; the whole string arrives in one
    // frame.
    runtime.input().text += text;
    runtime.Frame(dt);
}

void PressKey(Runtime& runtime, Key key, float dt) {
    runtime.input().keysDown.push_back(key);
    runtime.Frame(dt);
}

// Names match exactly, case included, so "enter" is unknown. "Shift+Tab" is one fixed name, not a
// parsed combination. On false, key is left unchanged.
bool KeyFromName(std::string_view name, Key& key) {
    static const std::pair<std::string_view, Key> kNames[] = {
        {"Escape", Key::Escape},     {"Backspace", Key::Backspace},
        {"Enter", Key::Enter},       {"Return", Key::Enter},
        {"Space", Key::Space},       {"Tab", Key::Tab},
        {"Shift+Tab", Key::BackTab}, {"Left", Key::Left},
        {"Right", Key::Right},       {"Up", Key::Up},
        {"Down", Key::Down},         {"Delete", Key::Delete},
        {"F11", Key::F11},
    };
    for (const auto& [n, k] : kNames) {
        if (n == name) {
            key = k;
            return true;
        }
    }
    return false;
}

}  // namespace engine
