/*
 * Runs the puzzle board: lays a puzzle out on the tiles, opens tiles by letter and checks a typed
 * solution. Init writes the category and lights the tiles through timed coroutines; the last of
 * these opens the special characters and leads to IsReady. Later calls set the tiles turning with
 * staggered delays, and the tile flagged as last reports back through a notification, which the
 * board answers with its own outcome message. While solving, typed letters are kept as ghosts on
 * the tiles beside the real characters until the lettered tiles are filled and can be compared.
 */
#include "board/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "board/MatrixPanel.h"
#include "core/Character.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "engine/Utf8.h"
#include "engine/ui/Text.h"

namespace Vortanas {
namespace {

/// Board rows of a puzzle of `lines` lines (at most ROWS are used).
std::vector<int> RowsFor(std::size_t lines) {
    // One or two lines leave the top row free. The result has no more entries than there are
    // lines, so FillPanels can index the lines by it; with five lines it has four and the fifth
    // line is not laid out.
    switch (lines) {
        case 0:
            return {};
        case 1:
            return {1};
        case 2:
            return {1, 2};
        case 3:
            return {0, 1, 2};
        default:
            return {0, 1, 2, 3};
    }
}

}  // namespace

// The tiles report through notifications, so while the board is disabled their reports do not
// reach it and no outcome follows from them.
void Matrix::OnEnable() {
    subscriptions_.Add(
        this, {{MatrixPanel::OnPanelOpenedNotificaton, &Matrix::OnPanelOpened},
               {MatrixPanel::OnLastPanelOpenedNotificaton, &Matrix::OnLastPanelOpened},
               {MatrixPanel::OnLastPanelJustOpenedNotificaton, &Matrix::OnLastPanelJustOpened}});
}

void Matrix::OnDisable() {
    subscriptions_.Remove();
}

void Matrix::Init(const std::string& category, const std::string& puzzleText) {
    Reset();
    ShowCategory(category);
    // Stored before FillPanels, which reads the puzzle from this field.
    puzzle = puzzleText;
    FillPanels();
}

void Matrix::Reset() {
    if (CategoryUI != nullptr)
        CategoryUI->text.clear();
    ResetPanels();
}

void Matrix::ResetPanels() {
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr)
            panel->Reset();
    }
}

void Matrix::ShowCategory(const std::string& category) {
    if (CategoryUI != nullptr)
        CategoryUI->text.clear();
    const std::vector<std::string> characters = engine::utf8::Chars(category);
    const float n = static_cast<float>(characters.size());
    // The delays divide a fixed time by the length: four characters appear after 1/4, 2/4, 3/4 and
    // the whole of CATEGORY_TIME. Rising delays keep the appended characters in order. An empty
    // category skips the loop, so nothing is divided by zero.
    for (std::size_t k = 1; k <= characters.size(); ++k)
        StartCoroutine(IShowCategory(characters[k - 1], CATEGORY_TIME * static_cast<float>(k) / n));
}

void Matrix::FillPanels() {
    struct Step {
        int index;
        std::string character;
        float delay;
    };
    // A hyphen in the puzzle text ends a line, which is why a dash to be shown on a tile is
    // written as "*".
    const std::vector<std::string> lines = engine::utf8::Split(puzzle, "-");
    const std::vector<int> rows = RowsFor(lines.size());

    int longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, static_cast<int>(engine::utf8::Length(line)));
    // One offset, taken from the longest line, serves all lines, so they share a left edge. With
    // 16 columns and a longest line of 11, the rest is 5, the odd column goes to the right and the
    // offset is 2.
    const int rest = COLUMNS - longest;
    const int offset = (rest - (rest % 2 != 0 ? 1 : 0)) / 2;

    std::vector<Step> steps;
    int lit = 0;
    for (std::size_t l = 0; l < rows.size(); ++l) {
        const std::vector<std::string> characters = engine::utf8::Chars(lines[l]);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // A space takes up a column but no time step, so the lighting does not pause between
            // words.
            if (characters[i] == " ")
                continue;
            const int column = offset + static_cast<int>(i);
            // A line longer than the board gives a negative offset; characters beyond either edge
            // are left out here, which keeps them from landing in a neighbouring row.
            if (column < 0 || column >= COLUMNS)
                continue;
            ++lit;
            // Delays are multiples of the step rather than a running sum, so the
            // last tile lights exactly on time.
            steps.push_back(
                {rows[l] * COLUMNS + column, characters[i], FILL_STEP * static_cast<float>(lit)});
        }
    }
    // With no tile to light there is no last IFillPanel to carry on, so the next stage starts here
    // and IsReady is still posted.
    if (steps.empty()) {
        OpenPanelWithSpecial(Character::GetSpecialCharacters());
        return;
    }
    // Started after the layout is complete, because the number of steps must be known to mark the
    // last one.
    for (std::size_t s = 0; s < steps.size(); ++s) {
        StartCoroutine(IFillPanel(steps[s].index, std::move(steps[s].character), steps[s].delay,
                                  s + 1 == steps.size()));
    }
}

