/*
 * Drives six booster lamps from one table, whose rows tie a caption and emblem to a status member
 * of the game data and to the component field holding the lamp. Build fills those fields through
 * the caller's builder; the refresh and the pulse then walk the same table, so its order is the
 * order of building and of pulsing. A null field is skipped.
 */
#include "single/BoosterLamps.h"

#include <cmath>

#include "engine/GameObject.h"
#include "round/RoundSceneLayout.h"
#include "single/SinglePlayerData.h"
#include "ui/MyLedUI.h"

namespace Vortanas {

const std::array<BoosterLamps::Lamp, 6> BoosterLamps::Lamps{{
    {"DoubleScoreUI", "Διπλοί", "Sector-DoubleScore", "", &SinglePlayerData::DoubleScore,
     &BoosterLamps::DoubleScoreUI},
    {"TripleScoreUI", "Τριπλοί", "", "x3", &SinglePlayerData::TripleScore,
     &BoosterLamps::TripleScoreUI},
    {"SecondChangeUI", "2η ευκαιρία", "Sector-SecondChance", "", &SinglePlayerData::SecondChange,
     &BoosterLamps::SecondChangeUI},
    {"JackpotUI", "Τζάκποτ", "Sector-Jackpot", "", &SinglePlayerData::Jackpot,
     &BoosterLamps::JackpotUI},
    {"RandomVowelUI", "Φωνήεν", "", "Α", &SinglePlayerData::RandomVowel,
     &BoosterLamps::RandomVowelUI},
    {"RandomConsonantUI", "Σύμφωνο", "", "Β", &SinglePlayerData::RandomConsonant,
     &BoosterLamps::RandomConsonantUI},
}};

const std::array<std::string, 3>& BoosterLamps::Icons = round_layout::LAMP_ICONS;

BoosterLamps& BoosterLamps::Build(engine::GameObject& object, const LampBuilder& build) {
    auto& lamps = object.AddComponent<BoosterLamps>();
    for (std::size_t i = 0; i < Lamps.size(); ++i)
        lamps.*(Lamps[i].Field) = &build(object, Lamps[i], i);
    return lamps;
}

void BoosterLamps::UpdateBoostersUI(const SinglePlayerData& data) {
    for (const Lamp& lamp : Lamps) {
        if (QV_Vortana::MyLedUI* led = this->*(lamp.Field))
            led->SetStatus(data.*(lamp.Status));
    }
}

void BoosterLamps::PulseInTurn(float step) {
    // Two routines at once would both write the same lamps' scales.
    StopAllCoroutines();
    StartCoroutine(IPulseInTurn(step));
}

engine::Routine BoosterLamps::IPulseInTurn(float step) {
    for (const Lamp& lamp : Lamps) {
        QV_Vortana::MyLedUI* led = this->*(lamp.Field);
        if (led == nullptr)
            continue;
        engine::Transform& t = led->gameObject().transform;
        const engine::Vector2 rest = t.localScale;
        // Half a sine wave swells the lamp and lets it back: with step 0.2, s = 0.1 gives sin(π/2)
        // = 1 and k = 1.3. With step 0 the loop is not entered, so s / step never divides by zero.
        for (float s = 0; s < step; s += deltaTime()) {
            const float k = 1 + (PULSE_SCALE - 1) * std::sin(3.14159265f * s / step);
            t.localScale = {rest.x * k, rest.y * k};
            co_await engine::NextFrame{};
        }
        t.localScale = rest;
    }
}

}  // namespace Vortanas
