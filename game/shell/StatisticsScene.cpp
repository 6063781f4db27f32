/*
 * Builds the statistics screen and switches between its tabs. BuildStatisticsScene loads the saved
 * statistics and the day-puzzle records once, turns them into one TabContent per tab, and lays out
 * a button and a page for each. A page is a band of rows with, where the tab has a chart title, a
 * chart band under it. The pages hold finished text and shapes, so changing tabs only activates
 * one page and deactivates the others. Tabs and Pages share their index, which the button
 * listeners, the arrow keys and ShowTab rely on.
 */
#include "shell/StatisticsScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/GameKeys.h"
#include "daypuzzle/DayPuzzleRecords.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Statistics.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr float kBandWidth = 960;
constexpr float kRowHeight = 84;
// Height of every chart band; the offsets in AddChart and AddBarsAcross are measured from its
// centre, so its upper edge is at 310 and its lower edge at -310.
constexpr float kChartHeight = 620;
constexpr int kStreakDays = 90;

/// `value` with a dot between each group of three digits (1.000.000).
std::string Grouped(long long value) {
    // Works from the right, so an insertion leaves the positions still to come unchanged: 1234567
    // becomes 1234.567 and then 1.234.567. Numbers of three digits or fewer skip the loop.
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return digits;
}

// One line of a page. The label is a bare pointer, so its text must outlive the row; the value is
// owned because it is formatted on the spot.
struct Row {
    const char* label;
    std::string value;
};

struct Bar {
    std::string label;  ///< under the bar; empty for none
    int value = 0;
};

/// What a tab shows: its rows, its chart and the words of an empty chart.
struct TabContent {
    std::vector<Row> rows;
    const char* chartTitle = nullptr;  ///< null: no chart
    std::vector<Bar> bars;
    // Takes the place of the bars when there are none; it is read only if chartTitle is set.
    const char* empty = "";
    bool across = false;  ///< bars across the chart, one row each with its label
};

// `top` is the upper edge in the parent's coordinates, while a transform places the centre, hence
// the half height taken off: top 480 and height 712 put the centre at 124.
engine::Image& AddBand(engine::GameObject& parent, std::string name, float top, float height) {
    engine::Image& band = AddPanel(parent, std::move(name), {kBandWidth, height}, kPanelBlue, 36, 5,
                                   kGold.WithAlpha(0.8f));
    band.raycastTarget = false;
    band.transform().localPosition = {0, top - height / 2, 0};
    return band;
}

void AddRows(engine::GameObject& page, const std::vector<Row>& rows, float top) {
    // The extra 40 is a margin of 20 above the first row and 20 below the last.
    // BuildStatisticsScene repeats this sum to find where the chart starts, so both must change
    // together.
    const float height = kRowHeight * static_cast<float>(rows.size()) + 40;
    engine::Image& band = AddBand(page, "Rows", top, height);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject& row = band.gameObject().CreateChild("Row" + std::to_string(i));
        // Positions are relative to the band's centre. With 8 rows the band is 712 high and the
        // first row sits at 356 - 20 - 42 = 294; each further row is 84 lower.
        row.transform.localPosition = {
            0, height / 2 - 20 - kRowHeight * (static_cast<float>(i) + 0.5f), 0};
        engine::Text& label = AddText(row, "Label", rows[i].label, {640, kRowHeight - 10}, 44,
                                      engine::Color::White());
        label.style.align = engine::TextAlign::Left;
        label.transform().localPosition = {-130, 0, 0};
        engine::Text& value =
            AddLabel(row, "Value", rows[i].value, {260, kRowHeight - 10}, 50, kGold);
        value.style.align = engine::TextAlign::Right;
        value.transform().localPosition = {310, 0, 0};
    }
}

