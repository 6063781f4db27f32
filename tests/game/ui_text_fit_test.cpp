// Labels keep their words whole: on every screen, with the texts the screens show
// and the longest texts their dynamic labels can show, each word of a label fits
// one line of its rectangle at the size it is drawn at, and its lines fit the
// rectangle's height (a single line may use the font's line gap beyond it). Measured with the real
// font (the offscreen renderer).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "single/SinglePlayerScene.h"
#include "support/Offscreen.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::MessageKeys;

// Splits at spaces and line breaks. Several separators in a row give no empty words: in "a  b" the
// second space has start equal to end and is skipped. The results are views into the text, so the
// text must outlive them and stay unchanged.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// The label's words and lines fit its rectangle at the size it is drawn at.
::testing::AssertionResult FitsWhole(engine::Renderer& renderer, engine::Text& label) {
    const engine::Vector2 box = label.transform().size;
    // Works on a copy of the style with the fitted size put in and the scale set to 1, so that the
    // measurement uses the size the label is drawn at and nothing is scaled on top.
    engine::TextStyle style = label.style;
    style.scale = 1;
    style.fontSize = label.FittedFontSize(renderer, box);
    const std::string where = label.gameObject().Path() + " \"" + label.text + "\" at " +
                              std::to_string(style.fontSize) + " in " + std::to_string(box.x) +
                              " × " + std::to_string(box.y);
    // A wrapping label is measured at the width of its box, which gives the height of the lines
    // after wrapping; 0 measures without wrapping.
    const engine::Vector2 all = renderer.MeasureText(label.text, style, style.wrap ? box.x : 0);
    // One line may be taller than a tight box (the font's line gap); more may not.
    const float oneLine = renderer.MeasureText("Ι", style, 0).y;
    // With a box 30 high and a line of 36 the limit is 36.5: one line passes, two lines of 72
    // fail. The half unit absorbs rounding.
    if (all.y > std::max(box.y, oneLine) + 0.5f)
        return ::testing::AssertionFailure() << where << ": lines " << all.y << " high";
    // Only for labels that do not wrap. A wrapping label stays within the width by breaking lines,
    // so there the words have to be checked one by one.
    if (!style.wrap && all.x > box.x + 0.5f)
        return ::testing::AssertionFailure() << where << ": line " << all.x << " wide";
    for (const std::string_view word : Words(label.text)) {
        // Measured without wrapping: a word wider than the box could only be drawn by breaking it
        // in the middle.
        const float width = renderer.MeasureText(word, style, 0).x;
        if (width > box.x + 0.5f)
            return ::testing::AssertionFailure()
                   << where << ": \"" << word << "\" " << width << " wide is broken";
    }
    return ::testing::AssertionSuccess();
}

class TextFit : public testing_support::OffscreenTest {
protected:
    // The base is built first, so its runtime exists when the game is constructed from it.
    TextFit() : OffscreenTest("vortana-textfit-"), game(*runtime) {}

    void Load(const std::string& scene) {
        ASSERT_TRUE(runtime->LoadSceneNow(scene)) << scene;
        RunFor(0.2);
    }

    /// Every active label of the screen.
    void ExpectAllLabelsFit() {
        // One list for all roots, as GetComponentsInChildren adds to what is already there.
        std::vector<engine::Text*> labels;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            // Hidden labels are skipped here because they may hold texts that are never shown in
            // that state; ExpectFits covers the ones that matter.
            if (label->isActiveAndEnabled() && !label->text.empty()) {
                EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
            }
        }
    }

    // Puts a text into one label and measures it at once, without running a frame, so the screen
    // has no chance to write its own text back. It does not ask whether the label is visible, so
    // labels of hidden banners can be checked too.
    void ExpectFits(const std::string& path, const std::string& text) {
        engine::GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* label = object->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr) << path;
        label->text = text;
        EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
    }

    Vortanas::Game game;
};

TEST_F(TextFit, EveryLabelOfEveryScreenKeepsItsWordsWhole) {
    // A screen is checked only if it is listed here, with the texts it shows shortly after
    // loading.
    for (const char* scene :
         {Vortanas::Game::kFirstScene, GameKeys::MAIN_SCENE, GameKeys::SETTINGS_SCENE,
          GameKeys::SINGLE_PLAYER_SCENE, GameKeys::BOOSTERS_SCENE}) {
        SCOPED_TRACE(scene);
        Load(scene);
        ExpectAllLabelsFit();
    }
}

