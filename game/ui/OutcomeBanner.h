#pragma once
// A ribbon over the board that tells the player what a move came to: a letter not
// in the puzzle, a wrong solution, a bankrupt, a lost turn or spin, a second chance
// used, double score won, the jackpot, a banked puzzle. It pops in, stays
// SHOW_SECONDS and fades away, and plays the outcome's sound when the outcome has
// one of its own (a stop sound of the wheel or a screen's buzz already sounds for
// the others). It takes no pointer event and reports nothing: the rules never
// wait for it. A new Show replaces the one on screen. Main thread only.

#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class SoundManager;

enum class Outcome : int {
    LetterNotFound,
    WrongSolution,
    Bankrupt,
    LostTurn,
    SpinLost,
    SecondChanceUsed,
    BonusWon,  ///< a second chance or the wildcard won on the wheel
    DoubleScore,
    Jackpot,
    Banked,
    GameOver,  ///< the game's score and best score
};

class OutcomeBanner : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.2f;
    static constexpr float SHOW_SECONDS = 1.6f;
    static constexpr float FADE_SECONDS = 0.35f;

    // Set by Build.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::GameObject* Ribbon = nullptr;
    engine::Image* Face = nullptr;
    engine::Text* Label = nullptr;
    engine::Text* Detail = nullptr;
    engine::CanvasGroup* Group = nullptr;
    engine::AudioSource* AudioSaved = nullptr;   ///< the second chance used
    engine::AudioSource* AudioBanked = nullptr;  ///< coins for a banked puzzle
    /// How far below its place a staying banner is drawn, clear of what it would cover.
    float StayDrop = 0;

    /// Adds a hidden banner "OutcomeBanner" under `parent` at `position`.
    static OutcomeBanner& Build(engine::GameObject& parent, engine::Vector2 position,
                                Vortanas::SoundManager* soundManager);

    /// Shows `text` (and `detail` on a second line when not empty) in the colour of
    /// `outcome`. With `stay` it does not fade, is drawn StayDrop lower and over
    /// whatever its parent holds, a dialog's dimming included (the amounts of a
    /// message's moment).
    void Show(Outcome outcome, const std::string& text, const std::string& detail = "",
              bool stay = false);
    /// The words of a miss: "Λάθος λύση" for a wrong solution, else "Το Κ δεν
    /// υπάρχει" for the letter `letter` ("Δεν υπάρχει" without one).
    static std::string MissText(const std::string& letter, bool wrongSolution);
    /// The bonus won on a special sector (double score, second chance, jackpot,
    /// wildcard); nothing for another sector.
    void ShowSectorBonus(SectorType type);
    /// Takes the banner away at once (a panel that covers the board is coming).
    void Hide();
    /// True from Show until the fade ends.
    bool IsShown() const;
    Outcome LastOutcome() const { return last_; }

private:
    engine::Routine IShow(bool stay);

    engine::RoutineId showing_;
    Outcome last_ = Outcome::Banked;
};

}  // namespace Vortanas
