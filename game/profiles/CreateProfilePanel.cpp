/*
 * Runs the form in which a profile's picture and name are chosen, for a new profile or an existing
 * one. AddImage fills the picture rows, and Open preselects from them, so the pictures are added
 * before Open is called. While the panel is enabled, notifications bring in picture taps and
 * keyboard keys. Done either posts a notification, after which the choice can be read through the
 * Selected methods, or shows what is missing.
 */
#include "profiles/CreateProfilePanel.h"

#include "board/Keyboard.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/Utf8.h"
#include "engine/ui/InputField.h"
#include "profiles/GridLayout.h"
#include "profiles/ProfileName.h"
#include "profiles/SimpleAvatarButton.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void CreateProfilePanel::Awake() {
    if (NameField == nullptr)
        return;
    NameField->characterLimit = ProfileName::MAX_LENGTH;
    NameField->onValueChanged.push_back([this](const std::string& text) {
        const std::string cleaned = ProfileName::Clean(text);
        // Text that is already clean is left alone, so the field is not rewritten on every change.
        if (cleaned != text)
            NameField->SetText(cleaned, false);
    });
}

void CreateProfilePanel::OnEnable() {
    // The class name is qualified because the member called Keyboard hides it inside this class.
    subscriptions_.Add(this, {{SimpleAvatarButton::OnSimpleAvatarButtonClickedNotification,
                               &CreateProfilePanel::OnSimpleAvatarButtonClicked},
                              {Vortanas::Keyboard::OnSolvePuzzleKeyPressedNotificaton,
                               &CreateProfilePanel::OnKeyPressed}});
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Default);
}

void CreateProfilePanel::OnDisable() {
    subscriptions_.Remove();
    // The keyboard may already be destroyed or inactive when this panel is disabled, so it is
    // hidden only while it is still up.
    if (Keyboard != nullptr && !Keyboard->gameObject().IsDestroyed() &&
        Keyboard->gameObject().activeInHierarchy())
        Keyboard->Hide();
}

void CreateProfilePanel::AddImage(int avatarId, const std::string& filename,
                                  const std::string& sprite, int index) {
    // Only rows 0 and 1 exist; any other index adds nothing.
    if (index < 0 || index > 1 || ImagesRows[index] == nullptr || !SimpleAvatarButtonTemplate)
        return;
    engine::GameObject* row = ImagesRows[index];
    engine::GameObject& made =
        runtime().Instantiate(SimpleAvatarButtonTemplate, "Avatar" + std::to_string(avatarId), row,
                              row->transform.position());
    made.transform.localScale = {1, 1};
    auto* button = made.GetComponent<SimpleAvatarButton>();
    if (button == nullptr)
        return;
    button->Init(avatarId, filename, sprite);
    simpleAvatarButtonsList.push_back(button);
    // Laid out again after each addition so that the new button gets its cell.
    if (auto* grid = row->GetComponent<GridLayout>())
        grid->Arrange();
}

std::string CreateProfilePanel::SelectedName() const {
    return NameField != nullptr ? NameField->text() : std::string();
}

std::string CreateProfilePanel::SelectedAvatarFilename() const {
    return selectedAvatar != nullptr ? selectedAvatar->Filename : std::string();
}

int CreateProfilePanel::SelectedAvatarId() const {
    // -1 means nothing is chosen, which differs from 0, the empty picture.
    return selectedAvatar != nullptr ? selectedAvatar->AvatarId : -1;
}

void CreateProfilePanel::Open(const Avatar& profile) {
    // An id above 0 means an existing profile is being edited; otherwise the form starts with no
    // picture and a blank name.
    editsProfile_ = profile.AvatarId > Avatar::EMPTY_ID;
    SimpleAvatarButton* shown = nullptr;
    for (SimpleAvatarButton* button : simpleAvatarButtonsList) {
        if (editsProfile_ && button->AvatarId == profile.AvatarId)
            shown = button;
    }
    // When no button matches, null is passed on purpose and clears the selection left from the
    // previous opening.
    Choose(shown);
    SetName(editsProfile_ ? profile.AvatarName : std::string());
    gameObject().SetActive(true);
}

std::string CreateProfilePanel::Missing() const {
    const int id = SelectedAvatarId();
    // While editing, the empty picture is accepted whatever the name is; for a new profile the
    // same choice counts as no picture.
    if (id == Avatar::EMPTY_ID && editsProfile_)
        return {};
    const bool picture = id > Avatar::EMPTY_ID;
    const bool name = !ProfileName::IsBlank(SelectedName());
    if (!picture)
        return name ? NO_PICTURE : NO_PICTURE_NOR_NAME;
    return name ? std::string() : NO_NAME;
}

void CreateProfilePanel::OnDoneButton_Clicked() {
    const std::string missing = Missing();
    if (missing.empty()) {
        MyTools::NotificationExtensions::PostNotification(this, OnProfileCreatedNotification);
        return;
    }
    if (MessagePanelTemplate)
        ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, missing, MessageResult::None,
                    MessageButtons::Close);
}

void CreateProfilePanel::OnSpaceButton_Clicked() {
    SetName(SelectedName() + " ");
}

void CreateProfilePanel::OnSimpleAvatarButtonClicked(const void* sender, const std::any&) {
    SimpleAvatarButton* tapped = nullptr;
    for (SimpleAvatarButton* button : simpleAvatarButtonsList) {
        // The sender is matched by address against this panel's own buttons, so a tap on a picture
        // button elsewhere is ignored.
        if (button == sender)
            tapped = button;
    }
    if (tapped != nullptr)
        Choose(tapped);
}

void CreateProfilePanel::Choose(SimpleAvatarButton* chosen) {
    for (SimpleAvatarButton* button : simpleAvatarButtonsList)
        button->Select(button == chosen);
    selectedAvatar = chosen;
}

void CreateProfilePanel::OnKeyPressed(const void*, const std::any& args) {
    // A payload that is not a string is ignored.
    const auto key = MyTools::Unbox<std::string>(args);
    if (!key)
        return;
    // Drops a whole UTF-8 character, since cutting one byte would break a multibyte letter.
    if (*key == Vortanas::Keyboard::BACKSPACE_TEXT)
        SetName(engine::utf8::DropLast(SelectedName()));
    else
        SetName(SelectedName() + *key);
}

void CreateProfilePanel::SetName(const std::string& name) {
    // Names from Open, the keys and the space button all pass through here, so they get the same
    // cleaning as typed text.
    if (NameField != nullptr)
        NameField->SetText(ProfileName::Clean(name), false);
}

}  // namespace Vortanas
