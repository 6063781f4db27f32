#pragma once
// UTF-8 helpers. A "letter" of the game is one Unicode code point; every length,
// split, index or comparison of characters goes through these functions, never
// through byte offsets.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// Number of code points in `text`. An invalid byte counts as one code point.
std::size_t Length(std::string_view text);

/// The code points of `text`, each as its own UTF-8 string, in order.
std::vector<std::string> Chars(std::string_view text);

/// The code point at index `i` (0-based) as a UTF-8 string; empty when out of range.
std::string At(std::string_view text, std::size_t i);

/// Code points [start, start + count) of `text`; clipped at the end.
std::string Substr(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// `text` without its last code point (empty stays empty).
std::string DropLast(std::string_view text);

/// Splits on every occurrence of `separator` (bytes); keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Joins `parts` with `separator` between them.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Decodes the code point at byte offset `pos` and advances `pos` past it.
/// Invalid bytes (truncated or overlong forms, surrogates, values above U+10FFFF)
/// decode as U+FFFD and advance by one byte.
char32_t Decode(std::string_view text, std::size_t& pos);

/// Encodes one code point as UTF-8 (a surrogate or a value above U+10FFFF as U+FFFD).
std::string Encode(char32_t codePoint);

/// True when `text` is valid UTF-8: no overlong form, surrogate or value above U+10FFFF.
bool IsValid(std::string_view text);

/// Removes a leading UTF-8 byte-order mark, if any.
std::string_view StripBom(std::string_view text);

/// Upper-cases Greek and Latin letters, folding accents of Greek letters away
/// (ά → Α, ϊ → Ϊ, ΐ → Ϊ, ς → Σ). Other code points are kept.
std::string ToGreekUpper(std::string_view text);

}  // namespace engine::utf8
