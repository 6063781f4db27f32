/*
 * Builds, fills and clears one line of the tournament programme. Build makes the widgets of both
 * sides in a mirrored loop, stores their pointers in the component and leaves the line blank
 * through Clear. Init then shows the players and the score, InitStarPanel the skills, and
 * ShowPlayButton offers the match. A press sends out the index that Init stored. The methods that
 * fill the line accept null widgets, so it may lack some of them.
 */
#include "tournament/ProgramLine.h"

#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/Avatar.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

void Shown(engine::Component* widget, bool shown) {
    if (widget != nullptr)
        widget->gameObject().SetActive(shown);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label != nullptr)
        label->text = text;
}

std::string SkillText(PlayerSkills skills) {
    const int value = static_cast<int>(skills);
    return value == 0 ? std::string() : std::to_string(value);
}

void SetStars(engine::Image* strip, PlayerSkills skills) {
    if (strip != nullptr)
        strip->sprite = SkillStarsSprite(skills);
}

}  // namespace

// The star strips keep their last pictures and are merely hidden; InitStarPanel sets both picture
// and visibility when the line is used again.
void ProgramLine::Clear() {
    for (engine::Image* avatar : {Avatar1, Avatar2}) {
        if (avatar != nullptr)
            avatar->sprite.clear();
        Shown(avatar, false);
    }
    Shown(StarPanel1, false);
    Shown(StarPanel2, false);
    SetText(Name1, "");
    SetText(Name2, "");
    SetText(Score, "");
    SetText(NumberOfStars1, "");
    SetText(NumberOfStars2, "");
    Finished = false;
    ShowPlayButton(false);
    index = 0;
}

// Finished, the star panels and the play button are not touched here, so a reused line keeps their
// former state unless Clear is called first.
void ProgramLine::Init(const std::string& avatar1, const std::string& avatar2,
                       const std::string& name1, const std::string& name2, int score1, int score2,
                       int lineIndex) {
    if (Avatar1 != nullptr)
        Avatar1->sprite = avatar1;
    if (Avatar2 != nullptr)
        Avatar2->sprite = avatar2;
    Shown(Avatar1, true);
    Shown(Avatar2, true);
    SetText(Name1, name1);
    SetText(Name2, name2);
    index = lineIndex;
    UpdateScore(score1, score2);
}

void ProgramLine::UpdateScore(int score1, int score2) {
    SetText(Score, std::to_string(score1) + " - " + std::to_string(score2));
}

void ProgramLine::InitStarPanel(PlayerType playerType1, PlayerSkills playerSkills1,
                                PlayerType playerType2, PlayerSkills playerSkills2) {
    // Numbers and strips are filled in for humans too; the player type decides just whether the
    // strip is seen.
    SetText(NumberOfStars1, SkillText(playerSkills1));
    SetText(NumberOfStars2, SkillText(playerSkills2));
    SetStars(StarPanel1, playerSkills1);
    SetStars(StarPanel2, playerSkills2);
    Shown(StarPanel1, playerType1 != PlayerType::Human);
    Shown(StarPanel2, playerType2 != PlayerType::Human);
}

void ProgramLine::ShowPlayButton(bool status) {
    Shown(PlayButton, status);
}

void ProgramLine::OnPlayRound_Clicked() {
    // Hidden before posting, so the same offer cannot be pressed twice and a receiver that shows
    // the button again has the last word.
    ShowPlayButton(false);
    MyTools::NotificationCenter::instance().PostNotification(OnPlayRoundButtonClickedNotification,
                                                             this, MyTools::Box(index));
}

ProgramLine& ProgramLine::Build(engine::GameObject& root, engine::Vector2 size) {
    using namespace ui_style;
    root.transform.size = size;
    engine::Image& back = AddImage(root, "Background", size, engine::Color::White());
    back.sprite = "ProgramLine";
    back.raycastTarget = false;
    auto& line = root.AddComponent<ProgramLine>();
    const float half = size.x / 2;
    // The picture is a square, 30 less than the height of the line. For a size of {1000, 200},
    // half is 500 and side 170, which puts the pictures at x -390 and 390 and, with names 230
    // wide, the names at -175 and 175.
    const float side = size.y - 30;
    // Grown names take the room above their stars, on two lines where they must, and
    // keep clear of the score between them.
    const float grown = TextScale(root.runtime()) - 1;
    const float nameWidth = grown > 0 ? 200 : 230;
    for (int i = 0; i < 2; ++i) {
        // Mirrors the layout: the first player is placed left of the centre, the second right of
        // it, with the same distances.
        const float sign = i == 0 ? -1.0f : 1.0f;
        const std::string n = std::to_string(i + 1);
        engine::Image& avatar = AddImage(root, "Avatar" + n, {side, side}, engine::Color::White());
        avatar.preserveAspect = true;
        avatar.raycastTarget = false;
        avatar.transform().localPosition = {sign * (half - 25 - side / 2), 0, 0};
        engine::Text& name = AddLabel(root, "Name" + n, "", {nameWidth, 60 + 100 * grown}, 40,
                                      engine::Color::White());
        name.bestFit = true;
        name.style.wrap = grown > 0;
        // The box grows by 100 * grown and its centre rises by half of that, so its lower edge
        // stays at -6 and clear of the stars. At a text scale of 1.3 the height is 90 and the
        // centre 39, and 39 - 45 is -6; unscaled, 24 - 30 gives the same.
        name.transform().localPosition = {sign * (half - 40 - side - nameWidth / 2),
                                          24 + 50 * grown, 0};
        // The skill as the candidates and the match show it: five stars, the level's yellow.
        engine::Image& stars = AddImage(root, "StarPanel" + n, {170, 34}, engine::Color::White());
        stars.preserveAspect = true;
        stars.raycastTarget = false;
        stars.transform().localPosition = {sign * (half - 40 - side - nameWidth / 2), -34, 0};
        // The level as a number, kept for reading; the strip is what is drawn.
        engine::Text& count =
            AddLabel(stars.gameObject(), "NumberOfStars" + n, "", {60, 40}, 30, kDeepBlue);
        count.gameObject().SetActive(false);
        (i == 0 ? line.Avatar1 : line.Avatar2) = &avatar;
        (i == 0 ? line.Name1 : line.Name2) = &name;
        (i == 0 ? line.StarPanel1 : line.StarPanel2) = &stars;
        (i == 0 ? line.NumberOfStars1 : line.NumberOfStars2) = &count;
    }
    line.Score = &Rimmed(AddLabel(root, "Score", "", {150, 70}, 54, kGold), kDeepBlue);
    line.Score->transform().localPosition = {0, 58, 0};
    engine::Button& play = AddButton(root, "PlayButton", "▶", {160, 120});
    play.transform().localPosition = {0, -30, 0};
    // The listener refers to the component itself, which lives on the root that also holds the
    // button.
    play.AddListener([&line] { line.OnPlayRound_Clicked(); });
    line.PlayButton = &play;
    // Must come after the pointers are stored: Clear skips null ones, so an earlier call would
    // leave the pictures, stars and play button showing.
    line.Clear();
    return line;
}

}  // namespace Vortanas
