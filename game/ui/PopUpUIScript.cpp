/*
 * Shows one image at a time over the board and posts a notification when its time is up. Both Show
 * overloads hide everything, switch on the image they need, announce it to a screen reader and
 * start a coroutine that waits, posts and hides again. The string passed to Show is either one of
 * three keys or a letter to display, and it travels on to the notification as its argument. Build
 * creates the images and links them to the component.
 */
#include "ui/PopUpUIScript.h"

#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

// A null image is skipped, so a pop-up with some images unset still works for the others.
void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr)
        image->gameObject().SetActive(shown);
}

/// What a screen reader says for the pop-up of `letter`.
std::string Spoken(const std::string& letter) {
    // Compares against the same keys as Show, so a new key must be added in both places or it will
    // be read out as a letter.
    if (letter == PopUpUIScript::OnTrySolvePuzzleSucceedPopUp)
        return "Λύνει τον γρίφο: σωστά.";
    if (letter == PopUpUIScript::OnTrySolvePuzzleFailedPopUp)
        return "Λύνει τον γρίφο: λάθος.";
    if (letter == PopUpUIScript::OnSecondChangePopUp)
        return "Δεύτερη ευκαιρία.";
    return "Γράμμα: " + letter + ".";
}

}  // namespace

// Puts the mark before the fixed word, giving for example "✓ ΛΥΣΗ". The whole text is rebuilt each
// time, so marks do not pile up.
void PopUpUIScript::SetCaption(std::string_view mark) {
    if (TrySolveCaption != nullptr)
        TrySolveCaption->text = std::string(mark) + TRY_SOLVE_TEXT;
}

void PopUpUIScript::Show(const std::string& letter) {
    DisableAll();
    // Success and failure share one image, so colour and caption are both set on each use;
    // otherwise the previous outcome would show through.
    if (letter == OnTrySolvePuzzleSucceedPopUp) {
        if (TrySolvePuzzle != nullptr)
            TrySolvePuzzle->color = engine::Color::Rgb(68, 206, 59);
        SetCaption(SUCCEEDED_MARK);
        SetShown(TrySolvePuzzle, true);
    } else if (letter == OnTrySolvePuzzleFailedPopUp) {
        if (TrySolvePuzzle != nullptr)
            TrySolvePuzzle->color = engine::Color::Rgb(255, 73, 73);
        SetCaption(FAILED_MARK);
        SetShown(TrySolvePuzzle, true);
    } else if (letter == OnSecondChangePopUp) {
        SetShown(SecondChange, true);
    } else {
        // Whatever is not one of the keys is displayed as it stands.
        ShowLetter(letter);
    }
    runtime().Announce(Spoken(letter));
    StartCoroutine(HideWithDelay(2, letter, OnPopUpFinishedNotification));
}

// Without isVowel it returns right after hiding: nothing is announced, no coroutine starts and no
// notification comes from this call.
void PopUpUIScript::Show(const std::string& letter, bool isVowel) {
    DisableAll();
    if (!isVowel)
        return;
    SetShown(BuyVowel, true);
    runtime().Announce("Αγορά φωνήεντος: " + letter + ".");
    StartCoroutine(ShowBuyVowelAndHideWithDelay(2, letter, OnPopUpFinishedNotification));
}

void PopUpUIScript::DisableAll() {
    for (engine::Image* image : {TrySolvePuzzle, LetterGuess, BuyVowel, SecondChange}) {
        SetShown(image, false);
    }
}

// The strings are taken by value because the coroutine goes on after Show has returned, when the
// caller's strings may be gone.
engine::Routine PopUpUIScript::HideWithDelay(float time, std::string letter,
                                             std::string notification) {
    co_await engine::WaitSeconds{time};
    // The notification is posted before this sequence hides the images.
    MyTools::NotificationCenter::instance().PostNotification(notification, this,
                                                             MyTools::Box(letter));
    DisableAll();
}

// Runs in two stages. With time = 2, BuyVowel stays for 1.5 s and the letter for a further 2 s, so
// the notification comes after about 3.5 s. The time passed should be above 0.5 to leave the first
// stage a positive wait.
engine::Routine PopUpUIScript::ShowBuyVowelAndHideWithDelay(float time, std::string letter,
                                                            std::string notification) {
    co_await engine::WaitSeconds{time - 0.5f};
    // Removes the BuyVowel image before the letter takes its place.
    DisableAll();
    ShowLetter(letter);
    co_await engine::WaitSeconds{time};
    MyTools::NotificationCenter::instance().PostNotification(notification, this,
                                                             MyTools::Box(letter));
    DisableAll();
}

void PopUpUIScript::ShowLetter(const std::string& letter) {
    if (label != nullptr)
        label->text = letter;
    SetShown(LetterGuess, true);
}

// Puts the component on root itself and the four images below it as children, so hiding the images
// leaves the component's own object active.
PopUpUIScript& PopUpUIScript::Build(engine::GameObject& root) {
    using ui_style::AddImage;
    using ui_style::AddText;
    auto& popUp = root.AddComponent<PopUpUIScript>();

    // White is only a starting colour; Show sets green or red before this image appears.
    engine::Image& solve = AddImage(root, "TrySolvePuzzle", {620, 300}, engine::Color::White(), 48);
    solve.borderWidth = 8;
    solve.borderColor = ui_style::kGold;
    popUp.TrySolveCaption = &AddText(solve.gameObject(), "Caption", TRY_SOLVE_TEXT, {560, 240}, 110,
                                     engine::Color::White(), true);
    popUp.TrySolveCaption->style.outline = 4;

    engine::Image& letter = AddImage(root, "LetterGuess", {340, 340}, ui_style::kTileBlue, 170);
    letter.borderWidth = 12;
    letter.borderColor = ui_style::kTilePink;
    engine::Text& letterLabel =
        AddText(letter.gameObject(), "Label", "", {300, 300}, 200, engine::Color::White(), true);

    // The caption is fixed and does not name the vowel; the letter follows on the LetterGuess
    // image.
    engine::Image& vowel = AddImage(root, "BuyVowel", {700, 300}, ui_style::kGold, 48);
    vowel.borderWidth = 8;
    vowel.borderColor = ui_style::kPanelBlue;
    AddText(vowel.gameObject(), "Caption", "ΑΓΟΡΑ\nΦΩΝΗΕΝΤΟΣ", {640, 260}, 84, ui_style::kPanelBlue,
            true);

    engine::Image& second = AddImage(root, "SecondChange", {700, 300}, ui_style::kPanelBlue, 48);
    second.borderWidth = 8;
    second.borderColor = ui_style::kGold;
    AddText(second.gameObject(), "Caption", "ΔΕΥΤΕΡΗ\nΕΥΚΑΙΡΙΑ", {640, 260}, 84, ui_style::kGold,
            true);

    popUp.label = &letterLabel;
    popUp.TrySolvePuzzle = &solve;
    popUp.LetterGuess = &letter;
    popUp.BuyVowel = &vowel;
    popUp.SecondChange = &second;
    // Must come after the pointers are set: DisableAll skips null images, so an earlier call would
    // leave the new ones visible.
    popUp.DisableAll();
    return popUp;
}

}  // namespace Vortanas
