#pragma once
// The present box of the single-player final round. When it first runs it draws
// the present it hides (r uniform in 0–43: 0–8 printer, 9–16 camera, 17–23 bicycle,
// 24–29 video camera, 30–34 watch, 35–37 mobile phone, 38–40 personal computer,
// 41–42 laptop, 43 car). ShowPresent reveals it and records it as won.
//
// The presents won live in the preferences store under KeyPresents: nine flags "0"
// or "1" joined by "-", flag i for present i. A damaged string (other parts, a
// wrong count) reads its unknown parts as not won, and is written back whole the
// next time a present is won.

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "single/PresentType.h"

namespace engine {
class Image;
class Preferences;
}  // namespace engine

namespace Vortanas {

class BoxUIScript : public engine::Component {
public:
    static constexpr char KeyPresents[] = "BoxUIScript.KeyPresents";
    static constexpr char NO_PRESENTS[] = "0-0-0-0-0-0-0-0-0";
    /// The present images by PresentType index.
    static constexpr std::array<const char*, PRESENT_COUNT> PRESENT_SPRITES{
        "Present-Printer",     "Present-VideoCamera", "Present-Bicycle",          "Present-Watch",
        "Present-MobilePhone", "Present-Laptop",      "Present-PersonalComputer", "Present-Camera",
        "Present-Car"};
    /// Sprite of the closed box.
    static constexpr char BOX_SPRITE[] = "Present-Box";

    // Set by the scene.
    engine::Image* Preview = nullptr;  ///< the box, then the present
    std::array<std::string, PRESENT_COUNT> Sprites{};
    int presentIndex = 0;

    /// Draws the hidden present.
    void Initialize();
    /// Shows the present on Preview and records it as won.
    void ShowPresent();
    /// Marks present `index` as won in the store (creating the string when absent)
    /// and saves the store. An index outside 0–8 changes nothing.
    void UpdateCloudString(int index);

    /// The present for a draw r in 0–43 (outside: clamped).
    static int PresentForDraw(int r);
    /// The flags of `presents`: part i exactly "1" means won; missing or other
    /// parts are not won.
    static std::array<bool, PRESENT_COUNT> ParsePresents(std::string_view presents);
    /// The nine flags joined by "-".
    static std::string FormatPresents(const std::array<bool, PRESENT_COUNT>& won);
    /// The presents won, from the store.
    static std::array<bool, PRESENT_COUNT> WonPresents(engine::Preferences& preferences);

protected:
    void Start() override;
};

}  // namespace Vortanas
