#pragma once
// One picture a profile may take, in the profile editor. A click posts
// OnSimpleAvatarButtonClickedNotification with the button as sender.

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vortanas {

class SimpleAvatarButton : public engine::Component {
public:
    static constexpr char OnSimpleAvatarButtonClickedNotification[] =
        "SimpleAvatarButton.OnSimpleAvatarButtonClickedNotification";

    engine::Image* ImageField = nullptr;
    engine::Image* SelectFrameField = nullptr;  ///< shown around the chosen picture
    int AvatarId = 0;
    std::string Filename;
    bool IsSelected = false;

    void Init(int avatarId, const std::string& filename, const std::string& sprite);
    /// Sets IsSelected and shows or hides the frame.
    void Select(bool value);
    /// Bound to the button.
    void OnButton_Clicked();

    /// Template of a picture button with its (hidden) selection frame.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace Vortanas
