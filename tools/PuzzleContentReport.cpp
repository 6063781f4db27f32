/*
 * Builds a plain-text table of the category files with their entry counts, line counts and longest
 * lines. Collect makes one report per catalogue category, AddSpelling may then fill in the
 * spelling counts, and Format turns the reports into text. The spelling columns appear only if at
 * least one report has such counts, so AddSpelling has to run before Format for them to show.
 */
#include "PuzzleContentReport.h"

#include "PuzzleSpelling.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Utf8.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {
namespace {

// Measures width in characters, so Greek text lines up where byte counts would not. Text wider
// than the column is returned whole, and the comparison keeps the unsigned subtraction from
// wrapping. Pad("42", 4, true) puts two spaces before the number.
std::string Pad(const std::string& text, std::size_t width, bool right = false) {
    const std::size_t length = engine::utf8::Length(text);
    const std::string fill(length < width ? width - length : 0, ' ');
    return right ? fill + text : text + fill;
}

// Gives "0%" for an empty whole instead of dividing by zero. In the default rounding mode halves
// go to the even number: 1 of 8 is 12.5 and prints as "12%".
std::string Percent(int part, int whole) {
    if (whole == 0)
        return "0%";
    const float share = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
    return std::to_string(static_cast<int>(std::nearbyint(share))) + "%";
}

}  // namespace

// A category whose file is missing or does not parse still gets a report, marked as not readable,
// so the table shows the gap.
std::vector<CategoryReport> PuzzleContentReport::Collect(const std::filesystem::path& dir) {
    std::vector<CategoryReport> reports;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        CategoryReport report;
        report.file = PuzzleFiles::GetFileForCategoryId(id);
        PuzzlesList list;
        const auto text = engine::ReadFile(dir / (report.file + ".json"));
        report.readable = text && engine::json::Read(*text, list).ok();
        if (report.readable) {
            report.title = list.Category;
            report.entries = static_cast<int>(list.Puzzles.size());
            // 0 marks a category of whole puzzles; Format picks the kind from this value alone.
            report.amount = list.IsDynamic != 0 ? list.Amount : 0;
            for (const auto& entry : list.Puzzles) {
                const auto lines = engine::utf8::Split(entry, "-");
                // The last slot gathers everything above four lines: 2 lines go to index 1, while
                // 5 and 7 lines both go to index 4.
                ++report.byLines[std::min<std::size_t>(lines.size(), 5) - 1];
                for (const auto& line : lines) {
                    const int length = static_cast<int>(engine::utf8::Length(line));
                    // The strict comparison keeps the first of several equally long lines.
                    if (length > report.longestLength) {
                        report.longestLength = length;
                        report.longestLine = line;
                    }
                }
            }
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

void PuzzleContentReport::AddSpelling(std::vector<CategoryReport>& reports,
                                      const SpellingResult& spelling) {
    for (auto& report : reports) {
        for (const auto& [file, counts] : spelling.counts) {
            // The spelling counts are keyed by full file name, while a report holds the base name.
            // Reports without a match keep the counts they had.
            if (file == report.file + ".json") {
                report.unconfirmed = counts.unconfirmed;
                report.unknown = counts.unknown;
            }
        }
    }
}

std::string PuzzleContentReport::Format(const std::vector<CategoryReport>& reports) {
    // The starting widths are those of the headings "Category" and "File", so short contents
    // cannot make a column narrower than its title.
    std::size_t titleWidth = 8;
    std::size_t fileWidth = 4;
    for (const auto& r : reports) {
        titleWidth = std::max(titleWidth, engine::utf8::Length(r.title));
        fileWidth = std::max(fileWidth, r.file.size());
    }
    // A negative count means that no spelling result was added to that report.
    const bool spelled = std::any_of(reports.begin(), reports.end(),
                                     [](const CategoryReport& r) { return r.unconfirmed >= 0; });
    std::ostringstream out;
    out << Pad("File", fileWidth) << "  " << Pad("Category", titleWidth) << "  "
        << Pad("Entries", 7, true) << "  " << Pad("Kind", 6) << "  " << Pad("1 line", 6, true)
        << "  " << Pad("2", 4, true) << "  " << Pad("3", 4, true) << "  " << Pad("4", 4, true)
        << "  " << Pad(">4", 3, true);
    if (spelled)
        out << "  " << Pad("Unconfirmed", 11, true) << "  " << Pad("Unknown", 7, true);
    out << "  Longest line\n";
    int entries = 0;
    int unconfirmed = 0;
    int unknown = 0;
    int readable = 0;
    std::array<int, 5> byLines{};
    for (const auto& r : reports) {
        out << Pad(r.file, fileWidth) << "  ";
        if (!r.readable) {
            out << "(missing or unreadable)\n";
            // An unreadable file ends its row here and adds nothing to the totals.
            continue;
        }
        ++readable;
        entries += r.entries;
        for (std::size_t i = 0; i < byLines.size(); ++i)
            byLines[i] += r.byLines[i];
        const std::string kind = r.amount > 0 ? "dyn×" + std::to_string(r.amount) : "whole";
        out << Pad(r.title, titleWidth) << "  " << Pad(std::to_string(r.entries), 7, true) << "  "
            << Pad(kind, 6) << "  " << Pad(Percent(r.byLines[0], r.entries), 6, true) << "  "
            << Pad(Percent(r.byLines[1], r.entries), 4, true) << "  "
            << Pad(Percent(r.byLines[2], r.entries), 4, true) << "  "
            << Pad(Percent(r.byLines[3], r.entries), 4, true) << "  "
            << Pad(std::to_string(r.byLines[4]), 3, true);
        if (spelled) {
            // Shows "-" for a file without spelling counts, to keep it apart from a checked file
            // with 0.
            const auto count = [](int n) { return n < 0 ? std::string("-") : std::to_string(n); };
            out << "  " << Pad(count(r.unconfirmed), 11, true) << "  "
                << Pad(count(r.unknown), 7, true);
            // Clamped so that the negative marker does not lower the sum.
            unconfirmed += std::max(r.unconfirmed, 0);
            unknown += std::max(r.unknown, 0);
        }
        out << "  " << r.longestLength << " \"" << r.longestLine << "\"\n";
    }
    // The shares come from the summed counts, not from averaging the rows: 10 one-line entries of
    // 10 in one file and 0 of 30 in another give 25%, not 50%. Entries of more than four lines are
    // in the entry count but have no share of their own here.
    out << "\n"
        << readable << " of " << reports.size() << " category files readable, " << entries
        << " entries; 1/2/3/4 lines: " << Percent(byLines[0], entries) << " / "
        << Percent(byLines[1], entries) << " / " << Percent(byLines[2], entries) << " / "
        << Percent(byLines[3], entries) << "\n";
    if (spelled) {
        out << unconfirmed << " entries hold a word the dictionary lacks, " << unknown
            << " of them a word the allow-list lacks too\n";
    }
    return out.str();
}

}  // namespace Vortanas