/// Bars across the chart, one row each: the label on the left, the bar scaled to
/// the highest value and the value at its end.
void AddBarsAcross(engine::GameObject& chart, const std::vector<Bar>& bars) {
    constexpr float kLabelWidth = 470;
    constexpr float kBarArea = 340;
    // Dividing by at least 10 keeps a few bars from growing thick: up to ten rows are 47 high, and
    // more rows share the same 470 units.
    const float rowHeight =
        (kChartHeight - 150) / static_cast<float>(std::max<std::size_t>(bars.size(), 10));
    // Starts at 1 so that the division below is defined even when every value is 0.
    int highest = 1;
    for (const Bar& bar : bars)
        highest = std::max(highest, bar.value);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const float y = kChartHeight / 2 - 120 - rowHeight * (static_cast<float>(i) + 0.5f);
        engine::Text& name = AddText(chart, "Name" + std::to_string(i), bars[i].label,
                                     {kLabelWidth, rowHeight - 4}, 30, engine::Color::White());
        name.style.align = engine::TextAlign::Left;
        name.style.wrap = false;
        name.bestFit = true;
        name.transform().localPosition = {-440 + kLabelWidth / 2, y, 0};
        // A bar keeps at least 8 units so that a small or zero value still shows. With a highest
        // value of 20, a value of 5 gives 340 * 5 / 20 = 85.
        const float width = std::max(
            8.0f, kBarArea * static_cast<float>(bars[i].value) / static_cast<float>(highest));
        engine::Image& shape =
            AddImage(chart, "Bar" + std::to_string(i), {width, rowHeight - 14}, kGold, 8);
        shape.raycastTarget = false;
        // Bars begin 10 units right of the label column, at x = 40. The longest ends at 380 and
        // its count box spans 385 to 475, just inside the band's half width of 480.
        const float left = -440 + kLabelWidth + 10;
        shape.transform().localPosition = {left + width / 2, y, 0};
        AddLabel(chart, "Count" + std::to_string(i), std::to_string(bars[i].value),
                 {90, rowHeight - 4}, 32, kGold)
            .transform()
            .localPosition = {left + width + 50, y, 0};
    }
}

/// A bar chart drawn with panels: one bar per value, scaled to the highest (written
/// over unlabelled bars); or the empty words when there is no value.
void AddChart(engine::GameObject& page, const TabContent& content, float top) {
    engine::Image& band = AddBand(page, "Chart", top, kChartHeight);
    engine::GameObject& chart = band.gameObject();
    AddLabel(chart, "Title", content.chartTitle, {900, 70}, 48, engine::Color::White())
        .transform()
        .localPosition = {0, kChartHeight / 2 - 55, 0};
    if (content.bars.empty()) {
        AddText(chart, "Empty", content.empty, {820, 300}, 48,
                engine::Color::White().WithAlpha(0.85f))
            .transform()
            .localPosition = {0, -30, 0};
        return;
    }
    if (content.across) {
        AddBarsAcross(chart, content.bars);
        return;
    }
    // One non-empty label is enough to make the whole chart labelled, which changes its base line,
    // its height and where the numbers are written.
    const bool labelled = std::any_of(content.bars.begin(), content.bars.end(),
                                      [](const Bar& bar) { return !bar.label.empty(); });
    const float areaWidth = 860;
    // Labelled bars give up height for the names under the axis: they run from -210 to 150,
    // unlabelled ones from -260 to 160, leaving room for the highest value at 190.
    const float areaHeight = labelled ? 360 : 420;
    const float base = -kChartHeight / 2 + (labelled ? 100 : 50);
    int highest = 1;
    for (const Bar& bar : content.bars)
        highest = std::max(highest, bar.value);
    // Unlabelled bars are read against the highest; labelled ones carry their count.
    if (!labelled)
        AddLabel(chart, "Highest", Grouped(highest), {400, 50}, 38, kGold)
            .transform()
            .localPosition = {-areaWidth / 2 + 200, base + areaHeight + 30, 0};
    AddImage(chart, "Axis", {areaWidth, 4}, engine::Color::White().WithAlpha(0.7f))
        .transform()
        .localPosition = {0, base - 2, 0};
    // The bars share the full width, so the slot shrinks with their number: 30 bars get about 28.7
    // units each and are 20 wide, 90 bars get about 9.6 and are 6.7 wide. The cap of 120 stops one
    // or two bars from filling the chart. The division relies on the return for empty bars above.
    const float slot = areaWidth / static_cast<float>(content.bars.size());
    const float width = std::min(slot * 0.7f, 120.0f);
    for (std::size_t i = 0; i < content.bars.size(); ++i) {
        const Bar& bar = content.bars[i];
        const float x = -areaWidth / 2 + slot * (static_cast<float>(i) + 0.5f);
        const float height = std::max(
            6.0f, areaHeight * static_cast<float>(bar.value) / static_cast<float>(highest));
        engine::Image& shape = AddImage(chart, "Bar" + std::to_string(i), {width, height}, kGold,
                                        std::min(width / 3, 12.0f));
        shape.raycastTarget = false;
        shape.transform().localPosition = {x, base + height / 2, 0};
        if (labelled) {
            AddLabel(chart, "Name" + std::to_string(i), bar.label, {slot - 8, 50}, 34,
                     engine::Color::White())
                .transform()
                .localPosition = {x, base - 40, 0};
            // The count sits 28 below the top of its bar. For a low bar it stops at 24 above the
            // axis, so that its box, 46 high, does not reach below the base line.
            AddLabel(chart, "Count" + std::to_string(i), std::to_string(bar.value), {slot - 8, 46},
                     36, kDeepBlue)
                .transform()
                .localPosition = {x, base + std::max(height - 28, 24.0f), 0};
        }
    }
}

