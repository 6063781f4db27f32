/*
 * Builds a selectable picture button and tracks whether it is chosen. Init fills in the picture
 * and clears the selection, and Select keeps the flag and the frame in step. A click only posts
 * the notification; it selects nothing here, and Select changes this button alone, so its callers
 * must deselect the previous choice.
 */
#include "profiles/SimpleAvatarButton.h"

#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Style.h"

namespace Vortanas {

void SimpleAvatarButton::Init(int avatarId, const std::string& filename,
                              const std::string& sprite) {
    AvatarId = avatarId;
    Filename = filename;
    if (ImageField != nullptr)
        ImageField->sprite = sprite;
    // Clears a frame left on from an earlier choice when the button is filled again.
    Select(false);
}

void SimpleAvatarButton::Select(bool value) {
    IsSelected = value;
    if (SelectFrameField != nullptr)
        SelectFrameField->gameObject().SetActive(value);
}

void SimpleAvatarButton::OnButton_Clicked() {
    MyTools::NotificationExtensions::PostNotification(this,
                                                      OnSimpleAvatarButtonClickedNotification);
}

void SimpleAvatarButton::BuildTemplate(engine::GameObject& root) {
    using namespace ui_style;
    root.transform.size = {104, 104};
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = engine::Color::White().WithAlpha(0.12f);
    frame.cornerRadius = 18;
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &frame;
    auto& avatar = root.AddComponent<SimpleAvatarButton>();
    // At 112 against the root's 104, the frame stands out 4 units on each side; its clear fill
    // leaves only the gold border visible.
    avatar.SelectFrameField =
        &AddPanel(root, "SelectFrame", {112, 112}, engine::Color::Clear(), 20, 8, kGold);
    avatar.SelectFrameField->raycastTarget = false;
    avatar.ImageField = &AddImage(root, "Image", {92, 92}, engine::Color::White());
    avatar.ImageField->preserveAspect = true;
    avatar.ImageField->raycastTarget = false;
    // Matches the initial IsSelected, which is false.
    avatar.SelectFrameField->gameObject().SetActive(false);
    button.AddListener([&avatar] { avatar.OnButton_Clicked(); });
}

}  // namespace Vortanas
