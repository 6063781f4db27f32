// Labels keep their words whole: on every screen, at every text size the player can
// choose, with the texts the screens show and the longest texts their dynamic
// labels can show, each word of a label fits
// one line of its rectangle at the size it is drawn at, and its lines fit the
// rectangle's height (a single line may use the font's line gap beyond it). Measured with the real
// font (the offscreen renderer).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "family/LeaderboardUI.h"
#include "shell/MyGamesScene.h"
#include "single/SinglePlayerScene.h"
#include "support/Offscreen.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "ui/Accessibility.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::MessageKeys;

/// Scales of common windows (a 1920-unit canvas in windows 768 to 1440 pixels high).
constexpr float kWindowScales[] = {0.4f, 0.45f, 0.5f, 0.5625f, 0.625f, 0.7f, 0.75f};

// Splits at spaces and line breaks only, so punctuation stays with its word: "99 - 5" gives "99",
// "-" and "5". The views point into the caller's text, which must outlive the result and stay
// unchanged while it is used.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        // The last word has no separator after it. Its end becomes the text's size, so the step
        // below moves start past the size and ends the loop.
        if (end == std::string_view::npos)
            end = text.size();
        // Two separators in a row, or one at the start, give an empty piece. It is skipped, so an
        // empty text or one of spaces alone gives no words.
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// The label's words and lines fit its rectangle at the size it is drawn at.
::testing::AssertionResult FitsWhole(engine::Renderer& renderer, engine::Text& label) {
    const engine::Vector2 box = label.transform().size;
    engine::TextStyle style = label.style;
    // The copy of the style carries the fitted size as its font size, and a scale of 1 makes the
    // measurements below depend on that size alone. The label's own style is left as it was.
    style.scale = 1;
    style.fontSize = label.FittedFontSize(renderer, box);
    const std::string where = label.gameObject().Path() + " \"" + label.text + "\" at " +
                              std::to_string(style.fontSize) + " in " + std::to_string(box.x) +
                              " × " + std::to_string(box.y);
    // For a wrapping label the text is measured within the box's width. A label that does not wrap
    // passes 0 as the width, and its full line is compared with the box further down.
    const engine::Vector2 all = renderer.MeasureText(label.text, style, style.wrap ? box.x : 0);
    // One line may be taller than a tight box (the font's line gap); more may not.
    const float oneLine = renderer.MeasureText("Ι", style, 0).y;
    // The larger of the box and one line is the limit, with half a unit for rounding. With a box
    // 40 high and lines of 48, one line passes (48 against 48.5) while two lines fail at 96.
    if (all.y > std::max(box.y, oneLine) + 0.5f)
        return ::testing::AssertionFailure() << where << ": lines " << all.y << " high";
    // Only a label that does not wrap is judged by its whole width. A wrapping one may hold more
    // text than one line takes, so it is judged word by word instead.
    if (!style.wrap && all.x > box.x + 0.5f)
        return ::testing::AssertionFailure() << where << ": line " << all.x << " wide";
    // A wrapped text can stay within the height even though a word was split over two lines, so
    // the height check alone would miss it. Measuring each word by itself shows whether it has
    // room on one line.
    for (const std::string_view word : Words(label.text)) {
        const float width = renderer.MeasureText(word, style, 0).x;
        if (width > box.x + 0.5f)
            return ::testing::AssertionFailure()
                   << where << ": \"" << word << "\" " << width << " wide is broken";
    }
    // In a window the text is laid out in the window's pixels, where the font's
    // rounding makes words wider or narrower: drawn there, no word breaks and no
    // line is added.
    for (const float scale : kWindowScales) {
        // The font size is scaled and the text measured afresh, since multiplying the earlier
        // widths by the scale would hide the rounding this loop is after.
        engine::TextStyle pixels = style;
        pixels.fontSize = style.fontSize * scale;
        // The width is cut down to whole pixels before the slack is added: a box 300 wide at scale
        // 0.5625 is 168.75 pixels, so wrap is 168 and the line is 168 plus LineSlack(168). The
        // same line width serves the word check and the line count.
        const int wrap = static_cast<int>(std::floor(box.x * scale));
        const float line = static_cast<float>(wrap + engine::LineSlack(wrap));
        for (const std::string_view word : Words(label.text)) {
            const float width = renderer.MeasureText(word, pixels, 0).x;
            if (width > line + 0.5f)
                return ::testing::AssertionFailure() << where << ": \"" << word << "\" " << width
                                                     << " wide is broken at scale " << scale;
        }
        // A label that does not wrap cannot gain a line from a narrower width, so the line count
        // below is for wrapping labels alone.
        if (!style.wrap)
            continue;
        // Heights become line counts by dividing by the height of one line at the same font size:
        // 96 over 48 is 2. Rounding absorbs small differences, so the counts at two sizes can be
        // compared directly.
        const float unscaledLines = std::round(all.y / oneLine);
        const float lines = std::round(renderer.MeasureText(label.text, pixels, line).y /
                                       renderer.MeasureText("Ι", pixels, 0).y);
        // Fewer lines than in canvas units are accepted, because the text then still fits. One
        // more line is a failure, even if its words are whole.
        if (lines > unscaledLines)
            return ::testing::AssertionFailure()
                   << where << ": " << lines << " lines at scale " << scale;
    }
    return ::testing::AssertionSuccess();
}

