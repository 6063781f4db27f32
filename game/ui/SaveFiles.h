#pragma once
// The save-file convention: each save file is one compact JSON object on one line,
// UTF-8 without a byte-order mark, non-ASCII letters unescaped, written whole and
// atomically into the persistent data directory. Readers accept a byte-order mark.
// A file that exists but cannot be parsed (or holds values out of range) is logged
// and reported as Damaged; the caller treats it as absent. A file that exists but
// cannot be read at all is Unreadable: it is never replaced nor deleted.

#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Json.h"

namespace Vortanas {

class SaveFiles {
public:
    enum class LoadStatus {
        Loaded,      ///< the record was overwritten from the file
        Missing,     ///< no such file; the record is unchanged
        Damaged,     ///< the file could not be parsed (logged); the record is unchanged
        Unreadable,  ///< the file exists but could not be read (logged); the record is unchanged
    };

    /// `directory` (the runtime's data directory) must outlive this helper.
    explicit SaveFiles(const engine::DataDirectory& directory) : directory_(directory) {}

    /// Writes `record` as compact JSON, replacing the file atomically. False when the
    /// write failed (logged with its cause; the old file stays) or the file on disk
    /// exists but can not be read (it is not replaced).
    template <engine::json::Record T>
    bool Save(std::string_view fileName, const T& record) const {
        return MayReplace(fileName) &&
               directory_.WriteAllText(fileName, engine::json::Write(record));
    }

    /// Writes `text` (a record's compact JSON) as the file, as Save does.
    bool SaveText(std::string_view fileName, std::string_view text) const {
        return MayReplace(fileName) && directory_.WriteAllText(fileName, text);
    }

    /// Overwrites the fields of `record` that the file holds; fields absent from the
    /// file keep their values.
    template <engine::json::Record T>
    LoadStatus Load(std::string_view fileName, T& record) const {
        const engine::FileText text = directory_.ReadAllText(fileName);
        if (text.absent())
            return LoadStatus::Missing;
        if (text.unreadable()) {
            ReportUnreadable(fileName, text.error());
            return LoadStatus::Unreadable;
        }
        return Parse(fileName, *text, record);
    }

    /// As Load, from text already read (`fileName` names it in the log).
    template <engine::json::Record T>
    static LoadStatus Parse(std::string_view fileName, std::string_view text, T& record) {
        const auto result = engine::json::Read(text, record);
        if (result.ok())
            return LoadStatus::Loaded;
        ReportDamaged(fileName, result.error);
        return LoadStatus::Damaged;
    }

    /// Reads `fileName` with `read(text, why)`, which fills a record and returns
    /// false with the reason in `why` when the text is not a good save. A damaged
    /// file is logged and moved to `damagedName`; an unreadable one is logged and kept.
    template <class Read>
    LoadStatus LoadWith(std::string_view fileName, std::string_view damagedName,
                        Read&& read) const {
        const engine::FileText text = directory_.ReadAllText(fileName);
        if (text.absent())
            return LoadStatus::Missing;
        if (text.unreadable()) {
            ReportUnreadable(fileName, text.error());
            return LoadStatus::Unreadable;
        }
        std::string why;
        if (read(std::string_view(*text), why))
            return LoadStatus::Loaded;
        ReportDamaged(fileName, why);
        PutAside(fileName, damagedName);
        return LoadStatus::Damaged;
    }
    /// Moves a damaged file to `damagedName`, or removes it when it can not be moved.
    void PutAside(std::string_view fileName, std::string_view damagedName) const;

    /// The whole text (a byte-order mark removed), or empty when the file is missing.
    std::string ReadText(std::string_view fileName) const;
    bool Exists(std::string_view fileName) const { return directory_.Exists(fileName); }
    /// Removes the file (the directory synced); a missing file is not an error. A
    /// file that exists but can not be read is kept; false then, or when it could
    /// not be removed.
    bool Delete(std::string_view fileName) const {
        return MayReplace(fileName) && directory_.Delete(fileName);
    }
    /// Moves a damaged file to `newName` (replacing it, the directory synced).
    bool MoveAside(std::string_view fileName, std::string_view newName) const {
        return directory_.Move(fileName, newName);
    }
    /// False (logged) when the file exists but can not be read.
    bool MayReplace(std::string_view fileName) const;

    /// Name of a slot file: the decimal slot number followed by `baseName`
    /// (SlotFileName(2, GameKeys::AVATAR_TM_SAVE_FILE) is "2AvatarTM.txt").
    static std::string SlotFileName(int slot, std::string_view baseName);

private:
    static void ReportDamaged(std::string_view fileName, const std::string& error);
    static void ReportUnreadable(std::string_view fileName, const std::string& error);

    const engine::DataDirectory& directory_;
};

}  // namespace Vortanas
