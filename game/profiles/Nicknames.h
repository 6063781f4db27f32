#pragma once
// The names of computer players: a Greek table (the family game names its
// computer players by avatar id) and an English one (the tournament's sixteen).

#include <string>

namespace MyTools {

class Nicknames {
public:
    Nicknames() = delete;
    /// Entries of the Greek table (female and male names interleaved, female first).
    static constexpr int GREEK_NAMES = 34;
    /// Entries of the English table (male and female interleaved, male first).
    static constexpr int ENGLISH_NAMES = 16;

    /// Entry `index` of the Greek table; empty outside 0 to 33.
    static std::string GetGreekName(int index);
    /// Entry `index` of the English table; empty outside 0 to 15.
    static std::string GetName(int index);
};

}  // namespace MyTools
