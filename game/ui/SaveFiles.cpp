/*
 * Keeps existing saves from being lost when they can't be read, and clears damaged ones out of the
 * way. MayReplace guards Save and Delete, while LoadWith reports a damaged file and then calls
 * PutAside.
 */
#include "ui/SaveFiles.h"

#include "engine/Log.h"

namespace Vortanas {

std::string SaveFiles::ReadText(std::string_view fileName) const {
    return directory_.ReadAllText(fileName).value_or(std::string());
}

std::string SaveFiles::SlotFileName(int slot, std::string_view baseName) {
    return std::to_string(slot) + std::string(baseName);
}

bool SaveFiles::MayReplace(std::string_view fileName) const {
    const engine::FileText text = directory_.ReadAllText(fileName);
    // A missing file also passes, so a first save can be written.
    if (!text.unreadable())
        return true;
    engine::Log::Error("The save file " + std::string(fileName) + " can not be read (" +
                       text.error() + "); it is kept and not replaced");
    // Counts the refusal as a failed write, which PlayerNotices picks up from the engine's
    // counter.
    engine::NoteWriteFailure();
    return false;
}

void SaveFiles::PutAside(std::string_view fileName, std::string_view damagedName) const {
    if (MoveAside(fileName, damagedName)) {
        engine::Log::Warning("The damaged " + std::string(fileName) + " was moved to " +
                             std::string(damagedName));
        return;
    }
    engine::Log::Warning("The damaged " + std::string(fileName) +
                         " could not be moved aside; it is deleted");
    // Goes to the directory directly, without the MayReplace check that this class's own Delete
    // makes first.
    directory_.Delete(fileName);
}

void SaveFiles::ReportUnreadable(std::string_view fileName, const std::string& error) {
    engine::Log::Error("The save file " + std::string(fileName) + " exists but can not be read (" +
                       error + ")");
}

void SaveFiles::ReportDamaged(std::string_view fileName, const std::string& error) {
    engine::Log::Error("The save file " + std::string(fileName) + " can not be read (" + error +
                       "); it is treated as absent");
}

}  // namespace Vortanas
