/*
 * Shows a message panel that slides in, waits for an answer or a delay, slides out and reports a
 * result. ShowMessage prepares the text, the buttons and the result tied to each, then starts the
 * slide in. Every way out shown here leads through Close, which starts the slide out; that routine
 * posts the result and finally destroys the dialog. The autoclose flag and the button kind are
 * shared state, so they have to be set before the results are assigned and the slide begins.
 */
#include "ui/DialogScript.h"

#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"

namespace Vortanas {
namespace {

// The caption goes to the first Text found under the button; a missing button or label is skipped,
// so a dialog need not have all three.
void SetCaption(engine::Button* button, const std::string& caption) {
    if (button == nullptr)
        return;
    if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>())
        label->text = caption;
}

void Place(engine::Button* button, engine::Vector3 localPosition) {
    if (button == nullptr)
        return;
    button->transform().localPosition = localPosition;
    button->gameObject().SetActive(true);
}

// For a button 160 wide this gives 90. Centres at -90 and 90 then leave the inner edges at -10 and
// 10. A missing button counts as 0.
float HalfWidthAndGap(const engine::Button* button) {
    return button != nullptr ? button->transform().size.x / 2 + 10 : 0;
}

void Hide(engine::Button* button) {
    if (button != nullptr)
        button->gameObject().SetActive(false);
}

}  // namespace

void DialogScript::Start() {
    IsClosed = true;
    original = {static_cast<float>(5 * ScreenWidth()), static_cast<float>(ScreenHeight() / 2), 0};
}

void DialogScript::ShowMessage(const std::string& message, MessageResult customReturn,
                               MessageButtons buttons) {
    // Taken before the panel moves: it is both the start of the slide in and the place the panel
    // returns to when closed.
    original = PanelPosition();
    IsClosed = false;
    buttons_ = buttons;
    // Reset must come before the three calls below, since it clears the autoclose flag, captions
    // and results they fill in. SetCustomReturn in turn relies on the flag set by ActivateButtons.
    Reset();
    ActivateButtons(buttons);
    SetButtonsTitle(buttons);
    SetCustomReturn(buttons, customReturn);
    if (MessageUI != nullptr)
        MessageUI->text = message;
    // It stops the play until answered: said at once.
    runtime().Announce(message, engine::Politeness::Assertive);
    // Centred on the canvas.
    const engine::Vector3 destination{static_cast<float>(ScreenWidth() / 2),
                                      static_cast<float>(ScreenHeight() / 2), PanelPosition().z};
    // The handle is kept so that Close can stop the slide in halfway.
    showing_ = StartCoroutine(IShow(original, destination, MOVE_RATE));
}

void DialogScript::Reset() {
    autoclose = false;
    actionA = actionB = actionC = actionAuto = MessageResult::None;
    // All three are hidden first, so only the buttons that ActivateButtons places become visible.
    for (engine::Button* button : {ButtonA, ButtonB, ButtonC}) {
        Hide(button);
        SetCaption(button, "");
    }
    if (MessageUI != nullptr)
        MessageUI->text.clear();
}

void DialogScript::ActivateButtons(MessageButtons buttons) {
    autoclose = buttons == MessageButtons::None;
    switch (buttons) {
        case MessageButtons::Close:
            Place(ButtonB, {0, 0, 0});
            break;
        case MessageButtons::YesNo:
        case MessageButtons::NewContinue:
        case MessageButtons::SolveTie:
            // Side by side, 20 apart, whatever their width (it follows the text size).
            Place(ButtonA, {-HalfWidthAndGap(ButtonA), 0, 0});
            Place(ButtonC, {HalfWidthAndGap(ButtonC), 0, 0});
            break;
        default:
            break;
    }
    // Enter answers with the affirmative (or the only) button; the back key is the other.
    if (auto* scope = gameObject().GetComponent<engine::FocusScope>()) {
        scope->defaultButton = buttons == MessageButtons::Close         ? ButtonB
                               : buttons == MessageButtons::NewContinue ? ButtonC
                               : buttons == MessageButtons::None        ? nullptr
                                                                        : ButtonA;
    }
}

void DialogScript::SetButtonsTitle(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Close:
            SetCaption(ButtonB, "Εντάξει");
            break;
        case MessageButtons::YesNo:
            SetCaption(ButtonA, "Ναι");
            SetCaption(ButtonC, "Όχι");
            break;
        case MessageButtons::NewContinue:
            SetCaption(ButtonA, "Νέο");
            SetCaption(ButtonC, "Συνέχεια");
            break;
        case MessageButtons::SolveTie:
            SetCaption(ButtonA, "Το ξέρω");
            SetCaption(ButtonC, "Ισοπαλία");
            break;
        default:
            autoclose = true;
            break;
    }
}

