/*
 * Runs the puzzle number selector and the about panel inside a small engine runtime and checks the
 * texts their labels show. Each test creates its game objects by hand, points the component's
 * fields at them and steps the runtime with Frame. The temporary directory belongs to the fixture
 * and outlives each runtime, which lets a second run find what the first one saved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/puzzles_fixture.h"
#include "puzzles/AboutGame.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleSelector.h"

namespace {

using puzzles_testing::TempDir;
using Vortanas::AboutGame;
using Vortanas::PuzzleSelector;

class PuzzleWidgetsTest : public ::testing::Test {
protected:
    // Runs made by one test share a directory, so saved preferences carry over, and category files
    // written there are found as assets.
    std::unique_ptr<engine::Runtime> NewRun() {
        engine::RuntimeConfig config;
        config.dataDir = data.path();
        config.assetsDir = data.path();
        return std::make_unique<engine::Runtime>(config);
    }

    /// A slider from 1 to 10 at its scene default 3, a label and the selector.
    PuzzleSelector& MakeSelector(engine::Runtime& runtime) {
        auto& root = runtime.CreateObject("NumberOfPuzzles");
        auto& slider = root.CreateChild("Slider").AddComponent<engine::Slider>();
        slider.minValue = 1;
        slider.maxValue = 10;
        slider.wholeNumbers = true;
        slider.SetValue(3, false);
        auto& selector = root.AddComponent<PuzzleSelector>();
        selector.Slider = &slider;
        selector.Label = &root.CreateChild("Label").AddComponent<engine::Text>();
        return selector;
    }

    TempDir data;
};

TEST_F(PuzzleWidgetsTest, SelectorKeepsItsDefaultUntilANumberIsSaved) {
    {
        // The inner block destroys this runtime before a second one opens the same directory.
        auto runtime = NewRun();
        PuzzleSelector& selector = MakeSelector(*runtime);
        selector.Load();
        EXPECT_EQ(selector.NumberOfPuzzles(), 3);
        runtime->Frame(1.0f / 60.0f);
        EXPECT_EQ(selector.Label->text, "3");

        selector.Slider->SetValue(5);
        // Moving the slider alone stores nothing for the next run; Save does.
        selector.Save();
        runtime->Frame(1.0f / 60.0f);
        EXPECT_EQ(selector.Label->text, "5");
    }
    auto runtime = NewRun();  // a later run of the game reads the saved preferences
    PuzzleSelector& selector = MakeSelector(*runtime);
    // A new selector still stands at the slider's default although 5 is stored, so Load has to be
    // called first.
    EXPECT_EQ(selector.NumberOfPuzzles(), 3);
    selector.Load();
    EXPECT_EQ(selector.NumberOfPuzzles(), 5);
    EXPECT_EQ(runtime->preferences().GetInt(PuzzleSelector::KeyNumberOfPuzzles), 5);
}

// The totals are counted from the category files: a missing file or one without
// puzzles is no category, and an entry written twice is one puzzle.
TEST_F(PuzzleWidgetsTest, AboutPanelShowsTitleAndTotalsBeforeItsFirstFrame) {
    const std::vector<int> ids = Vortanas::PuzzleCategoryId::CategoryIds();
    puzzles_testing::WriteCategories(data.path(), [&](int id) -> std::optional<std::string> {
        // The first id gets no file, the second a file without puzzles, the third two distinct
        // texts in three entries, and the others three entries each.
        if (id == ids[0])
            return std::nullopt;
        auto list = puzzles_testing::Category(id, id == ids[1] ? 0 : 3);
        if (id == ids[2])
            list.Puzzles = {"ΕΝΑ", "ΔΥΟ", "ΕΝΑ"};
        return engine::json::Write(list);
    });
    auto runtime = NewRun();
    auto& panel = runtime->CreateObject("About");
    auto& about = panel.AddComponent<AboutGame>();
    about.GameTitle = &panel.CreateChild("Title").AddComponent<engine::Text>();
    about.TotalPuzzles = &panel.CreateChild("Puzzles").AddComponent<engine::Text>();
    about.TotalCategories = &panel.CreateChild("Categories").AddComponent<engine::Text>();
    // Both totals start disabled, so the checks at the end show that the panel itself enables
    // them.
    about.TotalPuzzles->SetEnabled(false);
    about.TotalCategories->SetEnabled(false);

    runtime->Frame(1.0f / 60.0f);
    // The first two ids drop out. Ten ids, for example, would leave 8 categories and (8 - 1) * 3 +
    // 2 = 23 puzzles.
    const int categories = static_cast<int>(ids.size()) - 2;
    EXPECT_EQ(about.GameTitle->text, "ΒΟΡΤΑΝΑ");
    EXPECT_EQ(about.TotalPuzzles->text, std::to_string((categories - 1) * 3 + 2) + " Γρίφοι");
    EXPECT_EQ(about.TotalCategories->text, std::to_string(categories) + " Κατηγορίες");
    EXPECT_TRUE(about.TotalPuzzles->enabled());
    EXPECT_TRUE(about.TotalCategories->enabled());
}

}  // namespace
