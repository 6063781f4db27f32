#pragma once
// The simulated wheel: 24 sectors, twenty amounts from 100 to 440 and four
// special codes (two bankrupts, a second chance, a lost turn).

#include <array>

namespace VortanasEngine {

class WheelEngine {
public:
    static constexpr int Bankrupt = -1;
    static constexpr int LoseTurn = -2;
    static constexpr int SecondChange = -3;
    static constexpr int SECTORS = 24;

    /// Positive: an amount; negative: one of the codes above.
    static constexpr std::array<int, SECTORS> Sectors{
        100, 110, 120, 130, 140, Bankrupt, 200, 210, 220, 230, 240, SecondChange,
        300, 310, 320, 330, 340, Bankrupt, 400, 410, 420, 430, 440, LoseTurn,
    };

    /// The value of a sector drawn uniformly (engine::Random).
    int Spin() const;
};

}  // namespace VortanasEngine