// Runs each test once for every text size of the suite's instantiation. The base class provides
// the runtime, and the game is built on it before the constructor's body runs. The game is a
// member here, so it is also destroyed before the base that owns the runtime.
class TextFit : public testing_support::OffscreenTest,
                public ::testing::WithParamInterface<Vortanas::TextSize> {
protected:
    // The size is stored in the preferences before a test loads its first scene, so labels whose
    // size is decided while a scene is built are built with it.
    TextFit() : OffscreenTest("vortana-textfit-"), game(*runtime) {
        Vortanas::Accessibility::SetTextSize(runtime->preferences(), GetParam());
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The failure is
    // recorded and the test goes on with whatever scene is current, which is why the message names
    // the scene.
    void Load(const std::string& scene) {
        ASSERT_TRUE(runtime->LoadSceneNow(scene)) << scene;
        RunFor(0.2);
    }

    /// Every active label of the screen.
    void ExpectAllLabelsFit() {
        // One list collects the labels of all roots, so the search is repeated into the same
        // vector. Activity is asked per label afterwards.
        std::vector<engine::Text*> labels;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            // Labels that are switched off or empty draw nothing on this screen, so they are
            // passed over. A text that appears only later has to be checked through ExpectFits.
            if (label->isActiveAndEnabled() && !label->text.empty()) {
                EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
            }
        }
    }

    // Puts the text into the label and measures it at once, with no frame in between, so nothing
    // on the screen can overwrite it first. The label need not be active. The text stays in place
    // afterwards, and a later call for the same path replaces it.
    void ExpectFits(const std::string& path, const std::string& text) {
        engine::GameObject* object = runtime->Find(path);
        // A path that no longer exists fails by name here instead of being skipped, so a renamed
        // object cannot quietly drop its label from a table.
        ASSERT_NE(object, nullptr) << path;
        auto* label = object->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr) << path;
        label->text = text;
        EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
    }

    Vortanas::Game game;
};

// Checks the labels with the texts each screen shows by itself after loading. A new screen is
// covered only once its scene is added to this list.
TEST_P(TextFit, EveryLabelOfEveryScreenKeepsItsWordsWhole) {
    for (const char* scene :
         {Vortanas::Game::kFirstScene, GameKeys::MAIN_SCENE, GameKeys::SETTINGS_SCENE,
          QuorvinGame::MY_GAMES_SCENE, GameKeys::PRESENTS_SCENE, GameKeys::TROPHY_ROOM_SCENE,
          GameKeys::SINGLE_PLAYER_SCENE, GameKeys::BOOSTERS_SCENE,
          GameKeys::SINGLE_FINAL_WHEEL_SCENE, GameKeys::SELECT_PLAYERS_SCENE,
          GameKeys::FAMILY_FINAL_WHEEL_SCENE, GameKeys::CREATE_PROFILES_SCENE,
          GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE, GameKeys::TOURNAMENT_SELECTION_SCENE,
          GameKeys::TOURNAMENT_PROGRAM_SCENE}) {
        SCOPED_TRACE(scene);
        Load(scene);
        ExpectAllLabelsFit();
    }
}

// One row of the table below: the scene to have loaded, the path of a label in it, and the text to
// put there.
struct LongText {
    const char* scene;
    const char* path;
    std::string text;
};

