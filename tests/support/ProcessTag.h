#pragma once
// A tag naming this test process's temporary folders. The pid alone is not enough:
// under node (the browser build's tests) every process has the same pid.

#include <unistd.h>

#include <random>
#include <string>

namespace testsupport {

inline const std::string& ProcessTag() {
    static const std::string tag = [] {
        std::random_device entropy;
        const unsigned long long nonce =
            (static_cast<unsigned long long>(entropy()) << 32) ^ entropy();
        return std::to_string(::getpid()) + "-" + std::to_string(nonce);
    }();
    return tag;
}

}  // namespace testsupport
