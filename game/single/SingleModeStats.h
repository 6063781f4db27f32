#pragma once
// The best single-player game score, kept in the preferences store. Screens make
// one, Load it, compare and Save it whenever they need the best score.

namespace engine {
class Preferences;
}

namespace Vortanas {

class SingleModeStats {
public:
    /// Preference key of the best score.
    static constexpr char keyBestScore[] = "keyBestScore";

    /// `preferences` (the runtime's) must outlive the record.
    explicit SingleModeStats(engine::Preferences& preferences) : preferences_(&preferences) {}

    int BestScore = 0;

    /// BestScore from the store; 0 when the key is absent.
    void Load();
    /// Stores BestScore and saves the store.
    void Save();

    /// The stored best score.
    static int Best(engine::Preferences& preferences);
    /// Makes `gameScore` the best score (and saves the store) when it beats the
    /// stored one.
    static void Record(engine::Preferences& preferences, int gameScore);

private:
    engine::Preferences* preferences_;
};

}  // namespace Vortanas