void Matrix::OpenPanelWithSpecial(const std::vector<std::string>& characters) {
    static const std::string kHyphen = "-";
    // The tile of the last list entry that turns last carries the flag.
    int lastIndex = -1;
    // The index stays -1 when the last entry is not on the board, and then no tile is flagged.
    if (!characters.empty()) {
        for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
            if (MatrixPanel* panel = PanelAt(i); panel && panel->character == characters.back())
                lastIndex = i;
        }
    }
    // The delay runs on across the characters, so the tiles open one after another: three matches
    // start after one, two and three steps.
    float d = 0;
    for (std::size_t c = 0; c < characters.size(); ++c) {
        for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
            MatrixPanel* panel = PanelAt(i);
            if (panel == nullptr || panel->character != characters[c])
                continue;
            std::string replacement;
            // From here on the tile holds a real hyphen, so later comparisons see what it shows.
            if (panel->character == "*") {
                panel->character = kHyphen;
                replacement = kHyphen;
            }
            // Filling the ghost and solve characters marks the tile as given: the player does not
            // have to type it, and BackspaceClicked passes it over.
            panel->ghostCharacter = panel->character;
            panel->solveCharacter = panel->character;
            d += OPEN_STEP;
            panel->OpenSpecial(d, AudioOpenPanel, replacement,
                               c + 1 == characters.size() && i == lastIndex);
        }
    }
    // Posted whether or not a tile matched; without matches d is 0 and READY_DELAY is the whole
    // wait.
    Post(MatrixMessage::IsReady, d + READY_DELAY);
}

void Matrix::OpenPanelsWith(const std::string& character) {
    // Posted here because no tile will turn and report. When tiles do open, the outcome comes
    // later from OnLastPanelOpened.
    if (!OpenMatching({character}, false))
        Post(MatrixMessage::CharacterNotFound, NOT_FOUND_DELAY);
}

void Matrix::OpenPanelsWith(const std::vector<std::string>& characters) {
    // One match among the letters is enough to avoid this message.
    if (!OpenMatching(characters, false))
        Post(MatrixMessage::CharacterNotFound, NOT_FOUND_DELAY);
}

void Matrix::JustOpenPanelsWith(const std::string& character) {
    // An empty letter (an unlit lamp) opens nothing, not the blank tiles.
    if (character.empty() || !OpenMatching({character}, true))
        Post(MatrixMessage::ComputerChoice, NOT_FOUND_DELAY);
}

bool Matrix::OpenMatching(const std::vector<std::string>& characters, bool justOpen) {
    // Counted ahead, because the last tile has to be told so when its turn is started.
    const int lastCount = characters.empty() ? 0 : CountCharacter(characters.back());
    int k = 0;
    for (std::size_t c = 0; c < characters.size(); ++c) {
        const bool lastLetter = c + 1 == characters.size();
        int matched = 0;
        for (MatrixPanel* panel : Panels) {
            if (panel == nullptr || !CompareCharacters(panel->character, characters[c]))
                continue;
            // Counts across all letters for the delay, while matched restarts with each letter to
            // find the last tile. For "Σ" on two tiles and then "Τ" on one, the delays are 1, 2
            // and 3 steps, and the "Τ" tile, with matched = 1 = lastCount, gets the flag.
            ++k;
            ++matched;
            panel->ghostCharacter = panel->character;
            panel->solveCharacter = panel->character;
            const float delay = OPEN_STEP * static_cast<float>(k);
            const bool isLast = lastLetter && matched == lastCount;
            if (justOpen) {
                panel->JustOpen(delay, AudioOpenPanel, isLast);
            } else {
                panel->Open(delay, AudioOpenPanel, isLast);
            }
        }
    }
    return k > 0;
}

int Matrix::CountCharacter(const std::string& character) const {
    int count = 0;
    for (const MatrixPanel* panel : Panels) {
        if (panel != nullptr && CompareCharacters(panel->character, character))
            ++count;
    }
    return count;
}

bool Matrix::CompareCharacters(const std::string& panelCharacter,
                               const std::string& keyboardCharacter) {
    // The tile's side alone is reduced to its base letter, so the arguments cannot be swapped and
    // the second one must already be a base letter.
    return Character::GetBaseCharacter(panelCharacter) == keyboardCharacter;
}

