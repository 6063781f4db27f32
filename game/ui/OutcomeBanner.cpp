/*
 * Builds a ribbon under a parent object and shows game outcomes on it with colour, sound and a
 * timed animation. Build creates the widgets once and stores pointers to them in the component;
 * Show fills in the texts, picks colours and sound, and starts the IShow coroutine. The id of that
 * coroutine, showing_, is shared state: Show and Hide use it to stop a running animation, and
 * IShow clears it when it ends. Whether the banner counts as shown is read from the ribbon's
 * active flag, not from showing_.
 */
#include "ui/OutcomeBanner.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

// Only the height is multiplied by the text scale in Build; the width is fixed.
constexpr engine::Vector2 kRibbonSize{900, 190};
constexpr engine::Color kBadRed = engine::Color::Rgb(214, 40, 58);
constexpr engine::Color kBadRim = engine::Color::Rgb(120, 12, 28);
constexpr engine::Color kGoodGreen = engine::Color::Rgb(46, 170, 64);
constexpr engine::Color kGoodRim = engine::Color::Rgb(16, 96, 30);

// Picks the outcomes drawn in red. A value not listed here counts as not bad, and Show then draws
// it green or gold.
bool IsBad(Outcome outcome) {
    switch (outcome) {
        case Outcome::LetterNotFound:
        case Outcome::WrongSolution:
        case Outcome::Bankrupt:
        case Outcome::LostTurn:
        case Outcome::SpinLost:
            return true;
        default:
            return false;
    }
}

/// Two bright rising notes: saved.
engine::AudioClip SavedClip() {
    // The second note starts at 0.11 s while the first lasts until 0.32 s, so the two overlap and
    // the clip's notes end at 0.43 s.
    std::vector<engine::synth::Note> notes;
    for (const auto& [frequency, start] : {std::pair{784.0f, 0.0f}, std::pair{1175.0f, 0.11f}}) {
        engine::synth::Note note;
        note.wave = engine::synth::Wave::Triangle;
        note.frequency = frequency;
        note.start = start;
        note.duration = 0.32f;
        note.volume = 0.7f;
        note.decay = 7;
        notes.push_back(note);
    }
    return engine::synth::Make("OutcomeSaved", notes);
}

/// A shower of coin pings.
engine::AudioClip BankedClip() {
    std::vector<engine::synth::Note> notes;
    const float pings[] = {1568, 2093, 1760, 2349, 2637};
    // The bound must match the size of pings. Notes start every 0.07 s and last 0.25 s, so several
    // ring at once; the last starts at 0.28 s and ends at 0.53 s.
    for (int i = 0; i < 5; ++i) {
        engine::synth::Note note;
        note.wave = engine::synth::Wave::Sine;
        note.frequency = pings[i];
        note.start = 0.07f * static_cast<float>(i);
        note.duration = 0.25f;
        note.volume = 0.5f;
        note.decay = 12;
        notes.push_back(note);
    }
    return engine::synth::Make("OutcomeBanked", notes);
}

// Gives each sound a child object of its own. Build passes the banner's root as parent, not the
// ribbon, so switching the ribbon off does not switch off the sources.
engine::AudioSource& AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

}  // namespace

OutcomeBanner& OutcomeBanner::Build(engine::GameObject& parent, engine::Vector2 position,
                                    Vortanas::SoundManager* soundManager) {
    using namespace ui_style;
    // The component sits on this root and only the ribbon below it is switched on and off.
    engine::GameObject& root = parent.CreateChild("OutcomeBanner");
    root.transform.localPosition = {position.x, position.y, 0};
    auto& banner = root.AddComponent<OutcomeBanner>();
    banner.SoundManager = soundManager;
    banner.AudioSaved = &AddSound(root, "AudioSaved", SavedClip());
    banner.AudioBanked = &AddSound(root, "AudioBanked", BankedClip());

    // The ribbon grows taller with the text size.
    const float scale = TextScale(parent.runtime());
    // At a text scale of 1.5 the ribbon is 900 by 285 and the label's box 840 by 144, so the text
    // boxes grow in step with the ribbon.
    const engine::Vector2 ribbonSize{kRibbonSize.x, kRibbonSize.y * scale};
    engine::Image& face = AddPanel(root, "Ribbon", ribbonSize, kGold, 40, 8, kDarkGold);
    face.raycastTarget = false;
    engine::GameObject& ribbon = face.gameObject();
    // One group on the ribbon lets IShow fade the face and both texts through a single alpha.
    banner.Group = &ribbon.AddComponent<engine::CanvasGroup>();
    banner.Group->blocksRaycasts = false;
    banner.Group->interactable = false;
    engine::Text& label =
        AddLabel(ribbon, "Label", "", {ribbonSize.x - 60, 96 * scale}, 76, engine::Color::White());
    label.style.outline = 4;
    label.style.outlineColor = kDeepBlue;
    label.transform().localPosition = {0, 28 * scale, 0};
    engine::Text& detail =
        AddLabel(ribbon, "Detail", "", {ribbonSize.x - 60, 56 * scale}, 44, engine::Color::White());
    detail.transform().localPosition = {0, -52 * scale, 0};
    // Starts hidden, so IsShown is false until the first Show.
    ribbon.SetActive(false);

    banner.Ribbon = &ribbon;
    banner.Face = &face;
    banner.Label = &label;
    banner.Detail = &detail;
    return banner;
}

