// The ads settings reader: any bytes give settings within their bounds or the defaults.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ads/AdsSettings.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    MyUtilities::AdsSettings settings;
    if (engine::json::Read(fuzz::Text(data, size), settings).ok()) {
        std::string error;
        if (!settings.Check(error))
            std::abort();
    }
    return 0;
}
