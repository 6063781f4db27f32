/*
 * Draws a simulated ad over the whole screen and times it. Open has the runtime instantiate an
 * object that BuildOverlay fills with the pictures, the texts, the close button and the AdOverlay
 * component, whose widget pointers it sets; Open then stores the callback. Awake takes the start
 * time, Update refreshes the countdown through ShowTime, and the close button ends the ad. Whether
 * the ad is finished follows from the elapsed time alone, so it stays up after its countdown until
 * it is closed.
 */
#include "ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"

namespace MyUtilities {
namespace {

using namespace Vortanas::ui_style;

constexpr engine::Color kBackdrop = engine::Color::Rgb(4, 6, 26);
constexpr engine::Color kCreative = engine::Color::Rgb(92, 26, 170);
constexpr engine::Color kRingOuter = engine::Color::Rgb(112, 42, 194);
constexpr engine::Color kRingInner = engine::Color::Rgb(136, 64, 214);
constexpr engine::Color kSoftWhite = engine::Color::Rgb(255, 255, 255, 190);

engine::Text& Label(engine::GameObject& parent, const char* name, std::string text,
                    engine::Vector2 size, float fontSize, engine::Color color, float y,
                    bool bold = false) {
    engine::Text& label = AddText(parent, name, std::move(text), size, fontSize, color, bold);
    label.transform().localPosition = {0, y, 0};
    return label;
}

// A square whose corner radius is half its side shows as a circle: a diameter of 230 gives a
// radius of 115. It takes no pointer presses, being decoration only.
engine::Image& Disc(engine::GameObject& parent, const char* name, float diameter,
                    engine::Color color, float y) {
    engine::Image& disc = AddImage(parent, name, {diameter, diameter}, color, diameter / 2);
    disc.raycastTarget = false;
    disc.transform().localPosition = {0, y, 0};
    return disc;
}

void BuildOverlay(engine::GameObject& root, const AdOverlayContent& content) {
    const engine::Runtime& runtime = root.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());
    // Open places the root at the centre of the screen, so positions below are offsets from there:
    // top is the upper edge and -w / 2 the left one.
    const float top = h / 2;

    root.transform.size = {w, h};
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.color = kBackdrop;
    backdrop.sortingOrder = AdOverlay::SORTING_ORDER;
    // Modal: swipes and typed keys stay out of the screen under it too.
    root.AddComponent<Vortanas::ModalLayer>();
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.Content = content;
    // Where the ad came from is for the log; the player sees only the ad.
    engine::Log::Info("Ad shown: " + content.networkName + " " + content.adId + " (" +
                      content.requestInfo + (content.testMode ? ", test mode)" : ")"));

    // Top bar: the badge that marks the ad, and the close button.
    engine::Image& badge = AddImage(root, "Badge", {420, 104}, kGold, 24);
    badge.borderWidth = 5;
    badge.borderColor = kDarkGold;
    badge.transform().localPosition = {-w / 2 + 250, top - 100, 0};
    AddText(badge.gameObject(), "Text", "ΔΙΑΦΗΜΙΣΗ", {400, 96}, 60, kDeepBlue, true);

    engine::Image& closeFace =
        AddImage(root, "CloseButton", {136, 136}, engine::Color::White().WithAlpha(0.95f), 68);
    closeFace.borderWidth = 6;
    closeFace.borderColor = kGold;
    closeFace.transform().localPosition = {w / 2 - 110, top - 100, 0};
    auto& close = closeFace.gameObject().AddComponent<engine::Button>();
    close.targetGraphic = &closeFace;
    closeFace.gameObject().AddComponent<engine::BackButton>();
    AddText(closeFace.gameObject(), "Text", "×", {136, 136}, 110, kDeepBlue, true)
        .transform()
        .localPosition = {0, 6, 0};
    // The listener holds a plain reference to the overlay, which works because the button sits on
    // a child of the overlay's own object.
    close.AddListener([&overlay] { overlay.OnCloseButton_Clicked(); });

    // The ad itself.
    engine::Image& card = AddImage(root, "Creative", {960, 1160}, kCreative, 48);
    card.borderWidth = 10;
    card.borderColor = kGold;
    card.raycastTarget = false;
    card.transform().localPosition = {0, 90, 0};
    engine::GameObject& creative = card.gameObject();
    // A house ad for the maker's other game.
    Label(creative, "Kind", content.rewarded ? "Βίντεο με ανταμοιβή" : "Χορηγούμενο", {880, 70}, 46,
          kSoftWhite, 500);
    Label(creative, "Title", "QUORVIN", {880, 110}, 96, kGold, 420, true);
    Disc(creative, "OuterRing", 480, kRingOuter, 70);
    Disc(creative, "InnerRing", 360, kRingInner, 70);
    Disc(creative, "Play", 230, engine::Color::White(), 70);
    // Label centres the glyph on the disc at height 70; that position is then replaced by one 11
    // to the right and 5 higher.
    Label(creative, "PlayIcon", "▶", {230, 230}, 116, kCreative, 70).transform().localPosition = {
        11, 75, 0};
    Label(creative, "Body", "Το νέο παιχνίδι λέξεων της Orbelline. Κατέβασέ το δωρεάν!", {860, 110},
          46, engine::Color::White(), -270);
    Label(creative, "Offer",
          content.rewarded ? "Δες το βίντεο ως το τέλος για να πάρεις την ανταμοιβή σου."
                           : "Ευχαριστούμε που στηρίζεις το παιχνίδι!",
          {860, 120}, 46, kGold, -410, true);