void OutcomeBanner::Show(Outcome outcome, const std::string& text, const std::string& detail,
                         bool stay) {
    // Ribbon and Label are required; the other pointers are checked where they are used. Returning
    // here leaves last_ as it was.
    if (Ribbon == nullptr || Label == nullptr)
        return;
    last_ = outcome;
    Label->text = text;
    // Both lines are announced as one sentence pair: "x2" with "Διπλοί πόντοι" becomes "x2. Διπλοί
    // πόντοι".
    runtime().Announce(detail.empty() ? text : text + ". " + detail);
    if (Detail != nullptr) {
        Detail->text = detail;
        Detail->gameObject().SetActive(!detail.empty());
    }
    // Without a detail line the label moves to the middle of the ribbon; with one it moves up to
    // make room.
    Label->transform().localPosition = {0, detail.empty() ? 0.0f : 28.0f, 0};
    if (Face != nullptr) {
        const bool bad = IsBad(outcome);
        const bool good = outcome == Outcome::Banked || outcome == Outcome::SecondChanceUsed;
        // Bad is tested first, then good; the rest, such as BonusWon, Jackpot and GameOver, get
        // the gold that Build started with.
        Face->color = bad ? kBadRed : good ? kGoodGreen : ui_style::kGold;
        Face->borderColor = bad ? kBadRim : good ? kGoodRim : ui_style::kDarkGold;
    }
    if (SoundManager != nullptr) {
        if (outcome == Outcome::SecondChanceUsed)
            SoundManager->PlaySound(AudioSaved);
        if (outcome == Outcome::Banked)
            SoundManager->PlaySound(AudioBanked);
    }
    // The earlier animation has to stop first, or its fade would go on changing the alpha and then
    // switch off the ribbon that now shows the new outcome.
    if (showing_)
        StopCoroutine(showing_);
    Ribbon->SetActive(true);
    // Set on every call, so the drop of a staying banner does not carry over to the next one.
    Ribbon->transform.localPosition = {0, stay ? -StayDrop : 0.0f, 0};
    if (stay)
        gameObject().SetAsLastSibling();
    showing_ = StartCoroutine(IShow(stay));
}

std::string OutcomeBanner::MissText(const std::string& letter, bool wrongSolution) {
    if (wrongSolution)
        return "Λάθος λύση";
    return letter.empty() ? std::string("Δεν υπάρχει") : "Το " + letter + " δεν υπάρχει";
}

// Maps a sector to a banner that fades by itself, since stay keeps its default of false. Both
// second-chance sectors give the same banner, and other sectors leave whatever is on screen
// untouched.
void OutcomeBanner::ShowSectorBonus(SectorType type) {
    switch (type) {
        case SectorType::DoubleScore:
            Show(Outcome::DoubleScore, "x2", "Διπλοί πόντοι");
            break;
        case SectorType::SecondChange:
        case SectorType::SecondChange2:
            Show(Outcome::BonusWon, "2η ευκαιρία");
            break;
        case SectorType::Star:
            Show(Outcome::Jackpot, "Τζάκποτ");
            break;
        case SectorType::Balader:
            Show(Outcome::BonusWon, "Μπαλαντέρ");
            break;
        default:
            break;
    }
}

void OutcomeBanner::Hide() {
    if (showing_)
        StopCoroutine(showing_);
    // Clearing the id keeps a later Show or Hide from trying to stop a coroutine that is already
    // gone.
    showing_ = {};
    if (Ribbon != nullptr)
        Ribbon->SetActive(false);
}

bool OutcomeBanner::IsShown() const {
    return Ribbon != nullptr && Ribbon->activeSelf();
}

// Runs the pop, the wait and the fade, one step per frame. In both loops t is a fraction of the
// phase, not seconds, so the length comes from the constant in the divisor. A banner that does not
// stay takes about 0.2 + 1.6 + 0.35 = 2.15 s.
engine::Routine OutcomeBanner::IShow(bool stay) {
    // Pops from small to a little over its size and settles.
    for (float t = 0; t < 1; t += deltaTime() / POP_SECONDS) {
        // Two straight pieces that meet at t = 0.7: the scale goes from 0.4 at t = 0 through 0.75
        // at 0.35 to 1.1 at 0.7, then back through 1.05 at 0.85 towards 1.
        const float s = t < 0.7f ? 0.4f + 0.7f * (t / 0.7f) : 1.1f - 0.1f * ((t - 0.7f) / 0.3f);
        Ribbon->transform.localScale = {s, s};
        // Full opacity is reached at t = 0.5, before the scale peaks.
        if (Group != nullptr)
            Group->alpha = std::min(1.0f, t * 2);
        co_await engine::NextFrame{};
    }
    // The loop ends on the first t of 1 or more without drawing it, so the final scale and alpha
    // are set exactly here.
    Ribbon->transform.localScale = {1, 1};
    if (Group != nullptr)
        Group->alpha = 1;
    // Ends the coroutine with the ribbon still active; it stays up until Hide or another Show.
    if (stay) {
        showing_ = {};
        co_return;
    }
    co_await engine::WaitSeconds{SHOW_SECONDS};
    for (float t = 0; t < 1; t += deltaTime() / FADE_SECONDS) {
        if (Group != nullptr)
            Group->alpha = 1 - t;
        co_await engine::NextFrame{};
    }
    // The alpha is left near zero here; the next pop sets it again from its first step.
    Ribbon->SetActive(false);
    showing_ = {};
}

}  // namespace Vortanas
