#pragma once
// The canvas of a screen of profiles and players: a root "Canvas" with its origin
// at the bottom left of the screen and a full-screen background, and a title.

#include <string>

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace Vortanas {

/// Creates "Canvas" (screen sized, origin at the bottom left) with "Background".
engine::GameObject& AddScreenCanvas(engine::Scene& scene);
/// A gold title centred at height `y` of the canvas.
engine::Text& AddScreenTitle(engine::GameObject& canvas, const std::string& text, float y);
/// A light caption of a group, centred at (x, y) of the canvas.
engine::Text& AddCaption(engine::GameObject& canvas, std::string name, const std::string& text,
                         float x, float y, float width = 900);

}  // namespace Vortanas
