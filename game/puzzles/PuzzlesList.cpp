/*
 * Draws a puzzle from a category and remembers what was played. The file-based GetPuzzle loads the
 * used list, lets Draw pick and update it in memory, then saves the list or deletes its file. Draw
 * takes one entry from the other GetPuzzle, or several through DrawDynamic, and both avoid the
 * entries on the used list.
 */
#include "puzzles/PuzzlesList.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"

namespace Vortanas {
namespace {

constexpr int kMinAmount = 2;
// Tied to kFreshReserve: in a list without repeats, a used list kept after a draw leaves at least
// 4 unplayed entries, enough for the largest Amount.
constexpr int kMaxAmount = 4;
/// The used list is cleared once it holds more than all entries but this many.
constexpr int kFreshReserve = 4;

bool Holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::string PuzzlesList::GetPuzzle(const std::vector<std::string>& exclude) {
    if (Puzzles.empty())
        return "";
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Puzzles.size())));
    const std::string& first = Puzzles[index];
    if (!Holds(exclude, first))
        return first;
    // Saturates, so that a large value read can not overflow.
    if (counter < std::numeric_limits<int>::max())
        ++counter;
    // One more draw among the entries not excluded: redrawing blindly would give
    // back a played entry most of the time once a category is nearly played through.
    std::vector<const std::string*> fresh;
    // Pointers are enough here, since Puzzles does not change before the chosen text is copied out
    // on return.
    for (const std::string& puzzle : Puzzles) {
        if (!Holds(exclude, puzzle))
            fresh.push_back(&puzzle);
    }
    if (fresh.empty())
        return first;
    return *fresh[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(fresh.size())))];
}

std::string PuzzlesList::GetPuzzle(const engine::DataDirectory& data, const std::string& filename) {
    if (Puzzles.empty())
        return "";
    UsedPuzzlesList used = LoadUsedPuzzles(data, filename);
    std::string puzzle = Draw(used, filename);
    if (puzzle.empty())
        return "";
    // Draw has just recorded a puzzle, so an empty list means it reached the reserve and was
    // cleared.
    if (used.Puzzles.empty())
        DeleteUsedPuzzles(data, filename);
    else
        SaveUsedPuzzles(data, filename, used);
    return puzzle;
}

std::string PuzzlesList::Draw(UsedPuzzlesList& used, const std::string& filename) {
    if (Puzzles.empty())
        return "";
    // Built apart from `used`, which is replaced only at the end, so a failed dynamic draw leaves
    // it alone.
    UsedPuzzlesList current;
    for (const auto& text : used.Puzzles) {
        if (Holds(Puzzles, text))
            current.Add(text);
    }
    std::string puzzle;
    if (IsDynamic == 0) {
        puzzle = GetPuzzle(current.Puzzles);
        current.Add(puzzle);
    } else {
        const std::vector<std::string> chosen = DrawDynamic(filename, current);
        if (chosen.empty())
            return "";
        // The entries are recorded one by one, not as the joined text, because the filter above
        // keeps only texts found in Puzzles.
        for (const auto& entry : chosen)
            current.Add(entry);
        puzzle = engine::utf8::Join(chosen, "-");
    }
    // With 20 entries, 16 used ones are kept and the 17th clears the list. The signed casts matter
    // for short lists: 3 entries give a limit of -1, so each draw clears, where an unsigned
    // subtraction would wrap to a huge limit.
    if (static_cast<long>(current.Puzzles.size()) >
        static_cast<long>(Puzzles.size()) - kFreshReserve) {
        current.Puzzles.clear();
    }
    used = std::move(current);
    return puzzle;
}

std::vector<std::string> PuzzlesList::DrawDynamic(const std::string& filename,
                                                  const UsedPuzzlesList& used) {
    if (Amount < kMinAmount || Amount > kMaxAmount) {
        engine::Log::Error(filename + ": a dynamic category needs an Amount of 2 to 4, not " +
                           std::to_string(Amount));
        return {};
    }
    // Repeated texts count once, because the loop below takes each text once. With fewer distinct
    // texts than Amount it would never end.
    const std::set<std::string> distinct(Puzzles.begin(), Puzzles.end());
    if (static_cast<int>(distinct.size()) < Amount) {
        engine::Log::Error(filename + ": Amount " + std::to_string(Amount) +
                           " is larger than its " + std::to_string(distinct.size()) +
                           " distinct entries");
        return {};
    }
    std::vector<std::string> chosen;
    while (static_cast<int>(chosen.size()) < Amount) {
        // GetPuzzle knows only the used list, not this puzzle's own picks, so an entry already
        // chosen can come back and is drawn again.
        std::string entry = GetPuzzle(used.Puzzles);
        if (!Holds(chosen, entry))
            chosen.push_back(std::move(entry));
    }
    return chosen;
}

std::string PuzzlesList::UsedFileName(const std::string& filename) {
    return filename + "Used.txt";
}

UsedPuzzlesList PuzzlesList::LoadUsedPuzzles(const engine::DataDirectory& data,
                                             const std::string& filename) {
    UsedPuzzlesList used;
    const std::string name = UsedFileName(filename);
    const engine::FileText text = data.ReadAllText(name);
    // An absent file is the normal state of a new or just cleared category, so it is not logged.
    if (text.absent())
        return used;
    if (text.unreadable()) {
        engine::Log::Warning(name + " can not be read, counted as empty: " + text.error());
        return used;
    }
    if (const auto result = engine::json::Read(*text, used); !result) {
        engine::Log::Warning(name + " can not be read, counted as empty: " + result.error);
        // Returns a new list, so that nothing a failed read may have left in `used` is kept.
        return {};
    }
    return used;
}

bool PuzzlesList::SaveUsedPuzzles(const engine::DataDirectory& data, const std::string& filename,
                                  const UsedPuzzlesList& used) {
    return data.WriteAllText(UsedFileName(filename), engine::json::Write(used));
}

void PuzzlesList::DeleteUsedPuzzles(const engine::DataDirectory& data,
                                    const std::string& filename) {
    data.Delete(UsedFileName(filename));
}

}  // namespace Vortanas