TEST_P(TextFit, TheLongestTextsOfTheDynamicLabelsKeepTheirWordsWhole) {
    // A label may have several rows when different texts strain it in different ways: the banner's
    // label is tried with a long score, a total and a sentence. Rows of one scene stand together
    // so that it is loaded once.
    const std::vector<LongText> table = {
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Matrix/CategoryBanner/CategoryUI",
         "ΠΟΔΟΣΦΑΙΡΙΚΗ ΟΜΑΔΑ ΚΑΙ ΧΩΡΑ"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/MainWheel/DisplayPlate/Display",
         "Χάνεις τη σειρά σου"},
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
        // The scene is loaded only when it differs from the current one, so the nineteen rows need
        // two loads. The null check comes first because no scene may be current before the first
        // row.
        if (runtime->currentScene() == nullptr || runtime->currentScene()->name() != c.scene)
            Load(c.scene);
        ExpectFits(c.path, c.text);
    }
}

TEST_P(TextFit, DialogsKeepTheWordsOfTheirLongestMessagesAndCaptionsWhole) {
    Load(GameKeys::SINGLE_PLAYER_SCENE);
    const Vortanas::LanguageManager language;
    // The failed-puzzle text is a constant of the scene and not one of the language's messages, so
    // it is put in by hand ahead of them.
    std::vector<std::string> messages = {Vortanas::SinglePlayerScene::PUZZLE_FAILED_TEXT};
    // The bound is the last message key covered, written as a number. A key added after 28 is not
    // tested until the bound is raised.
    for (int key = 0; key <= 28; ++key)
        messages.push_back(language.GetText(static_cast<MessageKeys>(key)));
    // Every message in the two-button layout, every button set with the longest.
    std::vector<std::pair<std::string, Vortanas::MessageButtons>> shown;
    // The thirty messages are tried with one button set and one message with the three other sets,
    // which makes 33 dialogs instead of 120 for the full combination.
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
        // The dialog is looked up by its fixed path under the canvas, and only its own labels are
        // measured, not those of the screen behind it.
        engine::GameObject* dialog = runtime->Find("Canvas/Dialog");
        ASSERT_NE(dialog, nullptr);
        std::vector<engine::Text*> labels;
        dialog->GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            if (label->isActiveAndEnabled() && !label->text.empty()) {
                EXPECT_TRUE(FitsWhole(runtime->renderer(), *label));
            }
        }
        // Each pass finds its dialog by the same path, so the old one is destroyed and the runtime
        // given a short run before the next is shown. Otherwise the lookup could meet the previous
        // dialog and measure its texts again.
        runtime->Destroy(*dialog);
        RunFor(0.02);
    }
}

}  // namespace

