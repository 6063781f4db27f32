// vortana_family_soak: plays automatic family games of two to four computer
// players over many seeds and every skill mix, from the choice of players to the
// end, and prints the games run, their lengths and the win rate of each skill.
// Exits with 1 when a game stalled, broke an invariant or left its save file.

#include <CLI/CLI.hpp>
#include <iostream>

#include "FamilySoak.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Automatic family games, played to the end"};
    std::string assets = VORTANA_SOURCE_ASSETS_DIR;
    int rounds = 1;
    int puzzles = 2;
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 30.0;
    app.add_option("--assets-dir", assets, "the packaged assets");
    app.add_option("--rounds", rounds, "games per skill mix and number of players")
        ->check(CLI::Range(1, 1000));
    app.add_option("--puzzles", puzzles, "puzzles per game")->check(CLI::Range(1, 10));
    app.add_option("--seed", seed, "seed of the first game");
    app.add_option("--frame-time", frameTime, "game seconds per frame")
        ->check(CLI::Range(0.001, 0.1));
    CLI11_PARSE(app, argc, argv);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);

    std::vector<Vortanas::FamilySoakResult> results;
    for (int round = 0; round < rounds; ++round) {
        for (int players = 2; players <= 4; ++players) {
            for (const std::vector<int>& mix : Vortanas::SkillMixes(players)) {
                Vortanas::FamilySoakOptions options;
                options.seed = seed++;
                options.avatarIds = Vortanas::AvatarIdsForSkills(mix);
                options.puzzles = puzzles;
                options.frameTime = frameTime;
                options.assetsDir = assets;
                results.push_back(Vortanas::PlayAutomaticFamilyGame(options));
                if (!results.back().Passed())
                    std::cerr << "seed " << options.seed << ": " << results.back().failure << "\n";
            }
        }
    }
    std::cout << Vortanas::FormatFamilySoak(results);
    for (const auto& r : results)
        if (!r.Passed())
            return 1;
    return 0;
}
