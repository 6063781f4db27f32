#include "Game.h"

#include "engine/Runtime.h"

namespace Vortanas {

Game::Game(engine::Runtime& runtime) : runtime_(runtime) {}

Game::~Game() = default;

}  // namespace Vortanas
