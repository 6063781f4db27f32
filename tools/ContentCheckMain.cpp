// vortana_content_check <puzzles dir>: prints every fault of the category files
// as "file: entry: reason" and exits with 1 when there is any. With --allowlist
// it also spells every word against the Greek dictionary (an unknown word is a
// fault); with --kept-repeats it warns on texts that stand in more than one
// category and are not in that reviewed list (--strict makes warnings faults).

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "PuzzleContentCheck.h"
#include "PuzzleSpelling.h"
#include "engine/Files.h"

namespace {

// An empty file stands for a fault of the whole set, and an empty entry is left out along with its
// colon. A warning with both reads "warning: file: entry: reason".
void Print(const Vortanas::ContentFault& fault, const char* kind = "") {
    std::cout << kind << (fault.file.empty() ? "(all files)" : fault.file);
    if (!fault.entry.empty())
        std::cout << ": " << fault.entry;
    std::cout << ": " << fault.reason << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks the puzzle category files"};
    std::string dir;
    // The default is set before the options are declared, so that the help text can show it;
    // --dictionary overwrites it.
    std::string dictionary = Vortanas::GreekSpeller::DefaultDictionary().string();
    std::string allowlistPath;
    std::string keptPath;
    bool strict = false;
    // The limits keep the struct's own defaults unless an option replaces them.
    Vortanas::ContentLimits limits;
    app.add_option("dir", dir, "the puzzles directory (assets/puzzles)")->required();
    app.add_option("--min-entries", limits.minEntriesPerCategory,
                   "fewest distinct entries of a category");
    app.add_option("--min-total", limits.minTotalPuzzles,
                   "fewest distinct puzzles of all categories together");
    app.add_option("--allowlist", allowlistPath,
                   "words the dictionary lacks; spells every entry when given");
    app.add_option("--dictionary", dictionary,
                   "hunspell dictionary, without .aff/.dic (" + dictionary + ")");
    app.add_option("--kept-repeats", keptPath,
                   "reviewed texts kept in more than one category; warns on others");
    app.add_flag("--strict", strict, "warnings count as faults");
    CLI11_PARSE(app, argc, argv);

    // The directory check runs whatever the options are. The later checks add to the same two
    // lists instead of returning early, so one run reports everything it found.
    auto faults = Vortanas::PuzzleContentCheck::CheckDirectory(dir, limits);
    std::vector<Vortanas::ContentFault> warnings;

    if (!allowlistPath.empty()) {
        std::string error;
        // The list and the dictionary are both opened before either is judged. When both fail,
        // only the unreadable list is reported, because it is tested first.
        const auto text = engine::ReadFile(allowlistPath);
        auto speller = Vortanas::GreekSpeller::Open(dictionary, &error);
        if (!text) {
            faults.push_back({allowlistPath, "", "cannot read the allow-list"});
        } else if (!speller) {
            faults.push_back({"", "", error});
        } else {
            // Faults in the list itself are recorded, but the spelling still runs with what Parse
            // returned.
            const auto allowed = Vortanas::WordList::Parse(*text);
            for (const auto& fault : allowed.faults)
                faults.push_back({allowlistPath, "", fault});
            const auto result = Vortanas::CheckSpelling(dir, *speller, allowed);
            for (const auto& u : result.unknown) {
                std::string reason = "\"" + u.word +
                                     "\" is in neither the dictionary nor the "
                                     "allow-list";
                // The hint is added only when the speller offers another way of writing the word.
                if (!u.hint.empty())
                    reason += " (the dictionary writes " + u.hint + ")";
                faults.push_back({u.file, u.entry, reason});
            }
            // An allowed word that is no longer needed does not spoil the puzzles, so it is a
            // warning and fails the run only with --strict.
            for (const auto& word : result.staleAllowed) {
                warnings.push_back({allowlistPath, word,
                                    "no entry needs it (unused, or the dictionary holds it)"});
            }
        }
    }

    // This check does not depend on the allow-list; either option works without the other.
    if (!keptPath.empty()) {
        const auto text = engine::ReadFile(keptPath);
        if (!text) {
            // A list that cannot be read is a fault, not a warning, since without it the review of
            // repeats is skipped altogether.
            faults.push_back({keptPath, "", "cannot read the list of kept repeats"});
        } else {
            std::vector<std::string> listFaults;
            const auto keptTexts = Vortanas::PuzzleContentCheck::ParseTextList(*text, &listFaults);
            for (const auto& fault : listFaults)
                faults.push_back({keptPath, "", fault});
            // Repeats are looked for in the directory afresh and compared with the kept texts.
            // What comes back goes to the warnings, unlike the list's own faults above.
            const auto review = Vortanas::PuzzleContentCheck::ReviewRepeats(
                Vortanas::PuzzleContentCheck::FindRepeats(dir), keptTexts, keptPath);
            warnings.insert(warnings.end(), review.begin(), review.end());
        }
    }

    for (const auto& fault : faults)
        Print(fault);
    for (const auto& warning : warnings)
        Print(warning, "warning: ");
    // Three warnings and no faults give 0 here, but 3 with --strict.
    const std::size_t failing = faults.size() + (strict ? warnings.size() : 0);
    if (failing == 0) {
        std::cout << "All category files are sound"
                  << (warnings.empty() ? "" : " (" + std::to_string(warnings.size()) + " warnings)")
                  << ".\n";
        return 0;
    }
    // The two counts stay separate even with --strict, so a failing run may print "0 faults, 3
    // warnings."
    std::cout << faults.size() << " faults, " << warnings.size() << " warnings.\n";
    return 1;
}
