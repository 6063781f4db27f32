/*
 * Reads whole files, replaces files atomically, and presents one flat directory as a store of
 * named files built on those two operations. A DataDirectory call first turns its name into a path
 * through PathOf, then hands it to ReadFile, WriteFileAtomic or the file system. A write goes to a
 * temporary file beside the target, is flushed, and takes the target's name only at the end, so a
 * failure on the way leaves the old content in place. Failures come back as false or an empty
 * optional, not as exceptions thrown here.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {
namespace {
long g_faultAfter = -1;

// With a fault limit of 4, a 10-byte write puts 4 bytes in the file and returns false; a 3-byte
// write stays under the limit and succeeds.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t limit = bytes.size();
    const bool faulty = g_faultAfter >= 0;
    if (faulty)
        limit = std::min<std::size_t>(limit, static_cast<std::size_t>(g_faultAfter));
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            // A signal arrived before anything was written, so done is still right and the same
            // range is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked; the loop goes on from the new offset.
        done += static_cast<std::size_t>(n);
    }
    return !(faulty && limit < bytes.size());
}
}  // namespace

void SetWriteFaultForTesting(long bytes) {
    g_faultAfter = bytes;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> sequence{0};
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The temporary file shares the target's directory because rename can not cross file systems.
    // The leading dot keeps it out of List, and the process id with the counter keeps simultaneous
    // writers apart.
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".tmp";
    tempName += std::to_string(::getpid());
    tempName += '.';
    tempName += std::to_string(sequence++);
    const std::filesystem::path temp = dir / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Can not write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak; close itself can still
    // report a write error.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("Can not write " + path.string() + ": the write did not complete");
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Can not replace " + path.string() + ": " + std::strerror(errno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file is already replaced here, so failing to open the directory does not turn the result
    // into false.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets a failure flag on buffer, not on in, so it yields an empty string rather
    // than nullopt.
    if (in.bad())
        return std::nullopt;
    return buffer.str();
}

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec)
        Log::Error("Can not create the data directory " + root_.string() + ": " + ec.message());
}

std::filesystem::path DataDirectory::PathOf(std::string_view name) const {
    // Only the last path component counts: "saves/a.txt" and "a.txt" name the same file.
    return root_ / std::filesystem::path(std::string(name)).filename();
}

bool DataDirectory::Exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> DataDirectory::ReadAllText(std::string_view name) const {
    auto text = ReadFile(PathOf(name));
    if (text) {
        // stripped is a view into text, so it is copied before text goes away; an unchanged length
        // means there was no mark to remove.
        const auto stripped = utf8::StripBom(*text);
        if (stripped.size() != text->size())
            return std::string(stripped);
    }
    return text;
}

bool DataDirectory::WriteAllText(std::string_view name, std::string_view text) const {
    return WriteFileAtomic(PathOf(name), text);
}

void DataDirectory::Delete(std::string_view name) const {
    std::error_code ec;
    std::filesystem::remove(PathOf(name), ec);
}

std::vector<std::string> DataDirectory::List() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
        if (entry.is_regular_file() && entry.path().filename().string().rfind(".", 0) != 0) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
