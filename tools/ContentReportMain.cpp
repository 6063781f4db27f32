// vortana_content_report <puzzles dir>: prints the content summary table, with
// the entries per category that the Greek dictionary does not confirm, and the
// table of phrases and difficulty.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <iostream>

#include "PuzzleContentReport.h"
#include "PuzzleSpelling.h"
#include "engine/Files.h"

// The exit status is 0 only when each collected report is readable. Spelling findings don't change
// it, and neither does a dictionary that fails to open.
int main(int argc, char** argv) {
    CLI::App app{"Summarizes the puzzle category files"};
    std::string dir;
    std::string dictionary = Vortanas::GreekSpeller::DefaultDictionary().string();
    std::string allowlistPath;
    app.add_option("dir", dir, "the puzzles directory (assets/puzzles)")->required();
    app.add_option("--dictionary", dictionary,
                   "hunspell dictionary, without .aff/.dic (" + dictionary + ")");
    app.add_option("--allowlist", allowlistPath, "words the dictionary lacks, reviewed");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto speller = Vortanas::GreekSpeller::Open(dictionary, &error);
    // Stays empty when the dictionary can't be opened, so Collect gets no word test and the table
    // is still printed. The lambda holds speller by reference, so speller has to live until
    // Collect returns.
    std::function<bool(const std::string&)> known;
    if (speller)
        known = [&](const std::string& word) { return speller->Check(word).known; };
    auto reports = Vortanas::PuzzleContentReport::Collect(dir, known);
    if (speller) {
        Vortanas::WordList allowed;
        // The list is read only when a dictionary was opened. A path that was given but can't be
        // read ends the run before any table is printed, so words missing from the dictionary are
        // not counted as if no list had been asked for.
        if (!allowlistPath.empty()) {
            const auto text = engine::ReadFile(allowlistPath);
            if (!text) {
                std::cerr << "cannot read " << allowlistPath << "\n";
                return 1;
            }
            allowed = Vortanas::WordList::Parse(*text);
        }
        Vortanas::PuzzleContentReport::AddSpelling(reports,
                                                   Vortanas::CheckSpelling(dir, *speller, allowed));
    } else {
        std::cerr << "no spelling counts: " << error << "\n";
    }
    std::cout << Vortanas::PuzzleContentReport::Format(reports);
    // Runs on every report after printing, so one unreadable file still leaves the full table on
    // the output.
    const bool complete =
        std::all_of(reports.begin(), reports.end(), [](const auto& r) { return r.readable; });
    return complete ? 0 : 1;
}
