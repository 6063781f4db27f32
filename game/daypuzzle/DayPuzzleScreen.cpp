/*
 * Loads the records and category files for one visit, lets Day choose today's puzzle from them,
 * and shows the outcome. Start makes the requests, Update waits for them, and CatalogueRead builds
 * the catalogue, makes the choice and calls Refresh again. today_ is fixed in Start and shared by
 * the texts, the choice, the calendar and the button handlers, so they agree on the day for the
 * whole visit. The month shown is separate state, moved by ShowOtherMonth.
 */
#include "daypuzzle/DayPuzzleScreen.h"

#include "core/Expect.h"
#include "core/GameKeys.h"
#include "daypuzzle/DayPuzzleData.h"
#include "engine/Calendar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzles/CategoryPool.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzleRequest.h"
#include "puzzles/PuzzlesList.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

namespace calendar = engine::calendar;

// Monday first: calendar::Weekday() indexes this table directly and also gives the number of empty
// cells before the 1st in ShowMonth.
constexpr const char* kWeekdays[] = {"Δευτέρα",   "Τρίτη",   "Τετάρτη", "Πέμπτη",
                                     "Παρασκευή", "Σάββατο", "Κυριακή"};
constexpr const char* kMonthsOf[] = {"Ιανουαρίου",  "Φεβρουαρίου", "Μαρτίου",   "Απριλίου",
                                     "Μαΐου",       "Ιουνίου",     "Ιουλίου",   "Αυγούστου",
                                     "Σεπτεμβρίου", "Οκτωβρίου",   "Νοεμβρίου", "Δεκεμβρίου"};
constexpr const char* kMonths[] = {"ΙΑΝΟΥΑΡΙΟΣ",  "ΦΕΒΡΟΥΑΡΙΟΣ", "ΜΑΡΤΙΟΣ",   "ΑΠΡΙΛΙΟΣ",
                                   "ΜΑΪΟΣ",       "ΙΟΥΝΙΟΣ",     "ΙΟΥΛΙΟΣ",   "ΑΥΓΟΥΣΤΟΣ",
                                   "ΣΕΠΤΕΜΒΡΙΟΣ", "ΟΚΤΩΒΡΙΟΣ",   "ΝΟΕΜΒΡΙΟΣ", "ΔΕΚΕΜΒΡΙΟΣ"};

constexpr engine::Color kSolvedGreen = engine::Color::Rgb(27, 136, 64);
constexpr engine::Color kMissedRed = engine::Color::Rgb(190, 40, 60);

}  // namespace

std::string DayPuzzleScreen::DateLine(int day) {
    const calendar::Date date = calendar::DateFromDays(day);
    return std::string(kWeekdays[calendar::Weekday(day)]) + " " + std::to_string(date.day) + " " +
           kMonthsOf[date.month - 1] + " " + std::to_string(date.year);
}

std::string DayPuzzleScreen::MonthLine(int year, int month) {
    return std::string(kMonths[(month - 1) % 12]) + " " + std::to_string(year);
}

void DayPuzzleScreen::Awake() {
    VORTANA_EXPECT(Day != nullptr && DateText != nullptr && StreakText != nullptr &&
                   StatusText != nullptr && MonthText != nullptr);
    VORTANA_EXPECT(PlayButton != nullptr && ShareButton != nullptr);
    for (int i = 0; i < CALENDAR_CELLS; ++i)
        VORTANA_EXPECT(Cells[i] != nullptr && CellTexts[i] != nullptr);
    wired_ = true;
}

void DayPuzzleScreen::Start() {
    if (!wired_)
        return;
    today_ = runtime().today();
    const calendar::Date date = calendar::DateFromDays(today_);
    shownYear_ = date.year;
    shownMonth_ = date.month;
    // Loaded before the first Refresh, which reads the streaks and today's result. The damage is
    // kept in a flag because each Refresh writes the status line anew.
    damaged_ = Day->LoadRecords() == DayPuzzleRecords::LoadStatus::Damaged;
    const CategoryPool catalogue;
    for (const int id : catalogue.Ids()) {
        const std::string file = PuzzleFiles::GetFileForCategoryId(id);
        requests_.emplace_back(file, runtime().assets().Request("puzzles/" + file + ".json"));
    }
    Refresh();
}

void DayPuzzleScreen::Update() {
    if (!wired_ || ready_)
        return;
    // One unfinished request puts the work off to a later frame. Success is tested in
    // CatalogueRead, so a failed file does not hold up the rest.
    for (const auto& request : requests_) {
        if (!request.second->isDone)
            return;
    }
    CatalogueRead();
}

void DayPuzzleScreen::CatalogueRead() {
    DayPuzzleCatalogue catalogue;
    for (const auto& [file, request] : requests_) {
        if (!request->ok) {
            engine::Log::Warning("The puzzle of the day leaves out " + file + ": " +
                                 request->error);
            continue;
        }
        if (const auto list =
                PuzzleGenerator::ParseCategory("puzzles/" + file + ".json", request->text))
            catalogue.Add(file, *list);
    }
    // The loop holds references into requests_, so it is emptied only afterwards. Seal comes once
    // the files are added and before the catalogue is measured and used.
    requests_.clear();
    catalogue.Seal();
    if (catalogue.Size() > 0 && !catalogue.KeepsDaysApart())
        engine::Log::Warning(
            "The catalogue is too small to keep the puzzles of the day a year "
            "apart");
    // Runs with an empty catalogue too, and ready_ is set whatever comes of it, so Refresh can
    // leave the loading text and say that there is no puzzle.
    Day->Choose(today_, catalogue);
    ready_ = true;
    Refresh();
}

