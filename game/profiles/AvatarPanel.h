#pragma once
// One player slot of a choice of players: the chosen player's picture and name,
// a marker of a human or a computer player and a reset button. The slot shows
// its PlayerData (a slot asset owned by the game). A tap on the slot posts
// OnAvatarPanelButtonClickedNotification (the slot as sender); the reset button
// posts OnAvatarPanelResetButtonClickedNotification with the slot's avatar id
// (boxed int) and then empties the slot.

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class FamilyPlayerData;

class AvatarPanel : public engine::Component {
public:
    static constexpr char OnAvatarPanelButtonClickedNotification[] =
        "AvatarPanel.OnAvatarPanelButtonClickedNotification";
    static constexpr char OnAvatarPanelResetButtonClickedNotification[] =
        "AvatarPanel.OnAvatarPanelResetButtonClickedNotification";

    FamilyPlayerData* PlayerData = nullptr;
    engine::Image* Photo = nullptr;
    engine::Text* Nickname = nullptr;
    engine::GameObject* HumanImage = nullptr;
    engine::GameObject* VirtualImage = nullptr;
    /// Picture of an empty slot.
    std::string ResetImage;
    engine::Button* ResetButton = nullptr;

    bool IsVirtual() const;
    int AvatarId() const;
    std::string PlayerName() const;
    bool IsEmpty() const { return AvatarId() == 0; }
    bool IsMain() const;

    /// Shows PlayerData with `sprite`, or empties the slot when it is not active.
    void Init(const std::string& sprite);
    /// Shows `sprite` and `name` (the PlayerData is filled by the caller).
    void Show(const std::string& sprite, const std::string& name);
    /// The empty slot: the reset picture, no name, no marker, no reset button,
    /// PlayerData reset.
    void Reset();

    void OnResetButton_Clicked();
    void OnAvatarButton_Clicked();

    /// Fills `root` with a slot titled `caption`, bound to `data`.
    static AvatarPanel& Build(engine::GameObject& root, const std::string& caption,
                              FamilyPlayerData& data);

protected:
    void Update() override;
};

}  // namespace Vortanas
