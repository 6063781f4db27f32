/*
 * Plays whole family games between computer players through the game's own scenes and judges each
 * one. A run writes player files into a temporary directory, builds the runtime and game on it,
 * taps through the choice of players and then only advances frames. After each of these frames it
 * checks the family state, the error log and progress, and the first failure found ends the run.
 * Helpers pick avatars for wanted skills and list the skill mixes, and a formatter turns many
 * results into one summary.
 */
#include "FamilySoak.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

#include "Game.h"
#include "core/GameIdentity.h"
#include "core/GameKeys.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/automation/InputScript.h"
#include "engine/ui/Slider.h"
#include "family/FamilyGameData.h"
#include "family/SelectPlayersScene.h"
#include "profiles/Avatar.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "profiles/Nicknames.h"
#include "puzzles/PuzzleSelector.h"

namespace Vortanas {
namespace {

namespace fs = std::filesystem;

/// The family state's invariants; empty when they hold.
std::string BrokenInvariant(const FamilyGameData& game) {
    // A null CurrentPlayer is accepted. Any other value must point at the entry looked up now,
    // which catches a pointer left behind when the players were moved or reordered.
    if (game.CurrentPlayer != nullptr && game.CurrentPlayer != game.GetCurrentPlayer())
        return "CurrentPlayer is not the entry of the player at CurrentIndex";
    std::vector<int> ids;
    for (const FamilyPlayer& player : game.Players) {
        ids.push_back(player.Avatar.AvatarId);
        if (player.GameScore < 0 || player.RoundScore < 0)
            return "a negative score of player " + std::to_string(player.Avatar.AvatarId);
    }
    // Both lists are sorted as copies, so the turn order may differ from the players' order, but a
    // missing or doubled id shows. Players 3 and 7 match the order 7, 3, but not 7, 7.
    std::vector<int> order = game.ActivePlayerIDs;
    std::sort(ids.begin(), ids.end());
    std::sort(order.begin(), order.end());
    if (ids != order)
        return "ActivePlayerIDs does not hold exactly the players' ids";
    // The index is judged only once there is a turn order.
    if (!game.ActivePlayerIDs.empty() &&
        (game.CurrentIndex < 0 || game.CurrentIndex >= game.NumberOfPlayers()))
        return "CurrentIndex " + std::to_string(game.CurrentIndex) + " outside the turn order";
    // Round may stand one past the last puzzle round, as it does when the final begins: with 3
    // rounds, 1 to 4 pass.
    if (game.Round < 1 || game.Round > game.TotalRounds + 1)
        return "Round " + std::to_string(game.Round) + " outside 1.." +
               std::to_string(game.TotalRounds + 1);
    std::set<std::string> used;
    for (const std::string& letter : game.UsedCharacters) {
        // insert reports false when the letter is already in the set.
        if (!used.insert(letter).second)
            return "UsedCharacters repeats " + letter;
        const auto in = [&letter](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), letter) != list.end();
        };
        // A used letter must be gone from the puzzle's remaining letters and from each player's
        // planned letters; otherwise it could be called twice.
        if (in(game.VowelsOfPuzzle) || in(game.ConsonantsOfPuzzle))
            return "the used letter " + letter + " is still to be called";
        for (const FamilyPlayer& player : game.Players) {
            if (in(player.Consonants) || in(player.Vowels))
                return "the used letter " + letter + " is still in a plan";
        }
    }
    return {};
}

// Gives an empty name while no scene is current, so callers can compare it without a null test.
std::string SceneName(const engine::Runtime& runtime) {
    const engine::Scene* scene = runtime.currentScene();
    return scene != nullptr ? scene->name() : std::string();
}