// A mode without games shows a dash, which keeps "no average yet" apart from an average of 0.
std::string Average(const ModeStatistics& stats) {
    return stats.GamesPlayed > 0 ? Grouped(stats.AverageScore()) : "—";
}

/// The rows of the puzzles a mode's human players played.
std::vector<Row> PuzzleRows(const ModeStatistics& stats) {
    // Spins per solved puzzle come as whole tenths, so 27 is written "2,7" with a decimal comma
    // and no floating-point rounding. The call is made even when nothing is solved; the result is
    // then dropped for the dash.
    const int tenths = stats.TenthsOfSpinsPerSolved();
    return {
        {"Γρίφοι που λύθηκαν", Grouped(stats.PuzzlesSolved)},
        {"Γυρίσματα ανά λυμένο γρίφο",
         stats.PuzzlesSolved > 0 ? std::to_string(tenths / 10) + "," + std::to_string(tenths % 10)
                                 : "—"},
        {"Σύμφωνα που βρέθηκαν",
         stats.ConsonantsCalled > 0 ? std::to_string(stats.PercentConsonantsFound()) + "%" : "—"}};
}

void AddPuzzleRows(TabContent& tab, const ModeStatistics& stats) {
    const std::vector<Row> rows = PuzzleRows(stats);
    tab.rows.insert(tab.rows.end(), rows.begin(), rows.end());
}

TabContent SingleTab(const ModeStatistics& stats) {
    TabContent tab;
    tab.rows = {{"Παιχνίδια", Grouped(stats.GamesPlayed)},
                {"Καλύτερο σκορ", Grouped(stats.BestScore)},
                {"Μέσο σκορ", Average(stats)},
                {"Τελικοί γύροι που κέρδισες", Grouped(stats.FinalRoundsWon)},
                {"Δώρα", Grouped(stats.Presents)}};
    AddPuzzleRows(tab, stats);
    tab.chartTitle = "Τα σκορ των τελευταίων 30 παιχνιδιών";
    // Empty labels select the unlabelled chart, which prints the highest score once instead of a
    // number on each bar. The bars keep the order of LastScores.
    for (const int score : stats.LastScores)
        tab.bars.push_back({"", score});
    tab.empty = "Παίξε ένα παιχνίδι «ΕΝΑΣ ΠΑΙΚΤΗΣ» ως το τέλος και το σκορ του θα φανεί εδώ.";
    return tab;
}