bool Matrix::HasPuzzleSolved() const {
    return std::all_of(Panels.begin(), Panels.end(),
                       [](const MatrixPanel* panel) { return !panel || panel->HasFound(); });
}

// The lettered tiles share one delay, so they turn together and not in sequence.
void Matrix::ShowPuzzle() {
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr && !panel->character.empty())
            panel->Show(SHOW_DELAY);
    }
}

void Matrix::ShowLetters(const std::vector<std::string>& characters) {
    std::vector<MatrixPanel*> shown;
    for (MatrixPanel* panel : Panels) {
        if (panel == nullptr || panel->character.empty())
            continue;
        for (const std::string& character : characters) {
            if (CompareCharacters(panel->character, character)) {
                panel->ghostCharacter = panel->character;
                panel->solveCharacter = panel->character;
                // Locked at once, before the tile is seen to turn, so PuzzleFoundPercent and
                // PickFinal already treat it as found.
                panel->panelState = PanelState::Locked;
                shown.push_back(panel);
                // Stops at the first match, so a letter listed twice does not add the tile twice.
                break;
            }
        }
    }
    if (!shown.empty())
        StartCoroutine(IShowLetters(std::move(shown)));
}

// The list is taken by value because the routine goes on after ShowLetters has returned. When the
// time limit passes, the tiles are shown even if one is still animating.
engine::Routine Matrix::IShowLetters(std::vector<MatrixPanel*> panels) {
    // A tile still lighting up would ignore its turn; the wait is bounded.
    constexpr float LIGHT_UP_WAIT = 5.0f;
    const double until = time() + LIGHT_UP_WAIT;
    const auto lighting = [&panels] {
        return std::any_of(panels.begin(), panels.end(),
                           [](const MatrixPanel* panel) { return panel->isAnimating; });
    };
    while (lighting() && time() < until)
        co_await engine::NextFrame{};
    for (MatrixPanel* panel : panels)
        panel->Show(0);
}

int Matrix::PuzzleFoundPercent() const {
    int locked = 0;
    int letters = 0;
    for (const MatrixPanel* panel : Panels) {
        // Disabled tiles are left out, so the percentage is of the tiles in play.
        if (panel == nullptr || panel->panelState == PanelState::Disabled)
            continue;
        ++letters;
        if (panel->panelState == PanelState::Locked)
            ++locked;
    }
    if (letters == 0)
        return 0;
    // One of eight gives 12.5 and becomes 12; three of eight give 37.5 and become 38.
    const float percent = static_cast<float>(locked) / static_cast<float>(letters) * 100.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(percent));
}

// Moves the blinking to the first lettered tile still without a letter. Stopping the others first
// leaves one blinking tile at most, and that is where CheckGhost puts the next letter. When the
// lettered tiles are filled, none blinks.
void Matrix::AnimateFirstPanel() {
    StopBlinking();
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr && !panel->character.empty() && !panel->HasGhostFound()) {
            panel->StartBlinking();
            return;
        }
    }
}

void Matrix::CheckGhost(const std::string& letter) {
    if (!EnablePanelBlinking)
        return;
    // Turned off while the letter is placed and left off once the solution is complete, so letters
    // typed during the wait for the outcome are ignored.
    EnablePanelBlinking = false;
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr && panel->IsBlinking) {
            panel->SetGhost(letter);
            panel->StopBlinking();
            break;
        }
    }
    if (HasAllGhostFound()) {
        // Compared before ClearGhost, which wipes the typed letters.
        if (HasGhostPuzzleSolved()) {
            Post(MatrixMessage::PuzzleSolved, FINISH_DELAY);
        } else {
            ClearGhost();
            Post(MatrixMessage::PuzzleNotSolved, FINISH_DELAY);
        }
        return;
    }
    // Turned on again for the next letter, since this call switched it off above.
    EnablePanelBlinking = true;
    AnimateFirstPanel();
}

void Matrix::BackspaceClicked() {
    // Typing fills the board from the front, so the last tile with a typed letter is the newest
    // one. An empty solveCharacter tells a typed letter from one that was opened on the board. The
    // tile cleared becomes the first one without a letter, and AnimateFirstPanel makes it blink
    // again.
    for (auto it = Panels.rbegin(); it != Panels.rend(); ++it) {
        MatrixPanel* panel = *it;
        if (panel != nullptr && !panel->character.empty() && panel->solveCharacter.empty() &&
            !panel->ghostCharacter.empty()) {
            panel->ClearGhost();
            panel->StopBlinking();
            break;
        }
    }
    AnimateFirstPanel();
}

bool Matrix::HasAllGhostFound() const {
    return std::all_of(Panels.begin(), Panels.end(), [](const MatrixPanel* panel) {
        return !panel || panel->character.empty() || panel->HasGhostFound();
    });
}

