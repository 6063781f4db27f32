#pragma once
// The main wheel's clips, synthesized: the tick of the pointer passing a sector
// and the stop sounds. Each call makes a fresh clip with the name given here.

#include "engine/audio/AudioClip.h"

namespace Vortanas {

class WheelSounds {
public:
    WheelSounds() = delete;

    static constexpr char TICK[] = "WheelTick";
    static constexpr char BANKRUPT[] = "WheelBankrupt";
    static constexpr char BOOSTER[] = "WheelBooster";
    static constexpr char JACKPOT[] = "WheelJackpot";
    static constexpr char LOOSE_TURN[] = "WheelLooseTurn";
    static constexpr char STOPPED[] = "WheelStopped";

    /// A dry click of about 20 ms, short enough to repeat every frame.
    static engine::AudioClip Tick();
    /// A sagging "wah wah wah waah".
    static engine::AudioClip Bankrupt();
    /// A quick rising sparkle.
    static engine::AudioClip Booster();
    /// A bright fanfare with a glitter on top.
    static engine::AudioClip Jackpot();
    /// Two falling low tones.
    static engine::AudioClip LooseTurn();
    /// A single bell stroke.
    static engine::AudioClip Stopped();
};

}  // namespace Vortanas
