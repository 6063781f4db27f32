// Kills the game at random moments of play (profiles edited, the family game's
// seats chosen, single-player games), many times over three data directories side
// by side, and checks after every kill that each file there is whole (the save,
// the preferences, the profiles, the player slots and the used-puzzle lists parse
// and hold values in range), then that a restart removes the unfinished writes
// and continues the last save.
//
//   vortana_kill_test VORTANA_BINARY KILLS [BUDGET_SECONDS]
//
// Stops early, after at least a tenth of KILLS, once BUDGET_SECONDS have passed
// (slow builds such as the sanitizers').
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "puzzles/UsedPuzzlesList.h"
#include "single/SinglePlayerData.h"
#include "ui/SaveFiles.h"
#include "ui/Statistics.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The main profile given another picture, then two seats of the family game
/// chosen and the screen left (each step writes the profiles or the slot files).
void EditProfilesAndSeats(std::ostringstream& s, int game) {
    // Expects the main scene and ends on it again, so PlayScript can put these steps before each
    // game.
    s << R"({"cmd":"tap","target":"ProfileButton"})" << '\n';
    s << R"({"cmd":"until","scene":"CreateProfilesScene","timeout":3})" << '\n';
    s << R"({"cmd":"tap","target":"MainProfileButton"})" << '\n';
    s << R"({"cmd":"advance","seconds":0.7})" << '\n';
    // The number is streamed between two raw literals. Games 0 to 5 pick Avatar1 to Avatar6, so
    // each game chooses a different picture from the one before.
    s << R"({"cmd":"tap","target":"Avatar)" << 1 + game % 16 << R"("})" << '\n';
    s << R"({"cmd":"tap","target":"NameField"})" << '\n';
    s << R"({"cmd":"text","text":"Ά"})" << '\n';
    s << R"({"cmd":"tap","target":"DoneButton"})" << '\n';
    s << R"({"cmd":"advance","seconds":0.3})" << '\n';
    s << R"({"cmd":"tap","target":"ExitButton"})" << '\n';
    s << R"({"cmd":"until","scene":"MainScene","timeout":3})" << '\n';
    s << R"({"cmd":"tap","target":"PlayOfflineMatchButton"})" << '\n';
    s << R"({"cmd":"until","scene":"SelectPlayersScene","timeout":3})" << '\n';
    s << R"({"cmd":"advance","seconds":0.2})" << '\n';
    s << R"({"cmd":"tap","target":"AvatarPanel0"})" << '\n';
    s << R"({"cmd":"tap","target":"MainButton"})" << '\n';
    s << R"({"cmd":"tap","target":"AvatarPanel1"})" << '\n';
    // Cycles through candidates 20 to 23; game 4 is back at 20.
    s << R"({"cmd":"tap","target":"Candidate-BAvatar-)" << 20 + game % 4 << R"("})" << '\n';
    s << R"({"cmd":"advance","seconds":0.2})" << '\n';
    // Leaves the seats with the back key, and the next line waits until the main scene is there.
    s << R"({"cmd":"key","key":"Escape"})" << '\n';
    s << R"({"cmd":"until","scene":"MainScene","timeout":3})" << '\n';
}

/// Play through the driver: profiles and seats, then single-player games, new or
/// continued, with spins and letters, leaving with the back key (each leave saves
/// or deletes the game).
std::string PlayScript() {
    // One JSON command per line. The script is written once and replayed by every worker, so runs
    // differ only by their seed, their data directory and the moment of the kill.
    std::ostringstream s;
    s << R"({"cmd":"until","scene":"MainScene","timeout":5})" << '\n';
    s << R"({"cmd":"advance","seconds":0.5})" << '\n';
    s << R"({"cmd":"tap","target":"Canvas/PrivacyPolicyPanel/Panel/ButtonBar/AgreeButton"})"
      << '\n';
    const char* letters[] = {"Σ", "Τ", "Ν", "Ρ", "Κ", "Λ", "Μ", "Π"};
    // Several games in a row spread the writes over the run, so a random moment has many of them
    // to hit.
    for (int game = 0; game < 6; ++game) {
        EditProfilesAndSeats(s, game);
        s << R"({"cmd":"tap","target":"PlaySingleButton"})" << '\n';
        s << R"({"cmd":"advance","seconds":0.6})" << '\n';
        s << R"({"cmd":"tap","target":"ButtonC"})" << '\n';
        s << R"({"cmd":"until","scene":"SinglePlayer","timeout":3})" << '\n';
        s << R"({"cmd":"advance","seconds":1.5})" << '\n';
        for (int turn = 0; turn < 3; ++turn) {
            s << R"({"cmd":"tap","target":"TurnWheelButton"})" << '\n';
            s << R"({"cmd":"advance","seconds":6})" << '\n';
            // Three letters a game, taken round the list of eight: game 2 uses positions 6, 7 and
            // 0, that is Μ, Π and Σ.
            s << R"({"cmd":"tap","target":"Canvas/Keyboard/Key_)" << letters[(game * 3 + turn) % 8]
              << R"("})" << '\n';
            s << R"({"cmd":"advance","seconds":3})" << '\n';
        }
        // The back key opens the way out and ButtonA takes it; the game must be back on the main
        // scene before the next round of steps.
        s << R"({"cmd":"key","key":"Escape"})" << '\n';
        s << R"({"cmd":"advance","seconds":0.6})" << '\n';
        s << R"({"cmd":"tap","target":"ButtonA"})" << '\n';
        s << R"({"cmd":"until","scene":"MainScene","timeout":3})" << '\n';
    }
    // Lets a run that is not killed end by itself, which RunWhole waits for.
    s << R"({"cmd":"quit"})" << '\n';
    return s.str();
}

