/*
 * Runs one tile through its states: Disabled when blank, Enabled when lit with its letter hidden,
 * and Locked once it is opened or shown. State changes take effect at the call, while the turn
 * follows in a routine that squeezes Top edge-on, reveals the label and widens it again.
 * isAnimating guards against a second routine and is shared by turns and the blinking cursor, so a
 * blink has to be stopped before the tile can turn. Typed letters live in ghostCharacter and can
 * be removed until solveCharacter is filled from outside.
 */
#include "board/MatrixPanel.h"

#include <utility>

#include "core/Character.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vortanas {

void MatrixPanel::Reset() {
    panelState = PanelState::Disabled;
    if (Label != nullptr)
        Label->text.clear();
    character.clear();
    ghostCharacter.clear();
    solveCharacter.clear();
    isAnimating = false;
    IsBlinking = false;
    if (auto* background = gameObject().GetComponent<engine::Image>())
        background->color = BACKGROUND_COLOR;
    if (Top != nullptr)
        Top->color = TOP_COLOR;
    SetTopShown(false);
    if (Label != nullptr)
        Label->style.color = LABEL_COLOR;
    SetLabelShown(false);
}

void MatrixPanel::Init(const std::string& panelCharacter, engine::AudioSource* source) {
    // Comes first because it clears character and the label. An empty panelCharacter then leaves
    // the tile Disabled.
    Reset();
    character = panelCharacter;
    if (Label != nullptr)
        Label->text = panelCharacter;
    if (!panelCharacter.empty())
        Enable(source);
}

void MatrixPanel::Enable(engine::AudioSource* source) {
    PlaySound(source);
    SetTopShown(true);
    panelState = PanelState::Enabled;
}

void MatrixPanel::Open(float delay, engine::AudioSource* source, bool isLast) {
    panelState = PanelState::Locked;
    // During a turn or a blink only the state changes: no routine starts, and this call's sound
    // and notifications do not occur.
    if (!isAnimating)
        BeginTurn(IFlip(delay, source, isLast));
}

void MatrixPanel::JustOpen(float delay, engine::AudioSource* source, bool isLast) {
    panelState = PanelState::Locked;
    if (!isAnimating)
        BeginTurn(IJustFlip(delay, source, isLast));
}

void MatrixPanel::OpenSpecial(float delay, engine::AudioSource* source, const std::string& replace,
                              bool /*isLast*/) {
    // The text can be swapped before the turn because the label of a lit tile stays hidden until
    // Top is edge-on.
    if (!replace.empty()) {
        character = replace;
        if (Label != nullptr)
            Label->text = replace;
    }
    panelState = PanelState::Locked;
    if (!isAnimating)
        BeginTurn(IFlipSpecial(delay, source));
}

void MatrixPanel::Show(float delay) {
    panelState = PanelState::Locked;
    if (!isAnimating)
        BeginTurn(IShow(delay));
}

void MatrixPanel::BeginTurn(engine::Routine turn) {
    isAnimating = true;
    // An inactive tile cannot run a turn; it must not stay animating for ever.
    if (!StartCoroutine(std::move(turn)))
        isAnimating = false;
}

void MatrixPanel::StartBlinking() {
    if (isAnimating)
        return;
    // Kept true for the whole blink, in contrast to a turn, where IScale clears it.
    isAnimating = true;
    IsBlinking = true;
    if (!StartCoroutine(IPanelOn())) {
        isAnimating = false;
        IsBlinking = false;
    }
}

void MatrixPanel::StopBlinking() {
    // Ends every routine of the tile, a turn waiting for its delay included, not just the blink.
    StopAllCoroutines();
    isAnimating = false;
    IsBlinking = false;
    // The blink may have been stopped in its dim half, so full opacity is restored.
    SetTopAlpha(1);
}

void MatrixPanel::SetGhost(const std::string& letter) {
    // character and solveCharacter stay as they are, which lets the guess be compared with the
    // answer and taken back by ClearGhost.
    ghostCharacter = letter;
    if (Label != nullptr) {
        Label->text = letter;
        Label->style.color = GHOST_LABEL_COLOR;
    }
    SetLabelShown(true);
}

void MatrixPanel::ClearGhost() {
    // A filled solveCharacter means the letter was opened, not typed, so it must survive a failed
    // solution or a backspace.
    if (!solveCharacter.empty())
        return;
    ghostCharacter.clear();
    SetLabelShown(false);
    if (Label != nullptr) {
        // Puts the real letter back under the hidden label; a later turn would otherwise reveal
        // the wrong guess.
        Label->text = character;
        Label->style.color = LABEL_COLOR;
    }
}

