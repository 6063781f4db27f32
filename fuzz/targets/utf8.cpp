// The UTF-8 helpers on any bytes: they agree with each other and what they make
// is valid.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace utf8 = engine::utf8;
    const std::string_view text = fuzz::Text(data, size);
    const auto chars = utf8::Chars(text);
    if (chars.size() != utf8::Length(text) || utf8::Join(chars, "") != text)
        std::abort();
    if (!utf8::IsValid(utf8::ToGreekUpper(text)))
        std::abort();
    if (utf8::IsValid(text)) {
        // The loop has no increment of its own: Decode has to advance pos, or valid text would
        // never end it.
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t cp = utf8::Decode(text, pos);
            // Surrogates and values above 0x10FFFF are not Unicode scalar values, so valid text
            // must not decode to them.
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                std::abort();
        }
    }
    // With five characters n / 2 is 2, so Substr must give the last three.
    const std::size_t n = chars.size();
    if (utf8::Substr(text, n / 2) !=
        utf8::Join({chars.begin() + static_cast<long>(n / 2), chars.end()}, ""))
        std::abort();
    (void)utf8::DropLast(text);
    (void)utf8::Split(text, "-");
    return 0;
}
