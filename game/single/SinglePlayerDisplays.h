#pragma once
// The displays and booster lamps of the single-player round, refreshed from the
// game: round label, round score (with the buy-vowel button in gold while the
// round score pays for a vowel, greyed with its price shown otherwise, so that it
// is always there to point at), best score, game score, spins and the six lamps.
// The references are set by the scene; Bind gives the game, the rules and the
// preferences store (for the best score) before the first refresh, and each
// refresh does nothing until then. Main thread only.

#include <string>

namespace engine {
class Button;
class Preferences;
class Text;
}  // namespace engine

namespace Vortanas {

class BoosterLamps;
class DisplayUI;
class RoundRules;
class SinglePlayerData;

class SinglePlayerDisplays {
public:
    // Set by the scene.
    DisplayUI* roundUI = nullptr;
    DisplayUI* bestScoreUI = nullptr;
    DisplayUI* roundScoreUI = nullptr;
    DisplayUI* spinsUI = nullptr;
    DisplayUI* gameScoreUI = nullptr;
    /// DoubleScoreUI, SecondChangeUI, JackpotUI, TripleScoreUI, RandomVowelUI and
    /// RandomConsonantUI.
    Vortanas::BoosterLamps* BoosterLamps = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Text* BuyVowelPrice = nullptr;  ///< the price on the buy-vowel button

    /// What the displays show; all three must outlive the displays.
    void Bind(const SinglePlayerData* playerSM, const RoundRules* rules,
              engine::Preferences* preferences);

    void UpdateRoundUI();
    void UpdateRoundScoreUI();
    /// The stored best score (SingleModeStats).
    void UpdateBestScoreUI();
    void UpdateGameScoreUI();
    void UpdateSpinsUI();
    void UpdateBoostersUI();
    void UpdateAllUI();

    /// The round label of round `round`: "1 - 1" … "1 - 5", then "2 - 1".
    static std::string RoundLabel(int round);

private:
    const SinglePlayerData* playerSM_ = nullptr;
    const RoundRules* rules_ = nullptr;
    engine::Preferences* preferences_ = nullptr;
};

}  // namespace Vortanas
