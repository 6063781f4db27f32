#pragma once
// Checks the packaged category files against the catalogue and the puzzle text
// rules: every catalogue category has its file "<base name>.json", every file
// belongs to the catalogue, every file is a complete PuzzlesList, and every entry
// fits the board (at most 4 lines of at most 16 characters, Greek capitals, "Ϊ",
// spaces and the special characters "," "'" "*" only).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vortanas {

struct ContentFault {
    std::string file;   ///< file name ("A_GR_Cooking.json"); empty for the whole set
    std::string entry;  ///< "#3 ΚΑΤΙ" for an entry, a field name, or empty
    std::string reason;
};

/// A puzzle text that stands in more than one category file.
struct ContentRepeat {
    std::string text;
    std::vector<std::string> files;  ///< file names, in catalogue order
    /// Two of the files can be drawn in one cycle: neither's TeamID holds the other.
    bool oneCycle = false;
};

struct ContentLimits {
    int minEntriesPerCategory = 40;
    int minTotalPuzzles = 3665;
};

class PuzzleContentCheck {
public:
    static constexpr int kMaxLines = 4;
    static constexpr int kMaxLineLength = 16;

    /// Every fault of the category files in `dir`, file by file in catalogue
    /// order, then files the catalogue does not know, then the totals.
    static std::vector<ContentFault> CheckDirectory(const std::filesystem::path& dir,
                                                    const ContentLimits& limits);

    /// Faults of one category file. `fileName` is the file's name in the
    /// directory; `text` its bytes. The entry counts are not checked here.
    static std::vector<ContentFault> CheckFile(const std::string& fileName, std::string_view text);

    /// Why `entry` does not fit the board (empty when it does). A dynamic entry is
    /// one line of a puzzle and must not hold "-".
    static std::vector<std::string> CheckEntry(std::string_view entry, bool dynamic);

    /// The texts that stand in more than one catalogue file of `dir`, in the
    /// catalogue order of their first file. Texts with the same RepeatKey count as
    /// one ("Η ΛΑΜΨΗ" repeats "ΛΑΜΨΗ"); a repeat is named by its first text.
    static std::vector<ContentRepeat> FindRepeats(const std::filesystem::path& dir);

    /// The words of `text` without its articles, one space apart: what a player
    /// solves whatever the line breaks ("Η ΕΠΟΧΗ ΤΩΝ-ΠΑΓΕΤΩΝΩΝ": "ΕΠΟΧΗ ΠΑΓΕΤΩΝΩΝ").
    static std::string RepeatKey(std::string_view text);

    /// Warnings for the repeats that `kept` (a reviewed list) does not hold, for
    /// kept ones that two categories of one cycle share, and for kept texts that
    /// no longer repeat; `listName` names the list.
    static std::vector<ContentFault> ReviewRepeats(const std::vector<ContentRepeat>& repeats,
                                                   const std::vector<std::string>& kept,
                                                   const std::string& listName);

    /// The texts of a reviewed list: one per line, "#" starts a comment, blank
    /// lines are skipped. Lines that break the puzzle text rules go to `faults`.
    static std::vector<std::string> ParseTextList(std::string_view text,
                                                  std::vector<std::string>* faults);

    /// True for the characters a puzzle text may hold besides "-".
    static bool IsAllowedCharacter(char32_t codePoint);
};

}  // namespace Vortanas
