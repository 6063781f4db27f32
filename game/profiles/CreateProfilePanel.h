#pragma once
// The editor of one profile: two rows of pictures (even ids in the first, odd in
// the second), the name field and the done button. A picture tapped becomes the
// chosen one (the others lose their frame). The name is typed on the physical
// keyboard into NameField or on the on-screen Keyboard (shown while the editor is
// shown; its letters and backspace edit the name, SpaceButton adds a space), and
// kept clean by ProfileName. The editor keeps its last picture and name when it
// is shown again. Done with a picture chosen posts OnProfileCreatedNotification
// (no argument); without one it does nothing.
//
// Observes "SimpleAvatarButton.OnSimpleAvatarButtonClickedNotification" and the
// keyboard's solving keys from any sender while enabled.

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace Vortanas {

class Keyboard;
class SimpleAvatarButton;

class CreateProfilePanel : public engine::Component {
public:
    static constexpr char OnProfileCreatedNotification[] =
        "CreateProfilePanel.OnProfileCreatedNotification";

    std::array<engine::GameObject*, 2> ImagesRows{};
    engine::Template SimpleAvatarButtonTemplate;
    engine::InputField* NameField = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;  ///< may be null
    SimpleAvatarButton* selectedAvatar = nullptr;
    std::vector<SimpleAvatarButton*> simpleAvatarButtonsList;

    /// A new picture button in row `index` (0 or 1).
    void AddImage(int avatarId, const std::string& filename, const std::string& sprite, int index);
    std::string SelectedName() const;
    /// Of the chosen picture; empty / -1 when none is chosen.
    std::string SelectedAvatarFilename() const;
    int SelectedAvatarId() const;
    void OnDoneButton_Clicked();
    /// Adds a space to the name (the on-screen keyboard has no space key).
    void OnSpaceButton_Clicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSimpleAvatarButtonClicked(const void* sender, const std::any& args);
    void OnKeyPressed(const void* sender, const std::any& args);
    void SetName(const std::string& name);

    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
