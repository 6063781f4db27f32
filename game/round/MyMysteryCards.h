#pragma once
// The mystery-card panel. Three face-down cards, one good, one money and one bad in
// random order, slide in; the player taps one (or the panel picks one by itself for
// a computer player); all three turn over, the chosen one first; after a pause the
// panel slides away, posts OnMysteryCardSelectedNotificaton with the chosen card's
// MysteryCardType (the panel as sender) and destroys its object 0.5 s later.
//
// A controller instantiates the panel's template at the centre of the screen under
// its canvas, then calls Init() and Show() or ShowAndSelect() once. A panel is used
// once; its object must not be destroyed by anyone else while it is shown.

#include <functional>
#include <string>
#include <vector>

#include "core/MysteryCardType.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace Vortanas {
class SoundManager;
}

class MyMysteryCards : public engine::Component {
public:
    static constexpr char OnMysteryCardSelectedNotificaton[] =
        "MyMysteryCards.OnMysteryCardSelectedNotificaton";
    /// Sprite of the card back.
    static constexpr char BACK_SPRITE[] = "Mystery";

    /// Growth per second of the interpolation factor of the slides in and out.
    static constexpr float MOVE_RATE = 0.5f;
    /// Pause that ends the slide in.
    static constexpr float SHOW_PAUSE = 0.5f;
    /// Pause between the end of the slide in and the automatic choice.
    static constexpr float AUTO_SELECT_DELAY = 1.0f;
    /// Growth per second of the factor of each half of a turn.
    static constexpr float FLIP_RATE = 4.0f;
    /// Delay of the turn of the two cards not chosen.
    static constexpr float OTHERS_FLIP_DELAY = 1.0f;
    /// Pause after a turn before the chosen card is reported.
    static constexpr float REVEAL_PAUSE = 2.5f;
    /// Pause between the panel leaving the screen on its slide out and the
    /// notification: the round goes on while the panel eases on to its parking place.
    static constexpr float REPORT_DELAY = 0.1f;
    /// Seconds from the end of the slide out to the destruction of the panel's object.
    static constexpr float DESTROY_DELAY = 0.5f;
    /// Scale of the two cards not chosen.
    static constexpr float UNSELECTED_SCALE = 0.75f;

    /// Sprite of the face of a card of `type`: "Mystery-" and its integer.
    static std::string FaceSprite(MysteryCardType type);

    // Set by the template. Null sounds or switch: nothing is played.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioBooster = nullptr;     ///< double score, free vowel
    engine::AudioSource* audioCoins = nullptr;       ///< second chance, money
    engine::AudioSource* audioBankrupt = nullptr;    ///< bankrupt
    engine::AudioSource* audioLooseCoins = nullptr;  ///< half or quarter lost
    /// The cards, left to right; each object carries an engine::Image with the
    /// card's sprite, and its click calls OnMysteryCard_Clicked(1, 2 or 3).
    engine::Button* Card1 = nullptr;
    engine::Button* Card2 = nullptr;
    engine::Button* Card3 = nullptr;

    std::string back;  ///< the back's sprite (Init)
    MysteryCardType type1 = MysteryCardType::Bankrupt;
    MysteryCardType type2 = MysteryCardType::Bankrupt;
    MysteryCardType type3 = MysteryCardType::Bankrupt;
    std::vector<MysteryCardType> good;
    std::vector<MysteryCardType> coins;
    std::vector<MysteryCardType> bad;
    std::string sprite1;  ///< face sprites of the dealt cards
    std::string sprite2;
    std::string sprite3;
    /// World position where the panel is parked off screen (Init).
    engine::Vector3 originalPosition{};
    /// A card has been chosen (or is being chosen automatically): taps are ignored.
    bool hasCardSelected = false;

    /// Sets the back, the parking position and the three groups. Call first.
    void Init();
    /// Deals and slides the panel in for a human player.
    void Show();
    /// Deals, slides in and chooses a card by itself (computer player).
    void ShowAndSelect();
    /// Handler of the card buttons, `index` 1 to 3. Ignored after a card has been
    /// chosen and for any other index.
    void OnMysteryCard_Clicked(int index);

    // The steps of Show and ShowAndSelect.
    /// Backs up, full size, parked at originalPosition, dealt.
    void Reset();
    void SelectCards();
    MysteryCardType GetGoodCard() const;
    MysteryCardType GetCoinsCard() const;
    MysteryCardType GetBadCard() const;
    /// Chooses card 1, 2 or 3 (34, 33 and 33 chances in 100), as a tap would.
    void AutoSelect();
    /// Plays the card's sound and starts the slide out that reports `cardType`.
    void CardSelected(MysteryCardType cardType);

    engine::Routine IShow(engine::Vector3 target);
    engine::Routine IShowAndSelect(engine::Vector3 target);
    engine::Routine IFlip(engine::Button* card, std::string endImage, bool isSelected,
                          MysteryCardType cardType);
    engine::Routine IHide(engine::Vector3 target, MysteryCardType cardType);

private:
    /// Eases the panel towards `target` frame by frame; ends in the frame it gets there.
    /// `leftScreen` runs once, in the frame the panel is first wholly off the screen.
    engine::Routine ISlide(engine::Vector3 target, std::function<void()> leftScreen = {});
    bool IsOffScreen() const;
    void Choose(int index);
    engine::Vector3 SlideInTarget() const;
};
