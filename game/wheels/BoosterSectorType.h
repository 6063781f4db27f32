#pragma once
// What a sector of the booster wheel grants (the boosters screen applies it). The
// integers travel boxed in the wheel's stop notification and must not change.

#include <string_view>

namespace Vortanas {

enum class BoosterSectorType : int {
    DoubleScore = 0,
    TripleScore = 1,
    SecondChange = 2,
    Diamonds = 3,   ///< five diamonds
    Spin = 4,       ///< one more spin
    TryAgain = 5,   ///< the wheel may be spun again
    Consonant = 6,  ///< a random consonant opened at the start of the next puzzle
    Vowel = 7,      ///< a random vowel opened at the start of the next puzzle
};

/// The text the wheel's display shows for `type`; empty for a value outside the list.
constexpr std::string_view BoosterSectorText(BoosterSectorType type) {
    switch (type) {
        case BoosterSectorType::DoubleScore:
            return "x2";
        case BoosterSectorType::TripleScore:
            return "x3";
        case BoosterSectorType::SecondChange:
            return "2η ευκαιρία";
        case BoosterSectorType::Diamonds:
            return "+5 Διαμάντια";
        case BoosterSectorType::Spin:
            return "+1 Γύρισμα";
        case BoosterSectorType::TryAgain:
            return "Επανάληψη";
        case BoosterSectorType::Consonant:
            return "Τυχαίο Σύμφωνο";
        case BoosterSectorType::Vowel:
            return "Τυχαίο Φωνήεν";
    }
    return {};
}

}  // namespace Vortanas
