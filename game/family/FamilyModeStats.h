#pragma once
// The best family game score, kept in the preferences store under
// "keyFamilyBestScore".

namespace engine {
class Preferences;
}

namespace Vortanas {

class FamilyModeStats {
public:
    static constexpr char keyFamilyBestScore[] = "keyFamilyBestScore";

    /// `preferences` (the runtime's) must outlive the record.
    explicit FamilyModeStats(engine::Preferences& preferences) : preferences_(&preferences) {}

    int BestScore = 0;

    /// BestScore from the store; 0 when the key is absent.
    void Load();
    /// Stores BestScore and saves the store.
    void Save();

private:
    engine::Preferences* preferences_;
};

}  // namespace Vortanas
