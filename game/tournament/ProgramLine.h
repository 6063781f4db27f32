#pragma once
// One line of the tournament programme: the two players' pictures, names and
// skill stars, the match score and the line's play button. Pressing the button
// hides it and posts OnPlayRoundButtonClickedNotification with the line's index.

#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class ProgramLine : public engine::Component {
public:
    /// Posted with the line as sender and its index (int).
    static constexpr char OnPlayRoundButtonClickedNotification[] =
        "ProgramLine.OnPlayRoundButtonClickedNotification";

    engine::Image* Avatar1 = nullptr;
    engine::Image* Avatar2 = nullptr;
    engine::Text* Name1 = nullptr;
    engine::Text* Name2 = nullptr;
    engine::Text* Score = nullptr;
    bool Finished = false;
    engine::Button* PlayButton = nullptr;
    engine::Image* StarPanel1 = nullptr;
    engine::Image* StarPanel2 = nullptr;
    engine::Text* NumberOfStars1 = nullptr;
    engine::Text* NumberOfStars2 = nullptr;
    int index = 0;

    /// Both pictures emptied and hidden, names and score empty, not finished, the
    /// play button hidden, index 0 (the star panels hidden as well).
    void Clear();
    void Init(const std::string& avatar1, const std::string& avatar2, const std::string& name1,
              const std::string& name2, int score1, int score2, int lineIndex);
    /// "score1 - score2".
    void UpdateScore(int score1, int score2);
    /// The skills as numbers (nothing for 0); a star panel shown for a computer.
    void InitStarPanel(PlayerType playerType1, PlayerSkills playerSkills1, PlayerType playerType2,
                       PlayerSkills playerSkills2);
    void ShowPlayButton(bool status);
    void OnPlayRound_Clicked();

    /// Fills `root` (of `size`) with the line's widgets and the component.
    static ProgramLine& Build(engine::GameObject& root, engine::Vector2 size);
};

}  // namespace Vortanas
