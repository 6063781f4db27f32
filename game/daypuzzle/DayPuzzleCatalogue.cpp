/*
 * Keeps a list of puzzles and turns a day number into one of them by arithmetic alone, with no
 * random state. Add appends entries with their hashes, Seal sorts them and drops duplicates, and
 * Pick then treats the day as an index into that order. Picks made before Seal would depend on the
 * order of the Add calls.
 */
#include "daypuzzle/DayPuzzleCatalogue.h"

#include <algorithm>
#include <tuple>

#include "puzzles/PuzzleRequest.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {

std::uint64_t DayPuzzleCatalogue::HashOf(const std::string& file, const std::string& puzzle) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (const char c : file)
        mix(static_cast<unsigned char>(c));
    // A zero byte marks where the file name ends; without it "ab" + "c" and "a" + "bc" would hash
    // alike.
    mix(0);
    for (const char c : puzzle)
        mix(static_cast<unsigned char>(c));
    return hash;
}

void DayPuzzleCatalogue::Add(const std::string& file, const PuzzlesList& list) {
    if (list.IsDynamic != 0)
        return;
    for (const std::string& puzzle : list.Puzzles) {
        if (!PuzzleRequest::IsUsable(PuzzleElement{list.Category, puzzle}))
            continue;
        entries_.push_back({file, list.Category, puzzle, HashOf(file, puzzle)});
    }
}

void DayPuzzleCatalogue::Seal() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.Hash, a.File, a.Puzzle) < std::tie(b.Hash, b.File, b.Puzzle);
    });
    // Entries with equal file and text also have equal hashes, so the sort has made them
    // neighbours, as std::unique needs.
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) {
                                   return a.File == b.File && a.Puzzle == b.Puzzle;
                               }),
                   entries_.end());
}

std::optional<DayPuzzleCatalogue::Entry> DayPuzzleCatalogue::Pick(
    int day, const std::function<bool(const Entry&)>& excluded) const {
    if (entries_.empty())
        return std::nullopt;
    const long long size = static_cast<long long>(entries_.size());
    // A catalogue too small for the stride is walked entry by entry instead.
    const bool strided = KeepsDaysApart();
    // With 3000 entries day 100 tries 100, 466, 832 and so on up to 100 + 7·366 = 2662.
    const long long stride = strided ? ALTERNATE_STRIDE : 1;
    const long long count = strided ? ALTERNATES : size;
    const auto candidate = [&](long long k) -> const Entry& {
        // The remainder keeps the sign of the day: with 5 entries, day −3 gives −3, shifted below
        // to 2.
        long long index = (static_cast<long long>(day) % size + k * stride) % size;
        if (index < 0)
            index += size;
        return entries_[static_cast<std::size_t>(index)];
    };
    for (long long k = 0; k < count; ++k) {
        if (!excluded || !excluded(candidate(k)))
            return candidate(k);
    }
    return candidate(0);
}

}  // namespace Vortanas
