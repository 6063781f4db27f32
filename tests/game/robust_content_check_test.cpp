// The content checker over damaged category files: each is reported, none stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleContentCheck.h"

namespace {

// Gives well-formed JSON, for example {"zz":[[]]} for a depth of 2, so only its nesting can make a
// reader refuse it. A parser that recurses without a limit would run out of stack at 100000
// levels.
std::string Deep(std::size_t depth) {
    return "{\"zz\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(RobustContentCheck, DamagedCategoriesAreReportedWithoutStopping) {
    const std::string good = R"({"CategoryID":1,"TeamID":[1],"Category":"ΖΩΑ",)"
                             R"("Puzzles":["ΧΤΑΠΟΔΙ"],"Amount":0,"IsDynamic":0,"Total":1})";
    std::vector<std::string> bad = {"",
                                    Deep(100000),
                                    "\xff" + good,
                                    R"({"Puzzles":"ΧΤΑΠΟΔΙ"})",
                                    R"({"counter":99999999999,"Puzzles":["Α"]})",
                                    R"({"counter":-1,"Puzzles":["Α"]})"};
    // The cut stays below the full length, so the closing brace is missing from each piece.
    for (std::size_t cut = 1; cut < good.size(); cut += 9)
        bad.push_back(good.substr(0, cut));
    for (const std::string& text : bad) {
        // Shortened because the deeply nested text is 200 KB long.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(Vortanas::PuzzleContentCheck::CheckFile("A_GR_Test.json", text).empty());
    }
}

}  // namespace
