#pragma once
// The name a player types for a profile. It must fit its label: at most
// MAX_LENGTH code points of Greek or Latin letters, digits and spaces. Anything
// else (control characters, punctuation, symbols, invalid bytes) is dropped.
// A name must hold a letter or a digit (IsBlank is false) to make a profile.

#include <string>
#include <string_view>

namespace Vortanas {

class ProfileName {
public:
    ProfileName() = delete;
    static constexpr int MAX_LENGTH = 12;

    /// The characters of `text` a name may hold, in order, cut at MAX_LENGTH.
    static std::string Clean(std::string_view text);
    /// The cleaned `name` holds nothing but spaces (or nothing at all).
    static bool IsBlank(std::string_view name);
    /// `codePoint` may stand in a name.
    static bool IsAllowed(char32_t codePoint);
};

}  // namespace Vortanas