/// Starts the game on `dataDir` playing `script`; its output goes to `output`.
pid_t Start(const std::string& binary, const fs::path& dataDir, const fs::path& script,
            const fs::path& output, unsigned seed) {
    // Made before the fork: the child of a threaded process only opens and execs.
    const std::string seedText = std::to_string(seed);
    // The parent returns with the child's pid at the next test. The child never returns to the
    // caller: execl replaces it, or `_exit` ends it with 127 without running the parent's
    // destructors or flushing its copied streams.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // O_TRUNC drops the output of the previous run, so CheckRestart reads only the answers of its
    // own run.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both standard output and errors go to the file. If it can not be opened, the game still
    // runs, on the streams it inherited.
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    ::execl(binary.c_str(), binary.c_str(), "--headless", "--seed", seedText.c_str(), "--data-dir",
            dataDir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// A plain int is enough: the workers reach it only through CheckFiles with the `checking` lock
// held, and the main thread only before they start or after they are joined. Keep to that when
// adding a call to Fail.
int failures = 0;
// Counts and carries on, so one run lists every fault; main turns the count into the exit status.
void Fail(const std::string& what) {
    ++failures;
    std::cerr << "FAIL: " << what << '\n';
}

// Needs both the leading dot and ".tmp" somewhere after it, as in ".x.tmp1". A name with only one
// of the two goes on to the other checks of CheckFiles.
bool IsTemporary(const std::string& name) {
    return !name.empty() && name[0] == '.' && name.find(".tmp") != std::string::npos;
}

// Asks SaveFiles for the name of each slot in both game modes instead of matching a pattern, so
// the test follows the game's own naming.
bool IsSlotFile(const std::string& name) {
    for (int slot = 0; slot < Vortanas::FamilyPlayerData::SLOTS; ++slot) {
        for (const char* base :
             {Vortanas::GameKeys::AVATAR_FM_SAVE_FILE, Vortanas::GameKeys::AVATAR_TM_SAVE_FILE}) {
            if (name == Vortanas::SaveFiles::SlotFileName(slot, base))
                return true;
        }
    }
    return false;
}

/// Every file of the directory is whole; returns the temporaries seen.
int CheckFiles(const fs::path& dir, const std::string& when) {
    int temporaries = 0;
    // The records are made on a directory of their own: `dir` is only looked at.
    static const engine::DataDirectory data(dir.parent_path() / "scratch");
    // Call it only when no game runs on `dir`, or files could change or vanish during the walk.
    // Each name is matched to the reader the game uses for that file.
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (IsTemporary(name)) {
            // Counted and not parsed, since a kill in the middle of a write may leave one half
            // filled. They are a fault only after a restart, which CheckRestart tests.
            ++temporaries;
            continue;
        }
        // A prefix test: rfind from position 0 can match only at the start, so names that continue
        // after "vortana.log" are skipped too. Logs hold no saved state.
        if (name.rfind("vortana.log", 0) == 0)
            continue;
        const engine::FileText text = engine::ReadFile(entry.path());
        if (!text) {
            Fail(when + ": " + name + " can not be read");
            continue;
        }
        if (name == Vortanas::GameKeys::PLAYER_SM_SAVE_FILE) {
            // The save's record needs preferences and a data directory to exist. Both get the
            // scratch directory, so reading a save can not alter the one being checked.
            engine::Preferences prefs(data);
            Vortanas::SinglePlayerData game(prefs, data);
            if (Vortanas::SaveFiles::Parse(name, *text, game) !=
                Vortanas::SaveFiles::LoadStatus::Loaded)
                Fail(when + ": the save is not whole: " + *text);
        } else if (name == Vortanas::GameKeys::GAME_PROFILES_SAVED_FILE) {
            Vortanas::GameProfiles profiles;
            std::string why;
            // Text that parses is not enough; the profiles it holds must be valid too.
            if (!profiles.ReadFrom(*text, &why) || !profiles.HasValidProfiles())
                Fail(when + ": the profiles are not whole (" + why + "): " + *text);
        } else if (IsSlotFile(name)) {
            Vortanas::FamilyPlayerData slot;
            std::string why;
            if (!slot.ReadFrom(*text, &why))
                Fail(when + ": " + name + " is not whole (" + why + "): " + *text);
        } else if (name == "prefs.json") {
            engine::Preferences::Values values;
            std::string problem;
            if (!engine::Preferences::ParseValues(*text, values, problem))
                Fail(when + ": the preferences are not whole (" + problem + "): " + *text);
        } else if (name == Vortanas::Statistics::FILE_NAME) {
            Vortanas::StatisticsData stats;
            if (!engine::json::Read(*text, stats).ok())
                Fail(when + ": the statistics are not whole: " + *text);
        } else if (name.size() > 8 && name.substr(name.size() - 8) == "Used.txt") {
            // The length test above keeps `size() - 8` from wrapping round on short names and asks
            // for at least one character before "Used.txt".
            Vortanas::UsedPuzzlesList used;
            if (!engine::json::Read(*text, used).ok())
                Fail(when + ": " + name + " is not whole: " + *text);
        } else {
            // Unknown names count as faults, so a new kind of saved file needs a branch of its own
            // here.
            Fail(when + ": an unexpected file " + name);
        }
    }
    return temporaries;
}

// Runs the script to its end and returns the wall time in seconds. The callers judge the run by
// the files and the output it leaves; waitpid makes sure that both are final.
double RunWhole(const std::string& binary, const fs::path& dir, const fs::path& script,
                const fs::path& output) {
    const auto start = Clock::now();
    const pid_t pid = Start(binary, dir, script, output, 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A restart on `dir`: the unfinished writes are removed and the last save continues.
void CheckRestart(const std::string& binary, const fs::path& dir, const fs::path& root) {
    // Read before the restart, because the new run may write the save again. It stays empty when
    // the kill left no save, for instance after a game was deleted on leaving.
    std::string saved;
    if (const auto text = engine::ReadFile(dir / Vortanas::GameKeys::PLAYER_SM_SAVE_FILE))
        saved = *text;
    const fs::path restart = root / "restart.jsonl";
    const fs::path output = root / "restart.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game opens it.
    std::ofstream(restart) << R"({"cmd":"until","scene":"MainScene","timeout":5})" << '\n'
                           << R"({"cmd":"advance","seconds":0.5})" << '\n'
                           << R"({"cmd":"tap","target":"PlaySingleButton"})" << '\n'
                           << R"({"cmd":"advance","seconds":0.6})" << '\n'
                           << R"({"cmd":"tap","target":"ButtonC"})" << '\n'
                           << R"({"cmd":"until","scene":"SinglePlayer","timeout":3})" << '\n'
                           << R"({"cmd":"state","asset":"SinglePlayerData"})" << '\n'
                           << R"({"cmd":"quit"})" << '\n';
    RunWhole(binary, dir, restart, output);
    const std::string where = "after the restart on " + dir.filename().string();
    // One call does two things: it checks the files again and tells whether the restart cleared
    // the temporaries.
    if (CheckFiles(dir, where) != 0)
        Fail(where + ": unfinished writes are left");
    std::ifstream answers(output);
    std::string line;
    std::string state;
    bool playing = false;
    // The last line with a "state" key wins, while any answer from the SinglePlayer scene proves
    // that the round was reached.
    while (std::getline(answers, line)) {
        if (line.find("\"state\"") != std::string::npos)
            state = line;
        if (line.find("\"scene\":\"SinglePlayer\"") != std::string::npos)
            playing = true;
    }
    if (!playing)
        Fail(where + ": the round was not reached");
    // Without a save there is nothing to compare; reaching a new round was enough.
    if (saved.empty())
        return;
    // Round, spins and puzzle together identify the saved game. The tests for failed parses come
    // first, so a missing state answer is reported as a fault and never dereferenced.
    const auto savedGame = engine::json::Parse(saved);
    const auto answer = engine::json::Parse(state);
    if (!savedGame || !answer || !answer->contains("state") ||
        (*answer)["state"]["Round"] != (*savedGame)["Round"] ||
        (*answer)["state"]["Spins"] != (*savedGame)["Spins"] ||
        (*answer)["state"]["Puzzle"] != (*savedGame)["Puzzle"])
        Fail(where + ": the last save " + saved + " was not continued (" + state + ")");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vortana_kill_test VORTANA_BINARY KILLS [BUDGET_SECONDS]\n";
        return 2;
    }
    engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(99));
    const std::string binary = argv[1];
    const int kills = std::stoi(argv[2]);
    // Without the argument the budget is 1e9 seconds, which no run reaches.
    const double budget = argc > 3 ? std::stod(argv[3]) : 1e9;
    // Taken before the whole run, so that run's time counts against the budget as well.
    const auto began = Clock::now();

    // The pid keeps tests that run at the same time out of each other's directories.
    const fs::path root =
        fs::temp_directory_path() / ("vortana-kill-" + std::to_string(::getpid()));
    const fs::path script = root / "play.jsonl";
    fs::create_directories(root);
    std::ofstream(script) << PlayScript();
    // Games killed side by side, each on its own data directory.
    constexpr int kWorkers = 3;
    // A worker reuses its directory for all its kills, so each game starts from whatever the
    // previous kill left behind.
    std::vector<fs::path> dirs;
    for (int w = 0; w < kWorkers; ++w) {
        dirs.push_back(root / ("data" + std::to_string(w)));
        fs::create_directories(dirs.back());
        // Tap mode: the wheel spins from its button.
        std::ofstream(dirs.back() / "prefs.json") << R"({"WheelTurnManager.IsSwipeOrTap":1})";
    }

    // One whole run tells how long the kills may wait.
    const double whole = RunWhole(binary, dirs[0], script, root / "output.txt");
    // Shows that the script really gets as far as writing these files. Otherwise the kills could
    // pass with nothing to check.
    if (!fs::exists(dirs[0] / Vortanas::GameKeys::PLAYER_SM_SAVE_FILE))
        Fail("a whole run saved no game");
    for (const std::string& name :
         {std::string(Vortanas::GameKeys::GAME_PROFILES_SAVED_FILE),
          Vortanas::SaveFiles::SlotFileName(1, Vortanas::GameKeys::AVATAR_FM_SAVE_FILE)}) {
        if (!fs::exists(dirs[0] / name))
            Fail("a whole run wrote no " + name);
    }
    CheckFiles(dirs[0], "the whole run");
    std::cout << "a whole run takes " << whole << " s\n";

    // Guards the counters and everything CheckFiles touches. Only the checks take turns; the games
    // themselves overlap.
    std::mutex checking;
    int temporaries = 0;
    int done = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        // `w` is copied because the loop changes it while the thread runs. The rest is captured by
        // reference and outlives the threads, which are joined below.
        workers.emplace_back([&, w] {
            // A generator for each worker with a fixed seed: no sharing between threads, and the
            // same series of fractions in every run, scaled by `whole`.
            std::mt19937 random(20261225u + static_cast<unsigned>(w));
            std::uniform_real_distribution<double> moment(0.0, whole);
            const fs::path output = root / ("output" + std::to_string(w) + ".txt");
            // The workers share out the numbers: worker 1 takes 1, 4, 7 and so on. Each number is
            // used once, as the seed of the game and as the name of the kill in a fault.
            for (int i = w; i < kills; i += kWorkers) {
                // With 200 kills a worker may stop only from number 20 on, so the first tenth is
                // done however slow the build is.
                if (i >= kills / 10 &&
                    std::chrono::duration<double>(Clock::now() - began).count() > budget)
                    break;
                const pid_t pid = Start(binary, dirs[w], script, output, static_cast<unsigned>(i));
                // Anywhere from the start of the process to the length of a whole run, so startup
                // and its first writes are hit as well as play.
                std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
                ::kill(pid, SIGKILL);
                // Reaping the child before the check guarantees that it is gone and writes no more
                // to the directory.
                int status = 0;
                ::waitpid(pid, &status, 0);
                const std::lock_guard<std::mutex> lock(checking);
                temporaries += CheckFiles(dirs[w], "kill " + std::to_string(i));
                ++done;
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    std::cout << done << " kills, " << temporaries << " unfinished writes seen\n";

    // Once for each directory, after the joins, so no other game is running and the state is that
    // of its last kill.
    for (const fs::path& dir : dirs)
        CheckRestart(binary, dir, root);
    fs::remove_all(root);
    std::cout << (failures == 0 ? "every file whole after every kill\n" : "faults found\n");
    return failures == 0 ? 0 : 1;
}
