#pragma once
// A lamp of the final round: a lit and an unlit picture and the letter written on
// it. A lamp starts unlit with no letter (when it wakes).

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace QV_Vortana {

class LedScript : public engine::Component {
public:
    // Set by the scene.
    engine::GameObject* OnSprite = nullptr;   ///< the lit picture
    engine::GameObject* OffSprite = nullptr;  ///< the unlit picture
    engine::Text* textLabel = nullptr;

    std::string text;
    bool isOn = false;

    const std::string& Text() const { return text; }
    /// Stores `value` and shows it on textLabel.
    void SetText(std::string_view value);
    bool IsOn() const { return isOn; }
    /// Stores `value` and turns the lamp on or off.
    void SetIsOn(bool value);
    /// Shows OnSprite and hides OffSprite.
    void TurnOn();
    /// Shows OffSprite and hides OnSprite.
    void TurnOff();

    /// Fills `root` (of `size`) with the two pictures ("On" showing `onSprite`,
    /// "Off" showing `offSprite`), the letter label "Text" and the component.
    static LedScript& Build(engine::GameObject& root, engine::Vector2 size,
                            const std::string& onSprite, const std::string& offSprite);

protected:
    void Awake() override;
};

}  // namespace QV_Vortana
