/*
 * Deals three face-down cards, one each from the good, coin and bad groups, slides them in, turns
 * them over once one is chosen and reports the chosen type by notification. Init fills the groups
 * and sets the parking position; Show waits for a press, while ShowAndSelect picks by itself. Both
 * ways meet in Choose, which starts one IFlip per card; the chosen card's flip goes on to
 * CardSelected and IHide, which posts the result and destroys the object. hasCardSelected is the
 * lock that lets presses choose only once per deal.
 */
#include "round/MyMysteryCards.h"

#include <array>
#include <cstddef>

#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// `group` must not be empty. The upper bound has to be exclusive, since the result is used
// directly as an index.
MysteryCardType DrawFrom(const std::vector<MysteryCardType>& group) {
    return group[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(group.size())))];
}

void SetImage(engine::Button* card, const std::string& sprite) {
    if (card == nullptr)
        return;
    if (auto* image = card->gameObject().GetComponent<engine::Image>())
        image->sprite = sprite;
}

void SetScale(engine::Button* card, engine::Vector3 scale) {
    if (card != nullptr)
        card->transform().localScale = {scale.x, scale.y};
}

}  // namespace

// The enum's numeric value is part of the sprite name, so renumbering MysteryCardType changes
// which picture a card shows.
std::string MyMysteryCards::FaceSprite(MysteryCardType type) {
    return "Mystery-" + std::to_string(static_cast<int>(type));
}

void MyMysteryCards::Init() {
    back = BACK_SPRITE;
    // Parked far to the right at half height: on a screen 1000 wide, x is 5000. Slides start here
    // and IHide returns here.
    originalPosition = {static_cast<float>(5 * ScreenWidth()),
                        static_cast<float>(ScreenHeight() / 2), 0};
    good = {MysteryCardType::DoubleScore, MysteryCardType::FreeVowel,
            MysteryCardType::SecondChange};
    coins = {MysteryCardType::SmallPackOfMoney, MysteryCardType::MediumPackOfMoney,
             MysteryCardType::BigPackOfMoney, MysteryCardType::LargePackOfMoney};
    bad = {MysteryCardType::Bankrupt, MysteryCardType::LooseHalfMoney,
           MysteryCardType::LooseQuarterMoney};
}

void MyMysteryCards::Show() {
    // Reset has to come first: SlideInTarget keeps the current height, which is right only once
    // the cards are back at their parking position.
    Reset();
    StartCoroutine(IShow(SlideInTarget()));
}

void MyMysteryCards::ShowAndSelect() {
    Reset();
    StartCoroutine(IShowAndSelect(SlideInTarget()));
}

engine::Vector3 MyMysteryCards::SlideInTarget() const {
    const engine::Vector3 current = transform().position();
    return {static_cast<float>(ScreenWidth() / 2), current.y, current.z};
}

void MyMysteryCards::Reset() {
    // Drawing from an empty group would index past its end, so a missing Init is made up for here.
    if (good.empty() || coins.empty() || bad.empty()) {
        engine::Log::Warning("MyMysteryCards shown before Init");
        Init();
    }
    hasCardSelected = false;
    for (engine::Button* card : {Card1, Card2, Card3}) {
        SetImage(card, back);
        SetScale(card, {1, 1, 1});
    }
    transform().SetPosition(originalPosition);
    SelectCards();
}

void MyMysteryCards::SelectCards() {
    std::vector<MysteryCardType> dealt{GetGoodCard(), GetCoinsCard(), GetBadCard()};
    // Removes a random card from those left, so no card is dealt twice. If the draws are 1 and
    // then 0, the order is coins, good, bad.
    const auto take = [&dealt] {
        const auto at = dealt.begin() + engine::Random::Range(0, static_cast<int>(dealt.size()));
        const MysteryCardType type = *at;
        dealt.erase(at);
        return type;
    };
    type1 = take();
    type2 = take();
    type3 = dealt.front();
    sprite1 = FaceSprite(type1);
    sprite2 = FaceSprite(type2);
    sprite3 = FaceSprite(type3);
}

MysteryCardType MyMysteryCards::GetGoodCard() const {
    return DrawFrom(good);
}

MysteryCardType MyMysteryCards::GetCoinsCard() const {
    return DrawFrom(coins);
}

MysteryCardType MyMysteryCards::GetBadCard() const {
    return DrawFrom(bad);
}

// Cards are numbered from 1. Presses after a choice, or with a number outside 1 to 3, are ignored.
void MyMysteryCards::OnMysteryCard_Clicked(int index) {
    if (hasCardSelected || index < 1 || index > 3)
        return;
    Choose(index);
}

void MyMysteryCards::AutoSelect() {
    // Goes to Choose directly, because IShowAndSelect has already set the lock. A draw of 34 gives
    // 34 % 3 + 1 = card 2; card 1 has 34 of the 100 values, the others 33 each.
    Choose(engine::Random::Range(0, 100) % 3 + 1);
}

