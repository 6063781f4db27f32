/*
 * Turns a failed VORTANA_EXPECT into one error line; where Broken returns, the macro then leaves
 * the calling function.
 */
#include "core/Expect.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace Vortanas::contract {

void Broken(std::string_view condition, std::string_view function, std::string_view file,
            int line) {
    engine::Log::Error("Expected " + std::string(condition) + " in " + std::string(function) +
                       " (" + std::string(file) + ":" + std::to_string(line) + ")");
#ifndef NDEBUG
    // Ends the process without unwinding, so the message must be logged before this.
    std::abort();
#endif
}

}  // namespace Vortanas::contract
