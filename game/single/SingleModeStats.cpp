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

}  // namespace Vortanas
