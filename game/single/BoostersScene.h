#pragma once
// The controller of the boosters screen ("BoosterScene"), visited between two
// puzzles of a single-player game. The player spins the booster wheel once (again
// after "Επανάληψη"), may spend 20 diamonds once to switch on six boosters, may
// watch one rewarded video for two more spins, then continues to the next puzzle
// (or to the final round every fifth round) or leaves, saving the game.
//
// All references are set by the scene builder; PlayerSM and the templates must
// outlive the scene. While enabled the controller observes the booster wheel's
// two notifications, the dialogs' closing notification (any sender) and the
// rewarded-video events. Main thread only.

#include <any>
#include <string>

#include "ads/AdEvent.h"
#include "ads/AdsNetworks.h"
#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "ui/LanguageManager.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace MyUtilities {
class VideoRewardedAds;
}

namespace Vortanas {

class BoosterLamps;
class BoostersWheel;
class DisplayUI;
class SinglePlayerData;

class BoostersScene : public engine::Component {
public:
    /// Diamonds the offer costs, and the diamonds and spins the wheel and the video give.
    static constexpr int ALL_BOOSTERS_COST = 20;
    static constexpr char ALL_BOOSTERS_QUESTION[] =
        "Θέλεις να ενεργοποιήσεις όλες τις ενισχύσεις για 20 διαμάντια;";
    static constexpr char SKIP_SPIN_QUESTION[] =
        "Δεν γύρισες ακόμη τον τροχό. Θέλεις να συνεχίσεις χωρίς το δωρεάν γύρισμα;";
    static constexpr int DIAMONDS_PRIZE = 5;
    static constexpr int VIDEO_REWARD_SPINS = 2;
    /// Every this many rounds the game goes on to the final round.
    static constexpr int FINAL_ROUND_EVERY = 5;

    // Set by the scene.
    MyUtilities::VideoRewardedAds* _videoRewardedAds = nullptr;
    engine::Button* _showRewardedVideoButton = nullptr;
    engine::Button* ActivateAllBoostersButton = nullptr;  ///< the diamond offer
    Vortanas::SinglePlayerData* PlayerSM = nullptr;
    engine::GameObject* CanvasTransform = nullptr;
    engine::Template MessagePanelTemplate;
    engine::Template LoadingBarTemplate;
    BoostersWheel* MyWheel = nullptr;
    engine::Transform* WheelStartTransform = nullptr;
    engine::Transform* WheelFinalTransform = nullptr;
    DisplayUI* SpinsUI = nullptr;
    DisplayUI* DiamondsUI = nullptr;
    DisplayUI* GameScoreUI = nullptr;
    /// DoubleScoreUI, SecondChangeUI, JackpotUI, TripleScoreUI, RandomConsonantUI
    /// and RandomVowelUI.
    Vortanas::BoosterLamps* BoosterLamps = nullptr;
    engine::GameObject* TurnWheelButton = nullptr;  ///< the spin button of tap mode

    /// Made with Greek when the screen starts.
    LanguageManager languageManager;
    /// The diamond offer was used on this visit.
    bool IsAllBoostersActivated = false;
    /// A rewarded video was watched on this visit.
    bool hasRewardEarned = false;
    bool _isSwipeOff = false;  ///< tap mode

    // Buttons.
    /// Hides TurnWheelButton and starts the wheel's automatic spin.
    void OnTurnWheelButton_Clicked();
    /// Ignored once a reward was earned; otherwise disables the video button and
    /// shows a video.
    void OnShowVideoButton_Clicked();
    void ShowRewardedBasedVideo();
    /// The offer's button: when the offer can be taken, asks (ALL_BOOSTERS_QUESTION)
    /// and "Ναι" takes it; otherwise nothing, silently.
    void OnActivateAllBoostersButton_Asked();
    /// Once per visit, when ALL_BOOSTERS_COST diamonds can be spent: the six
    /// boosters, the game saved, then the diamonds taken, the lamps pulsing in
    /// turn. Otherwise nothing, silently.
    void OnActivateAllBoostersButton_Clicked();
    /// DoubleScore, SecondChange, Jackpot, TripleScore, RandomConsonant and
    /// RandomVowel become Enabled.
    void ActivateAllBoosters();
    /// Asks whether to leave (ExitOrNot, Yes and No).
    void OnExitButton_Clicked();
    /// The continue button: while the free spin is still to be taken, asks
    /// (SKIP_SPIN_QUESTION) and "Ναι" continues; otherwise continues at once.
    void OnContinueButton_Asked();
    /// CurrentScene = GetNextScene(), then loads it through the loading bar.
    void OnContinueButton_Clicked();
    /// The wheel's free spin has not been taken (nor is it turning).
    bool FreeSpinLeft() const;

    /// "SinglePlayer", or "SingleFinalWheelScene" when Round is a multiple of
    /// FINAL_ROUND_EVERY.
    std::string GetNextScene() const;
    /// Lets the wheel be spun: by swipe (with the hint), or in tap mode by the
    /// spin button, which shows.
    void EnableWheel();
    /// Writes PlayerSM to "PlayerSM.txt"; false when the write failed.
    bool SaveGameState();
    void ShowMessage(MessageKeys key, MessageResult result, MessageButtons buttons);
    /// Loads `scene` behind a loading bar. A scene that is not registered is
    /// logged and told to the player (the screen stays usable).
    void ShowLoadingBarUI(const std::string& scene);
    void AddSpins(int amount);
    void UpdateBoostersUI();
    void UpdateDiamondsUI();
    void UpdateSpinsUI();
    void UpdateGameScoreUI();

    // Notification handlers.
    void OnWheelIsReady(const void* sender, const std::any& args);
    /// The booster results; args is the boxed BoosterSectorType. The game is saved
    /// with every result (a diamond prize is given right after).
    void OnWheelStoppedOnSector(const void* sender, const std::any& args);
    /// ExitRound ("Ναι") answers the last question: continue without the spin,
    /// take the offer, or (the leave question) save the game and load the main
    /// menu; other results do nothing.
    void OnDialogPanelClosed(const void* sender, const std::any& args);

    // Rewarded-video events.
    void DidIsReadyRewardedVideo(MyUtilities::AdsNetworks network, bool status);
    /// A finished video gives VIDEO_REWARD_SPINS spins once per visit (saved); a failed one
    /// says so (VideoRewardNotReady) while no reward was earned.
    void DidCompleteRewardedVideo(MyUtilities::AdsNetworks network, bool status);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    enum class Question { Leave, SkipSpin, BuyAll };
    void Ask(Question question, const std::string& text);
    Question asked_ = Question::Leave;
    MyTools::NotificationSubscriptions subscriptions_;
    void UpdateAllUI();
    void SetVideoButtonInteractable(bool value);

    MyUtilities::AdEvent<MyUtilities::AdsNetworks, bool>::Token readyToken_ = 0;
    MyUtilities::AdEvent<MyUtilities::AdsNetworks, bool>::Token completeToken_ = 0;
};

}  // namespace Vortanas
