#pragma once
// A run with the boosters screen: the game's shared single-player data and sound
// switch, the screen's scene, and stand-ins for the round and the main menu so
// that their loads can be seen. Notifications of the booster wheel are recorded.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "single/BoostersScene.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"
#include "ui/DisplayUI.h"
#include "wheels/BoostersWheel.h"

namespace boosters_test {

/// Records the posts of one notification name while it lives.
class Recorder {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {
        MyTools::NotificationCenter::instance().AddObserver(Handler(), name_);
    }
    ~Recorder() { MyTools::NotificationCenter::instance().RemoveObserver(Handler(), name_); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void On(const void* sender, const std::any& args) {
        senders.push_back(sender);
        this->args.push_back(args);
    }
    std::size_t count() const { return args.size(); }
    std::optional<Vortanas::BoosterSectorType> LastType() const {
        if (args.empty())
            return std::nullopt;
        return MyTools::Unbox<Vortanas::BoosterSectorType>(args.back());
    }

    std::vector<const void*> senders;
    std::vector<std::any> args;

private:
    MyTools::NotificationCenter::Handler Handler() {
        return MyTools::NotificationCenter::Handler::Make(this, &Recorder::On);
    }
    std::string name_;
};

/// The rotation that puts position `index` of the booster wheel under the pointer.
inline float RotationShowing(int index) {
    return index == 0 ? 0.0f : -45.0f * static_cast<float>(8 - index);
}

/// The position of `type` in the wheel's fixed order.
inline int PositionOf(Vortanas::BoosterSectorType type) {
    for (int i = 0; i < Vortanas::BoostersWheel::SECTOR_COUNT; ++i) {
        if (Vortanas::BoostersWheel::LAYOUT[static_cast<std::size_t>(i)] == type)
            return i;
    }
    return -1;
}

/// Makes a still wheel stop on `type`: turned so that it is under the pointer and
/// given a push of nothing, the stop watch reports it 0.1 s later.
inline void StopOn(testing_support::Harness& harness, Vortanas::BoostersWheel& wheel,
                   Vortanas::BoosterSectorType type) {
    Recorder stopped(Vortanas::BoostersWheel::OnWheelStoppedOnSectorNotificaton);
    wheel.Body()->SetAngularVelocity(0);
    wheel.Body()->SetRotation(RotationShowing(PositionOf(type)));
    wheel.Spin(0, 1);
    ASSERT_TRUE(harness.RunUntil([&] { return stopped.count() > 0; }, 1));
    ASSERT_EQ(stopped.LastType(), type);
}

class BoostersFixture : public ::testing::Test {
protected:
    BoostersFixture()
        : sound(harness.runtime().preferences()),
          data(harness.runtime().preferences(), harness.runtime().dataDirectory()) {
        engine::Runtime& rt = harness.runtime();
        rt.RegisterScene(Vortanas::GameKeys::BOOSTERS_SCENE,
                         [this](engine::Scene& scene) { BuildScene(scene); });
        for (const char* name :
             {Vortanas::GameKeys::SINGLE_PLAYER_SCENE, Vortanas::GameKeys::MAIN_SCENE})
            rt.RegisterScene(name, [](engine::Scene& scene) { scene.CreateObject("Stand-in"); });
    }

    /// The screen's scene; fixtures that need more in it override this.
    virtual void BuildScene(engine::Scene& scene) {
        Vortanas::BuildBoostersScene(scene, data, sound);
    }

    /// Opens the screen, runs its first frame and lets the wheel slide in.
    void Open() {
        ASSERT_TRUE(harness.runtime().LoadSceneNow(Vortanas::GameKeys::BOOSTERS_SCENE));
        harness.Step();
        ASSERT_NE(screen(), nullptr);
        harness.RunFor(1.1);
    }
    /// Answers "Ναι" to the screen's question `text` and lets the dialog go.
    ::testing::AssertionResult Confirm(const std::string& text) {
        harness.RunFor(0.4);
        const auto* label = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        if (label == nullptr || label->text != text)
            return ::testing::AssertionFailure()
                   << "asked \"" << (label ? label->text : "nothing") << "\"";
        if (!harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonA"))
            return ::testing::AssertionFailure() << "no \"Ναι\"";
        harness.RunFor(1.0);
        return ::testing::AssertionSuccess();
    }
    void SetTapMode(bool tap) {
        harness.runtime().preferences().SetInt("WheelTurnManager.IsSwipeOrTap", tap ? 1 : 0);
    }
    void SetDiamonds(int diamonds) {
        harness.runtime().preferences().SetInt(Vortanas::SinglePlayerData::keyDiamonds, diamonds);
    }

    Vortanas::BoostersScene* screen() {
        return harness.Find<Vortanas::BoostersScene>("BoostersScene");
    }
    Vortanas::BoostersWheel& wheel() { return *screen()->MyWheel; }
    std::string SceneName() {
        engine::Scene* scene = harness.runtime().currentScene();
        return scene != nullptr ? scene->name() : std::string();
    }
    /// The text of a display of the screen ("SpinsUI", "DiamondsUI", "GameScoreUI").
    std::string Shown(const char* display) {
        const auto* ui = harness.Find<Vortanas::DisplayUI>(display);
        return ui != nullptr ? ui->Text() : "<no display>";
    }

    testing_support::Harness harness;
    Vortanas::SoundManager sound;
    Vortanas::SinglePlayerData data;
};

}  // namespace boosters_test
