/*
 * Compares, checks, stores and hands back the one kept round. Take gives it only to the mode it
 * belongs to and then deletes the file through Discard.
 */
#include "round/RoundSnapshot.h"

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "ui/SaveFiles.h"

namespace Vortanas {

bool RoundSnapshot::SameRound(const RoundSnapshot& other) const {
    // Letters are compared in the order they were called: the same letters in another order count
    // as a different round.
    return Mode == other.Mode && Category == other.Category && Puzzle == other.Puzzle &&
           UsedCharacters == other.UsedCharacters;
}

bool RoundSnapshot::Check(std::string& why) const {
    if (Mode.empty() || Puzzle.empty()) {
        why = "no round";
        return false;
    }
    // Texts are measured in bytes, not characters: a Greek letter takes two in UTF-8, so 1024
    // bytes hold 512 of them.
    if (Mode.size() > MAX_TEXT_BYTES || Category.size() > MAX_TEXT_BYTES ||
        Puzzle.size() > MAX_TEXT_BYTES || UsedCharacters.size() > MAX_LETTERS) {
        why = "too long";
        return false;
    }
    for (const std::string& letter : UsedCharacters) {
        if (engine::utf8::Length(letter) != 1) {
            why = "a called letter of more or less than one character";
            return false;
        }
    }
    return true;
}

bool RoundSnapshot::Write(const SaveFiles& files, const RoundSnapshot& snapshot) {
    return files.Save(FILE, snapshot);
}

std::optional<RoundSnapshot> RoundSnapshot::Take(const SaveFiles& files, const std::string& mode) {
    RoundSnapshot snapshot;
    const auto read = [&snapshot](std::string_view text, std::string& why) {
        // Filled apart and moved over only on success, so a failed read leaves no half-filled
        // snapshot.
        RoundSnapshot candidate;
        const auto result = engine::json::Read(text, candidate);
        if (!result.ok()) {
            why = result.error;
            return false;
        }
        snapshot = std::move(candidate);
        return true;
    };
    const SaveFiles::LoadStatus status = files.LoadWith(FILE, DAMAGED_FILE, read);
    if (status != SaveFiles::LoadStatus::Loaded || snapshot.Mode != mode)
        return std::nullopt;
    // Used once: a second start must not bring the round back again.
    Discard(files);
    return snapshot;
}

void RoundSnapshot::Discard(const SaveFiles& files) {
    // Having no file is normal and gives no warning.
    if (files.Exists(FILE) && !files.Delete(FILE))
        engine::Log::Warning("The round snapshot could not be removed");
}

}  // namespace Vortanas
