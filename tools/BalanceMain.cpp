// vortana_balance [puzzles dir]: plays many simulated games, matches and
// tournaments on the packaged puzzles, drawn as the game draws them, and prints
// how often the stronger computer player wins, the mean round scores and game
// lengths, and each city's odds.

#include <CLI/CLI.hpp>
#include <iostream>

#include "TournamentBalance.h"
#include "engine/Random.h"
#include "tournament/TournamentCities.h"

int main(int argc, char** argv) {
    CLI::App app{"Balance of the tournament's computer players"};
    std::string dir = "assets/puzzles";
    int games = 20000;
    int matches = 4000;
    int tournaments = 2000;
    std::uint64_t seed = 1;
    app.add_option("dir", dir, "the puzzles directory (assets/puzzles)");
    app.add_option("--games", games, "games per pair of skills")->check(CLI::Range(1, 10000000));
    app.add_option("--matches", matches, "matches per pair of skills")
        ->check(CLI::Range(1, 10000000));
    app.add_option("--tournaments", tournaments, "tournaments per city")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--seed", seed, "seed of the random generator");
    CLI11_PARSE(app, argc, argv);

    engine::Random::Seed(seed);
    // Matches of two computer players draw as the programme does: the cycle stays whole.
    Vortanas::TournamentBalance balance(Vortanas::PuzzleDeck::Read(dir, false));
    std::vector<Vortanas::PairBalance> pairs;
    for (int stronger = 1; stronger <= 5; ++stronger)
        for (int weaker = 1; weaker <= stronger; ++weaker)
            pairs.push_back(balance.PlayPair(weaker, stronger, games, matches));
    if (pairs.front().games == 0) {
        std::cerr << "no puzzles in " << dir << "\n";
        return 1;
    }
    std::vector<Vortanas::CityBalance> cities;
    for (const auto city : {Vortanas::TournamentCity::Athens, Vortanas::TournamentCity::Paris,
                            Vortanas::TournamentCity::Kairo, Vortanas::TournamentCity::Sydney,
                            Vortanas::TournamentCity::London})
        cities.push_back(balance.PlayCity(city, tournaments));
    std::cout << Vortanas::TournamentBalance::Format(pairs, cities);
    return 0;
}