TabContent FamilyTab(const ModeStatistics& stats) {
    TabContent tab;
    tab.rows = {{"Παιχνίδια", Grouped(stats.GamesPlayed)},
                {"Νίκες προφίλ της οικογένειας", Grouped(stats.GamesWon)},
                {"Καλύτερο σκορ νικητή", Grouped(stats.BestScore)},
                {"Μέσο σκορ νικητή", Average(stats)},
                {"Τελικοί γύροι που κερδήθηκαν", Grouped(stats.FinalRoundsWon)}};
    AddPuzzleRows(tab, stats);
    tab.chartTitle = "Νίκες ανά προφίλ";
    for (const NamedCount& profile : stats.WinsPerProfile)
        tab.bars.push_back({profile.Name, profile.Count});
    // Sorting has to come before the cut to eight, or a profile with many wins could be dropped.
    // The stable sort leaves profiles with equal wins in their stored order.
    std::stable_sort(tab.bars.begin(), tab.bars.end(),
                     [](const Bar& a, const Bar& b) { return a.value > b.value; });
    if (tab.bars.size() > 8)
        tab.bars.resize(8);
    tab.empty = "Παίξτε ένα «ΟΙΚΟΓΕΝΕΙΑΚΟ» ως τον τελικό γύρο για να δείτε εδώ ποιος κερδίζει.";
    return tab;
}

TabContent TournamentTab(const ModeStatistics& stats) {
    TabContent tab;
    tab.rows = {{"Τουρνουά που τελείωσαν", Grouped(stats.GamesPlayed)},
                {"Τουρνουά που κέρδισες", Grouped(stats.GamesWon)},
                {"Τρόπαια", Grouped(stats.Trophies)}};
    AddPuzzleRows(tab, stats);
    // Bars are not filled in for this tab: the chart band serves only to show the hint before the
    // first finished tournament. Afterwards chartTitle stays null and the page has rows alone.
    if (stats.GamesPlayed == 0) {
        tab.chartTitle = "Τρόπαια";
        tab.empty = "Φτάσε ένα «ΤΟΥΡΝΟΥΑ» ως τον τελικό του για να μετρηθεί εδώ.";
    }
    return tab;
}

/// The puzzles solved per category in every mode, the most first (at most ten).
TabContent CategoriesTab(const StatisticsData& data) {
    TabContent tab;
    std::vector<Bar> bars;
    for (const ModeStatistics* stats : {&data.Single, &data.Family, &data.Tournament}) {
        for (const NamedCount& category : stats->SolvedPerCategory) {
            // The same category may occur in several modes, so counts are merged by name: 3 solved
            // in one mode and 2 in another give a single bar of 5.
            auto found = std::find_if(bars.begin(), bars.end(),
                                      [&](const Bar& bar) { return bar.label == category.Name; });
            if (found == bars.end())
                bars.push_back({category.Name, category.Count});
            else
                found->value += category.Count;
        }
    }
    // The total and the number of categories are taken before the list is cut to ten, so the rows
    // cover every category even when the chart does not.
    int total = 0;
    for (const Bar& bar : bars)
        total += bar.value;
    tab.rows = {{"Γρίφοι που λύθηκαν", Grouped(total)},
                {"Κατηγορίες", Grouped(static_cast<long long>(bars.size()))}};
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar& a, const Bar& b) { return a.value > b.value; });
    if (bars.size() > 10)
        bars.resize(10);
    tab.chartTitle = "Γρίφοι ανά κατηγορία";
    tab.bars = std::move(bars);
    tab.across = true;
    tab.empty = "Λύσε γρίφους σε όποιο παιχνίδι θέλεις και οι κατηγορίες τους θα φανούν εδώ.";
    return tab;
}

