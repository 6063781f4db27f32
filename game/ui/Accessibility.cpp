/*
 * Reads and writes the accessibility settings, kept as integers in the preferences store under one
 * key each. Every setter goes through Set, which stores, saves and then notifies, so observers
 * that read a setting on the notification find the new value.
 */
#include "ui/Accessibility.h"

#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Vortanas {

bool Accessibility::HighContrast(const engine::Preferences& preferences) {
    return Get(preferences, KEY_HIGH_CONTRAST);
}

bool Accessibility::LessMotion(const engine::Preferences& preferences) {
    return Get(preferences, KEY_LESS_MOTION);
}

void Accessibility::SetHighContrast(engine::Preferences& preferences, bool on) {
    Set(preferences, KEY_HIGH_CONTRAST, on ? 1 : 0);
}

void Accessibility::SetLessMotion(engine::Preferences& preferences, bool on) {
    Set(preferences, KEY_LESS_MOTION, on ? 1 : 0);
}

TextSize Accessibility::GetTextSize(const engine::Preferences& preferences) {
    const int value = preferences.GetInt(KEY_TEXT_SIZE, 0);
    // A stored number outside the enum, such as -1 or 3, must not be cast, so it falls back to
    // Normal.
    if (value < static_cast<int>(TextSize::Normal) || value > static_cast<int>(TextSize::Largest))
        return TextSize::Normal;
    return static_cast<TextSize>(value);
}

void Accessibility::SetTextSize(engine::Preferences& preferences, TextSize size) {
    Set(preferences, KEY_TEXT_SIZE, static_cast<int>(size));
}

float Accessibility::TextScale(TextSize size) {
    switch (size) {
        case TextSize::Large:
            return 1.2f;
        case TextSize::Largest:
            return 1.4f;
        case TextSize::Normal:
            break;
    }
    return 1;
}

bool Accessibility::Get(const engine::Preferences& preferences, std::string_view key) {
    return preferences.GetInt(key, 0) != 0;
}

void Accessibility::Set(engine::Preferences& preferences, std::string_view key, int value) {
    // An unchanged value causes no save and no notification. A missing key is still written, even
    // when the value equals the default 0.
    if (preferences.HasKey(key) && preferences.GetInt(key, 0) == value)
        return;
    preferences.SetInt(key, value);
    // A failed save is only logged; the value is already set in the store, so the notification
    // still goes out.
    if (!preferences.Save())
        engine::Log::Error("Could not save the preferences");
    MyTools::NotificationCenter::instance().PostNotification(OnChangedNotification, nullptr,
                                                             MyTools::Box(key));
}

}  // namespace Vortanas
