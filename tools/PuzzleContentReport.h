#pragma once
// A summary of the category files for judging the content at a glance: per
// category its title, its number of entries, its longest board line and the share
// of entries that use 1, 2, 3 or 4 board lines, and how many entries the
// spelling check could not confirm.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Vortanas {

struct SpellingResult;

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
};

class PuzzleContentReport {
public:
    /// One report per catalogue category, in catalogue order (unreadable files
    /// have `readable` false).
    static std::vector<CategoryReport> Collect(const std::filesystem::path& dir);
    /// Adds the spelling counts of `spelling` to the reports of the same files.
    static void AddSpelling(std::vector<CategoryReport>& reports, const SpellingResult& spelling);
    /// The reports as an aligned text table, with a line of totals.
    static std::string Format(const std::vector<CategoryReport>& reports);
};

}  // namespace Vortanas
