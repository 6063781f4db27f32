// The statistics file: events counted into their mode, bounds kept, and a file
// that is missing (zeros, no error) or damaged (set aside, logged, zeros).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/ProcessTag.h"
#include "ui/Statistics.h"

namespace {

namespace fs = std::filesystem;
using Vortanas::GameMode;
using Vortanas::ModeStatistics;
using Vortanas::Statistics;
using Vortanas::StatisticsData;

// Gives each test a directory of its own, removed afterwards, so no test sees a file that another
// one has written.
class StatisticsFile : public ::testing::Test {
protected:
    // The process tag keeps apart test programs running at the same time, and the counter keeps
    // apart the tests within one of them. Anything left under the same name is deleted before the
    // directory is made.
    StatisticsFile()
        : root_(fs::temp_directory_path() /
                ("vortana-stats-" + testsupport::ProcessTag() + "-" + std::to_string(counter_++))),
          dir_((fs::remove_all(root_), fs::create_directories(root_), root_)) {}
    ~StatisticsFile() override {
        // The overload with an error code reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const engine::DataDirectory& dir() const { return dir_; }
    // Reads the file again on each call, so the checks see what was saved rather than something
    // kept in memory.
    StatisticsData Load() const { return Statistics::Load(dir_); }

private:
    static inline int counter_ = 0;
    // Must stay declared before dir_. Members are initialised in the order of their declaration,
    // and the initialiser of dir_ uses this path.
    fs::path root_;
    engine::DataDirectory dir_;
};

TEST_F(StatisticsFile, AnInstallWithoutTheFileIsZeroWithoutAnErrorAndWritesNothing) {
    // Taken before loading, so that errors logged by earlier tests in the same process do not
    // count.
    const std::size_t since = engine::Log::NextSerial();
    const StatisticsData data = Load();
    for (const ModeStatistics* stats : {&data.Single, &data.Family, &data.Tournament}) {
        EXPECT_EQ(stats->GamesPlayed, 0);
        // The averages and percentages divide by counts that are zero here, and must give 0 rather
        // than fail.
        EXPECT_EQ(stats->AverageScore(), 0);
        EXPECT_EQ(stats->TenthsOfSpinsPerSolved(), 0);
        EXPECT_EQ(stats->PercentConsonantsFound(), 0);
        EXPECT_TRUE(stats->LastScores.empty());
    }
    EXPECT_FALSE(dir().Exists(Statistics::FILE_NAME));
    for (const auto& line : engine::Log::Recent())
        EXPECT_FALSE(line.serial >= since && line.level == engine::LogLevel::Error) << line.text;
}

TEST_F(StatisticsFile, EachEventCountsInItsOwnModeAndSurvivesAReload) {
    const auto& d = dir();
    // 1200 and 3000 add up to 4200, so the average over two games is 2100.
    Statistics::OnGameEnded(d, GameMode::Single, 1200, false);
    Statistics::OnGameEnded(d, GameMode::Single, 3000, false);
    Statistics::OnSpin(d, GameMode::Single);
    Statistics::OnSpin(d, GameMode::Single);
    Statistics::OnSpin(d, GameMode::Single);
    Statistics::OnPuzzleSolved(d, GameMode::Single, "ΖΩΑ");
    Statistics::OnSpin(d, GameMode::Single);
    Statistics::OnPuzzleSolved(d, GameMode::Single, "ΖΩΑ");
    Statistics::OnPuzzleSolved(d, GameMode::Single, "ΠΟΛΕΙΣ");
    // Two found out of three called is 66.7 percent, which is expected as 67: the percentage is
    // rounded to the nearest whole number, not cut off.
    for (const bool found : {true, true, false})
        Statistics::OnConsonantCalled(d, GameMode::Single, found);
    Statistics::OnFinalRound(d, GameMode::Single, true, true);
    Statistics::OnFinalRound(d, GameMode::Single, false, false);
    // The family game's two kinds share one record.
    Statistics::OnGameEnded(d, GameMode::Offline, 5000, true);
    // Offline and Automatic both land in the family record, giving two games with one win there.
    Statistics::OnGameEnded(d, GameMode::Automatic, 700, false);
    // Wins are kept by name, so three calls with two names leave two entries, the first of them
    // with a count of 2.
    Statistics::OnProfileWon(d, GameMode::Offline, "Μαρία");
    Statistics::OnProfileWon(d, GameMode::Offline, "Μαρία");
    Statistics::OnProfileWon(d, GameMode::Offline, "Νίκος");
    Statistics::OnTournamentEnded(d, true);
    Statistics::OnTournamentEnded(d, false);
    // Reserved modes count nowhere.
    Statistics::OnGameEnded(d, GameMode::Nearby, 100, true);

    const StatisticsData data = Load();
    const ModeStatistics& single = data.Single;
    EXPECT_EQ(single.GamesPlayed, 2);
    EXPECT_EQ(single.GamesWon, 0);
    EXPECT_EQ(single.BestScore, 3000);
    EXPECT_EQ(single.AverageScore(), 2100);
    EXPECT_EQ(single.LastScores, (std::vector<int>{1200, 3000}));
    EXPECT_EQ(single.PuzzlesSolved, 3);
    // The figure is in tenths to keep it a whole number: 40 / 3 is 13.3, stored as 13 and meaning
    // 1.3 spins a puzzle.
    EXPECT_EQ(single.TenthsOfSpinsPerSolved(), 13) << "4 spins over 3 puzzles";
    EXPECT_EQ(single.PercentConsonantsFound(), 67);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(single.SolvedPerCategory.size(), 2u);
    EXPECT_EQ(single.SolvedPerCategory[0].Name, "ΖΩΑ");
    EXPECT_EQ(single.SolvedPerCategory[0].Count, 2);
    EXPECT_EQ(single.FinalRoundsWon, 1);
    EXPECT_EQ(single.Presents, 1);

    const ModeStatistics& family = data.Family;
    EXPECT_EQ(family.GamesPlayed, 2);
    EXPECT_EQ(family.GamesWon, 1);
    EXPECT_EQ(family.BestScore, 5000);
    EXPECT_TRUE(family.LastScores.empty()) << "the last scores are the single player's";
    ASSERT_EQ(family.WinsPerProfile.size(), 2u);
    EXPECT_EQ(family.WinsPerProfile[0].Name, "Μαρία");
    EXPECT_EQ(family.WinsPerProfile[0].Count, 2);

    EXPECT_EQ(data.Tournament.GamesPlayed, 2);
    EXPECT_EQ(data.Tournament.GamesWon, 1);
    EXPECT_EQ(data.Tournament.Trophies, 1);
}

TEST_F(StatisticsFile, InputsStayWithinTheirBounds) {
    const auto& d = dir();
    // Forty scores, 0 to 39, and the negative one after them make 41. The list keeps the last 30,
    // so the eleven scores 0 to 10 drop out and 11 is the oldest one left.
    for (int i = 0; i < 40; ++i)
        Statistics::OnGameEnded(d, GameMode::Single, i, false);
    Statistics::OnGameEnded(d, GameMode::Single, -50, false);
    const std::string longName(300, 'x');
    // A name that is too long is shortened and still counted, while an empty one is ignored. That
    // leaves a single entry after these two calls.
    Statistics::OnProfileWon(d, GameMode::Offline, longName);
    Statistics::OnProfileWon(d, GameMode::Offline, "");
    // Eighty different names are more than the list may hold. It stops growing at its limit, but
    // the total of solved puzzles goes on.
    for (int i = 0; i < 80; ++i)
        Statistics::OnPuzzleSolved(d, GameMode::Single, "Κ" + std::to_string(i));

    const StatisticsData data = Load();
    ASSERT_EQ(data.Single.LastScores.size(), ModeStatistics::MAX_LAST_SCORES);
    EXPECT_EQ(data.Single.LastScores.front(), 11) << "the oldest are dropped";
    EXPECT_EQ(data.Single.LastScores.back(), 0) << "a negative score counts as none";
    EXPECT_EQ(data.Single.SolvedPerCategory.size(), ModeStatistics::MAX_NAMES);
    EXPECT_EQ(data.Single.PuzzlesSolved, 80) << "puzzles past the named ones still count";
    ASSERT_EQ(data.Family.WinsPerProfile.size(), 1u);
    EXPECT_EQ(data.Family.WinsPerProfile[0].Name.size(), ModeStatistics::MAX_NAME_BYTES);
}

// One score more than the list may hold: the first "1" and thirty more from the loop. The JSON
// itself is valid, so only the length can be the reason for refusing it.
std::string ThirtyOneScores() {
    std::string list = "1";
    for (int i = 1; i < 31; ++i)
        list += ",1";
    return R"({"Single":{"LastScores":[)" + list + "]}}";
}

// A name for the test and the full content of a file that must be refused. The text is a
// std::string because one of the cases is built at run time.
struct DamagedCase {
    const char* name;
    std::string text;
};

class DamagedStatistics : public StatisticsFile,
                          public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStatistics, IsSetAsideLoggedAndCountingStartsAgain) {
    // Writes the text straight to the directory, since the recording functions would not produce
    // such a file.
    ASSERT_TRUE(dir().WriteAllText(Statistics::FILE_NAME, GetParam().text));
    const std::size_t since = engine::Log::NextSerial();
    const StatisticsData data = Load();
    EXPECT_EQ(data.Single.GamesPlayed, 0);
    // Looks for the file's name only in entries logged since the load began.
    EXPECT_TRUE(engine::Log::Contains(Statistics::FILE_NAME, since));
    EXPECT_FALSE(dir().Exists(Statistics::FILE_NAME));
    const engine::FileText aside = dir().ReadAllText(Statistics::DAMAGED_FILE_NAME);
    ASSERT_TRUE(aside);
    // The damaged file is kept under its other name with its content unchanged, so nothing the
    // player had is thrown away.
    EXPECT_EQ(*aside, GetParam().text);

    // With the bad file out of the way, the next event starts a new one from zero.
    Statistics::OnGameEnded(dir(), GameMode::Single, 900, false);
    EXPECT_EQ(Load().Single.GamesPlayed, 1);
    EXPECT_EQ(Load().Single.BestScore, 900);
}

// The first text is broken JSON and the second is valid but not an object. The others parse well
// and fail on a rule: a negative count, a part larger than its whole, too many scores, an empty
// name. Reading is stricter than recording here, as OnGameEnded() drops surplus scores while a
// file containing them is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedStatistics,
    ::testing::Values(
        DamagedCase{"Torn", R"({"Single":{"GamesPlayed":3,)"},
        DamagedCase{"NotAnObject", "[1,2,3]"},
        DamagedCase{"Negative", R"({"Single":{"GamesPlayed":-1}})"},
        DamagedCase{"WonMoreThanPlayed", R"({"Family":{"GamesPlayed":1,"GamesWon":2}})"},
        DamagedCase{"FoundMoreThanCalled",
                    R"({"Single":{"ConsonantsCalled":1,"ConsonantsFound":2}})"},
        DamagedCase{"TooManyScores", ThirtyOneScores()},
        DamagedCase{"AnEmptyName", R"({"Family":{"WinsPerProfile":[{"Name":"","Count":1}]}})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