// One row: the longest text a label can get while the game runs, and where that label is. The path
// must match the object tree exactly, or ExpectFits fails on it.
struct LongText {
    const char* scene;
    const char* path;
    std::string text;
};

TEST_F(TextFit, TheLongestTextsOfTheDynamicLabelsKeepTheirWordsWhole) {
    const std::vector<LongText> table = {
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Matrix/CategoryBanner/CategoryUI",
         "ΠΟΔΟΣΦΑΙΡΙΚΗ ΟΜΑΔΑ ΚΑΙ ΧΩΡΑ"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/MainWheel/DisplayPlate/Display",
         "Χάνεις την σειρά σου"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/roundScoreUIGroup/roundScoreUI/Label",
         "99999999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/gameScoreUIGroup/gameScoreUI/Label",
         "999999999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/bestScoreUIGroup/bestScoreUI/Label",
         "999999999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/roundUIGroup/roundUI/Label", "99 - 5"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/spinsUIGroup/spinsUI/Label", "999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/TurnWheelButton/Text", "ΓΥΡΝΑ"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Label", "+99999999 πόντοι"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Label", "ΣΥΝΟΛΟ: 999999999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Label", "Το Ψ δεν υπάρχει"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Detail", "Το Ψ δεν υπάρχει"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Detail", "ΡΕΚΟΡ: 999999999"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/BuyVowelButton/Text", "Αγόρασε φωνήεν"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/SolvePuzzleButton/Text", "Λύσε τον γρίφο"},
        {GameKeys::BOOSTERS_SCENE, "Canvas/BoostersWheel/DisplayPlate/Display", "Τυχαίο Σύμφωνο"},
        {GameKeys::BOOSTERS_SCENE, "Canvas/SpinsUI/Label", "999"},
        {GameKeys::BOOSTERS_SCENE, "Canvas/DiamondsUI/Label", "999999"},
        {GameKeys::BOOSTERS_SCENE, "Canvas/GameScoreUI/Label", "999999999"},
    };
    for (const LongText& c : table) {
        SCOPED_TRACE(c.path);
        // Loads only when the scene changes. The rows are grouped by scene, so two loads serve the
        // whole table; mixed rows would still work but load more often.
        if (runtime->currentScene() == nullptr || runtime->currentScene()->name() != c.scene)
            Load(c.scene);
        ExpectFits(c.path, c.text);
    }
}

TEST_F(TextFit, DialogsKeepTheWordsOfTheirLongestMessagesAndCaptionsWhole) {
    Load(GameKeys::SINGLE_PLAYER_SCENE);
    const Vortanas::LanguageManager language;
    // Starts with the one message that does not come from the language manager; the loop adds the
    // others.
    std::vector<std::string> messages = {Vortanas::SinglePlayerScene::PUZZLE_FAILED_TEXT};
    // The range is written out and includes both ends, 29 keys. A message with a key above 28 is
    // not checked until the bound is raised.
    for (int key = 0; key <= 28; ++key)
        messages.push_back(language.GetText(static_cast<MessageKeys>(key)));
    // Every message in the two-button layout, every button set with the longest.
    std::vector<std::pair<std::string, Vortanas::MessageButtons>> shown;
    // The 30 messages each get the two-button layout, and the three other button sets are added
    // with one message, so 33 dialogs are measured instead of every combination.
    for (const std::string& message : messages)
        shown.emplace_back(message, Vortanas::MessageButtons::YesNo);
    for (const auto buttons :
         {Vortanas::MessageButtons::Close, Vortanas::MessageButtons::NewContinue,
          Vortanas::MessageButtons::SolveTie})
        shown.emplace_back(language.GetText(MessageKeys::InteruptOrNot), buttons);
    for (const auto& [message, buttons] : shown) {
        SCOPED_TRACE(message);
        Vortanas::ShowMessage(*runtime, Vortanas::BuildMessagePanel, runtime->Find("Canvas"),
                              message, Vortanas::MessageResult::Close, buttons);
        engine::GameObject* dialog = runtime->Find("Canvas/Dialog");
        ASSERT_NE(dialog, nullptr);
        // A new list for each dialog. One kept from the previous pass would still hold labels of a
        // dialog that has been destroyed.
        std::vector<engine::Text*> labels;
        dialog->GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            if (label->isActiveAndEnabled() && !label->text.empty()) {
                EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
            }
        }
        // The dialog must be gone before the next pass, which looks for the new one under the same
        // path and could otherwise find the old one. The short run gives the removal time to take
        // effect.
        runtime->Destroy(*dialog);
        RunFor(0.02);
    }
}

}  // namespace
