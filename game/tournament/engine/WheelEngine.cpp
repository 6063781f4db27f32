/*
 * Draws an index from 0 to 23 and returns that sector's value.
 */
#include "tournament/engine/WheelEngine.h"

#include "engine/Random.h"

namespace VortanasEngine {

int WheelEngine::Spin() const {
    return Sectors[static_cast<std::size_t>(engine::Random::Range(0, SECTORS))];
}

}  // namespace VortanasEngine
