/*
 * Asks the player about personalised ads and goes away once an answer is settled. The template
 * function builds the card and points its buttons at one component on the root. Both answer
 * buttons end in the same private step, which stores the choice and destroys the root, while the
 * policy link leaves the panel up. The back key either joins that step or just closes, depending
 * on what the preferences hold. One flag, set before the object is destroyed, makes the first
 * closing action the one that counts.
 */
#include "ads/PrivacyPolicyPanel.h"

#include "ads/AdsManager.h"
#include "ads/AdsNetworks.h"
#include "ads/AdsSettings.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MessagePanel.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"

namespace MyUtilities {

void PrivacyPolicyPanel::OnNoThanksButton_Clicked() {
    Answer(UserConsent::No);
}

void PrivacyPolicyPanel::OnAgreeButton_Clicked() {
    Answer(UserConsent::Yes);
}

void PrivacyPolicyPanel::OnPrivacyPolicyButton_Clicked() {
    Vortanas::OpenLink(runtime(), gameObject().parent(), PrivacyPolicyUrl());
}

std::string PrivacyPolicyPanel::PrivacyPolicyUrl() const {
    // A fresh settings object supplies the default site. The panel's own address wins over the
    // manager's, whose value is copied even when empty; the settings then turn the chosen site
    // into the page address.
    AdsSettings settings;
    if (!PrivacyPolicyAddress.empty())
        settings.PrivacyPolicyAddress = PrivacyPolicyAddress;
    else if (const AdsManager* manager = AdsManager::Instance())
        settings.PrivacyPolicyAddress = manager->Settings.PrivacyPolicyAddress;
    return settings.PrivacyPolicyUrl();
}

void PrivacyPolicyPanel::Answer(UserConsent consent) {
    if (answered_)
        return;
    // Set before anything is stored or destroyed, so a second press, or the back key after a
    // press, returns at the check above and cannot replace the first answer.
    answered_ = true;
    if (AdsManager* manager = AdsManager::Instance())
        manager->SetUserConsent(consent);
    else
        AdsManager::StoreUserConsent(runtime().preferences(), consent);
    runtime().Destroy(gameObject());
}

void PrivacyPolicyPanel::Start() {
    runtime().Announce(Spoken, engine::Politeness::Assertive);
}

void PrivacyPolicyPanel::OnBack() {
    if (answered_)
        return;
    // The stored answer decides, not who opened the panel: with Yes stored, back leaves Yes in
    // place; with None stored, it goes on to store No.
    if (AdsManager::ReadUserConsent(runtime().preferences()) != UserConsent::None) {
        answered_ = true;  // asked again from the settings: the answer given stays
        runtime().Destroy(gameObject());
        return;
    }
    OnNoThanksButton_Clicked();
}

void BuildPrivacyPolicyPanel(engine::GameObject& root) {
    using namespace Vortanas::ui_style;
    Vortanas::ModalLayer::Cover(root);
    auto& scope = root.AddComponent<engine::FocusScope>();  // the keyboard focus stays in it
    // Added before the widgets because the listeners below capture this component by reference.
    auto& panel = root.AddComponent<PrivacyPolicyPanel>();

    engine::Image& card = AddImage(root, "Panel", {960, 1400}, kPanelBlue, 48);
    card.borderWidth = 10;
    card.borderColor = kGold;
    engine::GameObject& body = card.gameObject();
    engine::Image& frame = AddImage(body, "Frame", {920, 1360}, engine::Color::Clear(), 38);
    frame.borderWidth = 3;
    frame.borderColor = kGold.WithAlpha(0.6f);
    frame.raycastTarget = false;

    // A shield with a tick above the title.
    engine::Image& badge = AddImage(body, "Shield", {180, 180}, kGold, 90);
    badge.borderWidth = 8;
    badge.borderColor = engine::Color::White();
    badge.raycastTarget = false;
    // Positions are centres measured from the card's middle, y upwards, and the rows do not
    // overlap: shield 470 to 650, title 365 to 465, question 35 to 355, note -170 to 30, link -310
    // to -210, buttons -595 to -445. Making one row taller means moving its neighbours.
    badge.transform().localPosition = {0, 560, 0};
    AddText(badge.gameObject(), "Tick", "✓", {180, 180}, 112, kDeepBlue, true);

    engine::Text& title = AddText(body, "Title", "Η ιδιωτικότητά σου", {860, 100}, 66, kGold, true);
    title.transform().localPosition = {0, 415, 0};
    engine::Text& question =
        AddText(body, "Question",
                "Οι διαφημίσεις κρατούν το παιχνίδι δωρεάν. Συμφωνείς να βλέπεις διαφημίσεις "
                "προσαρμοσμένες στα ενδιαφέροντά σου;",
                {840, 320}, 50, engine::Color::White());
    question.transform().localPosition = {0, 195, 0};
    engine::Text& note =
        AddText(body, "Note",
                "Αν αρνηθείς, θα βλέπεις ξανά διαφημίσεις, όχι όμως εξατομικευμένες. "
                "Μπορείς να αλλάξεις την απάντηση από τις Ρυθμίσεις.",
                {840, 200}, 42, engine::Color::White().WithAlpha(0.8f));
    note.transform().localPosition = {0, -70, 0};
    // Joined from the texts just laid out, so the spoken words follow the visible ones. Start
    // announces this string, so it has to be filled before the panel starts.
    panel.Spoken = title.text + ". " + question.text + " " + note.text;

    // The policy link: gold text on an underline, no button face.
    engine::GameObject& link = body.CreateChild("PrivacyPolicyButton");
    link.transform.size = {620, 100};
    link.transform.localPosition = {0, -260, 0};
    auto& linkHit = link.AddComponent<engine::Image>();
    // The clear image gives the link a press area of 620 by 100, while the visible text serves as
    // the button's target graphic.
    linkHit.color = engine::Color::Clear();
    auto& linkButton = link.AddComponent<engine::Button>();
    engine::Text& linkText =
        AddText(link, "Text", "Πολιτική απορρήτου", {620, 80}, 48, kGold, true);
    linkButton.targetGraphic = &linkText;
    // Measured with the style the text ended up with, so the underline is as long as the words and
    // not as wide as the 620 box.
    const float textWidth =
        root.runtime().renderer().MeasureText(linkText.text, linkText.style, 0).x;
    engine::Image& underline = AddImage(link, "Underline", {textWidth, 5}, kGold, 2);
    underline.raycastTarget = false;
    underline.transform().localPosition = {0, -40, 0};  // under the descenders

    engine::GameObject& bar = body.CreateChild("ButtonBar");
    bar.transform.localPosition = {0, -520, 0};
    engine::Button& noThanks = AddButton(bar, "NoThanksButton", "Όχι, ευχαριστώ", {420, 150});
    // Two 420-wide buttons centred at -225 and 225 span -435 to -15 and 15 to 435, which leaves a
    // gap of 30 and stays inside the 920-wide inner frame.
    noThanks.transform().localPosition = {-225, 0, 0};
    auto* noThanksFace = dynamic_cast<engine::Image*>(noThanks.targetGraphic);
    // The cast gives null when the button's target graphic is not an Image; the button then keeps
    // its standard look.
    if (noThanksFace != nullptr) {
        noThanksFace->color = engine::Color::White();
        noThanksFace->borderColor = kGold;
    }
    engine::Button& agree = AddButton(bar, "AgreeButton", "Συμφωνώ", {420, 150});
    agree.transform().localPosition = {225, 0, 0};
    for (engine::Button* button : {&noThanks, &agree}) {
        if (auto* caption = button->gameObject().GetComponentInChildren<engine::Text>()) {
            SetFontSize(*caption, 44);
            caption->style.wrap = false;  // one line, shrunk to fit
        }
    }
    ShareFontSize(root.runtime().renderer(),
                  {noThanks.gameObject().GetComponentInChildren<engine::Text>(),
                   agree.gameObject().GetComponentInChildren<engine::Text>()});

    noThanks.AddListener([&panel] { panel.OnNoThanksButton_Clicked(); });
    agree.AddListener([&panel] { panel.OnAgreeButton_Clicked(); });
    linkButton.AddListener([&panel] { panel.OnPrivacyPolicyButton_Clicked(); });
    scope.defaultButton = &agree;

    // The back key's target, drawn last of the panel: the topmost back button
    // while the panel is up; it has no area, so no press reaches it.
    engine::Image& back = AddImage(body, "Back", {0, 0}, engine::Color::Clear());
    back.raycastTarget = false;
    auto& backButton = back.gameObject().AddComponent<engine::Button>();
    backButton.targetGraphic = &back;
    // Wired to OnBack and not to the refusal handler, so closing a panel reopened from the
    // settings does not overwrite a stored Yes.
    backButton.AddListener([&panel] { panel.OnBack(); });
    back.gameObject().AddComponent<engine::BackButton>();

    panel.AgreeButton = &agree;
    panel.NoThanksButton = &noThanks;
    panel.PrivacyPolicyButton = &linkButton;
}

}  // namespace MyUtilities
