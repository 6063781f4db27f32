#pragma once
// The people who play on the device: one main profile and the family profiles,
// each a name and a picture. One asset lives for the whole run; its fields, in
// declaration order, are the members of "GameProfiles.txt".
//
// A file is read whole and checked: a profile whose picture is not a picture of
// the game (0 to 32) is dropped, names are cleaned
// as typed names are (ProfileName), and at most MAX_FAMILY_PROFILES family
// profiles are kept. What was repaired is logged; a text that does not parse
// leaves the asset unchanged. A damaged file is moved aside (DAMAGED_FILE) and one
// that can not be read is kept; neither is ever deleted. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "profiles/Avatar.h"
#include "ui/SaveFiles.h"

namespace engine {
class DataDirectory;
}

namespace Vortanas {

class GameProfiles {
public:
    /// Family profiles the profiles screen holds (and a file may bring).
    static constexpr int MAX_FAMILY_PROFILES = 12;
    /// Where a damaged "GameProfiles.txt" is moved.
    static constexpr char DAMAGED_FILE[] = "GameProfiles.txt.damaged";

    /// The family profiles, in the order of their buttons.
    std::vector<Avatar> Profiles;
    Avatar MainProfile;

    template <class V>
    void Fields(V& v) {
        v("Profiles", Profiles);
        v("MainProfile", MainProfile);
    }

    /// True when the main profile or a family profile has a picture (id above 0).
    bool HasValidProfiles() const { return ExistsProfiles(); }
    bool ExistsProfiles() const;

    /// Overwrites the asset from the JSON `text` and repairs it as above. False
    /// (logged, nothing changed) when the text is not a profiles object.
    bool ReadFrom(std::string_view text, std::string* why = nullptr);
    /// The asset in its file form.
    std::string ToJson() const;

    /// Writes "GameProfiles.txt" atomically; false when the write failed (the old
    /// file stays).
    bool Save(const engine::DataDirectory& directory) const;
    /// Overwrites the asset from "GameProfiles.txt". Anything but Loaded leaves the
    /// asset unchanged: Missing, Damaged (logged, moved to DAMAGED_FILE; an empty
    /// file too, which the game never writes) or Unreadable (logged, kept).
    SaveFiles::LoadStatus Load(const engine::DataDirectory& directory);
    /// What the player is told of a Load that lost the profiles (Damaged or
    /// Unreadable); null otherwise.
    static const char* NoticeOf(SaveFiles::LoadStatus status);
    /// The text of "GameProfiles.txt", or empty when there is none.
    static std::string LoadText(const engine::DataDirectory& directory);
    /// Deletes "GameProfiles.txt" and every player-slot file (the four family
    /// slots and the four tournament slots). A file that can not be read is kept.
    static void DeleteSavedProfiles(const engine::DataDirectory& directory);
    /// Deletes the eight player-slot files (one that can not be read is kept).
    static void DeleteEmptyProfileFiles(const engine::DataDirectory& directory);
};

}  // namespace Vortanas
