/*
 * Measures the entries of each category file and renders the results as two aligned text tables.
 * Collect builds one report per category id, AddSpelling can then fill in the spelling counts that
 * Collect leaves at -1, and Format prints the first table and appends the one from
 * FormatDifficulty. The spelling data has two independent sources: the `known` test given to
 * Collect drives the uncommon words of the second table, while AddSpelling drives the Unconfirmed
 * and Unknown columns of the first. In both, -1 means "not spelled"; it is clamped to 0 in sums
 * and shown as "-" in the table.
 */
#include "PuzzleContentReport.h"

#include "PuzzleSpelling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Measures the text with the UTF-8 length rather than its byte count, so Greek titles line up.
// Text wider than the column is returned whole; the comparison comes before the subtraction
// because an unsigned difference would wrap to a huge fill.
std::string Pad(const std::string& text, std::size_t width, bool right = false) {
    const std::size_t length = engine::utf8::Length(text);
    const std::string fill(length < width ? width - length : 0, ' ');
    return right ? fill + text : text + fill;
}

// nearbyint follows the current rounding mode, by default halves to even: 1 of 8 is 12.5 and gives
// "12%", 3 of 8 is 37.5 and gives "38%". Each share is rounded alone, so three equal thirds show
// as 33% each and add up to 99.
std::string Percent(int part, int whole) {
    if (whole == 0)
        return "0%";
    const float share = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
    return std::to_string(static_cast<int>(std::nearbyint(share))) + "%";
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

/// The measures of a set of entries, summed for one line of the table.
struct Spread {
    int entries = 0;
    int phrases = 0;
    int threeOrFourLines = 0;
    long letters = 0;
    long rare = 0;
    long words = 0;
    long uncommon = 0;
    // Set as soon as one added entry was spelled; until then the Uncommon column shows "-" instead
    // of a misleading 0%.
    bool spelled = false;
    // One score per entry, in no order to rely on: Percentile sorts the vector in place.
    std::vector<int> scores;

    // Accumulates, so one Spread can take a single category or all of them in turn.
    void Add(const CategoryReport& r) {
        entries += r.entries;
        phrases += r.phrases;
        // Slot i of byLines counts entries of i + 1 lines, so slots 2 and 3 are the three- and
        // four-line entries.
        threeOrFourLines += r.byLines[2] + r.byLines[3];
        for (const auto& d : r.difficulty) {
            letters += d.letters;
            rare += d.rare;
            words += d.words;
            // Without the clamp, each unspelled entry would take 1 off the sum.
            uncommon += std::max(d.uncommon, 0);
            spelled = spelled || d.uncommon >= 0;
            scores.push_back(d.Score());
        }
    }

    // Picks an actual score by rank, rounding the rank down. With 16 scores, p = 90 gives 15 * 90
    // / 100 = 13, the 14th smallest. `p` has to lie between 0 and 100 to stay inside the vector.
    std::string Percentile(int p) {
        if (scores.empty())
            return "-";
        std::sort(scores.begin(), scores.end());
        const std::size_t at = (scores.size() - 1) * static_cast<std::size_t>(p) / 100;
        return std::to_string(scores[at]);
    }

    // Formats one row; the column widths and their order must match the header that
    // FormatDifficulty writes. Letters, Rare and Words are means per entry, but Uncommon is a
    // share of the words: 5 uncommon among 50 words is 10%, however many entries hold them.
    std::string Line(const std::string& name, std::size_t width) {
        // At least 1, so a category without entries prints means of 0.0 instead of dividing by
        // zero.
        const double n = std::max(1, entries);
        return Pad(name, width) + "  " + Pad(std::to_string(entries), 7, true) + "  " +
               Pad(Percent(phrases, entries), 7, true) + "  " +
               Pad(Percent(threeOrFourLines, entries), 9, true) + "  " +
               Pad(Fixed(static_cast<double>(letters) / n), 7, true) + "  " +
               Pad(Fixed(static_cast<double>(rare) / n), 4, true) + "  " +
               Pad(Fixed(static_cast<double>(words) / n), 5, true) + "  " +
               Pad(spelled ? Percent(static_cast<int>(uncommon), static_cast<int>(words)) : "-", 8,
                   true) +
               "  " + Pad(Percentile(10), 4, true) + "  " + Pad(Percentile(50), 6, true) + "  " +
               Pad(Percentile(90), 4, true) + "\n";
    }
};

}  // namespace

// A rare letter weighs twice, once as a distinct letter and once per tile. ΤΣΑΪ has 4 distinct
// letters and 1 rare tile, so it scores 5, or 8 if the dictionary lacks it.
int EntryDifficulty::Score() const {
    return distinct + rare + 3 * std::max(uncommon, 0);
}

bool EntryDifficulty::IsRareLetter(char32_t letter) {
    return std::u32string_view(U"ΒΖΘΞΦΧΨΪ").find(letter) != std::u32string_view::npos;
}

EntryDifficulty EntryDifficulty::Of(std::string_view entry,
                                    const std::function<bool(const std::string&)>& known) {
    EntryDifficulty d;
    std::set<char32_t> seen;
    // The loop has no increment of its own: Decode moves `pos` past the character it reads.
    for (std::size_t pos = 0; pos < entry.size();) {
        const char32_t cp = engine::utf8::Decode(entry, pos);
        // Ϊ (U+03AA) comes right after Ω (U+03A9), outside the Α to Ω range, and needs its own
        // test. Spaces, hyphens, apostrophes and Latin letters are not counted as tiles. Ι and Ϊ
        // count as two distinct letters.
        if ((cp < U'Α' || cp > U'Ω') && cp != U'Ϊ')
            continue;
        ++d.letters;
        seen.insert(cp);
        d.rare += IsRareLetter(cp) ? 1 : 0;
    }
    d.distinct = static_cast<int>(seen.size());
    const auto words = WordsOf(entry);
    d.words = static_cast<int>(words.size());
    if (known) {
        // Counts occurrences, not different words: an unknown word used twice in an entry adds 2,
        // in step with `words`, which also counts repeats.
        d.uncommon = static_cast<int>(
            std::count_if(words.begin(), words.end(), [&](const auto& w) { return !known(w); }));
    }
    return d;
}

