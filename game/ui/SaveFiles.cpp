#include "ui/SaveFiles.h"

#include "engine/Log.h"

namespace Vortanas {

std::string SaveFiles::ReadText(std::string_view fileName) const {
    return directory_.ReadAllText(fileName).value_or(std::string());
}

std::string SaveFiles::SlotFileName(int slot, std::string_view baseName) {
    return std::to_string(slot) + std::string(baseName);
}

void SaveFiles::ReportDamaged(std::string_view fileName, const std::string& error) {
    engine::Log::Error("The save file " + std::string(fileName) + " can not be read (" + error +
                       "); it is treated as absent");
}

}  // namespace Vortanas
