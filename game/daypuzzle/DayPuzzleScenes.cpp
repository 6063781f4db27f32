/*
 * Builds the two screens of the puzzle of the day in code: the day screen with its month calendar,
 * and the round. Each builder creates its controlling component early, then the texts, images and
 * buttons, and stores in the component the pointers it needs; the day screen's buttons call back
 * into it through listeners. RegisterDayPuzzleScenes gives the runtime both builders under their
 * scene names. The same DayPuzzleData object goes to both, so the round sees the choice and the
 * records held there.
 */
#include "daypuzzle/DayPuzzleScenes.h"

#include <string>

#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "daypuzzle/DayPuzzleData.h"
#include "daypuzzle/DayPuzzleRound.h"
#include "daypuzzle/DayPuzzleScreen.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/MysteryCardsPanel.h"
#include "round/RoundSceneBuilder.h"
#include "round/RoundSceneLayout.h"
#include "ui/DisplayUI.h"
#include "ui/OutcomeBanner.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

// Monday comes first, so column 0 of the grid is Monday and column 6 Sunday.
constexpr const char* kWeekdayHeads[] = {"ΔΕ", "ΤΡ", "ΤΕ", "ΠΕ", "ΠΑ", "ΣΑ", "ΚΥ"};
// Seven columns centred on 0: −426 + 6·142 = 426. The steps exceed the 130 by 108 cells by 12
// across and 14 down, which makes the gaps.
constexpr float kCellX0 = -426;
constexpr float kCellStepX = 142;
constexpr float kCellY0 = 280;
constexpr float kCellStepY = 122;

void BuildCalendar(engine::GameObject& centre, DayPuzzleScreen& screen) {
    engine::GameObject& calendar = centre.CreateChild("Calendar");
    AddPanel(calendar, "Frame", {1040, 930}, kPanelBlue, 36, 6, kGold.WithAlpha(0.85f))
        .transform()
        .localPosition = {0, 80, 0};
    screen.MonthText = &AddLabel(calendar, "MonthText", "", {640, 90}, 60, kGold);
    screen.MonthText->transform().localPosition = {0, 470, 0};
    const struct {
        const char* name;
        const char* glyph;
        float x;
        int step;
    } arrows[] = {{"PreviousMonthButton", "‹", -420, -1}, {"NextMonthButton", "›", 420, 1}};
    for (const auto& arrow : arrows) {
        engine::Button& button = AddButton(calendar, arrow.name, arrow.glyph, {120, 120});
        button.transform().localPosition = {arrow.x, 470, 0};
        // Relies on AddButton giving the button a child named "Text" with a Text component; a
        // change of that name must be made here too.
        SetFontSize(*button.gameObject().Find("Text")->GetComponent<engine::Text>(), 96);
        // Captured by value, as the loop's variables are gone when the button is pressed; the
        // screen is held by reference and must live as long as the button can be pressed.
        const int step = arrow.step;
        button.AddListener([&screen, step] { screen.ShowOtherMonth(step); });
    }
    for (int i = 0; i < 7; ++i)
        AddLabel(calendar, std::string("Weekday") + std::to_string(i), kWeekdayHeads[i], {140, 60},
                 42, engine::Color::White().WithAlpha(0.8f))
            .transform()
            .localPosition = {kCellX0 + kCellStepX * static_cast<float>(i), 375, 0};
    for (int i = 0; i < DayPuzzleScreen::CALENDAR_CELLS; ++i) {
        // Cell 9 is column 2 of row 1: x = −426 + 284 = −142 and y = 280 − 122 = 158, so rows run
        // downwards.
        const float x = kCellX0 + kCellStepX * static_cast<float>(i % 7);
        const float y = kCellY0 - kCellStepY * static_cast<float>(i / 7);
        engine::Image& cell =
            AddImage(calendar, "Day" + std::to_string(i), {130, 108}, kTileBlue, 18);
        // The cells show days and have no listener, so they stay out of pointer hits.
        cell.raycastTarget = false;
        cell.transform().localPosition = {x, y, 0};
        // Cells and CellTexts share the index i, which keeps a day's tile and its text paired.
        screen.Cells[static_cast<std::size_t>(i)] = &cell;
        screen.CellTexts[static_cast<std::size_t>(i)] =
            &AddLabel(cell.gameObject(), "Text", "", {128, 90}, 46, engine::Color::White());
    }
    AddLabel(calendar, "Legend", "✓ λύθηκε    ✗ δεν λύθηκε", {900, 60}, 40,
             engine::Color::White().WithAlpha(0.85f))
        .transform()
        .localPosition = {0, -440, 0};
}

}  // namespace

