#pragma once
// The short pop-up over the board: the letter just called, a vowel bought, the
// outcome of a solution attempt or a second chance. Each Show hides what was
// visible and starts a new sequence; an earlier sequence still waiting is not
// cancelled and still posts its notification and hides all images when it ends.

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class PopUpUIScript : public engine::Component {
public:
    static constexpr char OnTrySolvePuzzleSucceedPopUp[] =
        "PopUpUIScript.OnTrySolvePuzzleSucceedPopUp";
    static constexpr char OnTrySolvePuzzleFailedPopUp[] =
        "PopUpUIScript.OnTrySolvePuzzleFailedPopUp";
    static constexpr char OnSecondChangePopUp[] = "PopUpUIScript.OnSecondChangePopUp";
    /// Posted with the pop-up as sender and the shown key or letter (a string) as argument.
    static constexpr char OnPopUpFinishedNotification[] =
        "PopUpUIScript.OnPopUpFinishedNotification";

    // Set by the scene.
    engine::Text* label = nullptr;  ///< the letter on LetterGuess
    engine::Image* TrySolvePuzzle = nullptr;
    /// The caption on TrySolvePuzzle: the outcome is told by a mark as well as a colour.
    engine::Text* TrySolveCaption = nullptr;
    static constexpr char TRY_SOLVE_TEXT[] = "ΛΥΣΗ";
    static constexpr char SUCCEEDED_MARK[] = "✓ ";
    static constexpr char FAILED_MARK[] = "✕ ";
    engine::Image* LetterGuess = nullptr;
    engine::Image* BuyVowel = nullptr;
    engine::Image* SecondChange = nullptr;

    /// Shows the pop-up that `letter` names (one of the three keys, else a letter)
    /// for 2 s, then posts OnPopUpFinishedNotification and hides it.
    void Show(const std::string& letter);
    /// With `isVowel`: the bought-vowel image for 1.5 s, then the letter for 2 s, then
    /// the notification. Without: only hides every image.
    void Show(const std::string& letter, bool isVowel);
    void DisableAll();

    engine::Routine HideWithDelay(float time, std::string letter, std::string notification);
    engine::Routine ShowBuyVowelAndHideWithDelay(float time, std::string letter,
                                                 std::string notification);

    /// Fills `root` with the pop-up's images (centred on root) and the component.
    static PopUpUIScript& Build(engine::GameObject& root);

private:
    void ShowLetter(const std::string& letter);
    void SetCaption(std::string_view mark);
};

}  // namespace Vortanas
