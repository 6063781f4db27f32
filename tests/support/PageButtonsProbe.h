#pragma once
// The page's buttons as a test reads them: refreshed, then by caption.

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/PageButtons.h"

namespace testing_support {

/// The captions of the set, refreshed now.
inline std::vector<std::string> PageCaptions(engine::Runtime& runtime) {
    runtime.pageButtons().Refresh();
    std::vector<std::string> out;
    for (const engine::PageButton& b : runtime.pageButtons().buttons())
        out.push_back(b.caption);
    return out;
}

/// The id of the button `caption` in the set refreshed now (0: none).
inline int PageButtonId(engine::Runtime& runtime, const std::string& caption) {
    runtime.pageButtons().Refresh();
    for (const engine::PageButton& b : runtime.pageButtons().buttons()) {
        if (b.caption == caption)
            return b.id;
    }
    return 0;
}

}  // namespace testing_support
