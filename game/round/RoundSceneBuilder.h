#pragma once
// The part of a round screen's scene that every mode builds alike, around the
// mode's controller: the run's single instances, the controller's object with its
// ads, sounds and dialog, the canvas with the background and the board, and the
// wheel area's wiring. A mode's builder adds its own HUD, pop-ups and the keyboard
// (last, over everything) between these steps. Main thread, while a scene builds.

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "round/RoundScene.h"
#include "round/RoundSceneLayout.h"

namespace Vortanas {

class SoundManager;

namespace round_scene {

/// The puzzle generator and the input manager (only the first of each survives).
void AddSingleInstances(engine::Scene& scene);
/// The ads, the three sounds, the sound switch and the message dialog of `controller`
/// on its `object`.
void AddServices(engine::GameObject& object, RoundScene& controller, SoundManager& soundManager);

/// The single instances and the object `name` holding a new `Controller` with its
/// services; the caller sets the mode's own references.
template <class Controller>
Controller& AddController(engine::Scene& scene, const char* name, SoundManager& soundManager) {
    AddSingleInstances(scene);
    engine::GameObject& object = scene.CreateObject(name);
    auto& controller = object.AddComponent<Controller>();
    AddServices(object, controller, soundManager);
    return controller;
}

/// The screen-filling "Canvas" (the controller's CanvasTransform) with the
/// background and the board (its Matrix).
engine::GameObject& AddCanvas(engine::Scene& scene, RoundScene& controller,
                              SoundManager& soundManager);

/// The outcome banner over the board (the controller's Banner).
void AddBanner(engine::GameObject& canvas, RoundScene& controller, SoundManager& soundManager);

/// The HUD band under the board with the exit button on its left, wired to the
/// controller's OnExitClicked.
engine::GameObject& AddHud(engine::GameObject& canvas, RoundScene& controller);

/// The caption of the page's spin button (a swiped wheel has none of its own).
inline constexpr char SPIN_CAPTION[] = "Γύρισε τον τροχό";

/// The wheel, its slide-in transforms and the three buttons of `area`, each button
/// wired to the controller's handler, and the page's spin button of a swiped wheel.
void WireWheelArea(RoundScene& controller, const round_layout::WheelArea& area);

}  // namespace round_scene
}  // namespace Vortanas
