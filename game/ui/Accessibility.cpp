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
    Set(preferences, KEY_HIGH_CONTRAST, on);
}

void Accessibility::SetLessMotion(engine::Preferences& preferences, bool on) {
    Set(preferences, KEY_LESS_MOTION, on);
}

bool Accessibility::Get(const engine::Preferences& preferences, std::string_view key) {
    return preferences.GetInt(key, 0) != 0;
}

void Accessibility::Set(engine::Preferences& preferences, std::string_view key, bool on) {
    if (Get(preferences, key) == on && preferences.HasKey(key))
        return;
    preferences.SetInt(key, on ? 1 : 0);
    if (!preferences.Save())
        engine::Log::Error("Could not save the preferences");
    MyTools::NotificationCenter::instance().PostNotification(OnChangedNotification, nullptr,
                                                             MyTools::Box(key));
}

}  // namespace Vortanas
