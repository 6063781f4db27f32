// The single-player save reader: any bytes either load within the ranges or
// leave the game as it was.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "single/SinglePlayerData.h"
#include "ui/SaveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static engine::DataDirectory dir(fuzz::ScratchDir());
    static engine::Preferences prefs(dir);
    Vortanas::SinglePlayerData game(prefs, dir);
    const std::string before = game.ToJson();
    const auto status = Vortanas::SaveFiles::Parse(Vortanas::GameKeys::PLAYER_SM_SAVE_FILE,
                                                   fuzz::Text(data, size), game);
    if (status != Vortanas::SaveFiles::LoadStatus::Loaded) {
        if (game.ToJson() != before)
            std::abort();
        return 0;
    }
    if (game.Round < 1 || game.Spins < 0 || game.GameScore < 0 || game.RoundScore < 0)
        std::abort();
    // What was read is written and read back the same.
    Vortanas::SinglePlayerData again(prefs, dir);
    if (Vortanas::SaveFiles::Parse("again", game.ToJson(), again) !=
            Vortanas::SaveFiles::LoadStatus::Loaded ||
        again.ToJson() != game.ToJson())
        std::abort();
    return 0;
}
