#pragma once
// The screen of the puzzle of the day ("DayPuzzleScene"): today's date, the
// streak and the best streak, a month calendar with each day's result (a mark
// and a colour: ✓ solved, ✗ not solved), and one action: "ΠΑΙΞΕ" while today's
// puzzle is still to be played, "ΚΟΙΝΟΠΟΙΗΣΗ" once it is recorded (the result as
// text to the platform's sharer, never the answer).
//
// On Start it reads the day records and asks for every category file of the
// catalogue; once they have all come, today's puzzle is chosen (DayPuzzleData).
// A file that can not be used is left out (logged). Damaged records (put aside,
// their readable days kept) are told in the status line for the visit. Every reference is set by
// the scene builder and outlives the screen. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class DayPuzzleData;

class DayPuzzleScreen : public engine::Component {
public:
    static constexpr int CALENDAR_CELLS = 42;  ///< six weeks of seven days
    static constexpr char SHARED_TEXT[] = "Το αποτέλεσμα αντιγράφηκε για κοινοποίηση!";
    /// Before the status while this visit found the records damaged.
    static constexpr char DAMAGED_TEXT[] = "Μέρος των αποτελεσμάτων χάλασε και φυλάχτηκε χωριστά.";

    // Set by the scene.
    DayPuzzleData* Day = nullptr;
    engine::Text* DateText = nullptr;
    engine::Text* StreakText = nullptr;
    engine::Text* StatusText = nullptr;
    engine::Text* MonthText = nullptr;
    engine::Button* PlayButton = nullptr;
    engine::Button* ShareButton = nullptr;
    std::array<engine::Image*, CALENDAR_CELLS> Cells{};
    std::array<engine::Text*, CALENDAR_CELLS> CellTexts{};

    void OnPlayClicked();
    void OnShareClicked();
    void OnExitClicked();
    /// Shows the month before or after the one shown (never past today's month).
    void ShowOtherMonth(int step);

    /// The catalogue has been read (whether or not a puzzle could be chosen).
    bool IsReady() const { return ready_; }
    int Today() const { return today_; }

    /// "Κυριακή 3 Ιανουαρίου 2027".
    static std::string DateLine(int day);
    /// "ΙΑΝΟΥΑΡΙΟΣ 2027".
    static std::string MonthLine(int year, int month);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CatalogueRead();
    void Refresh();
    void ShowMonth();

    std::vector<std::pair<std::string, std::shared_ptr<engine::AssetRequest>>> requests_;
    bool wired_ = false;
    bool ready_ = false;
    bool damaged_ = false;
    int today_ = 0;
    int shownYear_ = 1970;
    int shownMonth_ = 1;
};

}  // namespace Vortanas
