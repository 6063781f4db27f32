/*
 * Handles UTF-8 text by code point rather than by byte. Decode is the base: the counting, slicing
 * and upper-casing functions step through text with it, and it moves forward on every call, so
 * their loops end even on malformed input. Split, Join and StripBom work on bytes directly.
 */
#include "engine/Utf8.h"

#include <utf8.h>

#include <cstdint>

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}
}  // namespace

char32_t Decode(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        // Moves on even past the end, keeping the promise that every call advances.
        ++pos;
        return kReplacement;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // utfcpp rejects truncated and overlong forms, surrogates and values above U+10FFFF.
    auto it = text.begin() + static_cast<std::ptrdiff_t>(pos);
    std::uint32_t cp = 0;
    if (::utf8::internal::validate_next(it, text.end(), cp) != ::utf8::internal::UTF8_OK) {
        // Only one byte is skipped, so decoding can pick up again at the next valid lead byte. A
        // euro sign cut to E2 82 gives two replacements.
        ++pos;
        return kReplacement;
    }
    pos = static_cast<std::size_t>(it - text.begin());
    return static_cast<char32_t>(cp);
}

std::string Encode(char32_t cp) {
    // Surrogates and values above U+10FFFF have no valid encoding and become U+FFFD.
    if (!IsScalar(cp))
        cp = kReplacement;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n)
        Decode(text, pos);
    return n;
}

std::vector<std::string> Chars(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        Decode(text, pos);
        // Copies the source bytes instead of encoding again, so joining the pieces restores the
        // input, malformed bytes included.
        out.emplace_back(text.substr(start, pos - start));
    }
    return out;
}

// Both start and count are in code points. For "αβγ" with start 1 and count 1, the bytes from 2 to
// 4 are cut, giving "β". A start past the end gives an empty string.
std::string Substr(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < text.size() && index < start) {
        Decode(text, pos);
        ++index;
    }
    const std::size_t from = pos;
    std::size_t taken = 0;
    while (pos < text.size() && taken < count) {
        Decode(text, pos);
        ++taken;
    }
    return std::string(text.substr(from, pos - from));
}

std::string At(std::string_view text, std::size_t i) {
    return Substr(text, i, 1);
}

std::string DropLast(std::string_view text) {
    const std::size_t n = Length(text);
    // The zero check matters because n - 1 would wrap around.
    return n == 0 ? std::string() : Substr(text, 0, n - 1);
}

// Returns at least one element and keeps empty pieces: "a,,b" split at "," gives "a", "" and "b".
// An empty separator leaves the text whole, as searching for it would never advance.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t hit = text.find(separator, start);
        if (hit == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, hit - start));
        start = hit + separator.size();
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

bool IsValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

// The result is a view into the caller's buffer and lives no longer than that.
std::string_view StripBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        return text.substr(3);
    return text;
}

namespace {
// Drops the accent (tonos) but keeps the diaeresis, as Greek capitals are written. Characters
// outside the Greek and ASCII lower-case letters pass through unchanged.
char32_t GreekUpper(char32_t c) {
    switch (c) {
        case U'ά':
        case U'Ά':
            return U'Α';
        case U'έ':
        case U'Έ':
            return U'Ε';
        case U'ή':
        case U'Ή':
            return U'Η';
        case U'ί':
        case U'Ί':
            return U'Ι';
        case U'ϊ':
        case U'ΐ':
            return U'Ϊ';
        case U'ό':
        case U'Ό':
            return U'Ο';
        case U'ύ':
        case U'Ύ':
            return U'Υ';
        case U'ϋ':
        case U'ΰ':
            return U'Ϋ';
        case U'ώ':
        case U'Ώ':
            return U'Ω';
        // Must come before the range test: final sigma lies between α and ω, but subtracting 0x20
        // would give the unassigned U+03A2.
        case U'ς':
            return U'Σ';
        default:
            break;
    }
    if (c >= U'α' && c <= U'ω')
        return c - 0x20;
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    return c;
}
}  // namespace

std::string ToGreekUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Malformed bytes come out as U+FFFD, so the result can be longer than the input.
    for (std::size_t pos = 0; pos < text.size();)
        out += Encode(GreekUpper(Decode(text, pos)));
    return out;
}

}  // namespace engine::utf8
