/*
 * Holds the profiles' file handling: reading with repair, writing, and deleting together with the
 * slot files. Unlike a slot record, a profiles file that parses is never refused for its values:
 * ReadFrom mends or drops the bad entries, logs what it did and reports success. Only a text that
 * doesn't parse fails, and then the profiles in memory stay as they were.
 */
#include "profiles/GameProfiles.h"

#include <algorithm>

#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "profiles/ProfileName.h"
#include "ui/PlayerNotices.h"
#include "ui/SaveFiles.h"

namespace Vortanas {
namespace {

/// Cleans the name; false when the picture is not a profile picture.
bool Repair(Avatar& avatar, std::string& report) {
    const std::string cleaned = ProfileName::Clean(avatar.AvatarName);
    // Compared first so that the report, and with it the warning in the log, mentions only names
    // that really changed.
    if (cleaned != avatar.AvatarName) {
        report += " a name was cleaned;";
        avatar.AvatarName = cleaned;
    }
    if (Avatar::IsKnownId(avatar.AvatarId))
        return true;
    report += " picture " + std::to_string(avatar.AvatarId) + " is not a picture of the game;";
    // The caller decides what a false means: the main profile is emptied, a family profile is
    // removed.
    return false;
}

}  // namespace

bool GameProfiles::ExistsProfiles() const {
    // An entry with id 0 is an empty place, so a list made up only of such entries counts as no
    // profiles.
    return MainProfile.AvatarId > 0 ||
           std::any_of(Profiles.begin(), Profiles.end(),
                       [](const Avatar& profile) { return profile.AvatarId > 0; });
}

bool GameProfiles::ReadFrom(std::string_view text, std::string* why) {
    GameProfiles read = *this;
    const auto result = engine::json::Read(text, read);
    if (!result.ok()) {
        if (why != nullptr)
            *why = result.error;
        return false;
    }
    std::string report;
    // The main profile is a fixed member and can't be taken out, so it is emptied instead.
    if (!Repair(read.MainProfile, report))
        read.MainProfile.Reset();
    std::erase_if(read.Profiles, [&report](Avatar& profile) { return !Repair(profile, report); });
    // Counted after the bad entries are gone, so they use up no places. With a limit of 12, a list
    // of 14 with 3 unknown pictures comes down to 11 and loses no good profile.
    if (read.Profiles.size() > static_cast<std::size_t>(MAX_FAMILY_PROFILES)) {
        report +=
            " only the first " + std::to_string(MAX_FAMILY_PROFILES) + " family profiles are kept;";
        read.Profiles.resize(MAX_FAMILY_PROFILES);
    }
    if (!report.empty()) {
        // Each part starts with a space and ends with a semicolon; dropping the last one gives
        // "was repaired: a name was cleaned".
        report.pop_back();
        engine::Log::Warning(std::string(GameKeys::GAME_PROFILES_SAVED_FILE) +
                             " was repaired:" + report);
    }
    *this = std::move(read);
    return true;
}

std::string GameProfiles::ToJson() const {
    return engine::json::Write(*this);
}

bool GameProfiles::Save(const engine::DataDirectory& directory) const {
    return SaveFiles(directory).Save(GameKeys::GAME_PROFILES_SAVED_FILE, *this);
}

SaveFiles::LoadStatus GameProfiles::Load(const engine::DataDirectory& directory) {
    return SaveFiles(directory).LoadWith(
        GameKeys::GAME_PROFILES_SAVED_FILE, DAMAGED_FILE,
        [this](std::string_view text, std::string& why) { return ReadFrom(text, &why); });
}

const char* GameProfiles::NoticeOf(SaveFiles::LoadStatus status) {
    switch (status) {
        case SaveFiles::LoadStatus::Damaged:
            return PlayerNotices::PROFILES_DAMAGED;
        case SaveFiles::LoadStatus::Unreadable:
            return PlayerNotices::PROFILES_UNREADABLE;
        case SaveFiles::LoadStatus::Loaded:
        case SaveFiles::LoadStatus::Missing:
            break;
    }
    // Null means there is nothing to tell the player; callers must test for it before showing a
    // message.
    return nullptr;
}

std::string GameProfiles::LoadText(const engine::DataDirectory& directory) {
    return SaveFiles(directory).ReadText(GameKeys::GAME_PROFILES_SAVED_FILE);
}

void GameProfiles::DeleteSavedProfiles(const engine::DataDirectory& directory) {
    SaveFiles(directory).Delete(GameKeys::GAME_PROFILES_SAVED_FILE);
    // The slot files hold players chosen from these profiles, so they go with them.
    DeleteEmptyProfileFiles(directory);
}

void GameProfiles::DeleteEmptyProfileFiles(const engine::DataDirectory& directory) {
    const SaveFiles files(directory);
    // Four slots with two files each, one per base name, make eight files. The count must stay
    // equal to FamilyPlayerData::SLOTS. The contents are not looked at: a slot file is deleted
    // whether or not its slot is empty.
    for (int slot = 0; slot < 4; ++slot) {
        files.Delete(SaveFiles::SlotFileName(slot, GameKeys::AVATAR_FM_SAVE_FILE));
        files.Delete(SaveFiles::SlotFileName(slot, GameKeys::AVATAR_TM_SAVE_FILE));
    }
}

}  // namespace Vortanas