/// A fresh data directory holding a main profile and the computer players' slots.
fs::path PrepareData(const FamilySoakOptions& options) {
    // The counter is a plain int without a lock, so games must be prepared from one thread at a
    // time.
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() / ("vortana-soak-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(counter++));
    // Clears what an earlier process with the same pid may have left, so that no old save joins
    // the game.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const engine::DataDirectory files(dir);
    GameProfiles profiles;
    profiles.MainProfile = Avatar{"Μαρία", 1};
    profiles.Save(files);
    // Each avatar id goes into the slot of its position, one file per slot. The scene for choosing
    // players later restores the players from these files.
    for (std::size_t slot = 0; slot < options.avatarIds.size(); ++slot) {
        FamilyPlayerData data;
        data.IsActive = true;
        const int id = options.avatarIds[slot];
        data.Avatar = Avatar{MyTools::Nicknames::GetGreekName(id), id};
        // Automatic players take their turns themselves, which lets the main loop advance frames
        // without sending any input.
        data.PlayerType = PlayerType::Automatic;
        data.Save(files, static_cast<int>(slot), GameKeys::AVATAR_FM_SAVE_FILE);
    }
    return dir;
}

}  // namespace

// Takes, for each skill in turn, the lowest computer id of that skill not yet taken, so the ids
// follow the order of the skills. Two players of skill 2 get two different ids. The result is
// empty when some skill has too few avatars, and also when no skills are given.
std::vector<int> AvatarIdsForSkills(const std::vector<int>& skills) {
    std::vector<int> ids;
    for (const int skill : skills) {
        // 0 serves as "none found", which relies on the computer ids not including 0.
        int found = 0;
        for (int id = Avatar::FIRST_COMPUTER_ID; id <= Avatar::LAST_COMPUTER_ID; ++id) {
            if (static_cast<int>(SkillsOf(PlayerType::Automatic, id)) == skill &&
                std::find(ids.begin(), ids.end(), id) == ids.end()) {
                found = id;
                break;
            }
        }
        if (found == 0)
            return {};
        ids.push_back(found);
    }
    return ids;
}

// Lists the skill mixes in non-decreasing order, so that 1 2 and 2 1 count as one mix. For two
// players it walks 1 1, 1 2 up to 1 5, then 2 2 and on to 5 5, and keeps those for which enough
// different avatars exist. With no players the list is empty.
std::vector<std::vector<int>> SkillMixes(int players) {
    std::vector<std::vector<int>> mixes;
    std::vector<int> mix(static_cast<std::size_t>(players), 1);
    while (true) {
        if (!AvatarIdsForSkills(mix).empty())
            mixes.push_back(mix);
        int k = players - 1;
        // Finds the last place that can still be raised; when all are 5, the walk is complete.
        while (k >= 0 && mix[static_cast<std::size_t>(k)] == 5)
            --k;
        if (k < 0)
            return mixes;
        const int next = mix[static_cast<std::size_t>(k)] + 1;
        // The places to the right take the same new value, not 1, which keeps the mix
        // non-decreasing: 1 5 5 is followed by 2 2 2.
        for (int j = k; j < players; ++j)
            mix[static_cast<std::size_t>(j)] = next;
    }
}

