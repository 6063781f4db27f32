#pragma once
// The family profiles on the profiles screen: one ProfileButton each, made from
// ProfileButtonTemplate under FamilyProfilesList, in creation order.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "profiles/Avatar.h"

namespace Vortanas {

class ProfileButton;

class FamilyProfilesPanel : public engine::Component {
public:
    engine::Template ProfileButtonTemplate;
    engine::GameObject* FamilyProfilesList = nullptr;
    std::vector<ProfileButton*> ProfileButtons;
    /// Buttons the list holds at most; Create and Add make none beyond it.
    std::size_t MaxButtons = 12;

    /// A new empty button (id 0) at the end of the list; null when the list is full.
    ProfileButton* Create();
    /// A new button showing a profile; null when the list is full.
    ProfileButton* Add(const std::string& playersName, int avatarId, const std::string& sprite);
    /// A profile (name and id) for every button whose id is above 0, in order.
    std::vector<Avatar> GetProfiles() const;
    bool IsFull() const { return ProfileButtons.size() >= MaxButtons; }
};

}  // namespace Vortanas
