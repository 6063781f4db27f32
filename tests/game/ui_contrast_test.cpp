// Every text the screens draw keeps a contrast of at least 4.5:1 against what lies
// under it. The colour under a label is found from the built screen: the plain
// panels drawn before it (hierarchy order) that cover its centre and the shapes it
// is drawn on (its ancestors'), blended in turn; an outline lies between a text
// and its ground. Texts of controls that take no input now are exempt (WCAG).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ShellScenes.h"
#include "support/Offscreen.h"
#include "ui/Accessibility.h"
#include "ui/LanguageManager.h"
#include "ui/MessagePanel.h"
#include "ui/Style.h"
#include "wheels/SectorScript.h"

namespace {

using Vortanas::GameKeys;
namespace style = Vortanas::ui_style;

TEST(ContrastRatioTest, FollowsTheWcagFormula) {
    struct Case {
        engine::Color a, b;
        float ratio;
    };
    const Case cases[] = {
        {engine::Color::White(), engine::Color::Black(), 21.0f},
        {engine::Color::White(), engine::Color::White(), 1.0f},
        {engine::Color::Rgb(118, 118, 118), engine::Color::White(), 4.54f},
        {engine::Color::Rgb(255, 0, 0), engine::Color::White(), 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(style::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
        EXPECT_NEAR(style::ContrastRatio(c.b, c.a), c.ratio, 0.01f);
    }
    const engine::Color half =
        style::Over(engine::Color::White().WithAlpha(0.5f), engine::Color::Black());
    EXPECT_NEAR(half.r, 0.5f, 1e-6f);
    EXPECT_EQ(half.a, 1.0f);
}

std::string Hex(engine::Color c) {
    std::ostringstream out;
    out << "rgba(" << static_cast<int>(c.r * 255 + 0.5f) << ","
        << static_cast<int>(c.g * 255 + 0.5f) << "," << static_cast<int>(c.b * 255 + 0.5f) << ","
        << c.a << ")";
    return out.str();
}

TEST(ContrastRatioTest, ThePalettesTextPairsReachTheMinimum) {
    struct Pair {
        const char* name;
        engine::Color ink, ground;
    };
    const Pair pairs[] = {
        {"button caption", style::kDeepBlue, style::kGold},
        {"greyed caption", style::kGreyCaption, style::kGreyFace},
        {"gold on panel", style::kGold, style::kPanelBlue},
        {"gold on screen", style::kGold, style::kDeepBlue},
        {"white on panel", engine::Color::White(), style::kPanelBlue},
        {"white on tile", engine::Color::White(), style::kTileBlue},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(style::ContrastRatio(p.ink, p.ground), style::kMinTextContrast) << p.name;
}

float Opacity(const engine::GameObject& object) {
    float opacity = 1;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<engine::CanvasGroup>())
            opacity *= group->alpha;
    }
    return opacity;
}

bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::GameObject* o = b.parent(); o != nullptr; o = o->parent()) {
        if (o == &a)
            return true;
    }
    return false;
}

/// Inside a control that takes no input now (exempt, as WCAG has it).
bool InDisabledControl(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* control = o->GetComponent<engine::Selectable>();
            control != nullptr && !control->interactable)
            return true;
    }
    return false;
}

/// A wheel's label: its ground is a sector, checked for every sector colour apart.
bool OnTheWheel(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->GetComponent<Vortanas::SectorScript>() != nullptr)
            return true;
    }
    return false;
}

/// The contrast of `text` (with its outline) on an opaque `ground`.
float ContrastOn(const engine::TextStyle& text, engine::Color ground) {
    if (text.outline >= 2)
        ground = style::Over(text.outlineColor, ground);
    return style::ContrastRatio(style::Over(text.color, ground), ground);
}

class Contrast : public testing_support::OffscreenTest {
protected:
    Contrast() : OffscreenTest("vortana-contrast-"), game(*runtime) {}

    void Load(const std::string& scene) {
        ASSERT_TRUE(runtime->LoadSceneNow(scene)) << scene;
        RunFor(0.2);
    }

