/*
 * Creates and lists the family's profile buttons, which also serve as the data: GetProfiles builds
 * the profile list from them. Add is Create followed by filling the button, and both return null
 * when no button could be made, for example when the panel is full.
 */
#include "profiles/FamilyProfilesPanel.h"

#include "profiles/GridLayout.h"
#include "profiles/ProfileButton.h"

namespace Vortanas {

ProfileButton* FamilyProfilesPanel::Create() {
    if (IsFull() || !ProfileButtonTemplate || FamilyProfilesList == nullptr)
        return nullptr;
    engine::GameObject& made = runtime().Instantiate(
        ProfileButtonTemplate, "ProfileButton" + std::to_string(ProfileButtons.size()),
        FamilyProfilesList, FamilyProfilesList->transform.position());
    made.transform.localScale = {1, 1};
    auto* button = made.GetComponent<ProfileButton>();
    if (button == nullptr)
        return nullptr;
    // Until Set gives it a real id, the button counts as empty and GetProfiles passes over it.
    button->AvatarId = 0;
    ProfileButtons.push_back(button);
    // The layout is redone after each new button, so callers need not arrange the list.
    if (auto* grid = FamilyProfilesList->GetComponent<GridLayout>())
        grid->Arrange();
    return button;
}

ProfileButton* FamilyProfilesPanel::Add(const std::string& playersName, int avatarId,
                                        const std::string& sprite) {
    ProfileButton* button = Create();
    if (button != nullptr)
        button->Set(avatarId, playersName, sprite);
    return button;
}

std::vector<Avatar> FamilyProfilesPanel::GetProfiles() const {
    std::vector<Avatar> profiles;
    for (const ProfileButton* button : ProfileButtons) {
        if (button->AvatarId > 0)
            profiles.push_back({button->Name(), button->AvatarId});
    }
    return profiles;
}

}  // namespace Vortanas
