#pragma once
// Internal: the byte count after which atomic writes fail; negative: never. Set
// only by the test seam (engine/testing), read by the writer.

namespace engine::detail {
extern long writeFaultAfter;
}
