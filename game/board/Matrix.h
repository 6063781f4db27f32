#pragma once
// The puzzle board of a play scene: 64 tiles (4 rows of 16, row-major from the top
// left) that lay a puzzle text out, the category label typed above them, the
// opening of called letters and the typing of a solution. It keeps no score.
//
// Every operation ends with OnMatrixFinishedNotificaton (argument: a MatrixMessage)
// after its timed steps; each tile turned by OpenPanelsWith adds one
// OnMatrixPanelOpenedNotificaton (argument: the tile's character). The board is the
// sender of both. The tiles' fields change at once when an operation is called, so
// the state queries answer for the finished operation while tiles still turn.
//
// Puzzle text: lines separated by "-", at most 4 lines of at most 16 characters,
// words separated by spaces; "," "'" and "*" stand on tiles of their own and turn
// by themselves after the lay-out ("*" shows as "-"). Characters that fall outside
// the board are left out.
//
// While enabled the board listens to the tiles' notifications from any sender, so a
// scene holds one board. Main thread only.

#include <any>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace Vortanas {

class MatrixPanel;

class Matrix : public engine::Component {
public:
    static constexpr char OnMatrixFinishedNotificaton[] = "Matrix.OnMatrixFinishedNotificaton";
    static constexpr char OnMatrixPanelOpenedNotificaton[] =
        "Matrix.OnMatrixPanelOpenedNotificaton";

    static constexpr int ROWS = 4;
    static constexpr int COLUMNS = 16;
    static constexpr int PANEL_COUNT = ROWS * COLUMNS;
    /// Seconds between two tiles lighting up during the lay-out.
    static constexpr float FILL_STEP = 0.1f;
    /// Seconds between two tiles turning (special characters and called letters).
    static constexpr float OPEN_STEP = 1.0f;
    /// From the last special character (or the last tile lit) to IsReady.
    static constexpr float READY_DELAY = 1.0f;
    /// From a call of a letter that is not on the board to its report.
    static constexpr float NOT_FOUND_DELAY = 1.0f;
    /// From a tile's last-tile notification, or a full solution, to the report.
    static constexpr float FINISH_DELAY = 0.5f;
    /// Wait before every tile turns in ShowPuzzle.
    static constexpr float SHOW_DELAY = 1.0f;
    /// Seconds over which the category name is typed.
    static constexpr float CATEGORY_TIME = 1.0f;

    // Set by the scene.
    engine::Text* CategoryUI = nullptr;
    std::vector<Vortanas::MatrixPanel*> Panels;       ///< PANEL_COUNT tiles in board order
    engine::AudioSource* AudioEnablePanel = nullptr;  ///< a tile lights up
    engine::AudioSource* AudioOpenPanel = nullptr;    ///< a tile has turned to its letter

    std::string puzzle;  ///< set by Init
    /// True while the next solution letter is accepted (set by the controller when
    /// solving starts, cleared and set again by CheckGhost).
    bool EnablePanelBlinking = false;

    /// Reset, types `category`, lays `puzzleText` out; IsReady when the special
    /// characters have turned.
    void Init(const std::string& category, const std::string& puzzleText);
    /// Empties the category label and resets every tile.
    void Reset();
    void ResetPanels();
    /// Types `category` into the label, one character at a time, within one second.
    void ShowCategory(const std::string& category);
    /// Lights the tiles of `puzzle` one every 0.1 s in reading order, then opens the
    /// special characters. A puzzle without characters is ready 1 s after the call.
    void FillPanels();

    /// Turns every tile of `character` ("Ι" also takes "Ϊ"), one per second, with a
    /// per-tile notification; then PuzzleSolved or CharacterFound, or
    /// CharacterNotFound after 1 s when there is none.
    void OpenPanelsWith(const std::string& character);
    /// The same for several letters with one running delay. The finishing report
    /// follows the last tile of the last letter, so the list ends with a letter that
    /// is on the board; CharacterNotFound when no letter is.
    void OpenPanelsWith(const std::vector<std::string>& characters);
    /// Turns the tiles of `character` without per-tile notifications; then
    /// ComputerChoice (also when there is none, or `character` is empty).
    void JustOpenPanelsWith(const std::string& character);
    /// Turns the tiles of each special character in turn, one per second; IsReady
    /// one second after the last.
    void OpenPanelWithSpecial(const std::vector<std::string>& characters);

    /// Tiles whose character matches `character` by CompareCharacters.
    int CountCharacter(const std::string& character) const;
    /// The base of `panelCharacter` equals `keyboardCharacter`.
    static bool CompareCharacters(const std::string& panelCharacter,
                                  const std::string& keyboardCharacter);
    /// Every letter tile has been opened.
    bool HasPuzzleSolved() const;
    /// Every tile with a character turns after 1 s, without sound or notification.
    void ShowPuzzle();
    /// The tiles of `characters` (as OpenPanelsWith matches them) count as opened at
    /// once and turn, without sound or notification, as soon as the tiles have lit
    /// up: the letters of a continued round.
    void ShowLetters(const std::vector<std::string>& characters);
    /// Locked tiles among those that are not blank, in percent rounded half to
    /// even; 0 on an empty board.
    int PuzzleFoundPercent() const;

    // --- solving mode ---
    /// The first tile with a character and no ghost letter becomes the blinking
    /// cursor; every other tile stops blinking.
    void AnimateFirstPanel();
    /// A solution key: the cursor tile takes `letter`. When every tile is filled,
    /// PuzzleSolved or (typed letters cleared) PuzzleNotSolved after 0.5 s;
    /// otherwise the cursor moves on. Ignored while EnablePanelBlinking is false.
    void CheckGhost(const std::string& letter);
    /// Removes the last typed letter and puts the cursor back on its tile.
    void BackspaceClicked();
    bool HasAllGhostFound() const;
    /// The base of every tile's character equals the base of its ghost letter.
    bool HasGhostPuzzleSolved() const;
    /// Removes every typed letter (opened tiles keep theirs) and stops blinking.
    void ClearGhost();
    void StopBlinking();

    // --- final round, computer player ---
    /// A consonant of a hidden tile (isExists, weighted by tiles) or one that is on
    /// no hidden tile, never one of the given Λ Π Σ Τ; "" when there is none.
    std::string PickFinalWheelConsonant(bool isExists) const;
    /// As PickFinalWheelConsonant for vowels, never the given Α.
    std::string PickFinalVowel(bool isExists) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MyTools::NotificationSubscriptions subscriptions_;
    void OnPanelOpened(const void* sender, const std::any& args);
    void OnLastPanelOpened(const void* sender, const std::any& args);
    void OnLastPanelJustOpened(const void* sender, const std::any& args);

    /// Turns the tiles of `characters` with one running delay; false when none
    /// matched.
    bool OpenMatching(const std::vector<std::string>& characters, bool justOpen);
    void Post(MatrixMessage message, float delay);
    std::string PickFinal(bool isExists, bool vowels, std::vector<std::string> candidates) const;
    MatrixPanel* PanelAt(int index) const;

    engine::Routine IPost(std::string notificationID, MatrixMessage message, float delay);
    engine::Routine IShowCategory(std::string character, float delay);
    engine::Routine IShowLetters(std::vector<MatrixPanel*> panels);
    engine::Routine IFillPanel(int index, std::string character, float delay, bool isLast);
};

}  // namespace Vortanas