bool Matrix::HasGhostPuzzleSolved() const {
    return std::all_of(Panels.begin(), Panels.end(), [](const MatrixPanel* panel) {
        // Both sides are reduced to the base letter, so an unaccented key satisfies an accented
        // tile. A blank tile passes when its ghost is empty as well.
        return !panel || Character::GetBaseCharacter(panel->character) ==
                             Character::GetBaseCharacter(panel->ghostCharacter);
    });
}

void Matrix::ClearGhost() {
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr) {
            panel->ClearGhost();
            panel->StopBlinking();
        }
    }
}

void Matrix::StopBlinking() {
    for (MatrixPanel* panel : Panels) {
        if (panel != nullptr)
            panel->StopBlinking();
    }
}

std::string Matrix::PickFinalWheelConsonant(bool isExists) const {
    // The candidates are the consonants without Λ, Π, Σ and Τ, which the keyboard gives away in
    // the final round; the vowel list below leaves out Α for the same reason.
    return PickFinal(isExists, false,
                     {"Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Μ", "Ν", "Ξ", "Ρ", "Φ", "Χ", "Ψ"});
}

std::string Matrix::PickFinalVowel(bool isExists) const {
    return PickFinal(isExists, true, {"Ε", "Η", "Ι", "Ο", "Υ", "Ω"});
}

// Walks the tiles still closed once and fills both pools: their own letters for isExists, and the
// candidates that none of them holds for the opposite case. With closed tiles Κ, Κ and Ρ, the
// first pool is Κ, Κ, Ρ, and the second is the consonant list without Κ and Ρ.
std::string Matrix::PickFinal(bool isExists, bool vowels,
                              std::vector<std::string> candidates) const {
    std::vector<std::string> present;
    for (const MatrixPanel* panel : Panels) {
        if (panel == nullptr || panel->panelState != PanelState::Enabled ||
            Character::IsGreekVowel(panel->character) != vowels)
            continue;
        std::string base = Character::GetBaseCharacter(panel->character);
        // Erasing a letter that an earlier tile already removed changes nothing.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), base), candidates.end());
        present.push_back(std::move(base));
    }
    const std::vector<std::string>& pool = isExists ? present : candidates;
    return vowels ? Character::GetRandomVowel(pool) : Character::GetRandomConsonant(pool);
}

// Passes a tile's report on with the board as sender, so listeners need not know the tiles. An
// argument that is not a string is passed on as an empty one.
void Matrix::OnPanelOpened(const void* /*sender*/, const std::any& args) {
    MyTools::NotificationExtensions::PostNotification(
        this, OnMatrixPanelOpenedNotificaton,
        MyTools::Box(MyTools::Unbox<std::string>(args).value_or(std::string())));
}

void Matrix::OnLastPanelOpened(const void* /*sender*/, const std::any& /*args*/) {
    // Checked when the last tile reports, so the tiles opened in this round are counted.
    Post(HasPuzzleSolved() ? MatrixMessage::PuzzleSolved : MatrixMessage::CharacterFound,
         FINISH_DELAY);
}

void Matrix::OnLastPanelJustOpened(const void* /*sender*/, const std::any& /*args*/) {
    // Sent without asking whether the puzzle is solved, unlike the handler above.
    Post(MatrixMessage::ComputerChoice, FINISH_DELAY);
}

// The board's outcomes share one notification, and the message tells them apart.
void Matrix::Post(MatrixMessage message, float delay) {
    StartCoroutine(IPost(OnMatrixFinishedNotificaton, message, delay));
}

MatrixPanel* Matrix::PanelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Panels.size()))
        return nullptr;
    return Panels[static_cast<std::size_t>(index)];
}

// The strings of these routines are taken by value: they run on after the caller has returned,
// when a reference could point to a string that is gone.
engine::Routine Matrix::IPost(std::string notificationID, MatrixMessage message, float delay) {
    co_await engine::WaitSeconds{delay};
    MyTools::NotificationExtensions::PostNotification(this, notificationID, MyTools::Box(message));
}

engine::Routine Matrix::IShowCategory(std::string character, float delay) {
    co_await engine::WaitSeconds{delay};
    if (CategoryUI != nullptr)
        CategoryUI->text += character;
}

engine::Routine Matrix::IFillPanel(int index, std::string character, float delay, bool isLast) {
    co_await engine::WaitSeconds{delay};
    if (MatrixPanel* panel = PanelAt(index))
        panel->Init(character, AudioEnablePanel);
    // The search for special characters goes by what the tiles hold, so it waits until the last
    // tile has been given its character.
    if (isLast)
        OpenPanelWithSpecial(Character::GetSpecialCharacters());
}

}  // namespace Vortanas
