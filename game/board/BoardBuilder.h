#pragma once
// The scene template of the puzzle board.

namespace engine {
class GameObject;
}  // namespace engine

namespace Vortanas {

class Matrix;
class SoundManager;

/// Builds the board under `parent` (a full-screen canvas with its origin at the
/// bottom left) across the top of the screen: an object named "Matrix" holding the
/// category label "CategoryUI" on its banner, the 64 tiles "Panel_0" … "Panel_63"
/// (board order) under "Panels", each with its "Shade", "Top" and "Label", and the sounds
/// "AudioEnablePanel" and "AudioOpenPanel". Nothing of it takes pointer events.
/// `soundManager` may be null (the tiles play nothing).
Matrix& BuildBoard(engine::GameObject& parent, Vortanas::SoundManager* soundManager);

}  // namespace Vortanas
