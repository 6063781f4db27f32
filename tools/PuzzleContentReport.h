#pragma once
// A summary of the category files for judging the content at a glance: per
// category its title, its number of entries, its longest board line and the share
// of entries that use 1, 2, 3 or 4 board lines, and how many entries the
// spelling check could not confirm; then per category the shares of phrases and
// the spread of a difficulty measure of its entries, so that thin or lopsided
// categories show.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vortanas {

struct SpellingResult;

/// How hard one entry is to solve on the board. No frequency list of Greek words
/// is packaged, so a word counts as common when the dictionary holds it: the
/// names and loan words of the allow-list are the uncommon ones.
struct EntryDifficulty {
    int letters = 0;   ///< letter tiles
    int distinct = 0;  ///< distinct letters: the calls that open the whole board
    int rare = 0;      ///< tiles of the letters seldom called (each under 1.5 % of all tiles)
    int words = 0;
    int uncommon = -1;  ///< words the dictionary lacks; -1 when not spelled

    /// distinct + rare + 3 × uncommon (uncommon counted as 0 when not spelled).
    int Score() const;
    /// The measure of `entry`; `known` tells whether the dictionary holds a word
    /// (no test: `uncommon` stays -1).
    static EntryDifficulty Of(std::string_view entry,
                              const std::function<bool(const std::string&)>& known);
    /// True for Β Ζ Θ Ξ Φ Χ Ψ and Ϊ.
    static bool IsRareLetter(char32_t letter);
};

struct CategoryReport {
    std::string file;  ///< base name
    std::string title;
    bool readable = false;
    int entries = 0;
    int amount = 0;  ///< lines per puzzle of a dynamic category, else 0
    std::string longestLine;
    int longestLength = 0;
    /// Entries by number of board lines: 1, 2, 3, 4 and more than 4.
    std::array<int, 5> byLines{};
    /// Entries with a word the dictionary does not hold; -1 when not spelled.
    int unconfirmed = -1;
    /// Of those, entries with a word the allow-list does not hold either.
    int unknown = -1;
    /// Entries of two or more words.
    int phrases = 0;
    /// One measure per entry, in file order.
    std::vector<EntryDifficulty> difficulty;
};

class PuzzleContentReport {
public:
    /// One report per catalogue category, in catalogue order (unreadable files
    /// have `readable` false). `known` tells whether the dictionary holds a word;
    /// without it the difficulty counts no uncommon words.
    static std::vector<CategoryReport> Collect(
        const std::filesystem::path& dir,
        const std::function<bool(const std::string&)>& known = {});
    /// Adds the spelling counts of `spelling` to the reports of the same files.
    static void AddSpelling(std::vector<CategoryReport>& reports, const SpellingResult& spelling);
    /// The reports as an aligned text table, with a line of totals, then the
    /// table of phrases and difficulty.
    static std::string Format(const std::vector<CategoryReport>& reports);
    /// Per category: the shares of entries of two or more words and of three or
    /// four board lines, the mean letters, rare tiles and words, the share of
    /// uncommon words, and the 10th, 50th and 90th percentile of the score; then
    /// the same over all entries.
    static std::string FormatDifficulty(const std::vector<CategoryReport>& reports);
};

}  // namespace Vortanas
