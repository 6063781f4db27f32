#pragma once
// The final round's clips, synthesized. Each call makes a fresh clip with the name
// given here.

#include "engine/audio/AudioClip.h"

namespace Vortanas {

class FinalRoundSounds {
public:
    FinalRoundSounds() = delete;

    static constexpr char LED_TURN_ON[] = "FinalLedTurnOn";
    static constexpr char PUZZLE_SOLVED[] = "FinalPuzzleSolved";
    static constexpr char PUZZLE_FAILED[] = "FinalPuzzleFailed";
    static constexpr char TIME_UP[] = "FinalTimeUp";
    static constexpr char FAMILY_WIN[] = "FamilyWin";

    /// A short bright blip, as a lamp lights.
    static engine::AudioClip LedTurnOn();
    /// A rising arpeggio with a held chord.
    static engine::AudioClip PuzzleSolved();
    /// A short low double buzz.
    static engine::AudioClip PuzzleFailed();
    /// Three falling alarm beeps.
    static engine::AudioClip TimeUp();
    /// A family game won by a person: three quick calls, then a held major chord
    /// with a high sparkle.
    static engine::AudioClip FamilyWin();
};

}  // namespace Vortanas
