/*
 * Shows one player slot and keeps its markers in step with the bound PlayerData. The avatar id in
 * that data decides whether the slot counts as empty, and the player type decides which marker
 * shows. Show changes the picture and name only, while Reset also resets the data. Both finish
 * with Update, which works out the markers and the reset button afresh. Taps leave the slot as
 * notifications for others to handle.
 */
#include "profiles/AvatarPanel.h"

#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/FamilyPlayerData.h"
#include "ui/Style.h"

namespace Vortanas {

bool AvatarPanel::IsVirtual() const {
    return PlayerData != nullptr && PlayerData->PlayerType == PlayerType::Automatic;
}

int AvatarPanel::AvatarId() const {
    return PlayerData != nullptr ? PlayerData->Avatar.AvatarId : 0;
}

std::string AvatarPanel::PlayerName() const {
    return Nickname != nullptr ? Nickname->text : std::string();
}

bool AvatarPanel::IsMain() const {
    return PlayerData != nullptr && PlayerData->IsMain;
}

void AvatarPanel::Init(const std::string& sprite) {
    // An inactive player takes the Reset path, so calling Init can change the bound data as well
    // as the display.
    if (PlayerData == nullptr || !PlayerData->IsActive) {
        Reset();
        return;
    }
    Show(sprite, PlayerData->Avatar.AvatarName);
}

// The caller fills PlayerData first: the closing Update reads it, and with avatar id 0 still there
// the new picture would appear without marker or reset button.
void AvatarPanel::Show(const std::string& sprite, const std::string& name) {
    if (Photo != nullptr)
        Photo->sprite = sprite;
    if (Nickname != nullptr)
        Nickname->text = name;
    Update();
}

void AvatarPanel::Reset() {
    if (Photo != nullptr)
        Photo->sprite = ResetImage;
    if (Nickname != nullptr)
        Nickname->text.clear();
    // The data is reset ahead of Update, which reads the avatar id and type from it.
    if (PlayerData != nullptr)
        PlayerData->Reset();
    Update();
}

void AvatarPanel::Update() {
    // For example, an Automatic player with id 20 turns on the computer marker and the reset
    // button and turns off the human marker; id 0 turns off all three.
    const bool filled = !IsEmpty();
    const bool human = filled && !IsVirtual();
    const bool computer = filled && IsVirtual();
    // The state is compared first so that SetActive is called only on a change, since Update can
    // run repeatedly.
    if (HumanImage != nullptr && HumanImage->activeSelf() != human)
        HumanImage->SetActive(human);
    if (VirtualImage != nullptr && VirtualImage->activeSelf() != computer)
        VirtualImage->SetActive(computer);
    if (ResetButton != nullptr && ResetButton->gameObject().activeSelf() != filled)
        ResetButton->gameObject().SetActive(filled);
}

void AvatarPanel::OnResetButton_Clicked() {
    // Posted before Reset because the boxed id is read from the data that Reset clears.
    MyTools::NotificationExtensions::PostNotification(
        this, OnAvatarPanelResetButtonClickedNotification, MyTools::Box(AvatarId()));
    Reset();
}

void AvatarPanel::OnAvatarButton_Clicked() {
    MyTools::NotificationExtensions::PostNotification(this, OnAvatarPanelButtonClickedNotification);
}

AvatarPanel& AvatarPanel::Build(engine::GameObject& root, const std::string& caption,
                                FamilyPlayerData& data) {
    using namespace ui_style;
    root.transform.size = {460, 500};
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kPanelBlue;
    frame.cornerRadius = 36;
    frame.borderWidth = 6;
    frame.borderColor = kGold;
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &frame;
    auto& panel = root.AddComponent<AvatarPanel>();
    // Only the address is kept, so the data must outlive the panel.
    panel.PlayerData = &data;
    // Set before the photo is made, which takes its first sprite from here.
    panel.ResetImage = GameKeys::CLEAR_PROFILE_SPRITE;

    AddLabel(root, "Caption", caption, {400, 60}, 42, engine::Color::Rgb(200, 214, 255))
        .transform()
        .localPosition = {0, 208, 0};
    panel.Photo = &AddImage(root, "Photo", {290, 290}, engine::Color::White());
    panel.Photo->sprite = panel.ResetImage;
    panel.Photo->preserveAspect = true;
    panel.Photo->raycastTarget = false;
    panel.Photo->transform().localPosition = {0, 20, 0};
    panel.Nickname = &AddLabel(root, "Nickname", "", {420, 80}, 54, engine::Color::White());
    panel.Nickname->bestFit = true;
    panel.Nickname->transform().localPosition = {0, -190, 0};

    // Both markers sit in the same corner and start hidden; Update shows at most one. The object
    // is returned rather than the image because Update switches whole objects.
    const auto marker = [&root](const char* name, const char* sprite) {
        engine::Image& image = AddImage(root, name, {96, 96}, engine::Color::White());
        image.sprite = sprite;
        image.raycastTarget = false;
        image.transform().localPosition = {-172, 110, 0};
        image.gameObject().SetActive(false);
        return &image.gameObject();
    };
    panel.HumanImage = marker("HumanImage", "Slot-Human");
    panel.VirtualImage = marker("VirtualImage", "Slot-Computer");

    engine::Image& reset = AddPanel(root, "ResetButton", {96, 96}, engine::Color::Rgb(212, 66, 59),
                                    48, 5, engine::Color::White());
    reset.transform().localPosition = {172, 110, 0};
    auto& resetButton = reset.gameObject().AddComponent<engine::Button>();
    resetButton.targetGraphic = &reset;
    // An icon: it keeps its size inside its circle at every text size.
    AddLabel(reset.gameObject(), "Text", "✕", {96, 96}, 56, engine::Color::White()).style.fontSize =
        56;
    reset.gameObject().SetActive(false);
    panel.ResetButton = &resetButton;

    // The captured reference is bound to the component itself, not to a local of Build, so it
    // stays valid after the return for as long as the component lives.
    button.AddListener([&panel] { panel.OnAvatarButton_Clicked(); });
    resetButton.AddListener([&panel] { panel.OnResetButton_Clicked(); });
    return panel;
}

}  // namespace Vortanas
