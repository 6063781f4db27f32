/*
 * Draws one present by weighted chance, shows it on request and keeps the record of presents won
 * as a string in the preferences. Start makes the draw, and ShowPresent later reveals that result
 * and stores it. Reading and writing the record go through one parser and one formatter, so both
 * sides agree on the layout.
 */
#include "single/BoxUIScript.h"

#include <algorithm>

#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Vortanas {
namespace {

/// The last draw of each present: r up to kDrawEnds[k] gives kDrawPresents[k].
constexpr int kDrawEnds[] = {8, 16, 23, 29, 34, 37, 40, 42, 43};
// Matches kDrawEnds entry by entry and follows the draw order, not the enum's.
constexpr PresentType kDrawPresents[] = {
    PresentType::Printer,          PresentType::Camera, PresentType::Bicycle,
    PresentType::VideoCamera,      PresentType::Watch,  PresentType::MobilePhone,
    PresentType::PersonalComputer, PresentType::Laptop, PresentType::Car};
// One more than the last entry of kDrawEnds; a change to the weights must keep that true.
constexpr int kDraws = 44;

}  // namespace

void BoxUIScript::Start() {
    Initialize();
}

// The first end not below r wins, so the ends must rise. For r = 30 the ends 8, 16, 23 and 29 are
// too small and 34 matches, giving the watch.
int BoxUIScript::PresentForDraw(int r) {
    r = std::clamp(r, 0, kDraws - 1);
    for (std::size_t k = 0; k < std::size(kDrawEnds); ++k) {
        if (r <= kDrawEnds[k])
            return static_cast<int>(kDrawPresents[k]);
    }
    return static_cast<int>(PresentType::Car);
}

void BoxUIScript::Initialize() {
    presentIndex = PresentForDraw(engine::Random::Range(0, kDraws));
}

void BoxUIScript::ShowPresent() {
    if (Preview != nullptr && presentIndex >= 0 && presentIndex < PRESENT_COUNT)
        Preview->sprite = Sprites[static_cast<std::size_t>(presentIndex)];
    UpdateCloudString(presentIndex);
}

std::array<bool, PRESENT_COUNT> BoxUIScript::ParsePresents(std::string_view presents) {
    std::array<bool, PRESENT_COUNT> won{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < won.size() && start <= presents.size(); ++i) {
        // Without a further "-" the part runs to the end of the text. For "1-0" the parts are "1"
        // and "0"; start then becomes 4, past the size of 3, which ends the loop before substr
        // could throw. The other seven flags stay false.
        const std::size_t end = std::min(presents.find('-', start), presents.size());
        won[i] = presents.substr(start, end - start) == "1";
        start = end + 1;
    }
    return won;
}

std::string BoxUIScript::FormatPresents(const std::array<bool, PRESENT_COUNT>& won) {
    std::string text;
    for (std::size_t i = 0; i < won.size(); ++i) {
        if (i > 0)
            text += '-';
        text += won[i] ? '1' : '0';
    }
    return text;
}

std::array<bool, PRESENT_COUNT> BoxUIScript::WonPresents(engine::Preferences& preferences) {
    if (!preferences.HasKey(KeyPresents))
        return {};
    return ParsePresents(preferences.GetString(KeyPresents));
}

void BoxUIScript::UpdateCloudString(int index) {
    if (index < 0 || index >= PRESENT_COUNT)
        return;
    engine::Preferences& preferences = runtime().preferences();
    if (!preferences.HasKey(KeyPresents)) {
        preferences.SetString(KeyPresents, NO_PRESENTS);
        preferences.Save();
    }
    std::array<bool, PRESENT_COUNT> won = ParsePresents(preferences.GetString(KeyPresents));
    // Setting a flag that is already true changes nothing, so winning a present twice is harmless.
    won[static_cast<std::size_t>(index)] = true;
    preferences.SetString(KeyPresents, FormatPresents(won));
    preferences.Save();
}

}  // namespace Vortanas
