// Every reader of a file against a table of damage: empty, truncated at many
// points, not UTF-8, a byte-order mark, deep nesting, values of another type,
// numbers out of range, a directory or a pipe in its place, no permission. Never
// a crash, never a value wrapped, and never a file that held a good save lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "family/FamilyGameData.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzlesList.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"
#include "tournament/TournamentGameData.h"
#include "ui/PlayerNotices.h"
#include "ui/SaveFiles.h"

namespace {

using testing_support::Harness;
using Vortanas::GameKeys;
using Vortanas::SinglePlayerData;

// Bytes replaces the text of the file; the other kinds change what the path is or who may open it.
enum class Damage { Bytes, Directory, Pipe, NoPermission };

struct Sample {
    std::string label;
    Damage damage = Damage::Bytes;
    std::string bytes;
    // False unless a sample says otherwise, and only the byte-order mark sample does: readers must
    // skip the mark and take the text as good.
    bool readable = false;  ///< the reader takes it as good
};

/// One reader: its file, a good text, and what it reads.
struct Reader {
    const char* name;
    const char* file;
    // Has to start with an opening brace followed directly by a quoted key, because SamplesOf cuts
    // and splices it at those positions.
    std::string good;
    // Whole file texts, each well-formed JSON, so the reader has to refuse them for their values
    // and not for their syntax.
    std::vector<std::string> wrongTypes;
    std::vector<std::string> outOfRange;
    /// Reads the file; true when it took the file as good.
    std::function<bool(Harness&)> read;
    /// Where a damaged file is moved ("" when it is left in place).
    const char* aside;
};

// Deep(2) gives {"zz":[[]]}. The brackets balance, so the depth is all there is to object to.
std::string Deep(std::size_t depth) {
    return "{\"zz\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Builds the damage that applies to any reader from its good text, then adds the reader's own
// wrong types and out-of-range values.
std::vector<Sample> SamplesOf(const Reader& r) {
    std::vector<Sample> samples = {
        {"empty", Damage::Bytes, ""},
        {"not UTF-8", Damage::Bytes, "\xff\xfe" + r.good},
        {"a bad byte in a string", Damage::Bytes,
         r.good.substr(0, r.good.find('"', 2) + 1) + "\xce" +
             r.good.substr(r.good.find('"', 2) + 1)},
        {"byte-order mark", Damage::Bytes, "\xEF\xBB\xBF" + r.good, true},
        {"deep nesting", Damage::Bytes, Deep(100000)},
        {"deep nesting inside", Damage::Bytes, "{\"zz\":" + Deep(5000) + "," + r.good.substr(1)},
        {"directory", Damage::Directory, ""},
        {"pipe", Damage::Pipe, ""},
        {"no permission", Damage::NoPermission, r.good},
    };
    // Cuts at bytes 1, 6, 11 and so on, always short of the full length, so the good text never
    // counts as truncated. The cuts count bytes, so one may split a Greek letter, which takes two
    // bytes in UTF-8.
    for (std::size_t cut = 1; cut < r.good.size(); cut += 5)
        samples.push_back(
            {"truncated at " + std::to_string(cut), Damage::Bytes, r.good.substr(0, cut)});
    for (const auto& text : r.wrongTypes)
        samples.push_back({"wrong type " + text, Damage::Bytes, text});
    for (const auto& text : r.outOfRange)
        samples.push_back({"out of range " + text, Damage::Bytes, text});
    return samples;
}

// One row per reader. The read functions do more than report success: where a reader could have
// left a half-loaded object behind, they also check that a refused file changed nothing.
std::vector<Reader> Readers() {
    return {
        {"single-player save",
         GameKeys::PLAYER_SM_SAVE_FILE,
         R"({"TEST_INDEX":0,"CurrentScene":"BoosterScene","GameState":11,"WheelType":2,)"
         R"("Round":4,"RoundScore":0,"GameScore":12500,"Spins":3,"Category":"ΖΩΑ",)"
         R"("UsedCharacters":["Α","Ϊ"],"VowelsOfPuzzle":[],"ConsonantsOfPuzzle":[]})",
         {R"({"Round":"4"})", R"({"Spins":3.5})", R"({"UsedCharacters":"Α"})", R"({"Puzzle":[1]})",
          R"({"GameState":true})", "[1]"},
         {R"({"Spins":99999999999})", R"({"Round":-2147483648})", R"({"Round":0})",
          R"({"GameScore":-1})", R"({"RoundScore":2147483647})", R"({"Jackpot":3})",
          R"({"WheelType":9})", R"({"CurrentScene":"Elsewhere"})"},
         [](Harness& h) {
             SinglePlayerData data(h.runtime().preferences(), h.runtime().dataDirectory());
             // The whole state is kept as JSON, so a single field that changed before the load
             // failed would show.
             const std::string before = data.ToJson();
             const bool loaded = data.LoadFromFile();
             if (!loaded) {
                 EXPECT_EQ(data.ToJson(), before) << "the game is left as it was";
             }
             return loaded;
         },
         SinglePlayerData::DAMAGED_SAVE_FILE},
        {"ads settings",
         MyUtilities::AdsSettings::FILE_NAME,
         R"({"IsTestingOn":true,"PlacementAppId":"app","InventoryDelaySeconds":2.5})",
         {R"({"IsTestingOn":"yes"})", R"({"PlacementAppId":5})", R"({"InterstitialSeconds":"3"})"},
         {R"({"RewardedVideoSeconds":1e308})", R"({"InventoryDelaySeconds":-1})",
          R"({"InterstitialSeconds":1e9})"},
         [](Harness& h) {
             const auto settings = MyUtilities::AdsSettings::Load(h.runtime().dataDirectory());
             // Load returns settings without a status, so the id from the good text is the sign
             // that the file was taken. A refused file must give the defaults, which also shows
             // that a value such as 1e308 seconds was not let in.
             if (settings.PlacementAppId == "app")
                 return true;
             const MyUtilities::AdsSettings defaults;
             EXPECT_EQ(settings.PlacementAppId, defaults.PlacementAppId);
             EXPECT_EQ(settings.RewardedVideoSeconds, defaults.RewardedVideoSeconds);
             return false;
         },
         MyUtilities::AdsSettings::DAMAGED_FILE_NAME},
        {"used puzzles",
         "A_GR_TestUsed.txt",
         R"({"Puzzles":["ΧΤΑΠΟΔΙ","ΜΥΔΙ"]})",
         {R"({"Puzzles":"ΜΥΔΙ"})", R"({"Puzzles":[1,2]})"},
         {},
         [](Harness& h) {
             // The loader takes the category's name and adds the suffix itself, so "A_GR_Test"
             // reads "A_GR_TestUsed.txt". It gives no status either; the two texts of the good
             // file are the sign of success.
             const auto used =
                 Vortanas::PuzzlesList::LoadUsedPuzzles(h.runtime().dataDirectory(), "A_GR_Test");
             return used.Puzzles.size() == 2;
         },
         ""},
        {"profiles",
         GameKeys::GAME_PROFILES_SAVED_FILE,
         R"({"Profiles":[{"AvatarName":"Νίκος","AvatarId":4}],)"
         R"("MainProfile":{"AvatarName":"Μαρία","AvatarId":3}})",
         {R"({"Profiles":{"AvatarId":4}})", R"({"MainProfile":{"AvatarId":"3"}})",
          R"({"MainProfile":[3]})"},
         {R"({"MainProfile":{"AvatarId":99999999999}})"},
         [](Harness& h) {
             Vortanas::GameProfiles profiles;
             // Set to something other than the default, so that a failed load that clears the
             // profiles is noticed as well as one that overwrites them.
             profiles.MainProfile = {"Πριν", 1};
             const std::string before = profiles.ToJson();
             const bool loaded = profiles.Load(h.runtime().dataDirectory()) ==
                                 Vortanas::SaveFiles::LoadStatus::Loaded;
             if (!loaded) {
                 EXPECT_EQ(profiles.ToJson(), before) << "the profiles are left as they were";
             }
             // The status alone is not enough: the id 3 can only come from the good text, since
             // the object held 1 before.
             return loaded && profiles.MainProfile.AvatarId == 3;
         },
         Vortanas::GameProfiles::DAMAGED_FILE},
        {"player slot",
         "2AvatarTM.txt",
         R"({"IsActive":true,"Avatar":{"AvatarName":"Ελένη","AvatarId":5},"IsMain":false,)"
         R"("PlayerType":0,"Consonants":[],"Vowels":[],"GameScore":0,"RoundScore":0,)"
         R"("DoubleScore":0,"SecondChange":0,"Jackpot":0})",
         {R"({"IsActive":"yes"})", R"({"Avatar":{"AvatarId":"5"}})", R"({"Vowels":"Α"})"},
         {R"({"IsActive":true,"Avatar":{"AvatarId":33}})", R"({"GameScore":-2000000000})",
          R"({"PlayerType":7})"},
         [](Harness& h) {
             Vortanas::FamilyPlayerData slot;
             // Slot 2 goes with the leading 2 in the file name of this row.
             const bool loaded =
                 slot.Load(h.runtime().dataDirectory(), 2, GameKeys::AVATAR_TM_SAVE_FILE);
             if (!loaded) {
                 EXPECT_EQ(slot.Avatar.AvatarId, 0) << "the slot is left empty";
             }
             return loaded && slot.Avatar.AvatarId == 5;
         },
         "2AvatarTM.txt.damaged"},
        {"preferences",
         "prefs.json",
         R"({"keyDiamonds":35,"Name":"Μαρία"})",
         {R"({"keyDiamonds":"35"})", R"({"keyDiamonds":[35]})"},
         {R"({"keyDiamonds":99999999999})", R"({"keyDiamonds":-2147483649})"},
         [](Harness& h) {
             // The harness started its runtime before the sample was put in place, so a restart is
             // needed for the preferences to be read from it.
             h.Restart();
             return h.runtime().preferences().GetInt("keyDiamonds") == 35 &&
                    h.runtime().preferences().HasKey("Name");
         },
         "prefs.json.damaged"},
    };
}

/// Puts `sample` in place of `path`; false when it can not take effect here.
bool Place(const std::filesystem::path& path, const Sample& sample) {
    std::error_code ec;
    // Clears whatever stands at the path, a directory included. A path that does not exist is no
    // error here.
    std::filesystem::remove_all(path, ec);
    switch (sample.damage) {
        case Damage::Directory:
            // The inner directory keeps the outer one from being empty, so a plain remove can not
            // make it disappear.
            std::filesystem::create_directories(path / "inner", ec);
            return true;
        case Damage::Pipe:
            // Opening a pipe for reading normally blocks until somebody opens it for writing, so a
            // reader that does not look at the kind of file first would hang the test.
            return ::mkfifo(path.c_str(), 0644) == 0;
        case Damage::NoPermission:
            // Written before the permissions are taken away, so the file holds a good text that
            // merely can not be opened.
            EXPECT_TRUE(engine::WriteFileAtomic(path, sample.bytes));
            ::chmod(path.c_str(), 0);
            // Permissions do not stop root from reading.
            return ::geteuid() != 0;
        case Damage::Bytes:
            break;
    }
    return engine::WriteFileAtomic(path, sample.bytes);
}

TEST(RobustDamagedFiles, EveryReaderKeepsGoingAndLosesNoFile) {
    for (const Reader& reader : Readers()) {
        for (const Sample& sample : SamplesOf(reader)) {
            SCOPED_TRACE(std::string(reader.name) + ": " + sample.label);
            // A new harness for each sample gives it its own start, so a file moved aside by one
            // sample can not satisfy the check of the next.
            Harness h;
            const auto path = h.dataDir() / reader.file;
            if (!Place(path, sample)) {
                std::cout << "[ skipped ] " << reader.name << ": " << sample.label
                          << " (running as root, the file stays readable)\n";
                continue;
            }
            const bool taken = reader.read(h);
            // Checked in both directions: damage must be refused, and the sample with the
            // byte-order mark must be taken.
            EXPECT_EQ(taken, sample.readable);
            if (sample.damage == Damage::Bytes) {
                // The bytes are where they were, or aside.
                const auto kept = engine::ReadFile(path);
                // An empty name means the reader moves nothing aside, so the bytes must then still
                // be at the original path.
                const auto aside = *reader.aside != '\0'
                                       ? engine::ReadFile(h.dataDir() / reader.aside)
                                       : engine::FileText::Missing();
                // Compared byte for byte, so a file that was rewritten with defaults counts as
                // lost.
                EXPECT_TRUE(kept == sample.bytes || aside == sample.bytes);
            } else {
                // What could not be read is still there, or aside.
                struct stat info {};
                // With an empty name this path is the data directory itself, which exists, so the
                // check below tests the name first; otherwise it would pass for a file that was
                // deleted.
                const auto aside = h.dataDir() / reader.aside;
                // lstat looks at the entry without opening it, so it neither blocks on a pipe nor
                // needs permission to read the file.
                EXPECT_TRUE(::lstat(path.c_str(), &info) == 0 ||
                            (*reader.aside != '\0' && ::lstat(aside.c_str(), &info) == 0));
            }
        }
    }
}

TEST(RobustDamagedFiles, TheCategoryReaderRejectsDamagedCategories) {
    const std::string good = R"({"CategoryID":1,"TeamID":[1],"Category":"ΖΩΑ",)"
                             R"("Puzzles":["ΧΤΑΠΟΔΙ"],"Amount":0,"IsDynamic":0,"Total":1})";
    // ParseCategory takes the text directly, so no file is involved. Two of the texts differ from
    // a usable category only in the counter: 99999999999 does not fit an int and -1 is below zero.
    std::vector<std::string> bad = {"",
                                    Deep(100000),
                                    "\xff" + good,
                                    R"({"Puzzles":"ΧΤΑΠΟΔΙ"})",
                                    R"({"counter":99999999999,"Puzzles":["Α"]})",
                                    R"({"counter":-1,"Puzzles":["Α"]})"};
    for (std::size_t cut = 1; cut < good.size(); cut += 9)
        bad.push_back(good.substr(0, cut));
    for (const std::string& text : bad) {
        // Shortened because the deeply nested text is over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(Vortanas::PuzzleGenerator::ParseCategory("A_GR_Test.json", text).has_value());
    }
    // The complete text must pass, or the rejections above would prove nothing about the damage.
    EXPECT_TRUE(Vortanas::PuzzleGenerator::ParseCategory("A_GR_Test.json", good).has_value());
}

TEST(RobustDamagedFiles, ACategoryCounterAtItsLimitDoesNotOverflow) {
    Vortanas::PuzzlesList list;
    list.Puzzles = {"ΑΒ"};
    list.counter = std::numeric_limits<int>::max();
    // The only entry is already played, so the draw has to try again, and that is where the
    // counter would be raised past its limit. It must stay at the limit and the played entry is
    // given after all.
    EXPECT_EQ(list.GetPuzzle(std::vector<std::string>{"ΑΒ"}), "ΑΒ");
    EXPECT_EQ(list.counter, std::numeric_limits<int>::max());
}

TEST(RobustBounded, ScoreArithmeticSaturatesAtItsBounds) {
    namespace B = Vortanas::Bounded;
    struct Case {
        int value;
        long long amount;
        int expected;
    };
    // Results inside the bounds are plain sums, such as MAX_SCORE - 5 + 3 = MAX_SCORE - 2. Beyond
    // them they stop at the nearer end: 100 - 2500 = -2400 becomes 0. The amount is a long long,
    // so three times the largest int reaches AddScore without overflowing on the way.
    const Case cases[] = {
        {B::MAX_SCORE, 2LL * 10000, B::MAX_SCORE},
        {B::MAX_SCORE - 5, 3, B::MAX_SCORE - 2},
        {2000, -2000, 0},
        {100, -2500, 0},
        {0, std::numeric_limits<int>::max() * 3LL, B::MAX_SCORE},
        {B::MAX_SCORE, std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(B::AddScore(c.value, c.amount), c.expected) << c.value << " + " << c.amount;
    // Add takes the upper bound as its last argument, so the same function serves spins and
    // rounds.
    EXPECT_EQ(B::Add(B::MAX_SPINS, 2, B::MAX_SPINS), B::MAX_SPINS);

    // A banked game at the top stays a game that can be read back.
    Harness h;
    SinglePlayerData data(h.runtime().preferences(), h.runtime().dataDirectory());
    // Loading refuses values out of range, so the limits used when adding and when reading must
    // agree. If adding allowed one more, a top score would turn into a save that is taken for
    // damaged.
    data.GameScore = B::AddScore(B::MAX_SCORE, 5000);
    data.Round = B::Add(B::MAX_ROUND, 1, B::MAX_ROUND);
    ASSERT_TRUE(data.SaveToFile());
    SinglePlayerData read(h.runtime().preferences(), h.runtime().dataDirectory());
    EXPECT_TRUE(read.LoadFromFile());
    // The second call adds the largest int to a total that already stands at its bound, where
    // plain int arithmetic could leave the range. Diamonds share the score's bound.
    data.AddDiamonds(std::numeric_limits<int>::max());
    data.AddDiamonds(std::numeric_limits<int>::max());
    EXPECT_EQ(data.Diamonds(), B::MAX_SCORE);
}

// Puts a directory that is not empty where the single-player save belongs: something exists at the
// path, but it can neither be read as a file nor simply be replaced by one.
class UnreadableSaveTest : public ::testing::Test {
protected:
    UnreadableSaveTest() : game(h.runtime()) {
        std::filesystem::create_directories(h.dataDir() / GameKeys::PLAYER_SM_SAVE_FILE / "inner");
        MyUtilities::AdsManager::StoreUserConsent(h.runtime().preferences(),
                                                  MyUtilities::UserConsent::Yes);
    }
    std::string DialogText() {
        // Gives an empty text when no dialog is open, so a missing dialog fails the comparison
        // instead of crashing the test.
        auto* text = h.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        return text ? text->text : "";
    }
    Harness h;
    // Built from the harness's runtime, so it must stay declared after h; it is then also
    // destroyed first.
    Vortanas::Game game;
};

TEST_F(UnreadableSaveTest, TheMenuTellsThePlayerAndNeitherDeletesNorReplacesIt) {
    ASSERT_TRUE(h.runtime().LoadSceneNow(GameKeys::MAIN_SCENE));
    h.Step();
    const auto since = engine::Log::NextSerial();
    ASSERT_TRUE(h.Tap("PlaySingleButton"));
    // Gives the dialog time to open before its text is read.
    h.RunFor(0.6);
    // The game must not start a new round here, as its first save would aim at the path of the old
    // one.
    EXPECT_EQ(h.runtime().currentScene()->name(), GameKeys::MAIN_SCENE);
    EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::SAVE_UNREADABLE);
    EXPECT_TRUE(engine::Log::Contains("can not be read", since));
    // The inner directory is the witness: it would be gone if the path had been deleted or
    // replaced.
    EXPECT_TRUE(
        std::filesystem::is_directory(h.dataDir() / GameKeys::PLAYER_SM_SAVE_FILE / "inner"));

    // Saving and deleting through the game leave it alone too.
    EXPECT_FALSE(game.SinglePlayerData().SaveToFile());
    EXPECT_FALSE(game.SinglePlayerData().DeleteSaveFile());
    EXPECT_TRUE(
        std::filesystem::is_directory(h.dataDir() / GameKeys::PLAYER_SM_SAVE_FILE / "inner"));
}

}  // namespace

// Shares the fixture's single-player setup and adds the same obstacle for the two other modes.
TEST_F(UnreadableSaveTest, TheFamilyAndTournamentSavesAreKeptToo) {
    for (const char* name : {GameKeys::PLAYER_FM_SAVE_FILE, GameKeys::PLAYER_TM_SAVE_FILE})
        std::filesystem::create_directories(h.dataDir() / name / "inner");
    const auto since = engine::Log::NextSerial();
    // An unreadable save gives the same answer as none at all, so the log is what tells the two
    // apart.
    EXPECT_FALSE(game.FamilyGameData().HasSavedGame());
    EXPECT_FALSE(game.FamilyGameData().SaveToFile());
    // The outcome is judged by the inner directory at the end, which must survive the delete as
    // well as the save.
    game.FamilyGameData().DeleteSaveFile();
    EXPECT_FALSE(game.TournamentGameData().HasSavedGame());
    EXPECT_FALSE(game.TournamentGameData().SaveToFile());
    game.TournamentGameData().DeleteSaveFile();
    EXPECT_TRUE(engine::Log::Contains("can not be read", since));
    for (const char* name : {GameKeys::PLAYER_FM_SAVE_FILE, GameKeys::PLAYER_TM_SAVE_FILE})
        EXPECT_TRUE(std::filesystem::is_directory(h.dataDir() / name / "inner")) << name;
}

// The counterpart of the unreadable case: these files can be opened, but their text is cut off, so
// they are moved aside and the path becomes free for a new game.
TEST(DamagedModeSaves, AreMovedAsideAndReadAsNoGame) {
    Harness h;
    Vortanas::Game game(h.runtime());
    for (const char* name : {GameKeys::PLAYER_FM_SAVE_FILE, GameKeys::PLAYER_TM_SAVE_FILE})
        std::ofstream(h.dataDir() / name) << "{\"zz\":[[[[[[[[[[[[[[[[[[[[[[";
    // Asking for a saved game is what moves a damaged file aside, so both questions come before
    // the files are looked for.
    EXPECT_FALSE(game.FamilyGameData().HasSavedGame());
    EXPECT_FALSE(game.TournamentGameData().HasSavedGame());
    for (const char* name : {GameKeys::PLAYER_FM_SAVE_FILE, GameKeys::PLAYER_TM_SAVE_FILE}) {
        EXPECT_FALSE(std::filesystem::exists(h.dataDir() / name)) << name;
        // The new name is the old one with ".damaged" added, so the player's bytes are still on
        // disk.
        EXPECT_TRUE(std::filesystem::exists(h.dataDir() / (std::string(name) + ".damaged")))
            << name;
    }
}

// Each mode is tried twice: with a save that is unreadable before the menu opens, and with one
// that turns unreadable after the menu has offered to continue it.
TEST(UnreadableModeSaves, EveryModeTellsTheSameNoticeOnItsButtonAndOnContinue) {
    const struct {
        const char* button;
        const char* file;
    } modes[] = {
        {"PlaySingleButton", GameKeys::PLAYER_SM_SAVE_FILE},
        {"PlayOfflineMatchButton", GameKeys::PLAYER_FM_SAVE_FILE},
        {"TournamentButton", GameKeys::PLAYER_TM_SAVE_FILE},
    };
    for (const auto& mode : modes) {
        for (bool continues : {false, true}) {
            SCOPED_TRACE(std::string(mode.button) + (continues ? " then continue" : ""));
            // A new harness and game for each pass, so neither the files nor the dialogs of one
            // mode reach the next.
            Harness h;
            Vortanas::Game game(h.runtime());
            MyUtilities::AdsManager::StoreUserConsent(h.runtime().preferences(),
                                                      MyUtilities::UserConsent::Yes);
            const auto unreadable = [&] {
                // A directory can not be created where a file stands, so the sound save is removed
                // first. When nothing is there yet, this does nothing.
                std::filesystem::remove(h.dataDir() / mode.file);
                std::filesystem::create_directories(h.dataDir() / mode.file / "inner");
            };
            if (continues) {
                // A sound game of the mode, made unreadable once "continue" is offered.
                ASSERT_TRUE(game.SinglePlayerData().SaveToFile());
                // Games of all three modes are set up whichever button is being tested, which
                // keeps the loop body the same for each mode.
                auto& family = game.FamilyGameData();
                std::vector<Vortanas::FamilyPlayer> players(1);
                players[0].Avatar = {"Μαρία", 3};
                players[0].Type = Vortanas::PlayerType::Human;
                family.StartNewGame(players, 3, Vortanas::GameMode::Offline);
                family.SetCurrentPlayer();
                family.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
                ASSERT_TRUE(family.SaveToFile());
                // Empty braces value-initialise the array, so the slots other than the first keep
                // their defaults.
                std::array<Vortanas::FamilyPlayerData, Vortanas::FamilyPlayerData::SLOTS> slots{};
                slots[0].IsActive = true;
                slots[0].Avatar = {"Μαρία", 3};
                ASSERT_TRUE(game.TournamentGameData().StartNewTournament(
                    Vortanas::TournamentCity::Athens, slots, h.runtime().preferences()));
            } else {
                unreadable();
            }
            ASSERT_TRUE(h.runtime().LoadSceneNow(GameKeys::MAIN_SCENE));
            h.Step();
            ASSERT_TRUE(h.Tap(mode.button));
            h.RunFor(0.6);
            if (continues) {
                // By now the menu has seen a sound save and made its offer. Continuing must read
                // the file again and cope with the failure, not rely on the earlier look.
                unreadable();
                ASSERT_TRUE(h.Tap("ButtonC"));  // "Συνέχεια"
                h.RunFor(1.0);
            }
            auto* text = h.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
            // Stops here when no dialog is open, because the next line reads through the pointer.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, Vortanas::PlayerNotices::SAVE_UNREADABLE);
            EXPECT_EQ(h.runtime().currentScene()->name(), GameKeys::MAIN_SCENE);
            // "Εντάξει" leaves the player on the menu, the save where it was.
            ASSERT_TRUE(h.Tap("ButtonB"));
            h.RunFor(1.0);
            EXPECT_EQ(h.runtime().currentScene()->name(), GameKeys::MAIN_SCENE);
            // Closing the notice must not clear the way for a new game either: the unreadable save
            // is still in place.
            EXPECT_TRUE(std::filesystem::is_directory(h.dataDir() / mode.file / "inner"));
        }
    }
}
