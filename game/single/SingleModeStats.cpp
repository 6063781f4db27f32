/*
 * Keeps the best score in the preferences store; the static calls load a temporary record first,
 * so they hold no score between calls.
 */
#include "single/SingleModeStats.h"

#include "engine/Preferences.h"

namespace Vortanas {

void SingleModeStats::Load() {
    BestScore = preferences_->GetInt(keyBestScore, 0);
}

void SingleModeStats::Save() {
    preferences_->SetInt(keyBestScore, BestScore);
    preferences_->Save();
}

int SingleModeStats::Best(engine::Preferences& preferences) {
    SingleModeStats stats(preferences);
    stats.Load();
    return stats.BestScore;
}

void SingleModeStats::Record(engine::Preferences& preferences, int gameScore) {
    SingleModeStats stats(preferences);
    stats.Load();
    // A score equal to the best, or 0 with no key stored, writes nothing.
    if (stats.BestScore < gameScore) {
        stats.BestScore = gameScore;
        stats.Save();
    }
}

}  // namespace Vortanas
