#pragma once
// One profile on the profiles screen: its picture and name. A click posts
// OnProfileButtonClickedNotification with the button as sender.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class ProfileButton : public engine::Component {
public:
    static constexpr char OnProfileButtonClickedNotification[] =
        "ProfileButton.OnProfileButtonClickedNotification";

    engine::Image* Photo = nullptr;
    engine::Text* PlayerName = nullptr;
    /// 0 while the button has no profile.
    int AvatarId = 0;
    /// Set in the layout on the main profile's button only.
    bool IsMain = false;

    /// Shows `sprite`, `name` and keeps `avatarId`.
    void Set(int avatarId, const std::string& name, const std::string& sprite);
    /// The typed name shown.
    std::string Name() const;

    /// Bound to the button.
    void OnButton_Clicked();

    /// Template of a profile button: a framed picture with the name below.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Vortanas
