#pragma once
// The kind of a mystery card. The integer also names the card's face sprite
// ("Mystery-" followed by it) and is what the panel's notification carries.

/// Groups: bad 0-2, good 3-5, money 6-9.
enum class MysteryCardType : int {
    Bankrupt = 0,           ///< the player goes bankrupt
    LooseHalfMoney = 1,     ///< the round score is halved
    LooseQuarterMoney = 2,  ///< a quarter of the round score is taken away
    SecondChange = 3,       ///< a second chance
    DoubleScore = 4,
    FreeVowel = 5,
    SmallPackOfMoney = 6,   ///< +500
    MediumPackOfMoney = 7,  ///< +2500
    BigPackOfMoney = 8,     ///< +5000
    LargePackOfMoney = 9,   ///< +10000
};
