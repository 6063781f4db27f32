#include "wheels/BoostersWheel.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheels/BoosterSectors.h"
#include "wheels/InputManager.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelSpin.h"

namespace Vortanas {

void BoostersWheel::Awake() {
    displayText_ = Display ? Display->GetComponent<engine::Text>() : nullptr;
}

// ------------------------------------------------------------------- layout

std::array<engine::Color, 11> BoostersWheel::GetPallete(MyTools::RGBColor base) {
    const MyTools::HSLColor hsl = MyTools::ColorConvertor::RGBtoHSL(base);
    std::array<engine::Color, 11> palette;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const MyTools::RGBColor rgb =
            MyTools::ColorConvertor::HSLtoRGB({hsl.Hue, hsl.Saturation, PALETTE_LIGHTNESS[i]});
        palette[i] = {static_cast<float>(rgb.Red) / 255.0f, static_cast<float>(rgb.Green) / 255.0f,
                      static_cast<float>(rgb.Blue) / 255.0f, 1.0f};
    }
    return palette;
}

void BoostersWheel::InitWheel() {
    const MyTools::RGBColor base{engine::Random::Range(1, 255), engine::Random::Range(1, 255),
                                 engine::Random::Range(1, 255)};
    const std::array<engine::Color, 11> palette = GetPallete(base);
    if (MyWheel != nullptr) {
        if (auto* body = MyWheel->GetComponent<engine::Image>())
            body->color = palette[BODY_ENTRY];
    }
    const std::array<engine::Color, 2> colors{palette[EVEN_SECTOR_ENTRY],
                                              palette[ODD_SECTOR_ENTRY]};
    if (BoosterSectors* layer = Layer())
        layer->Initialize(LAYOUT, colors, IconSprites());
    MyTools::NotificationExtensions::PostNotification(this, OnWheelIsReadyNotificaton);
}

std::vector<std::string> BoostersWheel::IconSprites() const {
    return WheelBuilder::IconSprites(Icons);
}

// ------------------------------------------------------------ enabling, moving

void BoostersWheel::CanRotate(bool value) {
    canRotate = value;
    SwipeAnimation(value);
}

void BoostersWheel::SwipeAnimation(bool value) {
    WheelSpin::ShowHint(SwipeIcon, value && !_isSwipeOff);
}

void BoostersWheel::MoveTo(engine::Vector3 start, engine::Vector3 final) {
    if (isAnimating)
        return;
    isAnimating = true;
    if (!StartCoroutine(
            WheelSpin::Move(&transform(), start, final, VortanaScript::MOVE_TIME, &isAnimating)))
        isAnimating = false;
}

// ----------------------------------------------------------------- spinning

void BoostersWheel::SwipeRightDetected() {
    if (!canRotate)
        return;
    const MyTools::InputManager* input = MyTools::InputManager::Instance();
    if (input == nullptr)
        return;
    canRotate = false;
    SwipeAnimation(false);
    isRotating = true;
    const float power = SWIPE_POWER * input->SwipeMagnitude() * input->SwipeTime();
    Spin(power, engine::Random::Range(SWIPE_MIN_DRAG, SWIPE_MAX_DRAG));
}

void BoostersWheel::Spin(float power, float angularDrag) {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        return;
    WheelSpin::Push(*body, power, angularDrag);
    Invoke([this] { StartCoroutine(WaitToStopWheel()); }, VortanaScript::STOP_WATCH_DELAY);
}

void BoostersWheel::Autospin() {
    StartCoroutine(IAutospin());
}

engine::Routine BoostersWheel::IAutospin() {
    co_await engine::WaitSeconds{VortanaScript::AUTOSPIN_DELAY};
    const float power =
        engine::Random::Range(VortanaScript::AUTOSPIN_MIN_POWER, VortanaScript::AUTOSPIN_MAX_POWER);
    const float drag = engine::Random::Range(VortanaScript::MIN_DRAG, VortanaScript::MAX_DRAG);
    Spin(power, drag);
}

engine::Routine BoostersWheel::WaitToStopWheel() {
    engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        co_return;
    co_await WheelSpin::WaitUntilSlow(body);
    const int index = GetSectorIndex(body->rotation());
    const BoosterSectors* layer = Layer();
    const BoosterSectorType type = layer ? layer->TypeOfSector(index) : LAYOUT[0];
    WheelStoppedSound();
    isRotating = false;
    MyTools::NotificationExtensions::PostNotification(this, OnWheelStoppedOnSectorNotificaton,
                                                      MyTools::Box(type));
}

void BoostersWheel::WheelStoppedSound() {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(audioWheelStopped);
}

// ------------------------------------------------------- display and tick

int BoostersWheel::GetSectorIndex(float rotation) {
    return WheelSpin::SectorIndex(rotation, SECTOR_COUNT);
}

void BoostersWheel::Update() {
    if (!_isSwipeOff && WheelSpin::SwipedRight())
        SwipeRightDetected();
    UpdateDisplay();
}

void BoostersWheel::UpdateDisplay() {
    const engine::Rigidbody2D* body = Body();
    if (body == nullptr)
        return;
    const int index = GetSectorIndex(body->rotation());
    if (displayText_ != nullptr) {
        const BoosterSectors* layer = Layer();
        const std::string_view text =
            layer ? BoosterSectorText(layer->TypeOfSector(index)) : std::string_view{};
        if (displayText_->text != text)
            displayText_->text.assign(text);
    }
    if (index != oldIndex) {
        oldIndex = index;
        WheelSpin::PlayTick(gameObject(), SoundManager);
    }
}

// --------------------------------------------------------------- references

BoosterSectors* BoostersWheel::Layer() const {
    return Sectors ? Sectors->GetComponent<BoosterSectors>() : nullptr;
}

engine::Rigidbody2D* BoostersWheel::Body() const {
    return MyWheel ? MyWheel->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace Vortanas
