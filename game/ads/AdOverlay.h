#pragma once
// The full-screen picture of a simulated ad on the desktop: a dark backdrop that
// takes every pointer press (a ModalLayer, so swipes and typed keys stay out as
// well), the "ΔΙΑΦΗΜΙΣΗ" badge, the ad itself with a progress bar and its
// countdown, and a close button (also the back key). Where the ad came from (the
// network, the id, the request) is logged, not shown. The ad is finished once its countdown has run
// out; closing it earlier skips it. The overlay reports how it ended once and then destroys its
// object.

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MyUtilities {

struct AdOverlayContent {
    bool rewarded = false;    ///< a video watched for a reward
    std::string networkName;  ///< Greek name of the network
    std::string adId;         ///< ad-unit or placement id
    std::string requestInfo;  ///< what the request carried (consent values)
    bool testMode = false;
    float seconds = 5;  ///< length of the ad
};

class AdOverlay : public engine::Component {
public:
    /// Name of the overlay's root object.
    static constexpr char OBJECT_NAME[] = "AdOverlay";
    /// Above every screen's widgets.
    static constexpr int SORTING_ORDER = 30000;

    /// Builds an overlay under `parent` (the simulated SDK's object) covering the
    /// screen. `onClosed` receives whether the ad was finished.
    static AdOverlay& Open(engine::GameObject& parent, const AdOverlayContent& content,
                           std::function<void(bool finished)> onClosed);

    // Set by Open.
    engine::Text* TimerUI = nullptr;
    engine::Text* HintUI = nullptr;
    engine::Image* ProgressUI = nullptr;
    engine::Button* CloseButton = nullptr;
    AdOverlayContent Content;
    std::function<void(bool finished)> OnClosed;

    /// The close button's handler: reports the end and removes the overlay.
    void OnCloseButton_Clicked();
    bool IsFinished() const;
    /// Whole seconds left, rounded up (0 once finished).
    int SecondsLeft() const;
    bool IsClosed() const { return closed_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTime();

    double startedAt_ = 0;
    int shownSeconds_ = -1;
    bool closed_ = false;
};

}  // namespace MyUtilities