// Plays one game to its end or first failure. The caller learns of trouble from the result's
// failure text; scores, times and winner are filled in either way, from whatever state the run
// reached.
FamilySoakResult PlayAutomaticFamilyGame(const FamilySoakOptions& options) {
    FamilySoakResult result;
    for (const int id : options.avatarIds)
        result.skills.push_back(static_cast<int>(SkillsOf(PlayerType::Automatic, id)));
    const auto wallStart = std::chrono::steady_clock::now();
    const fs::path dir = PrepareData(options);

    // Seeding comes before the runtime and the game are built, so that draws made during their
    // start are repeatable as well.
    engine::Random::Seed(options.seed);
    engine::RuntimeConfig config = GameRuntimeConfig();
    config.dataDir = dir;
    config.assetsDir = options.assetsDir;
    auto runtime = std::make_unique<engine::Runtime>(config);
    auto game = std::make_unique<Game>(*runtime);
    // This reference points into the game object, so it must not be used after game.reset() below.
    FamilyGameData& family = game->FamilyGameData();
    const auto dt = static_cast<float>(options.frameTime);
    // Keeps the first reason, since later ones are often its consequences. It does not stop
    // anything by itself; the steps below test result.failure.
    const auto fail = [&result](std::string why) {
        if (result.failure.empty())
            result.failure = std::move(why);
    };

    // The choice of players: the slots are restored from their files.
    if (!runtime->LoadSceneNow(GameKeys::SELECT_PLAYERS_SCENE))
        fail("the choice of players does not load");
    // A few frames let the scene start and restore its players before its objects are looked up.
    for (int frame = 0; frame < 10 && result.failure.empty(); ++frame)
        runtime->Frame(dt);
    auto* selection =
        engine::FindTarget(*runtime, "SelectPlayersScene") != nullptr
            ? engine::FindTarget(*runtime, "SelectPlayersScene")->GetComponent<SelectPlayersScene>()
            : nullptr;
    // Each link to the slider is tested, so that a changed scene gives a failed result instead of
    // a null access. The number of puzzles must be set before the continue button is tapped.
    if (selection == nullptr || selection->PuzzleSelector == nullptr ||
        selection->PuzzleSelector->Slider == nullptr)
        fail("the choice of players has no puzzle slider");
    else
        selection->PuzzleSelector->Slider->SetValue(static_cast<float>(options.puzzles));
    if (result.failure.empty()) {
        engine::GameObject* start = engine::FindTarget(*runtime, "ContinueButton");
        if (start == nullptr || !engine::TapAt(*runtime, engine::CenterOf(*start), dt))
            fail("the continue button does not take the tap");
    }

    // The game, watched frame by frame; an error logged on the way fails it.
    std::size_t logSeen = engine::Log::NextSerial();
    const double startTime = runtime->clock().time;
    double lastChange = startTime;
    double lastCheck = startTime;
    std::string fingerprint;
    bool reachedFinal = false;
    bool reachedRound = false;
    while (result.failure.empty()) {
        runtime->Frame(dt);
        const double now = runtime->clock().time;
        const std::string scene = SceneName(*runtime);
        if (scene == GameKeys::FAMILY_MODE_SCENE)
            reachedRound = true;
        // Round has already moved past the last puzzle when the final wheel shows, so 4 means that
        // 3 puzzles were played.
        if (scene == GameKeys::FAMILY_FINAL_WHEEL_SCENE) {
            reachedFinal = true;
            result.puzzlesPlayed = family.Round - 1;
        }
        // The scene is named in the failure because the state alone does not tell where it broke.
        if (const std::string broken = BrokenInvariant(family); !broken.empty()) {
            fail("in " + scene + ": " + broken);
            break;
        }
        // The recent lines are searched only when something new was logged, and the serial test
        // skips those already examined in earlier frames.
        if (engine::Log::NextSerial() != logSeen) {
            for (const engine::LogLine& line : engine::Log::Recent()) {
                if (line.serial >= logSeen && line.level == engine::LogLevel::Error)
                    fail("in " + scene + ", an error: " + line.text);
            }
            logSeen = engine::Log::NextSerial();
            if (!result.failure.empty())
                break;
        }
        // The game ends in the scene where it began, so being there counts as the end only after a
        // round was seen. A proper end also needs the final wheel to have been reached and the
        // saved game to be gone.
        if (scene == GameKeys::SELECT_PLAYERS_SCENE && reachedRound) {
            if (!reachedFinal)
                fail("back at the choice of players without the final round");
            else if (runtime->dataDirectory().Exists(GameKeys::PLAYER_FM_SAVE_FILE))
                fail("\"PlayerFM.txt\" left behind at the end");
            break;
        }
        // Turning the state into text each frame would be costly, so progress is sampled once per
        // second of game time. The scene name is part of the text, so a change of scene counts as
        // progress. The first sample always differs from the empty fingerprint. With a limit of
        // 60, a last change seen at 10 s fails at the first sample later than 70 s.
        if (now - lastCheck >= 1.0) {
            lastCheck = now;
            std::string current = scene + "\n" + family.ToJson();
            if (current != fingerprint) {
                fingerprint = std::move(current);
                lastChange = now;
            } else if (now - lastChange > options.stallSeconds) {
                fail("no progress for " + std::to_string(static_cast<int>(options.stallSeconds)) +
                     " s in " + scene + " (round " + std::to_string(family.Round) + ")");
            }
        }
        // Catches a game whose state keeps changing but which never ends, something the stall test
        // cannot see.
        if (now - startTime > options.maxGameSeconds)
            fail("still playing after " + std::to_string(static_cast<int>(options.maxGameSeconds)) +
                 " s");
    }

    result.gameSeconds = runtime->clock().time - startTime;
    // The final round sorted the players by score: the first is its player.
    std::vector<const FamilyPlayer*> bySlot;
    // Scores are matched by avatar id because the order of Players no longer follows the slots.
    // They come out in the order of options.avatarIds, like result.skills; an id that is not among
    // the players scores 0.
    for (const int id : options.avatarIds) {
        int score = 0;
        for (const FamilyPlayer& player : family.Players) {
            if (player.Avatar.AvatarId == id)
                score = player.GameScore;
        }
        result.scores.push_back(score);
    }
    // In a run that failed before the sort, the front entry is merely the first player.
    // FormatFamilySoak leaves failed runs out of the wins.
    if (!family.Players.empty()) {
        result.winnerId = family.Players.front().Avatar.AvatarId;
        result.winnerSkill = static_cast<int>(family.Players.front().Skills());
    }
    // The game was built on the runtime by reference, so it goes first; the directory follows once
    // neither is left to use it.
    game.reset();
    runtime.reset();
    // A failed clean-up is ignored, so it does not turn a finished game into an exception.
    std::error_code ec;
    fs::remove_all(dir, ec);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// Sums up many runs as text: counts, game lengths, and seats and wins per skill. Only passed games
// enter the figures; failed ones are listed at the end with their skills and reason.
std::string FormatFamilySoak(const std::vector<FamilySoakResult>& results) {
    std::ostringstream out;
    std::vector<double> lengths;
    double wall = 0;
    int passed = 0;
    // Six places let skills 1 to 5 index directly; place 0 stays unused.
    std::array<int, 6> seats{};
    std::array<int, 6> wins{};
    for (const FamilySoakResult& r : results) {
        if (!r.Passed())
            continue;
        ++passed;
        lengths.push_back(r.gameSeconds);
        wall += r.wallSeconds;
        // Each player counts as a seat, so a game with skills 2 2 5 adds two seats to skill 2 and
        // one to skill 5. Wins per seat thus stay comparable when a skill is seated more often.
        for (const int skill : r.skills)
            if (skill >= 1 && skill <= 5)
                ++seats[static_cast<std::size_t>(skill)];
        if (r.winnerSkill >= 1 && r.winnerSkill <= 5)
            ++wins[static_cast<std::size_t>(r.winnerSkill)];
    }
    // Sorting puts the shortest, middle and longest game where the line below reads them. With an
    // even number the upper middle is taken: the third of four.
    std::sort(lengths.begin(), lengths.end());
    char line[160];
    std::snprintf(line, sizeof line, "games: %zu, passed: %d, failed: %zu\n", results.size(),
                  passed, results.size() - static_cast<std::size_t>(passed));
    out << line;
    // With no passed game there is no first or last length, and the mean would divide by zero.
    if (!lengths.empty()) {
        std::snprintf(
            line, sizeof line,
            "game seconds: min %.0f, median %.0f, max %.0f; wall seconds: %.2f per game\n",
            lengths.front(), lengths[lengths.size() / 2], lengths.back(),
            wall / static_cast<double>(lengths.size()));
        out << line;
    }
    out << "skill  seats  wins  wins per seat\n";
    for (int skill = 1; skill <= 5; ++skill) {
        const auto k = static_cast<std::size_t>(skill);
        // A skill that was never seated prints 0.000 instead of dividing by zero.
        std::snprintf(line, sizeof line, "%5d  %5d  %4d  %.3f\n", skill, seats[k], wins[k],
                      seats[k] > 0 ? static_cast<double>(wins[k]) / seats[k] : 0.0);
        out << line;
    }
    for (const FamilySoakResult& r : results) {
        if (!r.Passed()) {
            out << "failed (skills";
            for (const int skill : r.skills)
                out << ' ' << skill;
            out << "): " << r.failure << "\n";
        }
    }
    return out.str();
}

}  // namespace Vortanas
