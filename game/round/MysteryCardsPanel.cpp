/*
 * Builds the mystery-card panel in code and opens it. Four clip functions describe their sounds as
 * lists of notes for the synthesizer, two helpers attach a sound or a card to a parent object, and
 * BuildMysteryCardsPanel joins them under one root whose MyMysteryCards component receives the
 * pointers. The template wraps that builder for Runtime::Instantiate, and CreateMysteryCards runs
 * it and calls Init, so the panel it returns is ready to be shown but not yet moving.
 */
#include "round/MysteryCardsPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/MyMysteryCards.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using engine::synth::Note;
using engine::synth::Wave;

constexpr engine::Vector2 kPanelSize{1040, 700};
constexpr engine::Vector2 kCardSize{300, 420};
// Distance between card centres. Cards 300 wide leave gaps of 35, and the outer edges lie at 335 +
// 150 = 485, inside the panel's half width of 520.
constexpr float kCardSpacing = 335;
constexpr float kCardsY = -45;

/// Two bright coin pings and a sparkle.
engine::AudioClip CoinsClip() {
    std::vector<Note> notes;
    // Each ping is a short note and a longer, higher one 0.07 s later, so the four notes start at
    // 0, 0.07, 0.16 and 0.23 s.
    for (const float at : {0.0f, 0.16f}) {
        notes.push_back({.wave = Wave::Square,
                         .frequency = 988,
                         .start = at,
                         .duration = 0.08f,
                         .volume = 0.25f,
                         .decay = 2});
        notes.push_back({.wave = Wave::Square,
                         .frequency = 1319,
                         .start = at + 0.07f,
                         .duration = 0.35f,
                         .volume = 0.25f,
                         .decay = 8});
    }
    // The start grows with the frequency, which staggers the sparkle: 2637 starts at 0.3 s, 3136
    // at about 0.34 s and 3951 at about 0.41 s.
    for (const float f : {2637.0f, 3136.0f, 3951.0f}) {
        notes.push_back({.wave = Wave::Sine,
                         .frequency = f,
                         .start = 0.3f + (f - 2637) / 12000,
                         .duration = 0.3f,
                         .volume = 0.15f,
                         .decay = 9});
    }
    return engine::synth::Make("MysteryCoins", notes);
}

/// A rising sweep under a quick major arpeggio.
engine::AudioClip BoosterClip() {
    std::vector<Note> notes{{.wave = Wave::Sine,
                             .frequency = 330,
                             .endFrequency = 1320,
                             .duration = 0.45f,
                             .volume = 0.2f,
                             .decay = 1}};
    const float arpeggio[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
    // Start of the next note. The five notes begin from 0.05 to 0.33 s while the sweep still
    // sounds, and the closing high note takes the value left after the loop, 0.40 s.
    float at = 0.05f;
    for (const float f : arpeggio) {
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = f,
                         .start = at,
                         .duration = 0.3f,
                         .volume = 0.4f,
                         .decay = 5});
        at += 0.07f;
    }
    notes.push_back({.wave = Wave::Sine,
                     .frequency = 2093,
                     .start = at,
                     .duration = 0.5f,
                     .volume = 0.2f,
                     .decay = 5});
    return engine::synth::Make("MysteryBooster", notes);
}

/// The sad trombone: three falling steps and a long sagging note.
engine::AudioClip BankruptClip() {
    // One glide of the melody: frequencies at its beginning and end, then start and length in
    // seconds. Starts 0.33 s apart with a length of 0.3 s leave a short breath between the steps.
    struct Step {
        float from, to, start, duration;
    };
    const Step steps[] = {{392, 380, 0, 0.3f},
                          {370, 358, 0.33f, 0.3f},
                          {349, 338, 0.66f, 0.3f},
                          {330, 262, 0.99f, 0.9f}};
    std::vector<Note> notes;
    // Two voices play each step, the second at half the frequency and so an octave lower: 392 to
    // 380 is doubled by 196 to 190.
    for (const Step& s : steps) {
        notes.push_back({.wave = Wave::Saw,
                         .frequency = s.from,
                         .endFrequency = s.to,
                         .start = s.start,
                         .duration = s.duration,
                         .volume = 0.3f,
                         .attack = 0.02f,
                         .decay = 1.5f});
        notes.push_back({.wave = Wave::Triangle,
                         .frequency = s.from / 2,
                         .endFrequency = s.to / 2,
                         .start = s.start,
                         .duration = s.duration,
                         .volume = 0.3f,
                         .attack = 0.02f,
                         .decay = 1.5f});
    }
    return engine::synth::Make("MysteryBankrupt", notes);
}

