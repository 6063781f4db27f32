#pragma once
// Files of state. Every write of state goes through WriteFileAtomic: the bytes go
// to a temporary file in the same directory, are flushed to the disk, and the
// temporary file is renamed over the old one, so that a crash at any moment
// leaves either the old or the new content. Removing or moving a file syncs the
// directory the same way.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file read whole: its bytes, or why there are none. "Absent" and "could not
/// be read" are different answers: only an absent file may be taken for "none".
class FileText {
public:
    enum class Status { Read, Absent, Unreadable };

    static FileText Of(std::string text) { return FileText(Status::Read, std::move(text), {}); }
    static FileText Missing() { return FileText(Status::Absent, {}, {}); }
    static FileText Failed(std::string cause) {
        return FileText(Status::Unreadable, {}, std::move(cause));
    }

    Status status() const { return status_; }
    bool has_value() const { return status_ == Status::Read; }
    explicit operator bool() const { return has_value(); }
    bool absent() const { return status_ == Status::Absent; }
    bool unreadable() const { return status_ == Status::Unreadable; }
    /// Why the file could not be read (empty otherwise).
    const std::string& error() const { return error_; }

    /// The bytes; empty unless has_value().
    const std::string& operator*() const { return text_; }
    const std::string* operator->() const { return &text_; }
    std::string value_or(std::string fallback) const {
        return has_value() ? text_ : std::move(fallback);
    }

    friend bool operator==(const FileText& a, const FileText& b) {
        return a.status_ == b.status_ && a.text_ == b.text_;
    }
    /// Equal to a text only when read and holding exactly it.
    friend bool operator==(const FileText& a, std::string_view text) {
        return a.has_value() && a.text_ == text;
    }

private:
    FileText(Status status, std::string text, std::string error)
        : status_(status), text_(std::move(text)), error_(std::move(error)) {}
    Status status_;
    std::string text_;
    std::string error_;
};

/// Writes `bytes` to `path` atomically. Returns false on failure, logging the
/// cause, in which case the old file, if any, is untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// The whole file; Absent when there is no such file, Unreadable (with the cause)
/// when it exists but can not be read (no permission, a directory, an I/O error).
FileText ReadFile(const std::filesystem::path& path);

/// Sets what is called after every finished write, removal or move of a file of
/// state (an empty function: nothing). One listener for the process.
void SetFilesChangedListener(std::function<void()> listener);

/// Number of failed or refused saves in this run (counts up; for notices to the player).
std::size_t WriteFailureCount();
/// Counts a save refused before writing (a file that must not be replaced).
void NoteWriteFailure();

/// The persistent data directory: flat files named relative to it.
class DataDirectory {
public:
    /// Creates the directory when missing and removes the temporary files that
    /// writes interrupted by a killed process of an earlier run left behind.
    explicit DataDirectory(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    /// Whole text, with a leading byte-order mark removed; see ReadFile.
    FileText ReadAllText(std::string_view name) const;
    /// Atomic write; false on failure (logged).
    bool WriteAllText(std::string_view name, std::string_view text) const;
    /// Removes the file and syncs the directory; a missing file is not an error.
    /// False when an existing file could not be removed (logged).
    bool Delete(std::string_view name) const;
    /// Renames `name` to `newName` (replacing it) and syncs the directory. False
    /// when it could not be moved (logged).
    bool Move(std::string_view name, std::string_view newName) const;
    /// Names of the regular files, sorted.
    std::vector<std::string> List() const;

private:
    void RemoveStaleTemporaries() const;
    std::filesystem::path root_;
};

}  // namespace engine