void DayPuzzleScreen::Refresh() {
    const DayPuzzleRecords& records = Day->Records();
    DateText->text = DateLine(today_);
    StreakText->text = "ΣΕΡΙ: " + std::to_string(records.Streak(today_)) +
                       "   ΚΑΛΥΤΕΡΟ: " + std::to_string(records.BestStreak(today_));
    const DayResult* result = records.Find(today_);
    // The choice must be for today_: Day outlives this screen and may still hold that of an
    // earlier day.
    const bool canPlay = ready_ && Day->Chosen().has_value() && Day->ChosenDay() == today_;
    PlayButton->gameObject().SetActive(result == nullptr && canPlay);
    ShareButton->gameObject().SetActive(result != nullptr);
    // The first case that fits wins, so a recorded day shows its outcome even when no puzzle could
    // be chosen, and a device date the records refuse is told before any invitation to play.
    if (!ready_) {
        StatusText->text = "Φόρτωση…";
    } else if (result != nullptr) {
        switch (result->Outcome) {
            case DayOutcome::Solved:
                StatusText->text = "Λύθηκε με " + std::to_string(result->SpinsUsed) +
                                   " γυρίσματα, " + std::to_string(result->Points) +
                                   " πόντοι. Νέος γρίφος αύριο!";
                break;
            case DayOutcome::Failed:
                StatusText->text = "Ο σημερινός γρίφος δεν λύθηκε. Νέος γρίφος αύριο!";
                break;
            case DayOutcome::Left:
                StatusText->text = "Ο σημερινός γρίφος έμεινε άλυτος. Νέος γρίφος αύριο!";
                break;
        }
    } else if (!records.CanPlay(today_)) {
        StatusText->text =
            "Η ημερομηνία της συσκευής είναι πριν από τον τελευταίο γρίφο που έπαιξες.";
    } else if (canPlay) {
        StatusText->text =
            "Ο σημερινός γρίφος σε περιμένει: " + std::to_string(DayPuzzleData::DAY_SPINS) +
            " γυρίσματα, χωρίς βοηθήματα.";
    } else {
        StatusText->text = PuzzleRequest::PUZZLE_FAILED_TEXT;
    }
    // The branches above replace the whole line, so the notice does not pile up over several
    // calls.
    if (damaged_)
        StatusText->text = std::string(DAMAGED_TEXT) + " " + StatusText->text;
    ShowMonth();
}

void DayPuzzleScreen::ShowMonth() {
    MonthText->text = MonthLine(shownYear_, shownMonth_);
    const int first = calendar::DaysFromDate({shownYear_, shownMonth_, 1});
    // January 2027 starts on a Friday, so lead is 4: cell 4 shows day 1 and cell 34 shows day 31.
    // The longest case, 6 + 31 = 37, fits in the 42 cells.
    const int lead = calendar::Weekday(first);
    const int length = calendar::DaysInMonth(shownYear_, shownMonth_);
    for (int i = 0; i < CALENDAR_CELLS; ++i) {
        engine::Image& cell = *Cells[i];
        engine::Text& label = *CellTexts[i];
        const int dayOfMonth = i - lead + 1;
        const bool inMonth = dayOfMonth >= 1 && dayOfMonth <= length;
        cell.gameObject().SetActive(inMonth);
        if (!inMonth)
            continue;
        const int day = first + dayOfMonth - 1;
        // Later days are not looked up, so they get no mark. A past day without a record keeps the
        // plain blue face, while Failed and Left share the red one.
        const DayResult* r = day <= today_ ? Day->Records().Find(day) : nullptr;
        std::string mark;
        engine::Color face = ui_style::kTileBlue;
        if (r != nullptr && r->Outcome == DayOutcome::Solved) {
            face = kSolvedGreen;
            mark = " ✓";
        } else if (r != nullptr) {
            face = kMissedRed;
            mark = " ✗";
        } else if (day > today_) {
            face = ui_style::kDeepBlue;
        }
        cell.color = face;
        cell.borderWidth = day == today_ ? 8 : 0;
        cell.borderColor = ui_style::kGold;
        label.text = std::to_string(dayOfMonth) + mark;
        label.style.color =
            day > today_ ? engine::Color::White().WithAlpha(0.48f) : engine::Color::White();
    }
}

// Carries the month over year ends before testing it: from January 2027 a step of -1 gives month
// 0, which becomes December 2026. A target after today's month or before kMinYear leaves the shown
// month as it was.
void DayPuzzleScreen::ShowOtherMonth(int step) {
    int month = shownMonth_ + step;
    int year = shownYear_;
    while (month < 1) {
        month += 12;
        --year;
    }
    while (month > 12) {
        month -= 12;
        ++year;
    }
    const calendar::Date now = calendar::DateFromDays(today_);
    if (year > now.year || (year == now.year && month > now.month) || year < calendar::kMinYear)
        return;
    shownYear_ = year;
    shownMonth_ = month;
    ShowMonth();
}

void DayPuzzleScreen::OnPlayClicked() {
    if (!ready_ || !Day->Chosen() || !Day->Records().CanPlay(today_))
        return;
    runtime().LoadScene(GameKeys::DAY_PUZZLE_ROUND_SCENE);
}

void DayPuzzleScreen::OnShareClicked() {
    const std::string text = Day->ShareText(today_);
    // Without a text the status line stays; otherwise the confirmation replaces it, damage notice
    // included, until the next Refresh.
    if (text.empty())
        return;
    runtime().ShareText(text);
    StatusText->text = SHARED_TEXT;
}

void DayPuzzleScreen::OnExitClicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