void BuildDayPuzzleScene(engine::Scene& scene, DayPuzzleData& day, SoundManager& /*soundManager*/) {
    engine::GameObject& canvas = AddCanvas(scene);
    // The texts, the calendar and the play and share buttons hang from this child of the canvas,
    // so their positions are offsets from it.
    engine::GameObject& centre = *canvas.Find("Background");
    auto& screen = scene.CreateObject("DayPuzzleScreen").AddComponent<DayPuzzleScreen>();
    screen.Day = &day;

    AddText(centre, "Title", "ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ", {740, 120}, 72, kGold, true)
        .transform()
        .localPosition = {0, 850, 0};
    screen.DateText = &AddLabel(centre, "DateText", "", {960, 70}, 50, engine::Color::White());
    screen.DateText->transform().localPosition = {0, 760, 0};
    screen.StreakText = &AddLabel(centre, "StreakText", "", {960, 80}, 58, kGold);
    screen.StreakText->transform().localPosition = {0, 670, 0};

    BuildCalendar(centre, screen);

    screen.StatusText = &AddText(centre, "StatusText", "", {960, 140}, 46, engine::Color::White());
    screen.StatusText->transform().localPosition = {0, -560, 0};

    screen.PlayButton = &AddButton(centre, "PlayButton", "ΠΑΙΞΕ", {860, 160});
    screen.PlayButton->transform().localPosition = {0, -710, 0};
    screen.PlayButton->AddListener([&screen] { screen.OnPlayClicked(); });
    // Takes the same place and size as the play button, so the two can not both be in view; the
    // screen is given both pointers.
    screen.ShareButton = &AddButton(centre, "ShareButton", "ΚΟΙΝΟΠΟΙΗΣΗ", {860, 160});
    screen.ShareButton->transform().localPosition = {0, -710, 0};
    screen.ShareButton->AddListener([&screen] { screen.OnShareClicked(); });

    AddExitButton(canvas).AddListener([&screen] { screen.OnExitClicked(); });
}

void BuildDayPuzzleRound(engine::Scene& scene, DayPuzzleData& day, SoundManager& soundManager) {
    // This scene places its titles and banner with w / 2 as the middle, 540 for a width of 1080,
    // where the day screen uses 0.
    const float w = static_cast<float>(scene.runtime().ScreenWidth());
    auto& controller =
        round_scene::AddController<DayPuzzleRound>(scene, "DayPuzzleRound", soundManager);
    // HasModeWiring tests Day, ScoreUI and SpinsUI, so this builder must set all three.
    controller.Day = &day;
    controller.MysteryCardsPanelTemplate = MysteryCardsPanelTemplate(&soundManager);

    engine::GameObject& canvas = round_scene::AddCanvas(scene, controller, soundManager);
    engine::GameObject& hud = round_scene::AddHud(canvas, controller);
    controller.ScoreUI =
        &round_layout::AddDisplay(hud, "roundScoreUI", "ΠΟΝΤΟΙ", 480, 1308, {460, 88}, 60);
    controller.SpinsUI =
        &round_layout::AddDisplay(hud, "spinsUI", "ΓΥΡΙΣΜΑΤΑ", 900, 1308, {260, 88}, 56);
    AddLabel(canvas, "DayTitle", "ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ", {900, 80}, 60, kGold)
        .transform()
        .localPosition = {w / 2, 1170, 0};
    // Written once when the scene is built, from the runtime's day; nothing here updates it if the
    // date changes during the round.
    AddLabel(canvas, "DayDate", DayPuzzleScreen::DateLine(scene.runtime().today()), {900, 70}, 48,
             engine::Color::White())
        .transform()
        .localPosition = {w / 2, 1075, 0};

    const round_layout::WheelArea area = round_layout::BuildWheelArea(canvas, &soundManager);
    round_scene::WireWheelArea(controller, area);
    // The label takes the price from the controller's own rules, so the two can not differ when
    // the scene is built.
    round_layout::AddPrice(*area.BuyVowelButton).text =
        std::to_string(controller.Rules.Values.VowelPrice);

    controller.Banner =
        &OutcomeBanner::Build(canvas, {w / 2, round_layout::kBannerY}, &soundManager);
    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

void RegisterDayPuzzleScenes(engine::Runtime& runtime, DayPuzzleData& day,
                             SoundManager& soundManager) {
    // The builders run after this call and hold day and soundManager by reference, so both must
    // outlive the registration.
    runtime.RegisterScene(GameKeys::DAY_PUZZLE_SCENE, [&day, &soundManager](engine::Scene& scene) {
        BuildDayPuzzleScene(scene, day, soundManager);
    });
    runtime.RegisterScene(GameKeys::DAY_PUZZLE_ROUND_SCENE,
                          [&day, &soundManager](engine::Scene& scene) {
                              BuildDayPuzzleRound(scene, day, soundManager);
                          });
}

}  // namespace Vortanas