namespace {

// The screens for the two tests below. Of the screens in the first test it leaves out the first
// scene, the single-player round, the boosters and both final wheels.
const char* const kMenuScreens[] = {
    GameKeys::MAIN_SCENE,
    GameKeys::SETTINGS_SCENE,
    QuorvinGame::MY_GAMES_SCENE,
    GameKeys::PRESENTS_SCENE,
    GameKeys::TROPHY_ROOM_SCENE,
    GameKeys::SELECT_PLAYERS_SCENE,
    GameKeys::CREATE_PROFILES_SCENE,
    GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE,
    GameKeys::TOURNAMENT_SELECTION_SCENE,
    GameKeys::TOURNAMENT_PROGRAM_SCENE,
};

/// The caption of a button: its first active label on its face (a name under
/// it is not one).
engine::Text* CaptionOf(engine::Button& button) {
    std::vector<engine::Text*> labels;
    button.gameObject().GetComponentsInChildren(labels);
    const engine::Rect face = button.transform().WorldRect();
    for (engine::Text* label : labels) {
        // The label's centre decides, not its whole rectangle, so a caption whose box reaches past
        // the button's edge still counts.
        if (label->isActiveAndEnabled() && !label->text.empty() &&
            face.Contains(label->transform().WorldRect().Center()))
            return label;
    }
    // A button without a text on its face, such as one with only an icon, has no caption, and
    // callers must skip it.
    return nullptr;
}

// Makes two checks on each screen: every caption takes one line, and captions of buttons in the
// same row are drawn at the same size.
TEST_P(TextFit, ButtonsOfOneRowShowTheirCaptionsAtOneSize) {
    for (const char* scene : kMenuScreens) {
        SCOPED_TRACE(scene);
        Load(scene);
        std::vector<engine::Button*> buttons;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(buttons);
        // The button is switched on before the loops below ask which buttons are active, so it
        // takes part in both checks.
        if (engine::GameObject* next = runtime->Find("Canvas/PlayButton"))
            next->SetActive(true);  // the programme's next round, shown once a round is over
        // A caption keeps to one line.
        for (engine::Button* button : buttons) {
            engine::Text* caption = button->isActiveAndEnabled() ? CaptionOf(*button) : nullptr;
            if (!caption)
                continue;
            engine::TextStyle style = caption->style;
            style.scale = 1;
            style.fontSize =
                caption->FittedFontSize(runtime->renderer(), caption->transform().size);
            const float width = style.wrap ? caption->transform().size.x : 0;
            EXPECT_LT(runtime->renderer().MeasureText(caption->text, style, width).y,
                      1.5f * runtime->renderer().MeasureText("Ι", style, 0).y)
                << "\"" << caption->text << "\" wraps";
        }
        // A row: buttons of one size side by side under one parent.
        for (engine::Button* a : buttons) {
            for (engine::Button* b : buttons) {
                // Comparing the pointers lets each pair through once and drops a button paired
                // with itself: three buttons give nine combinations, of which three are compared.
                if (a >= b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled())
                    continue;
                const engine::Transform& ta = a->transform();
                const engine::Transform& tb = b->transform();
                // Local positions can be compared only under the same parent, so the parent is
                // checked first. A difference of up to one unit in height still counts as the same
                // row.
                if (ta.parent() != tb.parent() || ta.size != tb.size ||
                    std::abs(ta.localPosition.y - tb.localPosition.y) > 1)
                    continue;
                engine::Text* ca = CaptionOf(*a);
                engine::Text* cb = CaptionOf(*b);
                if (!ca || !cb)
                    continue;
                // The sizes must be equal exactly, with no tolerance, so captions of a row have to
                // arrive at one common size and not merely at similar ones.
                EXPECT_EQ(ca->FittedFontSize(runtime->renderer(), ca->transform().size),
                          cb->FittedFontSize(runtime->renderer(), cb->transform().size))
                    << "\"" << ca->text << "\" beside \"" << cb->text << "\"";
            }
        }
    }
}

TEST_P(TextFit, TitlesKeepClearOfTheScreenEdgesAndOfTheHeaderLine) {
    constexpr float kEdge = 60;
    for (const char* scene : kMenuScreens) {
        SCOPED_TRACE(scene);
        Load(scene);
        // A screen may have no such line. The pointer is then null and only the edge check applies
        // to its labels.
        const engine::GameObject* rim = runtime->Find("Canvas/TitleRim");
        const float w = static_cast<float>(runtime->ScreenWidth());
        std::vector<engine::Text*> labels;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            if (!label->isActiveAndEnabled() || label->text.empty())
                continue;
            engine::TextStyle style = label->style;
            style.scale = 1;
            style.fontSize = label->FittedFontSize(runtime->renderer(), label->transform().size);
            const engine::Rect box = label->transform().WorldRect();
            // The extent of the drawn text is used and not the label's box, since a box may reach
            // the edge or the line while its text stays clear.
            const engine::Vector2 drawn =
                runtime->renderer().MeasureText(label->text, style, style.wrap ? box.w : 0);
            const engine::Vector2 c = box.Center();
            const std::string what = label->gameObject().Path() + " \"" + label->text + "\"";
            const engine::GameObject* parent = label->gameObject().parent();
            const bool caption = parent != nullptr && parent->GetComponent<engine::Button>();
            // World y grows upwards, so this picks labels whose centre lies within 200 units of
            // the top. A label directly under a button is a caption and is exempt from the edge
            // check, though not from the line check below.
            if (c.y > runtime->ScreenHeight() - 200.0f && !caption) {  // a title
                // The text is taken as centred on its box. On a screen 1080 wide with the centre
                // at 540, a title 960 wide spans 60 to 1020 and just passes, while one of 970
                // starts at 55 and fails.
                EXPECT_GE(c.x - drawn.x / 2, kEdge) << what << " touches the left edge";
                EXPECT_LE(c.x + drawn.x / 2, w - kEdge) << what << " touches the right edge";
            }
            if (rim == nullptr)
                continue;
            const engine::Rect line = rim->transform.WorldRect();
            const float top = c.y + drawn.y / 2;
            const float bottom = c.y - drawn.y / 2;
            // The two ranges overlap only if each starts before the other ends. The comparisons
            // are strict, so a text that just touches the line passes. Only heights are compared,
            // wherever the label stands from left to right.
            EXPECT_FALSE(bottom < line.y + line.h && top > line.y)
                << what << " crosses the header line";
        }
    }
}

}  // namespace

