#pragma once
// The leaderboard that slides in over the family game after a solved puzzle: the
// players by game score with their pictures, names, scores and jackpot lamps.
// It slides in (about 2 s), waits for its close button, or 3 s when it closes by
// itself, slides out, posts OnLeaderboardPanelClosedNotificaton with EndOrRound
// (the panel as sender) and destroys its object 0.15 s later.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/LanguageManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;
class FamilyPlayer;

class LeaderboardUI : public engine::Component {
public:
    static constexpr char OnLeaderboardPanelClosedNotificaton[] =
        "LeaderboardUI.OnLeaderboardPanelClosedNotificaton";
    static constexpr int ROWS = 4;
    /// Seconds the panel waits when it closes by itself, and otherwise.
    static constexpr float AUTOCLOSE_WAIT = 3;
    static constexpr float WAIT = 0.5f;
    /// Seconds before and after the notification.
    static constexpr float CLOSE_DELAY = 0.15f;

    const AvatarsAtlas* atlas = nullptr;
    std::array<engine::Text*, ROWS> Places{};
    std::array<engine::Image*, ROWS> Avatars{};
    std::array<engine::Text*, ROWS> Alias{};
    std::array<engine::Text*, ROWS> Score{};
    engine::Button* CloseButton = nullptr;
    std::array<engine::GameObject*, ROWS> JackpotLeds{};
    bool autoclose = false;
    /// Where the panel slides back to (set when the component starts).
    engine::Vector3 original{};

    /// Fills the rows with `players` by game score (at most four) and slides in.
    void Show(const std::vector<FamilyPlayer>& players, bool autoclose);
    /// Bound to CloseButton: slides out and reports EndOrRound.
    void OnCloseButton_Clicked();
    /// −1 when p1's game score is the greater, 1 when p2's is, 0 when equal.
    static int SortbyScore(const FamilyPlayer& p1, const FamilyPlayer& p2);

    engine::Routine IShow(engine::Vector3 target);
    engine::Routine IHide(engine::Vector3 target, MessageResult action);

    /// Template of the panel (its root is the sliding object).
    static void BuildTemplate(engine::GameObject& root, const AvatarsAtlas* atlas);

protected:
    void Start() override;

private:
    engine::Routine Slide(engine::Vector3 target);
    bool hiding_ = false;
};

}  // namespace Vortanas