    /// Every active label of the screen against the panels under its centre.
    void ExpectEveryTextReadable() {
        std::vector<engine::Graphic*> drawn;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(drawn);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            auto* text = dynamic_cast<engine::Text*>(drawn[i]);
            if (text == nullptr || !text->isActiveAndEnabled() || text->text.empty() ||
                InDisabledControl(text->gameObject()) || OnTheWheel(text->gameObject()))
                continue;
            const engine::Color ink = text->DrawColor();
            const float inkAlpha = ink.a * Opacity(text->gameObject());
            if (inkAlpha < 0.05f)
                continue;  // faded out: not shown
            const engine::Vector2 at = text->transform().WorldRect().Center();
            engine::Color ground = engine::Color::Black();
            for (std::size_t j = 0; j < i; ++j) {
                const engine::Graphic& under = *drawn[j];
                const auto* image = dynamic_cast<const engine::Image*>(&under);
                if (!under.isActiveAndEnabled() || (image != nullptr && !image->sprite.empty()))
                    continue;
                // A plain panel covering the centre, or the shape the label is drawn on.
                const bool covers = image != nullptr && image->transform().WorldRect().Contains(at);
                if (!covers && !IsAncestor(under.gameObject(), text->gameObject()))
                    continue;
                ground = style::Over(
                    under.color.WithAlpha(under.color.a * Opacity(under.gameObject())), ground);
            }
            engine::TextStyle drawnStyle = text->style;
            drawnStyle.color = ink.WithAlpha(inkAlpha);
            const float ratio = ContrastOn(drawnStyle, ground);
            EXPECT_GE(ratio, style::kMinTextContrast)
                << text->gameObject().Path() << " \"" << text->text << "\" ink " << Hex(ink)
                << " on " << Hex(ground);
        }
    }

    Vortanas::Game game;
};

TEST_F(Contrast, EveryTextOfEveryScreenIsReadableOnItsGround) {
    for (const bool highContrast : {false, true}) {
        Vortanas::Accessibility::SetHighContrast(runtime->preferences(), highContrast);
        for (const char* scene :
             {Vortanas::Game::kFirstScene, GameKeys::MAIN_SCENE, GameKeys::SETTINGS_SCENE,
              GameKeys::SINGLE_PLAYER_SCENE, GameKeys::BOOSTERS_SCENE}) {
            SCOPED_TRACE(std::string(scene) + (highContrast ? " high contrast" : ""));
            Load(scene);
            ExpectEveryTextReadable();
        }
    }
}

TEST_F(Contrast, TheWheelsLabelsAreReadableOnEverySectorColour) {
    {
        Load(GameKeys::SINGLE_PLAYER_SCENE);
        std::vector<Vortanas::SectorScript*> sectors;
        for (const auto& root : runtime->currentScene()->roots())
            root->GetComponentsInChildren(sectors);
        ASSERT_FALSE(sectors.empty());
        Vortanas::SectorScript& probe = *sectors.front();
        for (int type = 0; type < static_cast<int>(Vortanas::SectorType::None); ++type) {
            for (Vortanas::SectorScript* sector : sectors) {
                // Each sector in its scene colour, and the probe in every type's colour.
                if (sector == &probe)
                    sector->Initialize(static_cast<Vortanas::SectorType>(type), 1500);
                else if (type > 0)
                    continue;
                ASSERT_NE(sector->Shape, nullptr);
                const engine::Color ground =
                    style::Over(sector->Shape->color, engine::Color::Black());
                for (const engine::Text* digit : sector->Digits) {
                    ASSERT_NE(digit, nullptr);
                    EXPECT_GE(ContrastOn(digit->style, ground), style::kMinTextContrast)
                        << sector->gameObject().Path() << " type " << type << " ink "
                        << Hex(digit->style.color) << " on " << Hex(ground);
                }
            }
        }
    }
}

TEST_F(Contrast, DialogsAndTheAccessibilityPanelAreReadable) {
    Load(GameKeys::SINGLE_PLAYER_SCENE);
    const Vortanas::LanguageManager language;
    Vortanas::ShowMessage(*runtime, Vortanas::BuildMessagePanel, runtime->Find("Canvas"),
                          language.GetText(Vortanas::MessageKeys::InteruptOrNot),
                          Vortanas::MessageResult::Close, Vortanas::MessageButtons::YesNo);
    RunFor(0.5);
    ExpectEveryTextReadable();

    Load(GameKeys::SETTINGS_SCENE);
    runtime->Instantiate(Vortanas::BuildAccessibilityPanel, "AccessibilityPanel",
                         runtime->Find("Canvas"), {540, 960, 0});
    RunFor(0.2);
    ExpectEveryTextReadable();
}

}  // namespace