namespace {

// These panels are not part of the main scene when it loads, so they are built onto its canvas
// here and their labels then filled with long texts.
TEST_P(TextFit, PanelsOverAScreenKeepTheirLongestTextsWhole) {
    Load(GameKeys::MAIN_SCENE);
    engine::GameObject* canvas = runtime->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject& board = runtime->Instantiate(
        [](engine::GameObject& root) { Vortanas::LeaderboardUI::BuildTemplate(root, nullptr); },
        "Leaderboard", canvas, {540, 960, 0});
    runtime->Instantiate(
        [](engine::GameObject& root) { Vortanas::TournamentWinnerPanel::Build(root); },
        "WinnerPanel", canvas, {540, 960, 0});
    RunFor(0.05);
    // The jackpot text is tried in both states of the light, On in one row and Off in another.
    // ExpectFits does not ask whether a label is active, so the state that is hidden can be
    // measured too.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"Canvas/Leaderboard/Row0/Alias", "ΧΑΡΑΛΑΜΠΟΣ12"},
        {"Canvas/Leaderboard/Row0/Score", "999999999"},
        {"Canvas/Leaderboard/Row0/Place", "4."},
        {"Canvas/Leaderboard/Row0/JackpotLed/On/Text", "ΤΖΑΚΠΟΤ"},
        {"Canvas/Leaderboard/Row3/JackpotLed/Off/Text", "ΤΖΑΚΠΟΤ"},
        {"Canvas/WinnerPanel/Frame/Title", "1η ΘΕΣΗ"},
    };
    (void)board;
    for (const auto& [path, text] : table) {
        SCOPED_TRACE(path);
        ExpectFits(path, text);
    }
}

}  // namespace

namespace {

// The programme takes its names from the tournament, so the slots are filled and the tournament
// started before the scene is loaded.
TEST_P(TextFit, TheProgrammesRowsKeepTheLongestNamesWhole) {
    auto& slots = game.FamilySlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = Vortanas::FamilyPlayerData{};
        slots[i].IsActive = true;
        // The slot's index ends the name and keeps the names distinct: slot 0 becomes
        // "ΧΑΡΑΛΑΜΠΟΣ10", twelve characters long, which the search below looks for.
        slots[i].Avatar = {"ΧΑΡΑΛΑΜΠΟΣ1" + std::to_string(i), static_cast<int>(i) + 1};
    }
    auto& tournament = game.TournamentGameData();
    tournament.Clear();
    ASSERT_TRUE(tournament.StartNewTournament(Vortanas::TournamentCity::London, slots,
                                              runtime->preferences()));
    Load(GameKeys::TOURNAMENT_PROGRAM_SCENE);
    std::vector<engine::Text*> labels;
    runtime->Find("Canvas")->GetComponentsInChildren(labels);
    // Guards against an empty success: if the programme showed no players, the check of all labels
    // would pass without having measured a single long name.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const engine::Text* label) {
        return label->isActiveAndEnabled() && label->text == "ΧΑΡΑΛΑΜΠΟΣ10";
    })) << "no row shows a player";
    ExpectAllLabelsFit();
}

}  // namespace

namespace {

// Gives each instance a readable suffix in place of the parameter's index. The test framework
// needs these names to be unique within the suite.
std::string TextSizeName(const ::testing::TestParamInfo<Vortanas::TextSize>& info) {
    return testing_support::TextSizeName(info.param);
}

// Each of the seven parameterised tests above runs at three sizes, 21 runs in all. A new text size
// is covered only when it is added here.
INSTANTIATE_TEST_SUITE_P(TextSizes, TextFit,
                         ::testing::Values(Vortanas::TextSize::Normal, Vortanas::TextSize::Large,
                                           Vortanas::TextSize::Largest),
                         TextSizeName);

}  // namespace
