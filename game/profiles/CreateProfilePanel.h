#pragma once
// The editor of one profile: two rows of pictures (even ids in the first, odd in
// the second), the name field and the done button. A picture tapped becomes the
// chosen one (the others lose their frame). The name is typed on the physical
// keyboard into NameField or on the on-screen Keyboard (shown while the editor is
// shown; its letters and backspace edit the name, SpaceButton adds a space), and
// kept clean by ProfileName. Open shows the editor with the picture and name of
// the profile edited (nothing chosen and no name for a new or empty one). Done
// posts OnProfileCreatedNotification (no argument) when the form is complete: a
// picture and a name that is not blank, or the empty picture on a profile that
// exists (which removes it; the name does not matter then). Otherwise it tells
// the player what is missing, in a dialog over the editor, and posts nothing.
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
#include "profiles/Avatar.h"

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
    static constexpr char NO_PICTURE[] = "Διάλεξε μια εικόνα για το προφίλ.";
    static constexpr char NO_NAME[] = "Γράψε ένα όνομα με γράμματα ή ψηφία.";
    static constexpr char NO_PICTURE_NOR_NAME[] = "Διάλεξε μια εικόνα και γράψε ένα όνομα.";

    std::array<engine::GameObject*, 2> ImagesRows{};
    engine::Template SimpleAvatarButtonTemplate;
    engine::InputField* NameField = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;  ///< may be null
    SimpleAvatarButton* selectedAvatar = nullptr;
    std::vector<SimpleAvatarButton*> simpleAvatarButtonsList;
    /// The dialog that says what is missing, under CanvasTransform; may be unset.
    engine::Template MessagePanelTemplate;
    engine::GameObject* CanvasTransform = nullptr;

    /// Shows the editor for `profile`: its picture chosen and its name typed when
    /// its id is above 0, else no picture and an empty name.
    void Open(const Avatar& profile);
    /// What the form lacks, in the player's words; empty when Done may proceed.
    std::string Missing() const;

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

    void Choose(SimpleAvatarButton* button);

    /// The profile edited exists (the empty picture then removes it).
    bool editsProfile_ = false;
    MyTools::NotificationSubscriptions subscriptions_;
};

}  // namespace Vortanas
