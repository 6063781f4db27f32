/*
 * Shows one player as a picture with a name and a row of five stars to its right. Build creates
 * the widgets under a root object and keeps pointers to them in the component; ShowPlayer then
 * fills them and leaves the stars to SetLevel. Null widget pointers are skipped, so a component
 * may be used with only some of them set.
 */
#include "profiles/PlayerUIScript.h"

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/AvatarsAtlas.h"
#include "ui/Style.h"

namespace Vortanas {

void PlayerUIScript::ShowPlayer(const AvatarsAtlas& atlas, const std::string& image,
                                const std::string& name, PlayerType type, PlayerSkills skill) {
    if (avatarUI != nullptr && !image.empty())
        avatarUI->sprite = atlas.GetSprite(image);
    if (nameUI != nullptr)
        nameUI->text = name;
    if (type == PlayerType::Automatic) {
        SetLevel(static_cast<int>(skill), true);
    } else {
        // Level 0 is outside SetLevel's 1 to 5, so the star sprites stay as they were and the row
        // is only hidden.
        SetLevel(0, false);
    }
}

void PlayerUIScript::SetLevel(int level, bool isActive) {
    if (level >= 1 && level <= 5) {
        for (std::size_t i = 0; i < starsUI.size(); ++i) {
            // The index counts from 0: level 3 turns stars 0, 1 and 2 yellow and stars 3 and 4
            // grey.
            if (starsUI[i] != nullptr)
                starsUI[i]->sprite = static_cast<int>(i) < level ? yellowStar : grayStar;
        }
    }
    for (engine::Image* star : starsUI) {
        if (star != nullptr)
            star->gameObject().SetActive(isActive);
    }
}

PlayerUIScript& PlayerUIScript::Build(engine::GameObject& root, engine::Vector2 size) {
    using namespace ui_style;
    root.transform.size = size;
    auto& ui = root.AddComponent<PlayerUIScript>();
    const float side = size.y;
    ui.avatarUI = &AddImage(root, "Avatar", {side, side}, engine::Color::White());
    ui.avatarUI->sprite = GameKeys::CLEAR_PROFILE_SPRITE;
    ui.avatarUI->preserveAspect = true;
    ui.avatarUI->raycastTarget = false;
    ui.avatarUI->transform().localPosition = {-size.x / 2 + side / 2, 0, 0};
    const float textWidth = size.x - side - 10;
    // Positions count from the root's centre. A size of 400 by 100 gives side 100 and textWidth
    // 290, so textX is -200 + 100 + 10 + 145 = 55.
    const float textX = -size.x / 2 + side + 10 + textWidth / 2;
    ui.nameUI = &AddLabel(root, "Name", "", {textWidth, size.y * 0.5f}, size.y * 0.36f,
                          engine::Color::White());
    ui.nameUI->bestFit = true;
    ui.nameUI->style.align = engine::TextAlign::Left;
    ui.nameUI->transform().localPosition = {textX, size.y * 0.22f, 0};
    // The width limit keeps five stars inside the text column: for 400 by 100 it is min(38, 58) =
    // 38, with the first star at x -71 and the next at -33.
    const float star = std::min(size.y * 0.38f, textWidth / 5);
    for (std::size_t i = 0; i < ui.starsUI.size(); ++i) {
        engine::Image& image =
            AddImage(root, "Star" + std::to_string(i), {star, star}, engine::Color::White());
        image.sprite = ui.grayStar;
        image.raycastTarget = false;
        image.transform().localPosition = {
            -size.x / 2 + side + 10 + star / 2 + static_cast<float>(i) * star, -size.y * 0.24f, 0};
        ui.starsUI[i] = &image;
    }
    return ui;
}

}  // namespace Vortanas
