// The browser build draws with fonts cut down to the characters the game can show:
// every character of every text of the game and of every puzzle (as written and in
// capitals) has a glyph in both cut fonts. Builds without cut fonts skip.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/Files.h"
#include "engine/Utf8.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(VORTANA_TEST_ASSETS_DIR).parent_path();
const fs::path kFontDir = fs::path(VORTANA_BINARY_DIR) / "fonts";

/// Every code point of `text` and of its capitals.
void AddCharacters(std::string_view text, std::set<char32_t>& out) {
    for (const std::string& piece : {std::string(text), engine::utf8::ToGreekUpper(text)}) {
        std::size_t pos = 0;
        while (pos < piece.size())
            out.insert(engine::utf8::Decode(piece, pos));
    }
}

/// The characters written in the game's sources and data files.
std::set<char32_t> GameCharacters() {
    std::set<char32_t> found;
    for (const char* folder : {"game", "engine", "app", "assets"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
            const std::string suffix = entry.path().extension().string();
            if (!entry.is_regular_file() ||
                (suffix != ".cpp" && suffix != ".h" && suffix != ".json" && suffix != ".txt"))
                continue;
            const engine::FileText text = engine::ReadFile(entry.path());
            if (text && engine::utf8::IsValid(*text))
                AddCharacters(*text, found);
        }
    }
    return found;
}

/// Whether a character is drawn at all (controls and line breaks are not).
bool Drawn(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFEFF;
}

TEST(FontSubsetTest, EveryCharacterOfTheGameHasAGlyph) {
    if (!fs::exists(kFontDir / "DejaVuSans.ttf"))
        GTEST_SKIP() << "this build draws with the full fonts";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::set<char32_t> characters = GameCharacters();
    ASSERT_GT(characters.size(), 100u);  // the scan found the texts
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
            TTF_OpenFont((kFontDir / name).c_str(), 32), &TTF_CloseFont);
        ASSERT_TRUE(font) << name << ": " << TTF_GetError();
        std::string missing;
        for (const char32_t c : characters) {
            if (Drawn(c) && !TTF_GlyphIsProvided32(font.get(), c))
                missing += engine::utf8::Encode(c) + " ";
        }
        EXPECT_TRUE(missing.empty()) << name << " has no glyph for: " << missing;
    }
    TTF_Quit();
}

}  // namespace
