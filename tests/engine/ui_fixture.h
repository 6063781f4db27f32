#pragma once
// Small canvases for the widget tests: objects placed by their centre in canvas
// units, on a harness runtime with the null backends.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace ui_test {

class UiTest : public ::testing::Test {
public:
    engine::Runtime& runtime() { return harness.runtime(); }

    /// An object at canvas centre `center` of `size` (a root when `parent` is null;
    /// then `center` is relative to the parent's pivot).
    engine::GameObject& Place(engine::GameObject* parent, const std::string& name,
                              engine::Vector2 center, engine::Vector2 size) {
        engine::GameObject& o = parent ? parent->CreateChild(name) : runtime().CreateObject(name);
        o.transform.localPosition = {center.x, center.y, 0};
        o.transform.size = size;
        return o;
    }
    /// A plain panel (an Image, a raycast target).
    engine::Image& Panel(engine::GameObject* parent, const std::string& name,
                         engine::Vector2 center, engine::Vector2 size) {
        return Place(parent, name, center, size).AddComponent<engine::Image>();
    }
    /// A button with an Image that counts its clicks in `clicks`.
    engine::Button& MakeButton(engine::GameObject* parent, const std::string& name,
                               engine::Vector2 center, int& clicks,
                               engine::Vector2 size = {200, 120}) {
        engine::GameObject& o = Place(parent, name, center, size);
        auto& image = o.AddComponent<engine::Image>();
        auto& button = o.AddComponent<engine::Button>();
        button.targetGraphic = &image;
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Press(engine::Vector2 at) {
        auto& in = runtime().input();
        in.pointerPosition = at;
        in.pointerPressed = true;
        in.pointerHeld = true;
        harness.Step();
    }
    void MoveTo(engine::Vector2 at) {
        runtime().input().pointerPosition = at;
        harness.Step();
    }
    void Release(engine::Vector2 at) {
        auto& in = runtime().input();
        in.pointerPosition = at;
        in.pointerHeld = false;
        in.pointerReleased = true;
        harness.Step();
    }

    testing_support::Harness harness;
};

}  // namespace ui_test