void MyMysteryCards::Choose(int index) {
    hasCardSelected = true;
    const std::array<engine::Button*, 3> cards{Card1, Card2, Card3};
    const std::array<const std::string*, 3> faces{&sprite1, &sprite2, &sprite3};
    const std::array<MysteryCardType, 3> types{type1, type2, type3};
    // Shrinking comes before the flips because IFlip takes the scale it finds as the one to return
    // to.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (static_cast<int>(i) + 1 != index)
            SetScale(cards[i], {UNSELECTED_SCALE, UNSELECTED_SCALE, 1});
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // All three cards turn over, so the player also sees what the other two held; only the
        // chosen one carries the result onward.
        StartCoroutine(IFlip(cards[i], *faces[i], static_cast<int>(i) + 1 == index, types[i]));
    }
}

void MyMysteryCards::CardSelected(MysteryCardType cardType) {
    // Types without a case of their own, such as the packs of money, keep this sound.
    engine::AudioSource* sound = audioCoins;
    switch (cardType) {
        case MysteryCardType::LooseHalfMoney:
        case MysteryCardType::LooseQuarterMoney:
            sound = audioLooseCoins;
            break;
        case MysteryCardType::DoubleScore:
        case MysteryCardType::FreeVowel:
            sound = audioBooster;
            break;
        case MysteryCardType::Bankrupt:
            sound = audioBankrupt;
            break;
        default:
            break;
    }
    if (SoundManager != nullptr)
        SoundManager->PlaySound(sound);
    StartCoroutine(IHide(originalPosition, cardType));
}

engine::Routine MyMysteryCards::ISlide(engine::Vector3 target, std::function<void()> leftScreen) {
    float factor = 0;
    while (true) {
        factor += MOVE_RATE * deltaTime();
        // Lerp starts from the current position, not the first one, so the growing factor covers a
        // rising share of what remains. With steps of 0.1, the distance left is 90%, then 72%,
        // then 50.4%; at factor 1 the target is reached.
        transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, factor));
        if (leftScreen && IsOffScreen()) {
            leftScreen();
            // Cleared after the call so that it fires at most once per slide.
            leftScreen = {};
        }
        if (factor >= 1)
            break;
        co_await engine::NextFrame{};
    }
}

bool MyMysteryCards::IsOffScreen() const {
    const engine::Rect rect = transform().WorldRect();
    const float width = static_cast<float>(runtime().ScreenWidth());
    // Checks left and right only; a rectangle just touching a side edge already counts as outside.
    return rect.x >= width || rect.x + rect.w <= 0;
}

engine::Routine MyMysteryCards::IShow(engine::Vector3 target) {
    co_await ISlide(target);
    co_await engine::WaitSeconds{SHOW_PAUSE};
}

engine::Routine MyMysteryCards::IShowAndSelect(engine::Vector3 target) {
    // Set before the first wait, so presses during the slide can't compete with the automatic
    // choice.
    hasCardSelected = true;
    co_await IShow(target);
    co_await engine::WaitSeconds{AUTO_SELECT_DELAY};
    AutoSelect();
}

// The face name is taken by value, because the coroutine runs on after Choose has returned.
engine::Routine MyMysteryCards::IFlip(engine::Button* card, std::string endImage, bool isSelected,
                                      MysteryCardType cardType) {
    co_await engine::WaitSeconds{isSelected ? 0.0f : OTHERS_FLIP_DELAY};
    // Without a button only the animation is skipped; the pause and the report below still happen,
    // so whoever waits for the result isn't left hanging.
    if (card != nullptr) {
        const engine::Vector2 scale = card->transform().localScale;
        const engine::Vector3 start{scale.x, scale.y, 1};
        // At zero width the card can't be seen, which hides the change from back to face.
        const engine::Vector3 edgeOn{0, 1, 1};
        float t = 0;
        while (true) {
            t += FLIP_RATE * deltaTime();
            SetScale(card, engine::Vector3::Slerp(start, edgeOn, t));
            if (t >= 1)
                break;
            co_await engine::NextFrame{};
        }
        SetImage(card, endImage);
        t = 0;
        while (true) {
            // Waits before the first step, so the new face begins to open one frame after the
            // swap.
            co_await engine::NextFrame{};
            t += FLIP_RATE * deltaTime();
            SetScale(card, engine::Vector3::Slerp(edgeOn, start, t));
            if (t >= 1)
                break;
        }
        SetScale(card, start);
    }
    co_await engine::WaitSeconds{REVEAL_PAUSE};
    if (isSelected)
        CardSelected(cardType);
}

engine::Routine MyMysteryCards::IHide(engine::Vector3 target, MysteryCardType cardType) {
    // Reported once out of sight, not once parked: the rest of the slide is unseen.
    const auto report = [this, cardType] {
        MyTools::NotificationExtensions::PostNotification(this, OnMysteryCardSelectedNotificaton,
                                                          MyTools::Box(cardType));
    };
    bool reported = false;
    // `reported` lives in this coroutine's frame, which stays alive while the slide is awaited, so
    // the reference holds.
    co_await ISlide(target, [this, report, &reported] {
        reported = true;
        Invoke(report, REPORT_DELAY);
    });
    // Covers a slide that ended with the cards still on screen, so the result is posted in that
    // case too.
    if (!reported) {
        co_await engine::WaitSeconds{REPORT_DELAY};
        report();
    }
    co_await engine::WaitSeconds{DESTROY_DELAY};
    // Comes last because the delayed report uses this object and has to run before it is gone.
    runtime().Destroy(gameObject());
}
