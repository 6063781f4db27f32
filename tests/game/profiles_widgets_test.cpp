// The shared player widgets: candidate buttons, skill stars (one level per
// computer on every screen), the row of pictures and the candidate list without
// computer players.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/Player.h"
#include "profiles/AllPlayersPanel.h"
#include "profiles/AvatarButton.h"
#include "profiles/AvatarsUIScript.h"
#include "profiles/PlayerUIScript.h"
#include "support/Harness.h"
#include "tournament/ProgramLine.h"

namespace {

using Vortanas::AvatarButton;

// GoogleTest constructs a new WidgetsTest for each TEST_F, so a test starts with its own harness
// and runtime. Root returns a reference to an object made by that runtime, so widgets built on it
// serve one test only.
struct WidgetsTest : ::testing::Test {
    testing_support::Harness harness;
    engine::GameObject& Root(const char* name) { return harness.runtime().CreateObject(name); }
};

TEST_F(WidgetsTest, CandidateButtonsShowNamesOrStars) {
    const struct {
        const char* image;
        const char* name;
        bool isVirtual;
        int id;
        int level;
        const char* stars;      ///< shown strip; null when hidden
        const char* shownName;  ///< null when the name is hidden
        // Expected from Name() even while the label is hidden: a computer's row passes an empty
        // name and still ends with one, and picture 0 loses the name it was given.
        const char* keptName;
    } cases[] = {
        {"BAvatar-20", "", true, 20, 5, "Stars-5", nullptr, "Ευαγγελία"},
        {"BAvatar-17", "", true, 17, 2, "Stars-2", nullptr, "Τάσος"},
        {"BAvatar-24", "", true, 24, 4, "Stars-4", nullptr, "Χαρούλα"},
        {"BAvatar-6", "Ελένη", false, 6, 0, nullptr, "Ελένη", "Ελένη"},
        {"BAvatar-0", "Κανείς", false, 0, 0, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        engine::GameObject& root = Root(c.image);
        // Puts the AvatarButton on the fresh object, so it has to run before GetComponent, whose
        // result is dereferenced without a check.
        AvatarButton::BuildTemplate(root);
        auto* button = root.GetComponent<AvatarButton>();
        // Tested before Init, because Init turns the bar on for a computer.
        EXPECT_FALSE(button->StarsField->gameObject().activeSelf()) << "an empty button has no bar";
        // Neither id nor level is passed, so the button has to derive both: "BAvatar-20" with
        // isVirtual set gives id 20, level 5 and the strip "Stars-5".
        button->Init(c.image, c.name, c.image, c.isVirtual, false);
        EXPECT_EQ(button->ID, c.id) << c.image;
        EXPECT_EQ(button->Level, c.level) << c.image;
        EXPECT_EQ(button->StarsField->gameObject().activeSelf(), c.stars != nullptr) << c.image;
        // A null here means a hidden strip. Comparing the sprite with a null pointer would be
        // undefined, so the sprite of a hidden strip is left untested.
        if (c.stars != nullptr) {
            EXPECT_EQ(button->StarsField->sprite, c.stars);
        }
        EXPECT_EQ(button->NameField->gameObject().activeSelf(), c.shownName != nullptr) << c.image;
        EXPECT_EQ(button->Name(), c.keptName) << c.image;
        EXPECT_EQ(button->Sprite(), c.image);
    }
}

// Everything after the dash has to be a number: "1x" gives 0, not 1, and 99999999999, too large
// for a 32-bit int, gives 0 as well. "BAvatar-0" also has id 0, so a caller cannot tell that
// picture from a malformed name.
TEST_F(WidgetsTest, TheIdIsTheNumberAfterTheDash) {
    const struct {
        const char* image;
        int id;
    } cases[] = {{"BAvatar-7", 7}, {"BAvatar-32", 32}, {"BAvatar-", 0},
                 {"BAvatar", 0},   {"BAvatar-1x", 0},  {"BAvatar-99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AvatarButton::GetId(c.image), c.id) << c.image;
}

TEST_F(WidgetsTest, SkillStars) {
    engine::GameObject& root = Root("Player");
    auto& ui = Vortanas::PlayerUIScript::Build(root, {400, 120});
    // Draws the row as one character per star: '-' for inactive, 'Y' for active and yellow, 'g'
    // for active with another sprite. Activity is looked at first, so the sprite of a hidden star
    // does not count. The reference capture makes each call read the current state.
    const auto stars = [&ui] {
        std::string out;
        for (const auto* star : ui.starsUI)
            out += !star->gameObject().activeSelf() ? '-'
                   : star->sprite == ui.yellowStar  ? 'Y'
                                                    : 'g';
        return out;
    };
    ui.SetLevel(3, true);
    EXPECT_EQ(stars(), "YYYgg");
    // Three stars are lit at this point, so a row cleared to "ggggg" or clamped to "YYYYY" would
    // fail the next check.
    ui.SetLevel(7, true);  // not a level: the stars stay as they are
    EXPECT_EQ(stars(), "YYYgg");
    ui.SetLevel(5, true);
    EXPECT_EQ(stars(), "YYYYY");
    // With false as second argument the stars are hidden, not just turned grey.
    ui.SetLevel(0, false);
    EXPECT_EQ(stars(), "-----");
}

TEST_F(WidgetsTest, AComputerShowsTheSkillItPlaysAtOnEveryScreen) {
    // The candidates' button, the player panel of the rounds and of the final
    // round, and the programme's line, for every computer player.
    engine::GameObject& buttonRoot = Root("Candidate");
    AvatarButton::BuildTemplate(buttonRoot);
    auto* button = buttonRoot.GetComponent<AvatarButton>();
    auto& panel = Vortanas::PlayerUIScript::Build(Root("Player"), {400, 120});
    auto& line = Vortanas::ProgramLine::Build(Root("Line"), {1000, 200});
    // Both end ids are included. The same three widgets serve every id, so each pass also checks
    // that the setters replace the stars of the computer before.
    for (int id = Vortanas::Avatar::FIRST_COMPUTER_ID; id <= Vortanas::Avatar::LAST_COMPUTER_ID;
         ++id) {
        SCOPED_TRACE(id);
        Vortanas::Player computer;
        computer.Type = Vortanas::PlayerType::Automatic;
        computer.Avatar.AvatarId = id;
        // Only type and avatar id were set, so these have to be enough to find the skill. Its
        // numeric value is the number of stars.
        const int plays = static_cast<int>(computer.Skills());
        // A level of 0 would let the count of yellow stars agree without showing a single one, so
        // the test stops there.
        ASSERT_GE(plays, 1);
        const std::string image = Vortanas::Avatar::ImageFileOf(id);
        button->Init(image, "", image, true, false);
        panel.SetLevel(plays, true);
        line.InitStarPanel(Vortanas::PlayerType::Automatic, computer.Skills(),
                           Vortanas::PlayerType::Human, Vortanas::PlayerSkills::Unknown);
        EXPECT_EQ(button->Level, plays);
        EXPECT_EQ(button->StarsField->sprite, "Stars-" + std::to_string(plays));
        EXPECT_EQ(line.StarPanel1->sprite, button->StarsField->sprite);
        EXPECT_TRUE(line.StarPanel1->gameObject().activeSelf());
        EXPECT_FALSE(line.StarPanel2->gameObject().activeSelf()) << "a person has no stars";
        int yellow = 0;
        for (const auto* star : panel.starsUI)
            yellow += star->sprite == panel.yellowStar ? 1 : 0;
        EXPECT_EQ(yellow, plays);
    }
}

TEST_F(WidgetsTest, RowOfPictures) {
    engine::GameObject& root = Root("Avatars");
    auto& ui = Vortanas::AvatarsUIScript::Build(root, 120, 10);
    // 'W' is a visible picture in plain white, 'B' a visible one with another tint, '-' a hidden
    // one.
    const auto shown = [&ui] {
        std::string out;
        for (const auto* r : {ui.player1, ui.player2, ui.player3, ui.player4})
            out += r->gameObject().activeSelf() ? (r->color == engine::Color::White() ? 'W' : 'B')
                                                : '-';
        return out;
    };
    ui.SetSprites({"BAvatar-1", "BAvatar-20"});
    EXPECT_EQ(ui.player2->sprite, "BAvatar-20");
    // The index counts from 0, so 1 lights the second picture.
    ui.Select(1);
    EXPECT_EQ(shown(), "BW--");
    EXPECT_EQ(ui.player1->color, Vortanas::AvatarsUIScript::WAITING_TINT) << "dimmed, not black";
    // Index 4 fits no picture: nobody is lit, and the two pictures stay visible.
    ui.Select(4);
    EXPECT_EQ(shown(), "BB--");
    // The row has four places. Five sprites hide it as a whole, where one might expect the first
    // four to show.
    ui.SetSprites({"a", "b", "c", "d", "e"});
    EXPECT_EQ(shown(), "----");
    ui.SetSprites({});
    EXPECT_EQ(shown(), "----");
}

TEST_F(WidgetsTest, HideVirtualKeepsTheOtherCoordinates) {
    engine::GameObject& root = Root("AllPlayersPanel");
    auto& panel = root.AddComponent<Vortanas::AllPlayersPanel>();
    panel.MainPlayer = &root.CreateChild("MainPlayer");
    panel.FamilyPlayers = &root.CreateChild("FamilyPlayers");
    panel.VirtualPlayers = &root.CreateChild("VirtualPlayers");
    panel.MainPlayer->transform.localPosition = {-265, 600, 3};
    panel.FamilyPlayers->transform.localPosition = {-265, 414, 0};
    // Only y goes to 0: {-265, 600, 3} becomes {-265, 0, 3}. The z of 3 would reveal a position
    // rebuilt from x alone.
    panel.HideVirtual();
    EXPECT_FALSE(panel.VirtualPlayers->activeSelf());
    EXPECT_EQ(panel.MainPlayer->transform.localPosition, (engine::Vector3{-265, 0, 3}));
    EXPECT_EQ(panel.FamilyPlayers->transform.localPosition, (engine::Vector3{-265, 0, 0}));
}

}  // namespace
