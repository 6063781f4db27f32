#pragma once
// The modal message dialog. A screen makes a fresh dialog from its template for
// every message and calls ShowMessage; the panel slides in, waits for a button (or
// closes by itself), slides out, posts OnDialogPanelClosedNotificaton with the
// chosen MessageResult (the dialog as sender) and destroys its object 0.5 s later.
// A dialog is shown once. It is modal: its Blocker (a ModalLayer) takes every
// pointer event outside the panel until the slide out ends, and the back key
// (Escape) reaches OnBack, which closes it the way its cancelling button would.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/LanguageManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class DialogScript : public engine::Component {
public:
    /// Seconds of the slide in and of the slide out.
    static constexpr float MOVE_RATE = 0.25f;
    /// Seconds a dialog without buttons stays shown.
    static constexpr float AUTOCLOSE_DELAY = 2.5f;
    /// Seconds from the notification to the destruction of the dialog.
    static constexpr float DESTROY_DELAY = 0.5f;
    static constexpr char OnDialogPanelClosedNotificaton[] =
        "DialogScript.OnDialogPanelClosedNotificaton";

    // Set by the template.
    engine::GameObject* Panel = nullptr;    ///< the object that slides
    engine::GameObject* Blocker = nullptr;  ///< the dimmed layer under the panel
    engine::Text* MessageUI = nullptr;
    engine::Button* ButtonA = nullptr;  ///< left; its click calls OnButtonA_Clicked
    engine::Button* ButtonB = nullptr;  ///< centre
    engine::Button* ButtonC = nullptr;  ///< right

    MessageResult actionA = MessageResult::None;
    MessageResult actionB = MessageResult::None;
    MessageResult actionC = MessageResult::None;
    MessageResult actionAuto = MessageResult::None;
    bool IsClosed = false;
    bool autoclose = false;
    /// Where the panel slides out to (set when the component starts).
    engine::Vector3 original{};

    /// Shows `message` with `buttons`; `customReturn` is reported as the buttons'
    /// rules say. Call once, in the frame in which the dialog was created.
    void ShowMessage(const std::string& message, MessageResult customReturn,
                     MessageButtons buttons);

    // The steps of ShowMessage.
    void Reset();
    void ActivateButtons(MessageButtons buttons);
    void SetButtonsTitle(MessageButtons buttons);
    void SetCustomReturn(MessageButtons buttons, MessageResult customReturn);

    /// Bound to the click of ButtonA, ButtonB and ButtonC. Only the first press
    /// of a dialog counts.
    void OnButtonA_Clicked() { Close(actionA); }
    void OnButtonB_Clicked() { Close(actionB); }
    void OnButtonC_Clicked() { Close(actionC); }
    /// The back key: "Εντάξει" of Close, "Όχι" of YesNo; NewContinue closes
    /// reporting None (neither choice). SolveTie asks for an answer and a dialog
    /// without buttons closes by itself, so for them it does nothing. Never opens
    /// anything, so a repeated back key cannot stack dialogs.
    void OnBack();
    /// The buttons the dialog was shown with.
    MessageButtons Buttons() const { return buttons_; }

    engine::Routine IShow(engine::Vector3 start, engine::Vector3 destination, float moveRate);
    engine::Routine IHide(engine::Vector3 start, engine::Vector3 destination, float moveRate,
                          MessageResult myAction);

protected:
    void Start() override;

private:
    void Close(MessageResult result);
    engine::Vector3 PanelPosition() const;
    void MovePanel(engine::Vector3 position);

    engine::RoutineId showing_;
    MessageButtons buttons_ = MessageButtons::None;
    bool hiding_ = false;
};

}  // namespace Vortanas
