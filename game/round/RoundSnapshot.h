#pragma once
// The round in progress as it stood at its last stable point (a player about to
// act), kept in "RoundSnapshot.txt" when the application is interrupted, so that
// the next start continues the round. The mode's own save file, written at the
// same moment, holds the scores, bonuses, plans and letters; the snapshot names
// the round (the mode, the puzzle and the letters called, which must match that
// save) and whose turn it was. It is read once: taking it removes the file. A
// damaged file is logged and moved to DAMAGED_FILE. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Vortanas {

class SaveFiles;

struct RoundSnapshot {
    static constexpr char FILE[] = "RoundSnapshot.txt";
    static constexpr char DAMAGED_FILE[] = "RoundSnapshot.txt.damaged";
    /// Bounds of a sound file.
    static constexpr std::size_t MAX_TEXT_BYTES = 1024;
    static constexpr std::size_t MAX_LETTERS = 64;
    static constexpr int MAX_TURN = 15;

    std::string Mode;  ///< the round screen's name
    std::string Category;
    std::string Puzzle;
    std::vector<std::string> UsedCharacters;
    int Turn = 0;  ///< the mode's index of the player about to act

    template <class V>
    void Fields(V& v) {
        v("Mode", Mode);
        v("Category", Category);
        v("Puzzle", Puzzle);
        v("UsedCharacters", UsedCharacters);
        v("Turn", Turn, engine::json::Range{0, MAX_TURN});
    }

    /// The same round: mode, category, puzzle and letters called (Turn aside).
    bool SameRound(const RoundSnapshot& other) const;
    /// After a read: a mode and a puzzle, texts and lists within bounds, each
    /// letter one code point.
    bool Check(std::string& why) const;

    /// Writes the snapshot atomically; false when the write failed.
    static bool Write(const SaveFiles& files, const RoundSnapshot& snapshot);
    /// Reads the snapshot of `mode` and removes the file: nothing when there is none,
    /// it is another mode's (kept for that mode), damaged (moved aside) or
    /// unreadable (kept, logged).
    static std::optional<RoundSnapshot> Take(const SaveFiles& files, const std::string& mode);
    /// Removes the file (the round goes on in memory, or is over).
    static void Discard(const SaveFiles& files);
};

}  // namespace Vortanas