/// The puzzle of the day: the streaks and the streak of each of the last 90 days.
TabContent DayTab(const DayPuzzleRecords& records, int today) {
    TabContent tab;
    int solved = 0;
    int played = 0;
    for (const DayResult& day : records.Days()) {
        // Results dated after `today`, possible when the device's date has been set back, are left
        // out of both counts.
        if (day.Day > today)
            continue;
        ++played;
        if (day.Outcome == DayOutcome::Solved)
            ++solved;
    }
    tab.rows = {{"Σερί", Grouped(records.Streak(today))},
                {"Καλύτερο σερί", Grouped(records.BestStreak(today))},
                {"Μέρες που λύθηκε", Grouped(solved)},
                {"Μέρες που παίχτηκε", Grouped(played)}};
    tab.chartTitle = "Το σερί των τελευταίων 90 ημερών";
    if (played > 0) {
        // The first of 90 days that include today: for today = 1000 it is 911.
        const int first = today - (kStreakDays - 1);
        const DayResult* before = records.Find(first - 1);
        // A streak may have begun before the chart does. If the day before the first bar was
        // solved, the run starts from the streak up to that day; otherwise the first bar would
        // wrongly fall back to 1.
        int run = before != nullptr && before->Outcome == DayOutcome::Solved
                      ? records.Streak(first - 1)
                      : 0;
        for (int day = first; day <= today; ++day) {
            const DayResult* result = records.Find(day);
            if (result == nullptr && day == today) {
                tab.bars.push_back({"", run});  // today still open: yesterday's streak holds
                break;
            }
            // A day without a result breaks the streak just as an unsolved one does: after a run
            // of 4, a solved, a missed and a solved day give 5, 0 and 1.
            run = result != nullptr && result->Outcome == DayOutcome::Solved ? run + 1 : 0;
            tab.bars.push_back({"", run});
        }
    }
    tab.empty = "Λύνε τον «ΓΡΙΦΟ ΤΗΣ ΗΜΕΡΑΣ» κάθε μέρα και το σερί σου θα φανεί εδώ.";
    return tab;
}

void MarkTab(engine::Button& button, bool chosen) {
    auto* face = button.gameObject().GetComponent<engine::Image>();
    face->color = chosen ? kGold : kTileBlue;
    face->borderColor = chosen ? kDarkGold : kGold;
    Caption(button).style.color = chosen ? kDeepBlue : engine::Color::White();
}

}  // namespace

void StatisticsScene::Start() {
    // The builder leaves every page active, so this first call is what hides all but the chosen
    // one.
    ShowTab(tab_);
}

void StatisticsScene::ShowTab(int index) {
    // Without tabs the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (Tabs.empty())
        return;
    // Clamping lets Update pass tab_ + 1 or tab_ - 1 unchecked: at either end the selection stays
    // put and does not wrap round.
    tab_ = std::clamp(index, 0, static_cast<int>(Tabs.size()) - 1);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == tab_;
        MarkTab(*Tabs[i], chosen);
        if (i < Pages.size())
            Pages[i]->SetActive(chosen);
    }
}

void StatisticsScene::Update() {
    const engine::InputState& input = runtime().input();
    if (input.KeyDown(engine::Key::Right))
        ShowTab(tab_ + 1);
    else if (input.KeyDown(engine::Key::Left))
        ShowTab(tab_ - 1);
}

void StatisticsScene::OnExitButton_Clicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

void BuildStatisticsScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.runtime();
    engine::GameObject& canvas = AddCanvas(scene);
    canvas.GetComponent<engine::FocusScope>()->arrowsAcross = false;  // Left/Right change tabs
    engine::GameObject& centre = *canvas.Find("Background");
    auto& screen = scene.CreateObject("StatisticsScene").AddComponent<StatisticsScene>();
    AddLabel(centre, "Title", "ΣΤΑΤΙΣΤΙΚΑ", {740, 130}, 96, kGold).transform().localPosition = {
        0, 840, 0};

    StatisticsData data = Statistics::Load(runtime.dataDirectory());
    DayPuzzleRecords days;
    days.Load(runtime.dataDirectory());
    // A tab per mode in the first row, the puzzles' categories and the puzzle of the
    // day in the second; another kind of play joins as one more line here. Grown
    // captions take two tabs a row, in three lower rows, and one size for all.
    const bool grown = TextScale(runtime) > 1;
    struct TabSpec {
        const char* caption;
        TabContent content;
        int row;
        int grownRow;
    };
    // The contents are computed here, once per build of the scene, and copied into the pages as
    // text and shapes; later changes to the records show only when the scene is built again.
    const TabSpec tabs[] = {
        {"ΕΝΑΣ ΠΑΙΚΤΗΣ", SingleTab(data.Single), 0, 0},
        {"ΟΙΚΟΓΕΝΕΙΑΚΟ", FamilyTab(data.Family), 0, 0},
        {"ΤΟΥΡΝΟΥΑ", TournamentTab(data.Tournament), 0, 1},
        {"ΚΑΤΗΓΟΡΙΕΣ", CategoriesTab(data), 1, 1},
        {"ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ", DayTab(days, runtime.today()), 1, 2},
    };
    // Indexed by `grown`, then by row. The normal layout uses two rows, so its third value is a
    // filler.
    const float rowY[2][3] = {{700, 568, 0}, {712, 606, 500}};
    const float tabHeight = grown ? 96 : 100;
    const float rowsTop = grown ? 430 : 480;
    // Filled with null placeholders first, because a tab's width depends on how many tabs share
    // its row; the loop below replaces each with the real caption.
    std::vector<engine::Text*> rows[3];
    for (const TabSpec& spec : tabs)
        rows[grown ? spec.grownRow : spec.row].push_back(nullptr);
    std::size_t inRow[3] = {0, 0, 0};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const TabSpec& spec = tabs[i];
        const auto row = static_cast<std::size_t>(grown ? spec.grownRow : spec.row);
        const float tabWidth = kBandWidth / static_cast<float>(rows[row].size());
        engine::Button& tab =
            AddButton(centre, "Tab" + std::to_string(i), spec.caption, {tabWidth - 16, tabHeight});
        const std::size_t place = inRow[row]++;
        // Tabs split the band evenly: three in a row are 320 wide with centres at -320, 0 and 320,
        // two are 480 wide with centres at -240 and 240.
        tab.transform().localPosition = {
            -kBandWidth / 2 + tabWidth * (static_cast<float>(place) + 0.5f), rowY[grown][row], 0};
        SetFontSize(Caption(tab), 34);
        Caption(tab).style.wrap = false;
        rows[row][place] = &Caption(tab);
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked; `screen` is captured by reference and has to live as long as the button.
        tab.AddListener([&screen, i] { screen.ShowTab(static_cast<int>(i)); });
        screen.Tabs.push_back(&tab);

        engine::GameObject& page = centre.CreateChild("Page" + std::to_string(i));
        AddRows(page, spec.content.rows, rowsTop);
        if (spec.content.chartTitle != nullptr) {
            // Eight rows take 712, so from 480 they end at -232 and the chart starts 30 lower, at
            // -262.
            const float rowsBottom =
                rowsTop - (kRowHeight * static_cast<float>(spec.content.rows.size()) + 40);
            AddChart(page, spec.content, rowsBottom - 30);
        }
        screen.Pages.push_back(&page);
    }
    // One size for each row, the one its longest caption fits in; grown, one for all.
    if (grown) {
        // Captions are named by row and place, so these lists must match the row numbers in
        // `tabs`: rows of 2, 2 and 1 when grown, of 3 and 2 otherwise. A tab moved or added there
        // needs its entry here too.
        ShareFontSize(runtime.renderer(),
                      {rows[0][0], rows[0][1], rows[1][0], rows[1][1], rows[2][0]});
    } else {
        ShareFontSize(runtime.renderer(), {rows[0][0], rows[0][1], rows[0][2]});
        ShareFontSize(runtime.renderer(), {rows[1][0], rows[1][1]});
    }
    AddExitButton(canvas).AddListener([&screen] { screen.OnExitButton_Clicked(); });
}

}  // namespace Vortanas
