/*
 * Hands the byte count over through the shared variable detail::writeFaultAfter.
 */
#include "engine/testing/WriteFault.h"

#include "FileFault.h"

namespace engine::testing {

void SetWriteFault(long bytes) {
    detail::writeFaultAfter = bytes;
}

}  // namespace engine::testing
