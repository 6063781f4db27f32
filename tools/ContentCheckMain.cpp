// vortana_content_check <puzzles dir>: prints every fault of the category files
// as "file: entry: reason" and exits with 1 when there is any.

#include <CLI/CLI.hpp>
#include <iostream>

#include "PuzzleContentCheck.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the puzzle category files"};
    std::string dir;
    Vortanas::ContentLimits limits;
    app.add_option("dir", dir, "the puzzles directory (assets/puzzles)")->required();
    app.add_option("--min-entries", limits.minEntriesPerCategory,
                   "fewest distinct entries of a category");
    app.add_option("--min-total", limits.minTotalPuzzles,
                   "fewest distinct puzzles of all categories together");
    CLI11_PARSE(app, argc, argv);

    const auto faults = Vortanas::PuzzleContentCheck::CheckDirectory(dir, limits);
    for (const auto& fault : faults) {
        std::cout << (fault.file.empty() ? "(all files)" : fault.file);
        if (!fault.entry.empty())
            std::cout << ": " << fault.entry;
        std::cout << ": " << fault.reason << "\n";
    }
    if (faults.empty()) {
        std::cout << "All category files are sound.\n";
        return 0;
    }
    std::cout << faults.size() << " faults.\n";
    return 1;
}
