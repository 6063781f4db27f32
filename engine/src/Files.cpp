/*
 * Reads and writes whole files so that a reader finds either the old content or the new, not a
 * half-written mix. WriteFileAtomic puts the bytes in a hidden temporary file beside the target,
 * syncs it and renames it over the target; DataDirectory maps plain names into one root folder and
 * builds on that and on ReadFile. A process that dies in mid-write leaves its temporary behind,
 * and a later DataDirectory on the same root deletes it by the process id in its name. The failure
 * counter and the change listener are shared by the whole process.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "FileFault.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {
namespace detail {
long writeFaultAfter = -1;
}

namespace {

constexpr char kTempMark[] = ".tmp";
std::atomic<std::size_t> g_writeFailures{0};

std::string Cause(int error) {
    return std::strerror(error);
}

std::function<void()> g_filesChanged;

void MirrorChanged() {
    if (g_filesChanged)
        g_filesChanged();
}

/// Writes all of `bytes`; on failure returns false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
    // The test fault cuts the write short: with 10 bytes and a fault at 4, four bytes reach the
    // file and the call then fails with ENOSPC, like a disk that fills up midway.
    std::size_t limit = bytes.size();
    const long fault = detail::writeFaultAfter;
    if (fault >= 0)
        limit = std::min<std::size_t>(limit, static_cast<std::size_t>(fault));
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            // A signal that came before any byte was written is no error; the write is tried
            // again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on from the first byte not yet
        // taken.
        done += static_cast<std::size_t>(n);
    }
    if (limit < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// A rename or unlink is sure to outlast a power loss only once the directory holding the name is
// synced. This is best effort: the callers report success even if the directory can not be opened.
void SyncDirectory(const std::filesystem::path& dir) {
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    // A bare "save.json" has an empty parent path, which can not be opened as a directory, so it
    // becomes ".".
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool Fail(const std::string& what) {
    ++g_writeFailures;
    Log::Error(what);
    return false;
}

/// Process id in a temporary file's name ".NAME.tmpPID.SEQ", or 0.
long TempOwner(const std::string& name) {
    if (name.empty() || name[0] != '.')
        return 0;
    // The last mark counts, as the target's own name may contain ".tmp" too. In
    // ".save.json.tmp4321.7" the digits start right after the mark and end at the next dot, which
    // gives 4321.
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos)
        return 0;
    const std::size_t digits = mark + sizeof(kTempMark) - 1;
    const std::size_t dot = name.find('.', digits);
    if (dot == std::string::npos || dot == digits || dot + 1 == name.size())
        return 0;
    long pid = 0;
    for (std::size_t i = digits; i < dot; ++i) {
        // The bound is tested before the multiplication, so the result is at most 1000000009 and
        // fits a 32-bit integer.
        if (name[i] < '0' || name[i] > '9' || pid > 100000000)
            return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
    }
    return pid;
}

}  // namespace

void SetFilesChangedListener(std::function<void()> listener) {
    g_filesChanged = std::move(listener);
}

std::size_t WriteFailureCount() {
    return g_writeFailures.load();
}

// For callers that give up before they reach WriteFileAtomic, which counts its own failures.
void NoteWriteFailure() {
    ++g_writeFailures;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    // With the process id, this number gives each write its own temporary, so two writes to one
    // target do not share a file.
    static std::atomic<unsigned> sequence{0};
    const std::filesystem::path dir = DirectoryOf(path);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += kTempMark;
    tempName += std::to_string(::getpid());
    tempName += '.';
    tempName += std::to_string(sequence++);
    const std::filesystem::path temp = dir / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail("Can not write " + path.string() + ": " + Cause(errno));
    // The sync must come before the rename, or a crash could leave the final name on a file whose
    // data never reached the disk. errno is saved at once because close and remove may change it.
    int error = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    // close can still report a write error, but an earlier error is the one to keep.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        std::filesystem::remove(temp, ec);
        return Fail("Can not write " + path.string() + ": " + Cause(error));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        std::filesystem::remove(temp, ec);
        return Fail("Can not replace " + path.string() + ": " + Cause(error));
    }
    // Make the rename itself durable.
    SyncDirectory(dir);
    MirrorChanged();
    return true;
}

FileText ReadFile(const std::filesystem::path& path) {
    // Non-blocking, so that a pipe in place of the file can not stall the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Missing is kept apart from Failed so that a caller can tell a first run from a file that
        // is there but can not be read.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileText::Missing();
        return FileText::Failed(Cause(errno));
    }
    struct stat info {};
    // The check uses the open descriptor, so it concerns the very file that is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string cause =
            S_ISDIR(info.st_mode) ? "it is a directory" : "not a regular file";
        ::close(fd);
        return FileText::Failed(cause);
    }
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const std::string cause = Cause(errno);
            ::close(fd);
            return FileText::Failed(cause);
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return FileText::Of(std::move(text));
}

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec)
        Log::Error("Can not create the data directory " + root_.string() + ": " + ec.message());
    RemoveStaleTemporaries();
}

void DataDirectory::RemoveStaleTemporaries() const {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
        const long owner = TempOwner(entry.path().filename().string());
        // 0 means the name has another form. Skipping it also keeps kill from getting 0, which
        // addresses the whole process group.
        if (owner <= 0 || owner == ::getpid())
            continue;
        // A write of a process still running is not stale.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)
            continue;
        stale.push_back(entry.path());
    }
    for (const auto& path : stale) {
        std::filesystem::remove(path, ec);
        Log::Info("Removed the unfinished write " + path.filename().string());
    }
    if (!stale.empty())
        SyncDirectory(root_);
}

std::filesystem::path DataDirectory::PathOf(std::string_view name) const {
    // Only the last part of a name is used: "a/b.json" becomes b.json in the root.
    return root_ / std::filesystem::path(std::string(name)).filename();
}

bool DataDirectory::Exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

FileText DataDirectory::ReadAllText(std::string_view name) const {
    FileText file = ReadFile(PathOf(name));
    if (file) {
        const auto stripped = utf8::StripBom(*file);
        // A shorter view means a byte order mark was cut off; only then is the text copied.
        if (stripped.size() != file->size())
            return FileText::Of(std::string(stripped));
    }
    return file;
}

bool DataDirectory::WriteAllText(std::string_view name, std::string_view text) const {
    return WriteFileAtomic(PathOf(name), text);
}

bool DataDirectory::Delete(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    if (::unlink(path.c_str()) != 0) {
        // A file already gone counts as deleted, and as nothing changed the listener is not
        // called.
        if (errno == ENOENT)
            return true;
        Log::Error("Can not remove " + path.string() + ": " + Cause(errno));
        return false;
    }
    SyncDirectory(root_);
    MirrorChanged();
    return true;
}

bool DataDirectory::Move(std::string_view name, std::string_view newName) const {
    const std::filesystem::path from = PathOf(name);
    const std::filesystem::path to = PathOf(newName);
    // An existing file under the new name is replaced. A failure is logged but does not raise the
    // write failure count.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("Can not move " + from.string() + " to " + to.string() + ": " + Cause(errno));
        return false;
    }
    SyncDirectory(root_);
    MirrorChanged();
    return true;
}

std::vector<std::string> DataDirectory::List() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
        // A leading dot hides the temporaries of WriteFileAtomic from the list.
        if (entry.is_regular_file() && entry.path().filename().string().rfind(".", 0) != 0) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