std::vector<CategoryReport> PuzzleContentReport::Collect(
    const std::filesystem::path& dir, const std::function<bool(const std::string&)>& known) {
    std::vector<CategoryReport> reports;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        CategoryReport report;
        report.file = PuzzleFiles::GetFileForCategoryId(id);
        PuzzlesList list;
        const auto text = engine::ReadFile(dir / (report.file + ".json"));
        // The test of `text` must come first, since it guards the dereference. A file that fails
        // here still gets a report, with its other measures at their defaults.
        report.readable = text && engine::json::Read(*text, list).ok();
        if (report.readable) {
            report.title = list.Category;
            report.entries = static_cast<int>(list.Puzzles.size());
            // A zero amount is what makes Format print "whole" for the category.
            report.amount = list.IsDynamic != 0 ? list.Amount : 0;
            for (const auto& entry : list.Puzzles) {
                report.difficulty.push_back(EntryDifficulty::Of(entry, known));
                report.phrases += report.difficulty.back().words >= 2 ? 1 : 0;
                const auto lines = engine::utf8::Split(entry, "-");
                // One line goes to slot 0 and four lines to slot 3; five or more share slot 4, so
                // seven lines give min(7, 5) - 1 = 4.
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
            // Reports hold the base name, the spelling counts the full file name, hence the added
            // extension. The counts are assigned, not summed, so a repeated call with the same
            // result changes nothing; a report without a match keeps its -1.
            if (file == report.file + ".json") {
                report.unconfirmed = counts.unconfirmed;
                report.unknown = counts.unknown;
            }
        }
    }
}

std::string PuzzleContentReport::Format(const std::vector<CategoryReport>& reports) {
    // The starting widths are the lengths of the headings "Category" and "File", so the columns
    // never get narrower than their headings.
    std::size_t titleWidth = 8;
    std::size_t fileWidth = 4;
    for (const auto& r : reports) {
        titleWidth = std::max(titleWidth, engine::utf8::Length(r.title));
        fileWidth = std::max(fileWidth, r.file.size());
    }
    // One spelled report is enough to open the two spelling columns for the whole table.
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
        // The row ends after the file name, and skipping the rest keeps the file out of all the
        // totals below.
        if (!r.readable) {
            out << "(missing or unreadable)\n";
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
            const auto count = [](int n) { return n < 0 ? std::string("-") : std::to_string(n); };
            out << "  " << Pad(count(r.unconfirmed), 11, true) << "  "
                << Pad(count(r.unknown), 7, true);
            unconfirmed += std::max(r.unconfirmed, 0);
            unknown += std::max(r.unknown, 0);
        }
        out << "  " << r.longestLength << " \"" << r.longestLine << "\"\n";
    }
    // The shares come from the summed counts, so large categories weigh more than small ones.
    // Entries of more than four lines are in the divisor but not listed, so the four shares can
    // fall short of 100%.
    out << "\n"
        << readable << " of " << reports.size() << " category files readable, " << entries
        << " entries; 1/2/3/4 lines: " << Percent(byLines[0], entries) << " / "
        << Percent(byLines[1], entries) << " / " << Percent(byLines[2], entries) << " / "
        << Percent(byLines[3], entries) << "\n";
    if (spelled) {
        out << unconfirmed << " entries hold a word the dictionary lacks, " << unknown
            << " of them a word the allow-list lacks too\n";
    }
    out << "\n" << FormatDifficulty(reports);
    return out.str();
}

std::string PuzzleContentReport::FormatDifficulty(const std::vector<CategoryReport>& reports) {
    std::size_t fileWidth = 4;
    for (const auto& r : reports)
        fileWidth = std::max(fileWidth, r.file.size());
    std::string out =
        "Phrases and difficulty (score = distinct letters + rare tiles + 3 × uncommon words;\n"
        "rare letters: Β Ζ Θ Ξ Φ Χ Ψ Ϊ; uncommon: a word the dictionary lacks)\n";
    out += Pad("File", fileWidth) + "  " + Pad("Entries", 7, true) + "  " +
           Pad("2+ words", 7, true) + "  " + Pad("3-4 lines", 9, true) + "  " +
           Pad("Letters", 7, true) + "  " + Pad("Rare", 4, true) + "  " + Pad("Words", 5, true) +
           "  " + Pad("Uncommon", 8, true) + "  " + Pad("p10", 4, true) + "  " +
           Pad("median", 6, true) + "  " + Pad("p90", 4, true) + "\n";
    // Collects the scores of all entries, so the last row holds true overall percentiles, not
    // averages of the categories' percentiles.
    Spread all;
    for (const auto& r : reports) {
        if (!r.readable)
            continue;
        Spread one;
        one.Add(r);
        all.Add(r);
        out += one.Line(r.file, fileWidth);
    }
    // Printed even if no file was readable; the means are then 0.0 and the percentiles "-".
    out += all.Line("All", fileWidth);
    return out;
}

}  // namespace Vortanas
