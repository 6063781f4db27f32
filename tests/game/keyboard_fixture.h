/*
 * Gives keyboard tests a running scene and a list of what the keyboard posted. The constructor
 * builds the scene, runs one frame and then subscribes to the notification hub; from there a press
 * goes through the hub to one of three handlers, and Record appends it to posted. A test shows the
 * keyboard, taps or types, and compares posted with the expected list. The destructor
 * unsubscribes, since the hub outlives the fixture.
 */
#pragma once
// A scene holding only the keyboard on a full-screen canvas, and a recorder of
// the three key notifications.

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Keyboard.h"
#include "board/Move.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace keyboard_test {

using Vortanas::Keyboard;
using Vortanas::KeyboardType;

// Equality covers the sender's address too, so tests can compare whole lists and notice a post
// from the wrong object. The sender is never read through.
struct Posted {
    std::string name;
    std::string letter;
    const void* sender;
    friend bool operator==(const Posted&, const Posted&) = default;
};

class KeyboardFixture : public ::testing::Test {
protected:
    KeyboardFixture() : sound(harness.runtime().preferences()) {
        runtime().RegisterScene("KeyboardTestScene", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            // The scene holds the keyboard; this is a plain pointer, good while the scene is
            // loaded.
            keyboard = &Vortanas::BuildKeyboard(canvas, &sound);
        });
        runtime().LoadSceneNow("KeyboardTestScene");
        harness.Step();
        for (const auto& [name, handler] : Handlers())
            Hub().AddObserver(handler, name);
    }
    ~KeyboardFixture() override {
        for (const auto& [name, handler] : Handlers())
            Hub().RemoveObserver(handler, name);
    }

    static MyTools::NotificationCenter& Hub() { return MyTools::NotificationCenter::instance(); }
    // Serves both adding and removing, so the two lists cannot drift apart.
    std::vector<std::pair<const char*, MyTools::NotificationCenter::Handler>> Handlers() {
        using H = MyTools::NotificationCenter::Handler;
        return {{Keyboard::OnKeyPressedNotificaton, H::Make(this, &KeyboardFixture::OnKey)},
                {Keyboard::OnBuyVowelKeyPressedNotificaton,
                 H::Make(this, &KeyboardFixture::OnBuyVowel)},
                {Keyboard::OnSolvePuzzleKeyPressedNotificaton,
                 H::Make(this, &KeyboardFixture::OnSolve)}};
    }
    void Record(const char* name, const void* sender, const std::any& args) {
        // Arguments that are not a string are kept as a question mark, so a wrong payload shows up
        // as a mismatch.
        posted.push_back({name, MyTools::Unbox<std::string>(args).value_or("?"), sender});
    }
    void OnKey(const void* s, const std::any& a) {
        Record(Keyboard::OnKeyPressedNotificaton, s, a);
    }
    void OnBuyVowel(const void* s, const std::any& a) {
        Record(Keyboard::OnBuyVowelKeyPressedNotificaton, s, a);
    }
    void OnSolve(const void* s, const std::any& a) {
        Record(Keyboard::OnSolvePuzzleKeyPressedNotificaton, s, a);
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    /// Shows the keyboard and lets it slide in.
    void ShowAndWait(KeyboardType type) {
        keyboard->Show(type);
        harness.RunFor(Keyboard::SHOW_TIME);
    }
    engine::Button* Key(const std::string& letter) {
        return harness.Find<engine::Button>("Key_" + letter);
    }
    /// The letters whose keys can be pressed, in key order.
    std::string EnabledLetters() {
        std::string out;
        for (engine::Button* key : keyboard->keys) {
            if (key->interactable)
                out += Keyboard::LetterOf(key);
        }
        return out;
    }
    std::vector<std::string> Letters(const char* name) const {
        std::vector<std::string> out;
        for (const Posted& p : posted) {
            if (p.name == name)
                out.push_back(p.letter);
        }
        return out;
    }

    // Declared first because sound is built on its preferences; members are destroyed in reverse,
    // so sound goes before the harness.
    testing_support::Harness harness;
    Vortanas::SoundManager sound;
    Keyboard* keyboard = nullptr;
    std::vector<Posted> posted;
};

}  // namespace keyboard_test
