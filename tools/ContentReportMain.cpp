// vortana_content_report <puzzles dir>: prints the content summary table.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "PuzzleContentReport.h"

int main(int argc, char** argv) {
    CLI::App app{"Summarizes the puzzle category files"};
    std::string dir;
    app.add_option("dir", dir, "the puzzles directory (assets/puzzles)")->required();
    CLI11_PARSE(app, argc, argv);

    const auto reports = Vortanas::PuzzleContentReport::Collect(dir);
    std::cout << Vortanas::PuzzleContentReport::Format(reports);
    const bool complete =
        std::all_of(reports.begin(), reports.end(), [](const auto& r) { return r.readable; });
    return complete ? 0 : 1;
}
