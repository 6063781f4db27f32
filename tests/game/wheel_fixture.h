/*
 * Builds a complete wheel scene for each test and keeps a running record of what the wheel
 * announces. The fixture's constructor registers a scene whose builder lambda creates the canvas
 * and fills in `wheel`, then loads it, so test bodies can use the wheel at once. The recorder is a
 * member, so it is already subscribed when that scene is built. Tests drive the wheel directly,
 * step the harness clock, then read `recorder.posted` or the layers; the record keeps growing
 * until a test clears it.
 */
#pragma once
// The main-wheel tests' fixture: a harness scene with the swipe detector and a
// built wheel at (540, 700), and a record of the four wheel notifications.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"
#include "wheels/InputManager.h"
#include "wheels/SectorScript.h"
#include "wheels/SectorsScript.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace wheel_testing {

using Vortanas::SectorType;
using Vortanas::VortanaScript;

/// One posted wheel notification: which one (by its short name) and its argument.
struct Posted {
    std::string name;  ///< "ready", "rotating", "default" or "special"
    // Holds the payload of a "default" stop; the other three kinds leave it at 0.
    int amount = 0;
    SectorType type = SectorType::None;
    const void* sender = nullptr;
};

/// Subscribes to the four wheel notifications for any sender while it lives.
class WheelRecorder {
public:
    // Each handler is bound to this object's address, so the recorder must stay where it was built
    // until its destructor has unsubscribed it.
    WheelRecorder() {
        auto& hub = MyTools::NotificationCenter::instance();
        hub.AddObserver(Handler::Make(this, &WheelRecorder::OnReady),
                        VortanaScript::OnWheelIsReadyNotificaton);
        hub.AddObserver(Handler::Make(this, &WheelRecorder::OnRotating),
                        VortanaScript::OnWheelIsRotatingNotificaton);
        hub.AddObserver(Handler::Make(this, &WheelRecorder::OnDefault),
                        VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton);
        hub.AddObserver(Handler::Make(this, &WheelRecorder::OnSpecial),
                        VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton);
    }
    ~WheelRecorder() {
        auto& hub = MyTools::NotificationCenter::instance();
        hub.RemoveObserver(Handler::Make(this, &WheelRecorder::OnReady),
                           VortanaScript::OnWheelIsReadyNotificaton);
        hub.RemoveObserver(Handler::Make(this, &WheelRecorder::OnRotating),
                           VortanaScript::OnWheelIsRotatingNotificaton);
        hub.RemoveObserver(Handler::Make(this, &WheelRecorder::OnDefault),
                           VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton);
        hub.RemoveObserver(Handler::Make(this, &WheelRecorder::OnSpecial),
                           VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton);
    }
    // A copy would hold the old records but no subscriptions of its own, so copying is ruled out.
    WheelRecorder(const WheelRecorder&) = delete;
    WheelRecorder& operator=(const WheelRecorder&) = delete;

    std::vector<Posted> posted;

    int Count(const std::string& name) const {
        int n = 0;
        for (const Posted& p : posted)
            n += p.name == name ? 1 : 0;
        return n;
    }
    /// The last stop notification ("default" or "special"), or an empty record.
    Posted LastStop() const {
        for (auto it = posted.rbegin(); it != posted.rend(); ++it) {
            if (it->name == "default" || it->name == "special")
                return *it;
        }
        return {};
    }

private:
    using Handler = MyTools::NotificationCenter::Handler;
    void OnReady(const void* sender, const std::any&) {
        posted.push_back({"ready", 0, {}, sender});
    }
    void OnRotating(const void* sender, const std::any&) {
        posted.push_back({"rotating", 0, {}, sender});
    }
    void OnDefault(const void* sender, const std::any& e) {
        // The pointer form of any_cast gives null on a payload of another type instead of
        // throwing. The -1 then makes a wrong payload show up as a failed comparison in the test.
        const int* amount = std::any_cast<int>(&e);
        posted.push_back({"default", amount ? *amount : -1, SectorType::None, sender});
    }
    void OnSpecial(const void* sender, const std::any& e) {
        // A payload of the wrong type is recorded as Default, which keeps it distinct from the
        // None of an empty record.
        const SectorType* type = std::any_cast<SectorType>(&e);
        posted.push_back({"special", 0, type ? *type : SectorType::Default, sender});
    }
};

class WheelTest : public ::testing::Test {
protected:
    static constexpr engine::Vector3 kCentre{540, 700, 0};

    explicit WheelTest(std::uint64_t seed = 12345) : harness(Options(seed)) {
        // Must come before the scene is loaded, because the builder lambda reads `sound.get()`
        // while it runs.
        sound = std::make_unique<Vortanas::SoundManager>(runtime().preferences());
        runtime().RegisterScene("WheelTestScene", [this](engine::Scene& scene) {
            scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            wheel = &Vortanas::WheelBuilder::BuildWheel(canvas, sound.get(), kCentre);
        });
        runtime().LoadSceneNow("WheelTestScene");
        harness.Step();
    }

    static testing_support::HarnessOptions Options(std::uint64_t seed) {
        testing_support::HarnessOptions options;
        options.seed = seed;
        return options;
    }
    engine::Runtime& runtime() { return harness.runtime(); }
    // This accessor and the two after it dereference `wheel`, which is null until the constructor
    // has loaded the scene.
    Vortanas::SectorsScript& Main() { return *wheel->MainLayer(); }
    Vortanas::SectorsScript& Special() { return *wheel->SpecialLayer(); }
    engine::Rigidbody2D& Body() { return *wheel->Body(); }
    void SoundOn(bool on) { sound->SetSoundStatus(on); }
    const std::vector<std::string>& Played() { return runtime().audio().Played(); }

    /// A rotation of the wheel turned clockwise (as a push turns it) that brings
    /// position `index` under the pointer.
    static float RotationOf(int index) { return -15.0f * static_cast<float>((24 - index) % 24); }

    /// Spins with no push from `index` under the pointer and runs until the stop.
    Posted StopAt(int index) {
        Body().SetRotation(RotationOf(index));
        harness.Step();
        // Cleared after the step and before the spin, so the wait below can only be ended by a
        // stop of this spin. If none comes before the limit, the caller gets an empty record.
        recorder.posted.clear();
        wheel->Spin(0, 1);
        harness.RunUntil([&] { return recorder.Count("default") + recorder.Count("special") > 0; },
                         1);
        return recorder.LastStop();
    }

    // Declared first so that it outlives the members below: the recorder unsubscribes and the
    // sound manager goes before the harness is destroyed.
    testing_support::Harness harness;
    std::unique_ptr<Vortanas::SoundManager> sound;
    VortanaScript* wheel = nullptr;
    WheelRecorder recorder;
};

}  // namespace wheel_testing
