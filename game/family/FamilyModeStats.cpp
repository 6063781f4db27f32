/*
 * Copies the family best score between the BestScore field and the preferences store; a failed
 * save is logged, not reported to the caller.
 */
#include "family/FamilyModeStats.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Vortanas {

void FamilyModeStats::Load() {
    BestScore = preferences_->GetInt(keyFamilyBestScore, 0);
}

void FamilyModeStats::Save() {
    preferences_->SetInt(keyFamilyBestScore, BestScore);
    if (!preferences_->Save())
        engine::Log::Error("Could not save the family best score");
}

}  // namespace Vortanas
