/*
 * Checks the UTF-8 helpers, which count, index and split by code point rather than by byte, mostly
 * on Greek text whose letters take two bytes each, and then the bounds of the random ranges.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Utf8.h"

namespace {

namespace utf8 = engine::utf8;

TEST(Utf8, CountsCodePointsNotBytes) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    // "ΚΑΛΗ ΜΕΡΑ" has eight two-byte letters and a space: 9 code points in 17 bytes.
    const Case cases[] = {{"", 0}, {"A", 1}, {"ΑΪ", 2}, {"ΚΑΛΗ ΜΕΡΑ", 9}, {"Ϊ,'*", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(utf8::Length(c.text), c.length) << c.text;
}

TEST(Utf8, SplitsAndIndexesByCodePoint) {
    EXPECT_EQ(utf8::Chars("ΑΪ-Ι"), (std::vector<std::string>{"Α", "Ϊ", "-", "Ι"}));
    EXPECT_EQ(utf8::At("ΒΟΡΤΑΝΑ", 2), "Ρ");
    // Index 7 is one past the last letter and gives an empty string rather than an error.
    EXPECT_EQ(utf8::At("ΒΟΡΤΑΝΑ", 7), "");
    EXPECT_EQ(utf8::Substr("ΒΟΡΤΑΝΑ", 1, 3), "ΟΡΤ");
    EXPECT_EQ(utf8::DropLast("ΑΪ"), "Α");
    EXPECT_EQ(utf8::Split("ΑΪ-ΙΑ", "-"), (std::vector<std::string>{"ΑΪ", "ΙΑ"}));
    EXPECT_EQ(utf8::Split("-", "-"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(utf8::Join({"Α", "Β"}, "-"), "Α-Β");
}

TEST(Utf8, HandlesInvalidBytesWithoutOverrunning) {
    const std::string truncated = std::string("Α") + "\xCE";  // lead byte without its continuation
    // The stray byte counts as one character of its own.
    EXPECT_EQ(utf8::Length(truncated), 2u);
    EXPECT_FALSE(utf8::IsValid(truncated));
    EXPECT_TRUE(utf8::IsValid("ΑΒΓ"));
}

TEST(Utf8, FoldsGreekToTheGameCapitals) {
    // Accents are dropped but the dialytika stays, so ΐ becomes Ϊ; final ς becomes Σ.
    EXPECT_EQ(utf8::ToGreekUpper("καλημέρα ϊ ΐ ς"), "ΚΑΛΗΜΕΡΑ Ϊ Ϊ Σ");
}

TEST(RandomTest, RangesKeepTheirBounds) {
    engine::Random::Seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = engine::Random::Range(1.0f, 2.0f);
        // Unlike the integer range, which excludes its upper bound, the float range may return it.
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace
