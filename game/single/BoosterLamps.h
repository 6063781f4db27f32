#pragma once
// The six booster lamps of the single-player screens (the round and the boosters
// screen), on one object: which boosters they show, in which order, with which
// caption and emblem, and their refresh from the game. Each screen builds them
// through Build with its own look of one lamp. Main thread only.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace QV_Vortana {
class MyLedUI;
}

namespace Vortanas {

class SinglePlayerData;

class BoosterLamps : public engine::Component {
public:
    /// Set by Build; each shows the booster of its name.
    QV_Vortana::MyLedUI* DoubleScoreUI = nullptr;
    QV_Vortana::MyLedUI* TripleScoreUI = nullptr;
    QV_Vortana::MyLedUI* SecondChangeUI = nullptr;
    QV_Vortana::MyLedUI* JackpotUI = nullptr;
    QV_Vortana::MyLedUI* RandomVowelUI = nullptr;
    QV_Vortana::MyLedUI* RandomConsonantUI = nullptr;

    /// One lamp: its object name, caption, emblem (an atlas sprite, or else a
    /// glyph), the booster it shows and the field that holds it.
    struct Lamp {
        const char* Name;
        const char* Caption;
        const char* Sprite;
        const char* Glyph;
        BoosterStatus SinglePlayerData::*Status;
        QV_Vortana::MyLedUI* BoosterLamps::*Field;
    };
    /// The six lamps in their order on screen.
    static const std::array<Lamp, 6> Lamps;
    /// The bulb's sprites by BoosterStatus: Disabled, Ready, Enabled.
    static const std::array<std::string, 3>& Icons;

    /// Makes the lamp `lamp` (the `index`-th) under `parent` in a screen's look.
    using LampBuilder = std::function<QV_Vortana::MyLedUI&(engine::GameObject& parent,
                                                           const Lamp& lamp, std::size_t index)>;
    /// Adds the component to `object` and the six lamps under it, each made by `build`.
    static BoosterLamps& Build(engine::GameObject& object, const LampBuilder& build);

    /// Each lamp shows its booster's status in `data`.
    void UpdateBoostersUI(const SinglePlayerData& data);
    /// Pulses the lamps one after the other, `step` seconds each, as a purchase
    /// lights them (their statuses are shown at once).
    void PulseInTurn(float step);

    /// Scale of a lamp at the height of its pulse.
    static constexpr float PULSE_SCALE = 1.3f;

private:
    engine::Routine IPulseInTurn(float step);
};

}  // namespace Vortanas
