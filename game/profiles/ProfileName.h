#pragma once
// The name a player types for a profile. It must fit its label: at most
// MAX_LENGTH code points of Greek or Latin letters, digits and spaces. Anything
// else (control characters, punctuation, symbols, invalid bytes) is dropped.
// An empty name is allowed.

#include <string>
#include <string_view>

namespace Vortanas {

class ProfileName {
public:
    ProfileName() = delete;
    static constexpr int MAX_LENGTH = 12;

    /// The characters of `text` a name may hold, in order, cut at MAX_LENGTH.
    static std::string Clean(std::string_view text);
    /// `codePoint` may stand in a name.
    static bool IsAllowed(char32_t codePoint);
};

}  // namespace Vortanas
