#pragma once
// A summary of the category files for judging the content at a glance: per
// category its title, its number of entries, its longest board line and the share
// of entries that use 1, 2, 3 or 4 board lines.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Vortanas {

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
};

class PuzzleContentReport {
public:
    /// One report per catalogue category, in catalogue order (unreadable files
    /// have `readable` false).
    static std::vector<CategoryReport> Collect(const std::filesystem::path& dir);
    /// The reports as an aligned text table, with a line of totals.
    static std::string Format(const std::vector<CategoryReport>& reports);
};

}  // namespace Vortanas
