#pragma once
// One player slot of a choice of players (the family game's four slots, and the
// tournament's, which keep the same record in their own files). Its fields, in
// declaration order, are the members of a slot file ("0AvatarFM.txt" …).
//
// A slot file is checked when read: the picture id must be 0 to 32, the player
// type Human or Automatic, the booster statuses 0 to 2, the scores within ±10⁹,
// the letters of one code point each, and a slot marked active must hold a
// picture. A file that fails (or does not parse) is logged, moved aside
// (DamagedFileName) and the slot is left empty; one that can not be read is kept.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "profiles/Avatar.h"

namespace engine {
class DataDirectory;
}

namespace Vortanas {

class FamilyPlayerData {
public:
    static constexpr int SLOTS = 4;

    bool IsActive = false;
    Vortanas::Avatar Avatar;
    bool IsMain = false;
    Vortanas::PlayerType PlayerType = PlayerType::Human;
    std::vector<std::string> Consonants;  ///< kept in the file; no screen fills it
    std::vector<std::string> Vowels;      ///< kept in the file; no screen fills it
    int GameScore = 0;
    int RoundScore = 0;
    BoosterStatus DoubleScore = BoosterStatus::Disabled;
    BoosterStatus SecondChange = BoosterStatus::Disabled;
    BoosterStatus Jackpot = BoosterStatus::Disabled;

    template <class V>
    void Fields(V& v) {
        v("IsActive", IsActive);
        v("Avatar", Avatar);
        v("IsMain", IsMain);
        v("PlayerType", PlayerType);
        v("Consonants", Consonants);
        v("Vowels", Vowels);
        v("GameScore", GameScore);
        v("RoundScore", RoundScore);
        v("DoubleScore", DoubleScore);
        v("SecondChange", SecondChange);
        v("Jackpot", Jackpot);
    }

    /// The skill of the slot's player (SkillsOf on its type and avatar id).
    Vortanas::PlayerSkills PlayerSkills() const { return SkillsOf(PlayerType, Avatar.AvatarId); }
    /// Round score 0, double score off, a Ready jackpot off (an Enabled one stays).
    void ResetRoundData();
    /// An empty slot: id 0, no name, not active, not main, Human, no bonus, no
    /// score. The letter lists stay.
    void Reset();

    /// Name of slot `slot`'s file: the slot number followed by `baseName`.
    static std::string FileName(int slot, std::string_view baseName);
    /// Where a damaged slot file is moved: its name followed by ".damaged".
    static std::string DamagedFileName(int slot, std::string_view baseName);
    /// Overwrites the record from the slot's file. False when there is no file; a
    /// damaged or unreadable file (logged) also gives false, with the record Reset.
    bool Load(const engine::DataDirectory& directory, int slot, std::string_view baseName);
    /// Writes the slot's file atomically; false when the write failed.
    bool Save(const engine::DataDirectory& directory, int slot, std::string_view baseName) const;
    /// Overwrites the record from `text` after checking it as above. False (the
    /// record unchanged) when the text is damaged; `why` says what was wrong.
    bool ReadFrom(std::string_view text, std::string* why = nullptr);
};

}  // namespace Vortanas
