/*
 * Fills one cell in a list of candidate players and reports taps on it by notification.
 * BuildTemplate creates the widgets and wires the tap; Init then turns an image name into a
 * numeric id and shows either a profile's name or a computer player's stars. The label's text
 * doubles as storage, since Name reads it back even while the label is hidden.
 */
#include "profiles/AvatarButton.h"

#include <charconv>

#include "core/GameKeys.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/Avatar.h"
#include "profiles/Nicknames.h"
#include "ui/Style.h"

namespace Vortanas {

int AvatarButton::GetId(const std::string& avatarId) {
    // The search runs from the end, so only the digits after the last dash are parsed and a sign
    // cannot reach the parser.
    const std::size_t dash = avatarId.rfind('-');
    if (dash == std::string::npos)
        return 0;
    int id = 0;
    const char* first = avatarId.data() + dash + 1;
    const char* last = avatarId.data() + avatarId.size();
    const auto [end, error] = std::from_chars(first, last, id);
    // The number must run to the end of the string: "BAvatar-7" gives 7, while "BAvatar-7x",
    // "BAvatar-" and a value too large for int give 0.
    if (error != std::errc() || end != last)
        return 0;
    return id;
}

std::string AvatarButton::GetName(int id) {
    return MyTools::Nicknames::GetGreekName(id);
}

void AvatarButton::Init(const std::string& avatarId, const std::string& name,
                        const std::string& sprite, bool isVirtual, bool isMain) {
    AvatarId = avatarId;
    IsVirtual = isVirtual;
    IsMain = isMain;
    ID = GetId(avatarId);
    if (PhotoField != nullptr)
        PhotoField->sprite = sprite;
    // Widgets are optional, so a missing one is skipped; the whole object is switched, not just
    // its graphic.
    const auto show = [](auto* widget, bool on) {
        if (widget != nullptr)
            widget->gameObject().SetActive(on);
    };
    // The name argument is ignored for a computer player: its nickname comes from the id and goes
    // into the label before the label is hidden.
    if (isVirtual) {
        const PlayerSkills skill = SkillsOf(PlayerType::Automatic, ID);
        Level = static_cast<int>(skill);
        if (NameField != nullptr)
            NameField->text = GetName(ID);
        show(NameField, false);
        if (StarsField != nullptr)
            StarsField->sprite = SkillStarsSprite(skill);
        show(StarsField, true);
    } else {
        Level = 0;
        show(StarsField, false);
        if (NameField != nullptr)
            NameField->text = name;
        show(NameField, true);
    }
    // Id 0 stands for no player. This comes after both branches because it has to undo the label
    // or stars they have just shown.
    if (ID == 0) {
        if (NameField != nullptr)
            NameField->text.clear();
        show(NameField, false);
        show(StarsField, false);
    }
}

std::string AvatarButton::Name() const {
    return NameField != nullptr ? NameField->text : std::string();
}

std::string AvatarButton::Sprite() const {
    return PhotoField != nullptr ? PhotoField->sprite : std::string();
}

void AvatarButton::SetTaken(bool taken) {
    if (PhotoField != nullptr)
        PhotoField->color = taken ? engine::Color::Rgb(90, 96, 130) : engine::Color::White();
}

void AvatarButton::OnAvatarButton_Clicked() {
    MyTools::NotificationExtensions::PostNotification(this, OnAvatarButtonClickedNotification);
}

void AvatarButton::BuildTemplate(engine::GameObject& root) {
    using namespace ui_style;
    root.transform.size = {200, 166};
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kPanelBlue;
    frame.cornerRadius = 24;
    frame.borderWidth = 4;
    frame.borderColor = kGold.WithAlpha(0.8f);
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &frame;
    auto& avatar = root.AddComponent<AvatarButton>();
    avatar.PhotoField = &AddImage(root, "Photo", {118, 118}, engine::Color::White());
    avatar.PhotoField->sprite = GameKeys::CLEAR_PROFILE_SPRITE;
    avatar.PhotoField->preserveAspect = true;
    avatar.PhotoField->raycastTarget = false;
    avatar.PhotoField->transform().localPosition = {0, 16, 0};
    avatar.StarsField = &AddImage(root, "Stars", {170, 34}, engine::Color::White());
    avatar.StarsField->preserveAspect = true;
    avatar.StarsField->raycastTarget = false;
    // The stars and the name label share this position, which works because Init shows at most one
    // of them.
    avatar.StarsField->transform().localPosition = {0, -58, 0};
    avatar.StarsField->gameObject().SetActive(false);  // no bar before a computer is shown
    avatar.NameField = &AddLabel(root, "Name", "", {190, 44}, 34, engine::Color::White());
    avatar.NameField->style.fontSize = 34;  // the cell has no room for a larger name
    avatar.NameField->bestFit = true;
    avatar.NameField->transform().localPosition = {0, -58, 0};
    button.AddListener([&avatar] { avatar.OnAvatarButton_Clicked(); });
}

}  // namespace Vortanas
