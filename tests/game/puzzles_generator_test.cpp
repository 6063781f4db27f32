/*
 * Runs the puzzle generator inside a real runtime, frame by frame, over category files that the
 * tests write themselves. The tests follow a request from Generate to its callback, then check the
 * two things a draw changes: the pool of categories left in the cycle and the used list in the
 * data directory. Further cases cover scene loads, requesters that vanish, records from a smaller
 * catalogue and category files that cannot be used. The random seed is fixed before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "game/puzzles_fixture.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzlesList.h"
#include "puzzles/UsedPuzzlesList.h"

namespace {

using namespace puzzles_testing;
using Vortanas::PuzzleCategoryId;
using Vortanas::PuzzleFiles;
using Vortanas::PuzzleGenerator;
using Vortanas::PuzzlesList;

// Expected in the log for the failure cases that deliver no element.
constexpr char kLoadFailed[] = "Can not load game data!";

/// The number of categories in the catalogue.
std::size_t CategoryCount() {
    return PuzzleCategoryId::CategoryIds().size();
}

/// Id of the fixture category whose title an element carries.
int IdOfTitle(const std::string& title) {
    // Reads the number after the last space, so "ΚΑΤΗΓΟΡΙΑ 12" gives 12. It works only for titles
    // made by Category(); a title that does not end in a number makes std::stoi throw.
    return std::stoi(title.substr(title.rfind(' ') + 1));
}

// Each test gets its own assets and data directories, so no used list carries over from one test
// to the next.
class PuzzleGeneratorTest : public ::testing::Test {
protected:
    // A fixed seed makes a failing draw repeat on the next run.
    void SetUp() override { engine::Random::Seed(2024); }

    /// Every category with `entries` entries and TeamID {own id} plus `team(id)`.
    void WriteFixture(int entries, const std::function<std::vector<int>(int)>& team = {}) {
        WriteCategories(assets.path(), [&](int id) -> std::optional<std::string> {
            PuzzlesList list = Category(id, entries);
            if (team) {
                const auto more = team(id);
                // Category() has already put the own id in TeamID; the extra ids go behind it.
                list.TeamID.insert(list.TeamID.end(), more.begin(), more.end());
            }
            return engine::json::Write(list);
        });
    }

    // As members, the directories outlive the GeneratorRun a test creates locally, so the runtime
    // is gone before they are removed.
    TempDir assets;
    TempDir data;
};

TEST_F(PuzzleGeneratorTest, FirstGeneratorServesTheRunAndSurvivesSceneLoads) {
    engine::RuntimeConfig config;
    config.assetsDir = assets.path();
    config.dataDir = data.path();
    PuzzleGenerator* first = nullptr;
    PuzzleGenerator* second = nullptr;
    {
        // The inner scope ends the runtime before the last check, which expects Instance() to be
        // null again.
        engine::Runtime runtime(config);
        runtime.RegisterScene("Menu", [&](engine::Scene& scene) {
            first = &scene.CreateObject("Generator").AddComponent<PuzzleGenerator>();
        });
        runtime.RegisterScene("Round", [&](engine::Scene& scene) {
            second = &scene.CreateObject("SecondGenerator").AddComponent<PuzzleGenerator>();
        });
        ASSERT_TRUE(runtime.LoadSceneNow("Menu"));
        EXPECT_EQ(PuzzleGenerator::Instance(), first);
        // The pool starts with the whole catalogue, in catalogue order, before anything is drawn.
        EXPECT_EQ(first->UsedCategories(), PuzzleCategoryId::CategoryIds());

        runtime.LoadScene("Round");
        runtime.Frame(1.0f / 60.0f);  // the load happens at the end of this frame
        runtime.Frame(1.0f / 60.0f);  // the second generator's object goes at the end of this one
        EXPECT_EQ(PuzzleGenerator::Instance(), first);
        EXPECT_NE(runtime.Find("Generator"), nullptr);
        EXPECT_EQ(runtime.Find("SecondGenerator"), nullptr);
        // Shows that the Round scene did build its generator. Without this, the failed lookup of
        // SecondGenerator would also pass if the scene had never loaded.
        ASSERT_NE(second, nullptr);
    }
    EXPECT_EQ(PuzzleGenerator::Instance(), nullptr);
}

TEST_F(PuzzleGeneratorTest, DeliversOnALaterFrame) {
    WriteFixture(12);
    GeneratorRun run(assets.path(), data.path());
    const Delivery delivery = run.Draw(true);
    ASSERT_TRUE(delivery.delivered);
    EXPECT_FALSE(delivery.synchronous);
    EXPECT_GE(delivery.frames, 1);
    ASSERT_TRUE(delivery.element);
    EXPECT_EQ(delivery.element->Category.rfind("ΚΑΤΗΓΟΡΙΑ ", 0), 0u);
    EXPECT_FALSE(delivery.element->Puzzle.empty());
}

TEST_F(PuzzleGeneratorTest, OverlappingCallsEachGetTheirOwnPuzzle) {
    WriteFixture(12);
    GeneratorRun run(assets.path(), data.path());
    int delivered = 0;
    // Both requests are made before any frame runs, so the second arrives while the first is still
    // waiting for its answer.
    for (int i = 0; i < 2; ++i) {
        run.generator().Generate(true, [&](auto element) { delivered += element ? 1 : 0; });
    }
    for (int frame = 0; frame < 3; ++frame)
        run.Step();
    EXPECT_EQ(delivered, 2);
}

/// A component asking for one puzzle from its first Update, with a callback tied
/// to itself; `leaves` destroys its object in the same frame, before the answer.
struct Requester : engine::Component {
    PuzzleGenerator* generator = nullptr;
    bool leaves = false;
    int* received = nullptr;  ///< outside the component, readable after it is gone
    void Update() override {
        if (generator == nullptr)
            return;
        // Bind ties the callback to this component, which is what keeps it from running, and from
        // using a dangling this, once the object is destroyed.
        generator->Generate(true, Bind([this](auto element) { *received += element ? 1 : 0; }));
        // Clearing the pointer makes later Updates return early, so each component asks only once.
        generator = nullptr;
        if (leaves)
            runtime().Destroy(gameObject());
    }
};

TEST_F(PuzzleGeneratorTest, APuzzleForAComponentThatIsGoneReachesNobody) {
    WriteFixture(12);
    GeneratorRun run(assets.path(), data.path());
    int receivedByStaying = 0;
    int receivedByLeaving = 0;
    // The staying requester is the control: its count of 1 shows that such a request is answered
    // within these frames, so the 0 of the leaving one is due to its destruction.
    for (const bool leaves : {false, true}) {
        auto& requester = run.runtime().CreateObject("Requester").AddComponent<Requester>();
        requester.generator = &run.generator();
        requester.leaves = leaves;
        requester.received = leaves ? &receivedByLeaving : &receivedByStaying;
    }
    for (int frame = 0; frame < 4; ++frame)
        run.Step();
    EXPECT_EQ(receivedByStaying, 1);
    EXPECT_EQ(receivedByLeaving, 0);
}

class GeneratorSaveTest : public PuzzleGeneratorTest, public ::testing::WithParamInterface<bool> {};

// Every category's TeamID holds its own id and the next one of the catalogue.
TEST_P(GeneratorSaveTest, TeamLeavesThePoolOnlyWhenSavingButThePuzzleIsAlwaysRecorded) {
    const bool save = GetParam();
    const auto ids = PuzzleCategoryId::CategoryIds();
    // Successor in catalogue order, with the last id wrapping round to the first, so each category
    // has a partner.
    const auto next = [&](int id) {
        const auto it = std::find(ids.begin(), ids.end(), id);
        return std::next(it) == ids.end() ? ids.front() : *std::next(it);
    };
    WriteFixture(12, [&](int id) { return std::vector<int>{next(id)}; });
    GeneratorRun run(assets.path(), data.path());
    const Delivery delivery = run.Draw(save);
    ASSERT_TRUE(delivery.element);
    const int drawn = IdOfTitle(delivery.element->Category);

    std::vector<int> expected = ids;
    // With saving, the drawn id and its successor both leave the pool, as they are the drawn
    // category's TeamID. Without saving the expected pool stays the full catalogue.
    if (save)
        std::erase_if(expected, [&](int id) { return id == drawn || id == next(drawn); });
    EXPECT_EQ(run.generator().UsedCategories(), expected);

    // The data directory starts empty, so the drawn category's list must hold exactly this one
    // puzzle in both modes.
    const auto used = PuzzlesList::LoadUsedPuzzles(run.runtime().dataDirectory(),
                                                   PuzzleFiles::GetFileForCategoryId(drawn));
    EXPECT_EQ(used.Puzzles, std::vector<std::string>{delivery.element->Puzzle});
}

INSTANTIATE_TEST_SUITE_P(SavePuzzle, GeneratorSaveTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "Simulated"; });

TEST_F(PuzzleGeneratorTest, CycleGivesEachCategoryOnceAndTakesTheSecondOfTheLastTwo) {
    WriteFixture(12);
    GeneratorRun run(assets.path(), data.path());
    PuzzleGenerator& generator = run.generator();
    std::set<int> played;
    // Each team is just the category's own id, so a draw removes one id. Before draw 1 the pool is
    // full, and before the last draw one id is left.
    for (std::size_t draw = 1; draw <= CategoryCount(); ++draw) {
        const std::vector<int> pool = generator.UsedCategories();
        ASSERT_EQ(pool.size(), CategoryCount() + 1 - draw);
        // With two ids left the second must be chosen, and with one left that one. Asking ten
        // times tells a fixed choice from a lucky one, and does not disturb the cycle because
        // selecting alone leaves the pool as it is.
        if (pool.size() <= 2) {
            const int expected = pool.size() == 2 ? pool[1] : pool[0];
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(generator.SelectNewCategory(true),
                          PuzzleFiles::GetFileForCategoryId(expected));
            }
        }
        const Delivery delivery = run.Draw(true);
        ASSERT_TRUE(delivery.element);
        const int drawn = IdOfTitle(delivery.element->Category);
        EXPECT_TRUE(std::find(pool.begin(), pool.end(), drawn) != pool.end());
        // insert reports false in second for an id already in the set, which would mean a repeat
        // within the cycle.
        EXPECT_TRUE(played.insert(drawn).second) << drawn << " twice in one cycle";
    }
    EXPECT_TRUE(generator.UsedCategories().empty());
    // This draw starts from an empty pool: it is refilled with the whole catalogue and then loses
    // the drawn category, which leaves one less than the full count.
    ASSERT_TRUE(run.Draw(true).element);
    EXPECT_EQ(generator.UsedCategories().size(), CategoryCount() - 1) << "a new cycle";
}

// A data directory of a version whose catalogue ended at IN_TOWN: the played
// puzzles recorded there still count, and the categories added since start
// without a record.
TEST_F(PuzzleGeneratorTest, RecordsOfAnOlderCatalogueStillCount) {
    // The categories that get no record below; the others stand for the older catalogue.
    const std::set<int> added{PuzzleCategoryId::EXPRESSIONS, PuzzleCategoryId::DAILY_ACTIONS,
                              PuzzleCategoryId::GREEK_MUSIC, PuzzleCategoryId::LITERATURE,
                              PuzzleCategoryId::CUSTOMS,
                              PuzzleCategoryId::CLOTHING, PuzzleCategoryId::TRANSPORT,
                              PuzzleCategoryId::TECHNOLOGY, PuzzleCategoryId::GAMES_TOYS,
                              PuzzleCategoryId::SPORTS};
    WriteFixture(12);
    GeneratorRun run(assets.path(), data.path());
    const engine::DataDirectory& store = run.runtime().dataDirectory();
    const std::vector<std::string> entries = Entries(12);
    // Seven of the twelve entries count as played, which leaves five to draw from.
    const std::vector<std::string> played(entries.begin(), entries.begin() + 7);
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        if (!added.contains(id)) {
            ASSERT_TRUE(PuzzlesList::SaveUsedPuzzles(store, PuzzleFiles::GetFileForCategoryId(id),
                                                     Vortanas::UsedPuzzlesList{played}));
        }
    }

    // One draw for each category makes up exactly one cycle, since each team is only the category
    // itself. So each category is checked once.
    for (std::size_t draw = 0; draw < PuzzleCategoryId::CategoryIds().size(); ++draw) {
        const Delivery delivery = run.Draw(true);
        ASSERT_TRUE(delivery.element);
        const int id = IdOfTitle(delivery.element->Category);
        // Loaded after the draw, so the list already includes the new puzzle: one entry for an
        // added category, 7 + 1 = 8 for an older one.
        const auto used =
            PuzzlesList::LoadUsedPuzzles(store, PuzzleFiles::GetFileForCategoryId(id)).Puzzles;
        if (added.contains(id)) {
            EXPECT_EQ(used, std::vector<std::string>{delivery.element->Puzzle}) << id;
        } else {
            EXPECT_TRUE(std::find(played.begin(), played.end(), delivery.element->Puzzle) ==
                        played.end())
                << id << " drew " << delivery.element->Puzzle << " again";
            EXPECT_EQ(used.size(), played.size() + 1) << id;
        }
    }
    EXPECT_TRUE(run.generator().UsedCategories().empty());
}

// No category files are written here, as choosing a category does not depend on their content.
TEST_F(PuzzleGeneratorTest, SelectingLeavesTheCategoryInThePool) {
    GeneratorRun run(assets.path(), data.path());
    for (int i = 0; i < 5; ++i)
        run.generator().SelectNewCategory(true);
    EXPECT_EQ(run.generator().UsedCategories(), PuzzleCategoryId::CategoryIds());
}

// One kind of unusable content and what the generator must make of it. The element flag separates
// a failed load, where the callback gets nothing, from a file that loads but yields an empty
// puzzle.
struct FailureCase {
    const char* name;
    std::optional<std::string> file;  ///< text of every category file; nothing: no files
    bool element;                     ///< the callback gets an element (with an empty puzzle)
    const char* logged;
};

class GeneratorFailureTest : public PuzzleGeneratorTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GeneratorFailureTest, LogsAndGoesOn) {
    const FailureCase& c = GetParam();
    // Each category gets the same text, so the case is met whichever one is drawn.
    WriteCategories(assets.path(), [&](int) { return c.file; });
    GeneratorRun run(assets.path(), data.path());
    // Taken after the runtime has started, so only messages logged from here on can satisfy the
    // check below.
    const auto since = engine::Log::NextSerial();
    const Delivery delivery = run.Draw(true);
    ASSERT_TRUE(delivery.delivered);
    EXPECT_FALSE(delivery.synchronous);
    EXPECT_EQ(delivery.element.has_value(), c.element);
    if (delivery.element) {
        EXPECT_EQ(delivery.element->Puzzle, "");
        EXPECT_EQ(delivery.element->Category, "ΣΥΝΩΝΥΜΑ");
    }
    EXPECT_TRUE(engine::Log::Contains(c.logged, since)) << c.logged;
    // A delivered element costs the pool one category even when its puzzle is empty, while a
    // failed load leaves the pool whole.
    EXPECT_EQ(run.generator().UsedCategories().size(),
              c.element ? CategoryCount() - 1 : CategoryCount());
}

// The last two cases fail for different reasons. AmountAboveEntries asks for three entries out of
// two, while AmountFive has six entries to offer and fails only because five is outside the range
// of 2 to 4.
INSTANTIATE_TEST_SUITE_P(
    Files, GeneratorFailureTest,
    ::testing::Values(
        FailureCase{"Missing", std::nullopt, false, kLoadFailed},
        FailureCase{"NotJson", "{\"Category\": \"ΧΑΛΑΣΜΕΝΟ\", \"Puzzles\": [", false, kLoadFailed},
        FailureCase{"NotAnObject", "[\"ΕΝΑ\"]", false, kLoadFailed},
        FailureCase{"NoPuzzles", "{\"Category\": \"ΑΔΕΙΟ\", \"Puzzles\": []}", false, kLoadFailed},
        FailureCase{"PuzzlesAbsent", "{\"Category\": \"ΑΔΕΙΟ\"}", false, kLoadFailed},
        FailureCase{"PuzzlesNotAList", "{\"Puzzles\": \"ΕΝΑ\"}", false, kLoadFailed},
        // Parses, but no puzzle can be made: handed on as an empty puzzle.
        FailureCase{"AmountAboveEntries",
                    "{\"TeamID\": [1000], \"Category\": \"ΣΥΝΩΝΥΜΑ\", \"Puzzles\": [\"ΕΝΑ\", "
                    "\"ΔΥΟ\"], \"Amount\": 3, \"IsDynamic\": 1}",
                    true, "Amount 3 is larger"},
        FailureCase{"AmountFive",
                    "{\"TeamID\": [1000], \"Category\": \"ΣΥΝΩΝΥΜΑ\", \"Puzzles\": [\"Α\", \"Β\", "
                    "\"Γ\", \"Δ\", \"Ε\", \"Ζ\"], \"Amount\": 5, \"IsDynamic\": 1}",
                    true, "Amount of 2 to 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
