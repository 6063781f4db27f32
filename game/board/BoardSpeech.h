#pragma once
// The board in words, for a screen reader: each word of the puzzle in turn, an
// opened tile as its letter and a hidden one as "κενό".

#include <string>

namespace Vortanas {

class Matrix;

namespace board_speech {

/// Said for a tile whose letter is still hidden.
inline constexpr char HIDDEN_TILE[] = "κενό";

/// "Λέξη 1: Γ, κενό, Τ, Α. Λέξη 2: …" (empty for an empty board).
std::string Words(const Matrix& board);
/// "Κατηγορία: ΖΩΑ. " and the words.
std::string Puzzle(const std::string& category, const Matrix& board);
/// "Το Κ υπάρχει 2 φορές." ("μία φορά" for one).
std::string LetterFound(const std::string& letter, int count);

}  // namespace board_speech
}  // namespace Vortanas
