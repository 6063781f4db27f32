#pragma once
// Files of state. Every write of state goes through WriteFileAtomic: the bytes go
// to a temporary file in the same directory, are flushed to the disk, and the
// temporary file is renamed over the old one, so that a crash at any moment
// leaves either the old or the new content.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes `bytes` to `path` atomically. Returns false (and logs) on failure, in
/// which case the old file, if any, is untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Test seam: makes the next atomic writes fail after `bytes` bytes of the
/// temporary file were written (as a full disk or a killed process would).
/// A negative value turns the fault off.
void SetWriteFaultForTesting(long bytes);

/// The persistent data directory: flat files named relative to it.
class DataDirectory {
public:
    explicit DataDirectory(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    /// Whole text, with a leading byte-order mark removed; nothing when absent.
    std::optional<std::string> ReadAllText(std::string_view name) const;
    /// Atomic write; false on failure (logged).
    bool WriteAllText(std::string_view name, std::string_view text) const;
    /// Removes the file; a missing file is not an error.
    void Delete(std::string_view name) const;
    /// Names of the regular files, sorted.
    std::vector<std::string> List() const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
