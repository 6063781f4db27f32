// The puzzle content checker over one category file.
#include <cstdint>

#include "FuzzSupport.h"
#include "PuzzleContentCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    (void)Vortanas::PuzzleContentCheck::CheckFile("A_GR_Fuzz.json", fuzz::Text(data, size));
    return 0;
}