/// Coins tumbling down a scale, then a falling slide.
engine::AudioClip LooseCoinsClip() {
    std::vector<Note> notes;
    const float scale[] = {1568, 1319, 1175, 988, 784};
    // Notes last 0.12 s but start 0.09 s apart, so they overlap slightly. After five of them the
    // value is 0.45 s, where the final slide begins.
    float at = 0;
    for (const float f : scale) {
        notes.push_back({.wave = Wave::Square,
                         .frequency = f,
                         .start = at,
                         .duration = 0.12f,
                         .volume = 0.22f,
                         .decay = 10});
        at += 0.09f;
    }
    notes.push_back({.wave = Wave::Triangle,
                     .frequency = 520,
                     .endFrequency = 160,
                     .start = at,
                     .duration = 0.45f,
                     .volume = 0.35f,
                     .decay = 2});
    return engine::synth::Make("MysteryLooseCoins", notes);
}

// Gives the sound a child object of its own. The returned pointer does not own the source, which
// belongs to that child.
engine::AudioSource* AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.volume = 0.8f;
    return &source;
}

// The click handler keeps a reference to the panel, so the panel must live as long as the button;
// here both hang under the same root. `index` is captured by value and is the 1 to 3 that the
// panel's handler accepts.
engine::Button* AddCard(engine::GameObject& parent, std::string name, float x,
                        MyMysteryCards& panel, int index) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.transform.size = kCardSize;
    object.transform.localPosition = {x, kCardsY, 0};
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = MyMysteryCards::BACK_SPRITE;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    button.AddListener([&panel, index] { panel.OnMysteryCard_Clicked(index); });
    return &button;
}

}  // namespace

void BuildMysteryCardsPanel(engine::GameObject& root, SoundManager* soundManager) {
    using namespace ui_style;
    // Added before the cards, because each card's click handler needs a reference to it.
    auto& panel = root.AddComponent<MyMysteryCards>();
    panel.SoundManager = soundManager;
    root.transform.size = kPanelSize;

    engine::Image& background = AddImage(root, "Background", kPanelSize, kDeepBlue, 48);
    background.color = kDeepBlue.WithAlpha(0.94f);
    background.borderWidth = 10;
    background.borderColor = kGold;
    engine::GameObject& frame = background.gameObject();
    engine::Image& inner = AddImage(frame, "Frame", {kPanelSize.x - 40, kPanelSize.y - 40},
                                    kPanelBlue.WithAlpha(0.3f), 36);
    inner.borderWidth = 3;
    inner.borderColor = kGold.WithAlpha(0.6f);
    // The inner frame is decoration and must not take pointer hits.
    inner.raycastTarget = false;

    engine::Text& title =
        AddText(frame, "Title", "Διάλεξε μια κάρτα!", {kPanelSize.x - 80, 110}, 64, kGold, true);
    // The centre is at 350 - 95 = 255, so the 110 high title spans 200 to 310 and clears the
    // cards, which end at -45 + 210 = 165.
    title.transform().localPosition = {0, kPanelSize.y / 2 - 95, 0};
    title.style.outline = 3;
    title.style.outlineColor = kDeepBlue;

    engine::GameObject& cards = root.CreateChild("Cards");
    panel.Card1 = AddCard(cards, "Card1", -kCardSpacing, panel, 1);
    panel.Card2 = AddCard(cards, "Card2", 0, panel, 2);
    panel.Card3 = AddCard(cards, "Card3", kCardSpacing, panel, 3);

    engine::GameObject& sounds = root.CreateChild("Sounds");
    panel.audioBooster = AddSound(sounds, "Booster", BoosterClip());
    panel.audioCoins = AddSound(sounds, "Coins", CoinsClip());
    panel.audioBankrupt = AddSound(sounds, "Bankrupt", BankruptClip());
    panel.audioLooseCoins = AddSound(sounds, "LooseCoins", LooseCoinsClip());
}

engine::Template MysteryCardsPanelTemplate(SoundManager* soundManager) {
    // Only the pointer is captured, so the template may be kept and run later, as long as the
    // sound manager still exists.
    return [soundManager](engine::GameObject& root) { BuildMysteryCardsPanel(root, soundManager); };
}

MyMysteryCards* CreateMysteryCards(engine::Runtime& runtime,
                                   const engine::Template& mysteryCardsPanelTemplate,
                                   engine::GameObject* canvas) {
    const engine::Vector3 centre{static_cast<float>(runtime.ScreenWidth() / 2),
                                 static_cast<float>(runtime.ScreenHeight() / 2), 0};
    engine::GameObject& made =
        runtime.Instantiate(mysteryCardsPanelTemplate, "MysteryCards", canvas, centre);
    auto* panel = made.GetComponent<MyMysteryCards>();
    // Init has to come before Show, and doing it here spares each controller that step. A template
    // that adds no MyMysteryCards gives null, which callers must check.
    if (panel != nullptr)
        panel->Init();
    return panel;
}

}  // namespace Vortanas
