#pragma once
// How a wheel spins, slows and stops: the definition record of WheelSpin. Every
// field starts at the main wheel's value, so a wheel states only where it differs.
// The three wheels' definitions are MainWheel, BoosterWheel and FinalWheel.

#include "engine/Math.h"

namespace Vortanas {

/// A closed range [min, max] that a value is drawn from uniformly.
struct SpinRange {
    float min = 0;
    float max = 0;
};

struct SpinDef {
    /// Push of a swipe: swipePower × SwipeMagnitude × SwipeTime.
    float swipePower = 2;
    /// Angular drag of a swipe's spin.
    SpinRange swipeDrag{1, 3};
    /// Power and angular drag of an automatic spin.
    SpinRange autoPower{250, 750};
    SpinRange autoDrag{1, 3};
    /// Seconds an automatic spin waits before its push.
    float autospinDelay = 2;
    /// Angular speed (degrees per second) at or below which the wheel is stopped dead.
    float stopSpeed = 0.5f;
    /// Seconds between the push and the start of the stop watch.
    float stopWatchDelay = 0.1f;
    /// Shortest right swipe (canvas units) that starts a spin.
    float swipeThreshold = 200;
    /// Seconds of MoveTo.
    float moveTime = 1;
    /// Where the push acts, relative to the body's centre: above it, so that a push
    /// to the right turns the wheel clockwise.
    engine::Vector2 pushOffset{0, 3};
    /// Equal sectors around the wheel, sector 0 under the pointer at rotation 0.
    int sectors = 24;
    /// Posted, with the wheel as sender and no argument, when a swipe starts a spin;
    /// null: nothing is posted. Automatic spins never post it.
    const char* rotatingNotification = nullptr;
    /// The wheel plays its stop sound when it stops.
    bool stopSounds = true;
    /// The tick plays each time the pointer passes into another sector.
    bool tickPerSector = true;

    /// The main prize wheel of the ordinary rounds.
    static constexpr SpinDef MainWheel();
    /// The booster wheel: eight sectors, a ten times stronger swipe with a lower
    /// drag, and no rotating notification.
    static constexpr SpinDef BoosterWheel();
    /// The final wheel: a five times stronger swipe, lower drags, a wider automatic
    /// power range and no stop sounds.
    static constexpr SpinDef FinalWheel();
};

constexpr SpinDef SpinDef::MainWheel() {
    SpinDef def;
    def.rotatingNotification = "VortanaScript.OnWheelIsRotatingNotificaton";
    return def;
}

constexpr SpinDef SpinDef::BoosterWheel() {
    SpinDef def;
    def.swipePower = 20;
    def.swipeDrag = {0.75f, 1};
    def.sectors = 8;
    return def;
}

constexpr SpinDef SpinDef::FinalWheel() {
    SpinDef def;
    def.swipePower = 10;
    def.swipeDrag = {0.75f, 1};
    def.autoPower = {250, 1000};
    def.autoDrag = {0.75f, 1};
    def.rotatingNotification = "FinalWheelScript.OnWheelIsRotatingNotificaton";
    def.stopSounds = false;
    return def;
}

}  // namespace Vortanas