bool MatrixPanel::HasGhostFound() const {
    return !character.empty() && !ghostCharacter.empty();
}

bool MatrixPanel::HasFound() const {
    // Compares bases, so accents make no difference. A blank tile has two empty strings and counts
    // as found.
    return Character::GetBaseCharacter(character) == Character::GetBaseCharacter(solveCharacter);
}

engine::Routine MatrixPanel::ITurnOver(float delay) {
    co_await engine::WaitSeconds{delay};
    co_await IScale(FULL_SCALE, EDGE_ON_SCALE, TURN_SPEED);
    // The label appears at the moment Top is edge-on, which hides the switch.
    SetLabelShown(true);
    // The first IScale has cleared the flag at its end; without setting it again another turn
    // could start during the second half.
    isAnimating = true;
    co_await IScale(EDGE_ON_SCALE, FULL_SCALE, TURN_SPEED);
}

engine::Routine MatrixPanel::IFlip(float delay, engine::AudioSource* source, bool isLast) {
    co_await ITurnOver(delay);
    PlaySound(source);
    // Posted once the tile is fully turned, and ahead of the last-tile notification, so listeners
    // hear of the letter before the sequence ends.
    MyTools::NotificationExtensions::PostNotification(this, OnPanelOpenedNotificaton,
                                                      MyTools::Box(character));
    if (!isLast)
        co_return;
    co_await engine::WaitSeconds{LAST_PANEL_DELAY};
    MyTools::NotificationExtensions::PostNotification(this, OnLastPanelOpenedNotificaton);
}

engine::Routine MatrixPanel::IJustFlip(float delay, engine::AudioSource* source, bool isLast) {
    co_await ITurnOver(delay);
    PlaySound(source);
    if (!isLast)
        co_return;
    // isAnimating is already false during this wait, so the tile accepts a new turn before the
    // notification goes out.
    co_await engine::WaitSeconds{LAST_PANEL_DELAY};
    MyTools::NotificationExtensions::PostNotification(this, OnLastPanelJustOpenedNotificaton);
}

engine::Routine MatrixPanel::IFlipSpecial(float delay, engine::AudioSource* source) {
    co_await ITurnOver(delay);
    PlaySound(source);
}

engine::Routine MatrixPanel::IShow(float delay) {
    co_await ITurnOver(delay);
}

engine::Routine MatrixPanel::IScale(engine::Vector3 start, engine::Vector3 final, float speed) {
    float t = 0;
    while (t < 1) {
        // t grows by speed per second, so one half of a turn takes about 1 / speed seconds
        // whatever the frame rate.
        t += deltaTime() * speed;
        SetTopScale(engine::Vector3::Slerp(start, final, t));
        co_await engine::NextFrame{};
    }
    // The last frame rarely lands on t = 1 exactly, so the end scale is set outright.
    SetTopScale(final);
    isAnimating = false;
}

engine::Routine MatrixPanel::IPanelOn() {
    SetTopAlpha(1);
    co_await engine::WaitSeconds{BLINK_HALF_TIME};
    // The two blink routines start each other and then end, which repeats until StopBlinking; a
    // full cycle lasts twice BLINK_HALF_TIME.
    StartCoroutine(IPanelOff());
}

engine::Routine MatrixPanel::IPanelOff() {
    SetTopAlpha(BLINK_ALPHA);
    co_await engine::WaitSeconds{BLINK_HALF_TIME};
    StartCoroutine(IPanelOn());
}

void MatrixPanel::PlaySound(engine::AudioSource* source) {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(source);
}

void MatrixPanel::SetTopAlpha(float alpha) {
    if (Top != nullptr)
        Top->color = TOP_COLOR.WithAlpha(alpha);
}

void MatrixPanel::SetTopScale(engine::Vector3 scale) {
    if (Top != nullptr)
        Top->transform().localScale = scale.xy();
}

void MatrixPanel::SetTopShown(bool shown) {
    // Top and Shade are opposites: a lit tile shows Top, a blank one Shade.
    if (Top != nullptr)
        Top->gameObject().SetActive(shown);
    if (Shade != nullptr)
        Shade->gameObject().SetActive(!shown);
}

void MatrixPanel::SetLabelShown(bool shown) {
    if (Label != nullptr)
        Label->gameObject().SetActive(shown);
}

}  // namespace Vortanas
