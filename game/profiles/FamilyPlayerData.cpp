/*
 * Reads, checks and writes the record of one player slot. Load hands the file to SaveFiles, which
 * calls back into ReadFrom with its text; ReadFrom parses into a copy, runs Check on it and
 * replaces the record only when both succeed. A bad value therefore refuses the whole record,
 * except for the name, which is cleaned instead.
 */
#include "profiles/FamilyPlayerData.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "profiles/ProfileName.h"
#include "ui/SaveFiles.h"

namespace Vortanas {
namespace {

constexpr std::size_t kMaxLetters = 24;
// Two scores at this limit still add up within a 32-bit int: 2,000,000,000 is below 2,147,483,647.
constexpr int kMaxScore = 1'000'000'000;

bool IsStatus(BoosterStatus status) {
    // An enum read from a file can hold a number that none of its names has, so the range is
    // tested on the plain integer.
    const int value = static_cast<int>(status);
    return value >= 0 && value <= 2;
}

bool AreLetters(const std::vector<std::string>& letters) {
    if (letters.size() > kMaxLetters)
        return false;
    for (const std::string& letter : letters) {
        // Length counts code points, not bytes: "Ω" takes two bytes and passes, while "ΑΒ" and an
        // empty string fail.
        if (engine::utf8::Length(letter) != 1)
            return false;
    }
    return true;
}

/// Empty when `data` is a sound slot record, else what is wrong with it.
std::string Check(const FamilyPlayerData& data) {
    if (!Avatar::IsKnownId(data.Avatar.AvatarId))
        return "picture " + std::to_string(data.Avatar.AvatarId) + " is not a picture of the game";
    if (data.PlayerType != PlayerType::Human && data.PlayerType != PlayerType::Automatic)
        return "the player type " + std::to_string(static_cast<int>(data.PlayerType)) +
               " is neither human nor computer";
    if (!IsStatus(data.DoubleScore) || !IsStatus(data.SecondChange) || !IsStatus(data.Jackpot))
        return "a bonus status is outside 0 to 2";
    if (data.GameScore < -kMaxScore || data.GameScore > kMaxScore || data.RoundScore < -kMaxScore ||
        data.RoundScore > kMaxScore)
        return "a score is out of range";
    // The empty picture passes the id check above, since an unused slot is valid; only together
    // with IsActive is it an error.
    if (data.IsActive && data.Avatar.AvatarId == Avatar::EMPTY_ID)
        return "an active slot has no picture";
    if (!AreLetters(data.Consonants) || !AreLetters(data.Vowels))
        return "a letter list holds something else than letters";
    return {};
}

}  // namespace

void FamilyPlayerData::ResetRoundData() {
    // GameScore and SecondChange are left alone, so they carry over from round to round.
    RoundScore = 0;
    DoubleScore = BoosterStatus::Disabled;
    if (Jackpot == BoosterStatus::Ready)
        Jackpot = BoosterStatus::Disabled;
}

void FamilyPlayerData::Reset() {
    Avatar.Reset();
    IsActive = false;
    IsMain = false;
    PlayerType = PlayerType::Human;
    Jackpot = BoosterStatus::Disabled;
    DoubleScore = BoosterStatus::Disabled;
    SecondChange = BoosterStatus::Disabled;
    GameScore = 0;
    RoundScore = 0;
}

std::string FamilyPlayerData::FileName(int slot, std::string_view baseName) {
    return SaveFiles::SlotFileName(slot, baseName);
}

bool FamilyPlayerData::ReadFrom(std::string_view text, std::string* why) {
    // Reading into a copy keeps a text that fails halfway from leaving a half-changed record.
    FamilyPlayerData read = *this;
    const auto result = engine::json::Read(text, read);
    // Check runs only after a good parse, so the parser's own error is the one reported otherwise.
    std::string problem = result.ok() ? Check(read) : result.error;
    if (!problem.empty()) {
        if (why != nullptr)
            *why = std::move(problem);
        return false;
    }
    // Cleaned after the checks, so an odd name never costs the player the slot.
    read.Avatar.AvatarName = ProfileName::Clean(read.Avatar.AvatarName);
    *this = std::move(read);
    return true;
}

bool FamilyPlayerData::Load(const engine::DataDirectory& directory, int slot,
                            std::string_view baseName) {
    const std::string name = FileName(slot, baseName);
    const auto status = SaveFiles(directory).LoadWith(
        name, DamagedFileName(slot, baseName),
        [this](std::string_view text, std::string& why) { return ReadFrom(text, &why); });
    if (status == SaveFiles::LoadStatus::Loaded)
        return true;
    // With no file the record keeps the values it had before the call, so a caller that reuses a
    // record must reset it itself.
    if (status != SaveFiles::LoadStatus::Missing) {
        engine::Log::Warning("The slot of " + name + " is left empty");
        // ReadFrom leaves the old values in place when it fails; without this the slot would go on
        // showing its previous player.
        Reset();
    }
    return false;
}

std::string FamilyPlayerData::DamagedFileName(int slot, std::string_view baseName) {
    return FileName(slot, baseName) + ".damaged";
}

bool FamilyPlayerData::Save(const engine::DataDirectory& directory, int slot,
                            std::string_view baseName) const {
    return SaveFiles(directory).Save(FileName(slot, baseName), *this);
}

}  // namespace Vortanas
