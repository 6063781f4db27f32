/*
 * Ranks the players of a family game on a sliding panel and tells listeners once that panel has
 * closed. BuildTemplate creates the rows and stores pointers to their widgets in the component;
 * Show fills them from a sorted copy and starts the IShow coroutine. The panel leaves through
 * IHide, started by the close button or, with autoclose, by IShow itself. Both paths set hiding_,
 * which is never reset, so one panel closes once and posts one notification. Start must have run
 * before the panel closes, because IHide slides to the position stored there.
 */
#include "family/LeaderboardUI.h"

#include <algorithm>

#include "core/GameKeys.h"
#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/Player.h"
#include "profiles/AvatarsAtlas.h"
#include "ui/JackpotUIScript.h"
#include "ui/Style.h"

namespace Vortanas {

void LeaderboardUI::Start() {
    // The resting place is far off to the right at half height: on a screen 1080 wide, x is 5400.
    original = {static_cast<float>(5 * ScreenWidth()), static_cast<float>(ScreenHeight() / 2), 0};
}

int LeaderboardUI::SortbyScore(const FamilyPlayer& p1, const FamilyPlayer& p2) {
    // The scores are compared rather than subtracted, so the sign stays right even where a
    // difference would overflow an int.
    if (p1.GameScore > p2.GameScore)
        return -1;
    if (p2.GameScore > p1.GameScore)
        return 1;
    return 0;
}

void LeaderboardUI::Show(const std::vector<FamilyPlayer>& players, bool close) {
    autoclose = close;
    if (CloseButton != nullptr)
        CloseButton->gameObject().SetActive(!autoclose);
    std::vector<FamilyPlayer> sorted = players;
    if (sorted.size() > 1) {
        // The stable sort leaves equal scores in the order the caller gave: 300, 500, 300 becomes
        // 500, then the first 300, then the second. The caller's list is untouched, as only the
        // copy is sorted.
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const FamilyPlayer& a, const FamilyPlayer& b) { return SortbyScore(a, b) < 0; });
    }
    const auto show = [](auto* widget, bool on) {
        if (widget != nullptr)
            widget->gameObject().SetActive(on);
    };
    // Everything is hidden first, so a row keeps nothing from an earlier call. The row object
    // itself is reached as the parent of its place label, which ties this loop to the hierarchy
    // made in BuildTemplate.
    for (std::size_t i = 0; i < ROWS; ++i) {
        // A row without a player is not drawn at all (no empty frame).
        if (Places[i] != nullptr && Places[i]->gameObject().parent() != nullptr)
            Places[i]->gameObject().parent()->SetActive(i < sorted.size());
        show(Places[i], false);
        show(Avatars[i], false);
        show(Alias[i], false);
        show(Score[i], false);
        if (JackpotLeds[i] != nullptr)
            JackpotLeds[i]->SetActive(false);
    }
    for (std::size_t i = 0; i < sorted.size() && i < ROWS; ++i) {
        const FamilyPlayer& player = sorted[i];
        if (Places[i] != nullptr) {
            Places[i]->text = std::to_string(i + 1) + ".";
            show(Places[i], true);
        }
        if (Avatars[i] != nullptr) {
            const std::string image = player.Avatar.ImageFile();
            // Without an atlas the picture's file name itself serves as the sprite name.
            Avatars[i]->sprite = atlas != nullptr ? atlas->GetSprite(image) : image;
            show(Avatars[i], true);
        }
        if (Alias[i] != nullptr) {
            Alias[i]->text = player.Avatar.AvatarName;
            show(Alias[i], true);
        }
        if (Score[i] != nullptr) {
            Score[i]->text = std::to_string(player.GameScore);
            show(Score[i], true);
        }
        if (JackpotLeds[i] != nullptr) {
            JackpotLeds[i]->SetActive(true);
            if (auto* lamp = JackpotLeds[i]->GetComponent<JackpotUIScript>()) {
                // Only an Enabled jackpot lights the lamp; a Ready one is shown dark, like a
                // Disabled one.
                if (player.Jackpot == BoosterStatus::Enabled)
                    lamp->TurnOn();
                else
                    lamp->TurnOff();
            }
        }
    }
    // Only x changes on the way in; the panel keeps the height and depth it was placed at.
    const engine::Vector3 here = transform().position();
    StartCoroutine(IShow({static_cast<float>(ScreenWidth()) / 2, here.y, here.z}));
}

engine::Routine LeaderboardUI::Slide(engine::Vector3 target) {
    float t = 0;
    while (t < 1) {
        // t reaches 1 after two seconds, but each step starts from the current position, not the
        // first one. The moves therefore add up: the frame at t = 0.5 covers half of what is left,
        // so the panel is close to its target well before the time is up.
        t += deltaTime() * 0.5f;
        transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, t));
        co_await engine::NextFrame{};
    }
}