void DialogScript::SetCustomReturn(MessageButtons buttons, MessageResult customReturn) {
    // Without buttons there is nothing to click, so the result waits in actionAuto until IShow
    // closes the dialog.
    if (autoclose) {
        actionAuto = customReturn;
        return;
    }
    switch (buttons) {
        case MessageButtons::Close:
            actionB = customReturn;
            break;
        case MessageButtons::YesNo:
            // Only these three results are passed on to the yes button, with None for no. Any
            // other value is replaced by the ExitRound and ContinueRound pair. The two kinds below
            // ignore customReturn altogether.
            if (customReturn == MessageResult::Retaired ||
                customReturn == MessageResult::Question_0 ||
                customReturn == MessageResult::Question_500) {
                actionA = customReturn;
                actionC = MessageResult::None;
            } else {
                actionA = MessageResult::ExitRound;
                actionC = MessageResult::ContinueRound;
            }
            break;
        case MessageButtons::NewContinue:
            actionA = MessageResult::NewGame;
            actionC = MessageResult::ContinueGame;
            break;
        case MessageButtons::SolveTie:
            actionA = MessageResult::SolvePuzzle;
            actionC = MessageResult::Tie;
            break;
        default:
            break;
    }
}

engine::Routine DialogScript::IShow(engine::Vector3 start, engine::Vector3 destination,
                                    float moveRate) {
    const double startTime = time();
    float progress = 0;
    while (progress < 1) {
        // Progress comes from the clock, so moveRate is the length of the slide in seconds
        // whatever the frame rate.
        progress = static_cast<float>((time() - startTime) / moveRate);
        MovePanel(engine::Vector3::Lerp(start, destination, progress));
        co_await engine::NextFrame{};
    }
    // The last step can land beyond 1, so the panel is put exactly on its destination.
    MovePanel(destination);
    if (autoclose) {
        co_await engine::WaitSeconds{AUTOCLOSE_DELAY};
        showing_ = {};  // this routine ends here; Close must not stop it
        Close(actionAuto);
    }
}

engine::Routine DialogScript::IHide(engine::Vector3 start, engine::Vector3 destination,
                                    float moveRate, MessageResult myAction) {
    float t = 0;
    while (t < 1) {
        t += deltaTime() / moveRate;
        MovePanel(engine::Vector3::Lerp(start, destination, t));
        co_await engine::NextFrame{};
    }
    // Set before the notification, so an observer that checks IsClosed already sees the dialog as
    // closed.
    IsClosed = true;
    MyTools::NotificationCenter::instance().PostNotification(OnDialogPanelClosedNotificaton, this,
                                                             MyTools::Box(myAction));
    // The panel is off screen now; hiding it keeps its buttons from being found
    // while a newer dialog is shown.
    if (Panel != nullptr && Panel != &gameObject())
        Panel->SetActive(false);
    if (Blocker != nullptr && Blocker != &gameObject())
        Blocker->SetActive(false);
    co_await engine::WaitSeconds{DESTROY_DELAY};
    runtime().Destroy(gameObject());
}

// Back acts as the only button or as no. For NewContinue it picks neither choice and reports None,
// and the remaining kinds ignore it.
void DialogScript::OnBack() {
    switch (buttons_) {
        case MessageButtons::Close:
            OnButtonB_Clicked();
            break;
        case MessageButtons::YesNo:
            OnButtonC_Clicked();
            break;
        case MessageButtons::NewContinue:
            Close(MessageResult::None);
            break;
        default:
            break;
    }
}

// The first result wins: later calls return at once, so one dialog posts one result, even on a
// double click.
void DialogScript::Close(MessageResult result) {
    if (hiding_)
        return;
    hiding_ = true;
    // Both routines move the panel, so the slide in must stop first. This also ends a pending
    // autoclose wait. The slide out starts from wherever the panel is now.
    if (showing_)
        StopCoroutine(showing_);
    StartCoroutine(IHide(PanelPosition(), original, MOVE_RATE, result));
}

engine::Vector3 DialogScript::PanelPosition() const {
    return Panel != nullptr ? Panel->transform.position() : transform().position();
}

// Without a panel nothing moves, but the routines still run their time and the result is still
// posted.
void DialogScript::MovePanel(engine::Vector3 position) {
    if (Panel != nullptr)
        Panel->transform.SetPosition(position);
}

}  // namespace Vortanas
