/*
 * Builds the object tree of the message dialog and offers the calls that put one on screen.
 * BuildMessagePanel is the template: it creates the layer, the panel and its widgets, then hands
 * their pointers to the DialogScript on the root. ShowMessage instantiates a template and starts
 * the dialog it finds there; the overload with a key first looks up the text. OpenLink uses the
 * same path to report an address that could not be opened.
 */
#include "ui/MessagePanel.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Accessibility.h"
#include "ui/DialogScript.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"

namespace Vortanas {

void BuildMessagePanel(engine::GameObject& root) {
    using namespace ui_style;
    auto& dialog = root.AddComponent<DialogScript>();
    const auto& runtime = root.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    // The root sits at the centre of the canvas; the layer covers all of it.
    engine::Image& blocker = ModalLayer::Build(root, {w, h});

    // High contrast: a black panel with a white rim.
    const bool strong = Accessibility::HighContrast(root.runtime().preferences());
    // The panel grows with the text size: its message and its buttons get taller.
    const float scale = TextScale(root.runtime());
    // 640 is the panel height at scale 1, and only the growth of the message and of one button row
    // is added. At scale 1.5 the message is 495 high and a button 204, so the height is 640 + 165
    // + 68 = 873. The panel stays 960 wide at each scale.
    const engine::Vector2 messageSize{860, 330 * scale};
    const engine::Vector2 buttonSize{280 * scale, 136 * scale};
    const float height = 640 + (messageSize.y - 330) + (buttonSize.y - 136);
    engine::Image& panel =
        AddImage(root, "Panel", {960, height}, strong ? engine::Color::Black() : kPanelBlue, 44);
    panel.borderWidth = strong ? 12 : 10;
    panel.borderColor = strong ? engine::Color::White() : kGold;
    // Off screen to the left, level with where the dialog comes to rest.
    panel.transform().localPosition = {-w, 0, 0};
    engine::GameObject& panelObject = panel.gameObject();

    engine::Image& inner =
        AddImage(panelObject, "Frame", {920, height - 40}, engine::Color::Clear(), 34);
    inner.borderWidth = 3;
    inner.borderColor = strong ? kGold : kGold.WithAlpha(0.6f);
    inner.raycastTarget = false;

    engine::Text& message = AddText(panelObject, "MessageUI", "", messageSize, kMessageFontSize,
                                    engine::Color::White());
    // Positions count from the panel's centre, so the message box starts 50 below the top edge and
    // the buttons end 67 above the bottom edge. At scale 1 their centres are at 105 and -185,
    // which leaves a gap of 57 between them; the gap is the same at each scale.
    message.transform().localPosition = {0, height / 2 - 50 - messageSize.y / 2, 0};
    message.bestFit = true;

    engine::GameObject& bar = panelObject.CreateChild("ButtonBar");
    bar.transform.localPosition = {0, -height / 2 + 67 + buttonSize.y / 2, 0};
    engine::Button& a = AddButton(bar, "ButtonA", "", buttonSize);
    engine::Button& b = AddButton(bar, "ButtonB", "", buttonSize);
    engine::Button& c = AddButton(bar, "ButtonC", "", buttonSize);
    // The captures refer to the component on the root, not to the local name, so they stay valid
    // after this function returns, for as long as the component lives.
    a.AddListener([&dialog] { dialog.OnButtonA_Clicked(); });
    b.AddListener([&dialog] { dialog.OnButtonB_Clicked(); });
    c.AddListener([&dialog] { dialog.OnButtonC_Clicked(); });
    for (engine::Button* button : {&a, &b, &c})
        button->gameObject().SetActive(false);

    // The back key's target: drawn last of the panel so that it is the topmost
    // back button while the dialog is up; it has no area, so no press reaches it.
    engine::Image& back = AddImage(panelObject, "Back", {0, 0}, engine::Color::Clear());
    back.raycastTarget = false;
    auto& backButton = back.gameObject().AddComponent<engine::Button>();
    backButton.targetGraphic = &back;
    backButton.AddListener([&dialog] { dialog.OnBack(); });
    back.gameObject().AddComponent<engine::BackButton>();

    dialog.Panel = &panelObject;
    dialog.Blocker = &blocker.gameObject();
    dialog.MessageUI = &message;
    dialog.ButtonA = &a;
    dialog.ButtonB = &b;
    dialog.ButtonC = &c;
}

DialogScript* ShowMessage(engine::Runtime& runtime, const engine::Template& messagePanelTemplate,
                          engine::GameObject* canvas, const std::string& message,
                          MessageResult messageResult, MessageButtons messageButtons) {
    // The halves are taken as integers before the cast: a width of 1081 gives 540, not 540.5.
    const engine::Vector3 centre{static_cast<float>(runtime.ScreenWidth() / 2),
                                 static_cast<float>(runtime.ScreenHeight() / 2), 0};
    engine::GameObject& made = runtime.Instantiate(messagePanelTemplate, "Dialog", canvas, centre);
    made.transform.localRotation = 0;
    auto* dialog = made.GetComponent<DialogScript>();
    // Any template can be passed in, so the component may be absent. The object made from it then
    // stays under the canvas, and the caller gets null.
    if (dialog != nullptr)
        dialog->ShowMessage(message, messageResult, messageButtons);
    return dialog;
}

DialogScript* ShowMessage(engine::Runtime& runtime, const engine::Template& messagePanelTemplate,
                          engine::GameObject* canvas, const LanguageManager& languageManager,
                          MessageKeys messageKeys, MessageResult messageResult,
                          MessageButtons messageButtons) {
    return ShowMessage(runtime, messagePanelTemplate, canvas, languageManager.GetText(messageKeys),
                       messageResult, messageButtons);
}

void OpenLink(engine::Runtime& runtime, engine::GameObject* canvas, const std::string& url) {
    // The order matters: an empty address is never passed to the opener, and a null canvas drops
    // only the message, not the attempt to open the link.
    if (url.empty() || runtime.OpenURL(url) || canvas == nullptr)
        return;
    ShowMessage(runtime, BuildMessagePanel, canvas,
                "Ο σύνδεσμος δεν άνοιξε σε αυτή τη συσκευή. Η διεύθυνση: " + url,
                MessageResult::Close, MessageButtons::Close);
}

}  // namespace Vortanas
