#include "profiles/ProfileName.h"

#include "engine/Utf8.h"

namespace Vortanas {

bool ProfileName::IsAllowed(char32_t c) {
    if (c == U' ')
        return true;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    // Latin letters with accents (Latin-1 Supplement and Latin Extended-A/B),
    // without the multiplication and division signs.
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)
        return true;
    // Greek letters, accented ones included (no punctuation or numerals).
    if ((c >= 0x386 && c <= 0x3CE && c != 0x387 && c != 0x3A2) || (c >= 0x1F00 && c <= 0x1FBC))
        return true;
    return false;
}

bool ProfileName::IsBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

std::string ProfileName::Clean(std::string_view text) {
    std::string out;
    int length = 0;
    std::size_t pos = 0;
    while (pos < text.size() && length < MAX_LENGTH) {
        const std::size_t start = pos;
        const char32_t c = engine::utf8::Decode(text, pos);
        if (pos <= start)
            break;
        if (!IsAllowed(c))
            continue;
        out += engine::utf8::Encode(c);
        ++length;
    }
    return out;
}

}  // namespace Vortanas
