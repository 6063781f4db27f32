#pragma once
// One candidate of a choice of players: a profile (picture and name) or a
// computer player (picture and the star strip of its shown level, id mod 5 + 1;
// its Greek nickname is kept in the hidden name label). A tap posts
// OnAvatarButtonClickedNotification with the button as sender.

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class AvatarButton : public engine::Component {
public:
    static constexpr char OnAvatarButtonClickedNotification[] =
        "AvatarButton.OnAvatarButtonClickedNotification";

    /// The image name, "BAvatar-" followed by the id.
    std::string AvatarId;
    bool IsVirtual = false;
    bool IsMain = false;
    /// A computer player's skill, the level it plays at (shown as on every other
    /// screen); 0 for the others.
    int Level = 0;
    int ID = 0;
    engine::Image* PhotoField = nullptr;
    engine::Image* StarsField = nullptr;
    engine::Text* NameField = nullptr;

    void Init(const std::string& avatarId, const std::string& name, const std::string& sprite,
              bool isVirtual, bool isMain);
    /// The number after the "-" of an image name; 0 when there is none.
    static int GetId(const std::string& avatarId);
    /// The Greek nickname of a computer player.
    static std::string GetName(int id);
    /// The name shown for a profile, or kept for a computer player.
    std::string Name() const;
    /// The picture.
    std::string Sprite() const;

    /// Darkens the picture of a player that sits in a slot (it can still be
    /// tapped, which the screen refuses).
    void SetTaken(bool taken);

    /// Bound to the button.
    void OnAvatarButton_Clicked();

    /// Template of a candidate button.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Vortanas
