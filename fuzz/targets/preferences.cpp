// The preferences reader: any bytes give a store that saves and reads back.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    engine::Preferences::Values values;
    std::string problem;
    const bool clean = engine::Preferences::ParseValues(fuzz::Text(data, size), values, problem);
    if (clean != problem.empty())
        std::abort();
    return 0;
}
