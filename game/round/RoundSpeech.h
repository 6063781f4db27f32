#pragma once
// What a round screen says for a screen reader when the wheel stops, a turn
// starts or a letter is to be chosen. Short Greek sentences.

#include <string>

#include "core/GameEnums.h"

namespace Vortanas::round_speech {

inline constexpr char PICK_CONSONANT[] = "Διάλεξε σύμφωνο.";
inline constexpr char PICK_VOWEL[] = "Διάλεξε φωνήεν.";
inline constexpr char TYPE_SOLUTION[] = "Γράψε τη λύση, γράμμα γράμμα.";

/// "Ο τροχός σταμάτησε στο 500."
std::string WheelStopped(int amount);
/// "Ο τροχός σταμάτησε στη Χρεωκοπία." and the like for a special sector.
std::string WheelStopped(SectorType type);
/// Whose turn it is: "Σειρά σου. Γύρισε τον τροχό. Σκορ γύρου: 1500." for the one
/// person playing (`name` empty), "Σειρά: Μαρία. …" for a named person, and
/// "Σειρά: Νίκος (υπολογιστής)." for a computer player.
std::string Turn(const std::string& name, bool computer, int roundScore);

}  // namespace Vortanas::round_speech