engine::Routine LeaderboardUI::IShow(engine::Vector3 target) {
    co_await Slide(target);
    co_await engine::WaitSeconds{autoclose ? AUTOCLOSE_WAIT : WAIT};
    // Without autoclose the routine simply ends here and the panel stays until its button is
    // clicked. Setting hiding_ before the slide makes clicks on the way out do nothing.
    if (autoclose && !hiding_) {
        hiding_ = true;
        co_await IHide(original, MessageResult::EndOrRound);
    }
}

engine::Routine LeaderboardUI::IHide(engine::Vector3 target, MessageResult action) {
    co_await Slide(target);
    co_await engine::WaitSeconds{CLOSE_DELAY};
    // Posted before Destroy, so the sender passed along still exists while receivers handle the
    // message.
    MyTools::NotificationCenter::instance().PostNotification(OnLeaderboardPanelClosedNotificaton,
                                                             this, MyTools::Box(action));
    co_await engine::WaitSeconds{CLOSE_DELAY};
    runtime().Destroy(gameObject());
}

void LeaderboardUI::OnCloseButton_Clicked() {
    if (hiding_)
        return;
    hiding_ = true;
    // IShow may still be sliding the panel in; left running, it would pull the position towards
    // the centre while IHide pulls it out. The slide out begins wherever the panel is now.
    StopAllCoroutines();
    StartCoroutine(IHide(original, MessageResult::EndOrRound));
}

void LeaderboardUI::BuildTemplate(engine::GameObject& root, const AvatarsAtlas* atlas) {
    using namespace ui_style;
    const engine::Vector2 size{980, 1160};
    root.transform.size = size;
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kPanelBlue;
    frame.cornerRadius = 44;
    frame.borderWidth = 8;
    frame.borderColor = kGold;
    auto& board = root.AddComponent<LeaderboardUI>();
    board.atlas = atlas;
    AddLabel(root, "Title", "ΚΑΤΑΤΑΞΗ", {900, 120}, 84, kGold).transform().localPosition = {0, 480,
                                                                                            0};
    const engine::Color rowColor = engine::Color::Rgb(10, 16, 92);
    const float grown = TextScale(root.runtime()) - 1;
    for (std::size_t i = 0; i < ROWS; ++i) {
        // Rows sit at y = 310, 114, -82 and -278; with a height of 180 that leaves 16 between
        // them.
        const float y = 310 - static_cast<float>(i) * 196;
        engine::Image& row = AddPanel(root, "Row" + std::to_string(i), {920, 180}, rowColor, 30,
                                      i == 0 ? 5.0f : 3.0f, i == 0 ? kGold : kTileBlue);
        row.raycastTarget = false;
        row.transform().localPosition = {0, y, 0};
        engine::GameObject& r = row.gameObject();
        board.Places[i] = &AddLabel(r, "Place", "", {100, 120}, 64, kGold);
        board.Places[i]->transform().localPosition = {-400, 0, 0};
        board.Avatars[i] = &AddImage(r, "Avatar", {150, 150}, engine::Color::White());
        board.Avatars[i]->preserveAspect = true;
        board.Avatars[i]->raycastTarget = false;
        board.Avatars[i]->transform().localPosition = {-270, 0, 0};
        // A grown name takes the room up to the lamp and the row's top; the score
        // moves down to the row's bottom.
        board.Alias[i] = &AddLabel(r, "Alias", "", {300 + 175 * grown, 80 + 50 * grown}, 52,
                                   engine::Color::White());
        board.Alias[i]->bestFit = true;
        board.Alias[i]->style.align = engine::TextAlign::Left;
        // The offsets are half the growth in size, so the name's left edge and bottom edge stay
        // put. At a text scale of 1.2, grown is 0.2: the width is 335 and x is -7.5, which keeps
        // the left edge at -175, while the height of 90 at y = 35 keeps the bottom at -10.
        board.Alias[i]->transform().localPosition = {-25 + 87.5f * grown, 30 + 25 * grown, 0};
        board.Score[i] = &AddLabel(r, "Score", "", {300, 80}, 62, kGold);
        board.Score[i]->style.align = engine::TextAlign::Left;
        board.Score[i]->transform().localPosition = {-25, -40 - 25 * grown, 0};
        engine::GameObject& lamp = r.CreateChild("JackpotLed");
        lamp.transform.localPosition = {320, 0, 0};
        JackpotUIScript::Build(lamp, {230, 76});
        board.JackpotLeds[i] = &lamp;
    }
    engine::Button& close = AddButton(root, "CloseButton", "ΣΥΝΕΧΕΙΑ", {600, 130});
    close.transform().localPosition = {0, -490, 0};
    // The listener refers to the component on the root, while the button is a child of that root,
    // so the two belong to the same object tree.
    close.AddListener([&board] { board.OnCloseButton_Clicked(); });
    board.CloseButton = &close;
}

}  // namespace Vortanas
