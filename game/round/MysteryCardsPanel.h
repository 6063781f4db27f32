#pragma once
// The template of the mystery-card panel and the controllers' way of opening it.

#include "engine/Runtime.h"

class MyMysteryCards;

namespace engine {
class GameObject;
}

namespace Vortanas {

class SoundManager;

/// Fills `root` with the panel: MyMysteryCards on the root (the object that slides),
/// a "Background" with a "Title", the card buttons "Card1", "Card2", "Card3" (left
/// to right, each an engine::Image showing the back) and the four sounds under
/// "Sounds". `soundManager` may be null (a silent panel); it must outlive the panel.
void BuildMysteryCardsPanel(engine::GameObject& root, SoundManager* soundManager);

/// BuildMysteryCardsPanel bound to `soundManager`, as a template for Instantiate.
engine::Template MysteryCardsPanelTemplate(SoundManager* soundManager);

/// Instantiates `mysteryCardsPanelTemplate` as "MysteryCards" under `canvas` at the
/// centre of the screen (integer halves, depth 0) and calls Init. The caller then
/// calls Show or ShowAndSelect and listens for the panel's notification. Null when
/// the template made no MyMysteryCards.
MyMysteryCards* CreateMysteryCards(engine::Runtime& runtime,
                                   const engine::Template& mysteryCardsPanelTemplate,
                                   engine::GameObject* canvas);

}  // namespace Vortanas
