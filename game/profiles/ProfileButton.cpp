/*
 * Builds the framed picture-and-name button and keeps its content in the widgets themselves.
 * BuildTemplate creates the picture and label and stores pointers to them; Set writes through
 * those pointers, and Name reads the text back from the label, so no separate copy of the name can
 * drift from what is shown.
 */
#include "profiles/ProfileButton.h"

#include "core/GameKeys.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {

void ProfileButton::Set(int avatarId, const std::string& name, const std::string& sprite) {
    AvatarId = avatarId;
    if (Photo != nullptr)
        Photo->sprite = sprite;
    if (PlayerName != nullptr)
        PlayerName->text = name;
}

std::string ProfileButton::Name() const {
    return PlayerName != nullptr ? PlayerName->text : std::string();
}

void ProfileButton::OnButton_Clicked() {
    MyTools::NotificationExtensions::PostNotification(this, OnProfileButtonClickedNotification);
}

void ProfileButton::BuildTemplate(engine::GameObject& root) {
    using namespace ui_style;
    root.transform.size = {220, 280};
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kPanelBlue;
    frame.cornerRadius = 28;
    frame.borderWidth = 5;
    frame.borderColor = kGold;
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &frame;
    auto& profile = root.AddComponent<ProfileButton>();
    profile.Photo = &AddImage(root, "Photo", {180, 180}, engine::Color::White(), 0);
    profile.Photo->sprite = GameKeys::CLEAR_PROFILE_SPRITE;
    profile.Photo->preserveAspect = true;
    // Keeps the picture from taking the click meant for the frame behind it.
    profile.Photo->raycastTarget = false;
    profile.Photo->transform().localPosition = {0, 34, 0};
    profile.PlayerName = &AddLabel(root, "PlayerName", "", {206, 60}, 40, engine::Color::White());
    profile.PlayerName->bestFit = true;
    // The label spans -134 to -74 and the picture above it -56 to 124, both inside the 280-high
    // frame (-140 to 140).
    profile.PlayerName->transform().localPosition = {0, -104, 0};
    button.AddListener([&profile] { profile.OnButton_Clicked(); });
}

}  // namespace Vortanas