    // Progress and countdown.
    engine::Image& track =
        AddImage(root, "ProgressTrack", {900, 30}, engine::Color::White().WithAlpha(0.22f), 15);
    track.raycastTarget = false;
    track.transform().localPosition = {0, -560, 0};
    // The fill is a child of the track and has the same size, so a fillAmount of 1 covers the
    // track completely.
    engine::Image& fill = AddImage(track.gameObject(), "Progress", {900, 30}, kGold, 15);
    fill.raycastTarget = false;
    fill.fillAmount = 0;
    overlay.ProgressUI = &fill;
    overlay.TimerUI =
        &Label(root, "TimerUI", "", {1000, 70}, 50, engine::Color::White(), -630, true);
    overlay.HintUI = &Label(root, "HintUI", "", {1000, 60}, 40, kSoftWhite, -700);

    overlay.CloseButton = &close;
}

}  // namespace

AdOverlay& AdOverlay::Open(engine::GameObject& parent, const AdOverlayContent& content,
                           std::function<void(bool finished)> onClosed) {
    engine::Runtime& runtime = parent.runtime();
    const engine::Vector3 centre{static_cast<float>(runtime.ScreenWidth()) / 2,
                                 static_cast<float>(runtime.ScreenHeight()) / 2, 0};
    // The builder captures content by reference and adds the AdOverlay component, which is why the
    // result of GetComponent is dereferenced without a check.
    engine::GameObject& made =
        runtime.Instantiate([&content](engine::GameObject& root) { BuildOverlay(root, content); },
                            OBJECT_NAME, &parent, centre);
    AdOverlay& overlay = *made.GetComponent<AdOverlay>();
    overlay.OnClosed = std::move(onClosed);
    return overlay;
}

void AdOverlay::Awake() {
    startedAt_ = time();
    ShowTime();
}

void AdOverlay::Update() {
    // Once the ad is closed its texts and bar are left alone.
    if (!closed_)
        ShowTime();
}

bool AdOverlay::IsFinished() const {
    // The small tolerance keeps rounding in the clock from leaving an ad unfinished at the very
    // moment its time is up.
    return time() - startedAt_ + engine::Clock::kEpsilon >= Content.seconds;
}

int AdOverlay::SecondsLeft() const {
    // Asking IsFinished first keeps both answers in step: within the tolerance the rest is still
    // slightly above zero and would round up to 1.
    if (IsFinished())
        return 0;
    // After 1.2 of 5 seconds 3.8 remain, which shows as 4.
    return static_cast<int>(std::ceil(Content.seconds - (time() - startedAt_)));
}

void AdOverlay::ShowTime() {
    if (ProgressUI != nullptr) {
        // Two of five seconds give 0.4. A length of zero counts as complete, which also avoids
        // dividing by zero, and the clamp holds the bar at full while the finished ad stays open.
        const double share = Content.seconds > 0 ? (time() - startedAt_) / Content.seconds : 1.0;
        ProgressUI->fillAmount = static_cast<float>(std::clamp(share, 0.0, 1.0));
    }
    const int left = SecondsLeft();
    // The bar moves on each call, but the texts are rewritten only when the whole second changes.
    // shownSeconds_ starts at -1, a value SecondsLeft does not return for a running or finished
    // ad, so the first call fills them in.
    if (left == shownSeconds_)
        return;
    shownSeconds_ = left;
    if (TimerUI != nullptr) {
        if (left > 0)
            TimerUI->text = (Content.rewarded ? "Η ανταμοιβή σε " : "Η διαφήμιση τελειώνει σε ") +
                            std::to_string(left) + " δευτ.";
        else
            TimerUI->text = Content.rewarded ? "Κέρδισες την ανταμοιβή!" : "Τέλος διαφήμισης";
    }
    if (HintUI != nullptr) {
        if (left > 0)
            HintUI->text = Content.rewarded ? "Αν κλείσεις νωρίτερα, δεν παίρνεις ανταμοιβή."
                                            : "Μπορείς να την κλείσεις όποτε θέλεις.";
        else
            HintUI->text = "Κλείσε τη διαφήμιση για να συνεχίσεις.";
    }
}

void AdOverlay::OnCloseButton_Clicked() {
    // A second press must neither report again nor destroy the object twice.
    if (closed_)
        return;
    closed_ = true;
    // The result is taken at the moment of the press, before the object is given up for
    // destruction and before the callback can run other code.
    const bool finished = IsFinished();
    runtime().Destroy(gameObject());
    // The callback is moved into a local so that it stays alive while it runs, whatever happens to
    // the overlay's own member meanwhile. An empty one is skipped.
    if (auto report = std::move(OnClosed))
        report(finished);
}

}  // namespace MyUtilities
