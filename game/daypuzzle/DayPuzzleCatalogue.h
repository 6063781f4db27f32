#pragma once
// The puzzles a day can be given, and the day's choice: a fixed function of the
// date, the same on every device holding the same catalogue.
//
// Every whole-puzzle entry of the packaged categories (dynamic categories, which
// join entries at random, are left out) is put in one order by a fixed 64-bit
// hash of its category file and text. Day d's first candidate is entry
// d mod Size(); its alternates are entries d + k·ALTERNATE_STRIDE (k < ALTERNATES),
// taken in turn when a candidate is excluded (met in another mode, or played as a
// day puzzle in the last NO_REPEAT_DAYS days). With Size() > ALTERNATE_STRIDE ·
// ALTERNATES no two days less than NO_REPEAT_DAYS apart share a candidate; a
// smaller catalogue takes the entries after d's in turn instead. A
// changed catalogue (an entry added or removed) moves the days that follow its
// place in the order; the days already played keep their recorded puzzle.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vortanas {

class PuzzlesList;

class DayPuzzleCatalogue {
public:
    static constexpr int NO_REPEAT_DAYS = 365;
    static constexpr int ALTERNATE_STRIDE = NO_REPEAT_DAYS + 1;
    static constexpr int ALTERNATES = 8;

    struct Entry {
        std::string File;      ///< the category's base name
        std::string Category;  ///< its title
        std::string Puzzle;
        std::uint64_t Hash = 0;
    };

    /// Adds the whole-puzzle entries of the category `file` (nothing for a
    /// dynamic one, and no entry that can not be laid out).
    void Add(const std::string& file, const PuzzlesList& list);
    /// Puts the entries in their fixed order; call once after the last Add.
    void Seal();

    std::size_t Size() const { return entries_.size(); }
    /// True when no two days within NO_REPEAT_DAYS share a candidate.
    bool KeepsDaysApart() const {
        return entries_.size() > static_cast<std::size_t>(ALTERNATE_STRIDE) * ALTERNATES;
    }

    /// The puzzle of `day`: its first candidate for which `excluded` is false, or
    /// the first candidate when every one is excluded; nothing when empty.
    std::optional<Entry> Pick(int day, const std::function<bool(const Entry&)>& excluded) const;

    /// The fixed hash of an entry (FNV-1a over the file, a separator and the text).
    static std::uint64_t HashOf(const std::string& file, const std::string& puzzle);

private:
    std::vector<Entry> entries_;
};

}  // namespace Vortanas
