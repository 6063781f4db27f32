/*
 * Plays simulated games, matches and whole tournaments between computer players and tallies who
 * wins. PlayPair and PlayCity draw from the same deck through NextPuzzle, so each call goes on
 * from where the previous one left the deck. Both check HasPuzzles before playing and return
 * without any play if no puzzle can be drawn. Format needs only the finished tallies and turns
 * them into two text tables.
 */
#include "TournamentBalance.h"

#include <cstdio>
#include <filesystem>

#include "engine/Files.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentMatchData.h"
#include "tournament/engine/VortanaEngine.h"

namespace Vortanas {
namespace {

TournamentPlayerData Computer(int id, int skill) {
    return TournamentPlayerData({"P" + std::to_string(id), id}, static_cast<PlayerSkills>(skill));
}

// Both "100.0%" and " 87.5%" take six characters, which keeps the table columns straight. An empty
// sample prints as 0.0%.
std::string Percent(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

// The `*` in the format takes the minimum width from `width`: a sum of 10 over 4 games is 2.5,
// padded on the left to that width.
std::string Mean(long long sum, int count, int width = 7) {
    char text[24];
    std::snprintf(text, sizeof text, "%*.1f", width,
                  count > 0 ? static_cast<double>(sum) / count : 0.0);
    return text;
}

}  // namespace

// The reference points at the member, so the next call overwrites the puzzle it refers to; use it
// up before drawing again.
const PuzzleElement& TournamentBalance::NextPuzzle() {
    // Play starts only once a draw gave a puzzle (HasPuzzles); a later failed
    // draw plays the last puzzle again.
    if (auto next = deck_.Next())
        puzzle_ = std::move(*next);
    return puzzle_;
}

// An empty text stands for "nothing drawn yet". The puzzle drawn here serves as the fallback, not
// as the first one played: the first game draws again and uses this one only if that draw fails.
bool TournamentBalance::HasPuzzles() {
    if (puzzle_.Puzzle.empty())
        NextPuzzle();
    return !puzzle_.Puzzle.empty();
}

PairBalance TournamentBalance::PlayPair(int weaker, int stronger, int games, int matches) {
    PairBalance result;
    result.weaker = weaker;
    result.stronger = stronger;
    if (!HasPuzzles())
        return result;
    // Games: the wins decide the starter, so every game starts from 0-0 (a draw).
    for (int g = 0; g < games; ++g) {
        // New players for each game, so no wins or scores carry over from the one before.
        TournamentPlayerData strong = Computer(17, stronger);
        TournamentPlayerData weak = Computer(18, weaker);
        // The seats alternate to even out any advantage of going first. With an odd number of
        // games the stronger player has the first seat once more than the weaker: 3 times in 5.
        const bool strongFirst = g % 2 == 0;
        TournamentPlayerData& one = strongFirst ? strong : weak;
        TournamentPlayerData& two = strongFirst ? weak : strong;
        const PuzzleElement& puzzle = NextPuzzle();
        VortanasEngine::VortanaEngine game(one, two, puzzle.Category, puzzle.Puzzle);
        game.ResetPlayers();
        game.PlayRound();
        // True if the winning seat is the stronger player's. In game 1 the stronger sits second,
        // so WinnerIndex 1 gives false == false, a win for the stronger.
        const bool strongWon = (game.WinnerIndex == 0) == strongFirst;
        const TournamentPlayerData& winner = game.WinnerIndex == 0 ? one : two;
        const TournamentPlayerData& loser = game.WinnerIndex == 0 ? two : one;
        ++result.games;
        result.gamesWonByStronger += strongWon ? 1 : 0;
        result.winnerScore += winner.RoundScore;
        result.loserScore += loser.RoundScore;
        result.turns += game.Turns;
        result.unsolvable += game.Unsolvable ? 1 : 0;
    }
    for (int m = 0; m < matches; ++m) {
        const bool strongFirst = m % 2 == 0;
        // Here the ids follow the seats, 17 first and 18 second, whereas in the single games above
        // 17 is the stronger player.
        TournamentMatchData match(Computer(17, strongFirst ? stronger : weaker),
                                  Computer(18, strongFirst ? weaker : stronger));
        // The work is in the condition: each pass plays one game on a newly drawn puzzle until
        // PlayOneGame returns false.
        while (match.PlayOneGame(NextPuzzle())) {
        }
        const bool firstWon = match.Player1.Wins > match.Player2.Wins;
        ++result.matches;
        result.matchesWonByStronger += firstWon == strongFirst ? 1 : 0;
    }
    return result;
}

CityBalance TournamentBalance::PlayCity(TournamentCity city, int tournaments) {
    CityBalance result;
    result.city = city;
    const std::vector<PlayerSkills> skills = TournamentCities::SkillTable(city);
    // Counted before the puzzle check, so the field is reported even if no tournament can be
    // played. Skills index the array directly, which is why it has six slots for skills 1 to 5.
    for (const PlayerSkills skill : skills)
        ++result.players[static_cast<std::size_t>(skill)];
    if (skills.empty() || !HasPuzzles())
        return result;
    const engine::DataDirectory directory(std::filesystem::temp_directory_path());
    for (int t = 0; t < tournaments; ++t) {
        TournamentGameData data(directory);
        data.InitVirtualPlayers(skills);
        data.Draw();
        data.CreateMatches(true);
        // Each pass plays one round, and every match must be finished before ResetMatches. The
        // loop ends only when the active players have shrunk to one or none. CreateMatches also
        // runs after the final round, because the test comes after it.
        while (data.ActivePlayerIds.size() > 1) {
            for (TournamentMatchData& match : data.Matches)
                while (match.PlayOneGame(NextPuzzle())) {
                }
            data.ResetMatches();
            data.CreateMatches();
        }
        // A tournament without a winner is left out of both tallies, so the titles always add up
        // to `tournaments`.
        if (const TournamentPlayerData* winner = data.GetWinnerPlayer()) {
            ++result.titles[static_cast<std::size_t>(winner->PlayerSkills)];
            ++result.tournaments;
        }
    }
    return result;
}

std::string TournamentBalance::Format(const std::vector<PairBalance>& pairs,
                                      const std::vector<CityBalance>& cities) {
    std::string out;
    out +=
        "Skills   | games won by stronger | matches won by stronger | mean score winner / loser "
        "| mean turns | no plan\n";
    out +=
        "---------+-----------------------+-------------------------+---------------------------"
        "+------------+--------\n";
    for (const PairBalance& p : pairs) {
        out += " " + std::to_string(p.stronger) + " vs " + std::to_string(p.weaker) +
               "  |        " + Percent(p.gamesWonByStronger, p.games) + "         |          " +
               Percent(p.matchesWonByStronger, p.matches) + "         |      " +
               Mean(p.winnerScore, p.games) + " / " + Mean(p.loserScore, p.games) + "   |   " +
               Mean(p.turns, p.games, 6) + "   | " + Percent(p.unsolvable, p.games) + "\n";
    }
    out +=
        "\nOdds of one computer player of each skill winning a tournament of 16 computer "
        "players\n";
    out += "City     | tournaments | skill 1 | skill 2 | skill 3 | skill 4 | skill 5\n";
    out += "---------+-------------+---------+---------+---------+---------+--------\n";
    for (const CityBalance& c : cities) {
        std::string name = TournamentCities::CityLabel(c.city);
        out += " " + name;
        // Pad by letters, not bytes.
        std::size_t letters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte Greek
        // letter once.
        for (const unsigned char ch : name)
            letters += (ch & 0xC0) != 0x80 ? 1 : 0;
        out += std::string(letters < 8 ? 8 - letters : 0, ' ') + "|";
        char count[24];
        std::snprintf(count, sizeof count, " %11d |", c.tournaments);
        out += count;
        for (std::size_t skill = 1; skill <= 5; ++skill) {
            // No player of this skill is in the city's field, so there are no odds to give; a dash
            // sets this apart from 0.0%.
            if (c.players[skill] == 0) {
                out += "    -    |";
                continue;
            }
            // Dividing by the number of players as well gives the odds of one player, not of the
            // whole skill group: 30 titles in 100 tournaments with 4 such players is 30 / 400, or
            // 7.5%. In an even field of 16 each would have 6.25%.
            out += " " + Percent(c.titles[skill], c.tournaments * c.players[skill]) + "  |";
        }
        // Strips the last separator and its padding, so that rows end without a bar, as the
        // heading does.
        while (!out.empty() && (out.back() == '|' || out.back() == ' '))
            out.pop_back();
        out += "\n";
    }
    return out;
}

}  // namespace Vortanas
