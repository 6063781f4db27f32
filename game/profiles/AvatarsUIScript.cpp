/*
 * Shows up to four player pictures in a row and tints them by turn. Build creates the four
 * renderers and stores them in the player fields, which SetSprites and Select then walk in order,
 * skipping null ones.
 */
#include "profiles/AvatarsUIScript.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Vortanas {

void AvatarsUIScript::SetSprites(const std::vector<std::string>& sprites) {
    // Five sprites hide the whole row rather than showing the first four.
    const bool fits = !sprites.empty() && sprites.size() <= 4;
    const auto renderers = Renderers();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] == nullptr)
            continue;
        const bool shown = fits && i < sprites.size();
        if (shown)
            renderers[i]->sprite = sprites[i];
        renderers[i]->gameObject().SetActive(shown);
    }
}

void AvatarsUIScript::Select(int index) {
    const auto renderers = Renderers();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] != nullptr)
            renderers[i]->color =
                static_cast<int>(i) == index ? engine::Color::White() : WAITING_TINT;
    }
}

AvatarsUIScript& AvatarsUIScript::Build(engine::GameObject& root, float side, float gap) {
    root.transform.size = {4 * side + 3 * gap, side};
    auto& ui = root.AddComponent<AvatarsUIScript>();
    // Holds the addresses of the fields, so the loop can fill each one by index.
    std::array<engine::SpriteRenderer**, 4> slots{&ui.player1, &ui.player2, &ui.player3,
                                                  &ui.player4};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject& object = root.CreateChild("Player" + std::to_string(i + 1));
        object.transform.size = {side, side};
        // Centres the row on the root: side 100 and gap 20 put the pictures at -180, -60, 60 and
        // 180.
        object.transform.localPosition = {
            -1.5f * (side + gap) + static_cast<float>(i) * (side + gap), 0, 0};
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.preserveAspect = true;
        *slots[i] = &renderer;
    }
    return ui;
}

}  // namespace Vortanas
