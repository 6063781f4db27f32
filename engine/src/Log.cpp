/*
 * Sends each message to a bounded list in memory, to stderr if its level is high enough, and to a
 * log file if one is set. All of it hangs on one state object made on first use, so code that runs
 * during static initialisation can log too. Each line gets a rising serial, which lets a caller
 * search only what was logged after a given moment.
 */
#include "engine/Log.h"

#include <cstdio>
#include <memory>

namespace engine {
namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// C streams, not iostreams: the browser build then links no iostreams at all.
struct LogState {
    std::deque<LogLine> recent;
    std::size_t serial = 1;
    std::unique_ptr<std::FILE, FileCloser> file;
    LogLevel consoleLevel = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
constexpr std::size_t kKeep = 4000;
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::Warning:
            return "[warning] ";
        default:
            return "[info] ";
    }
}
void WriteLine(std::FILE* out, LogLevel level, std::string_view message) {
    std::fputs(Prefix(level), out);
    // The message is a view and need not end in a null character, so its length is passed.
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    s.recent.push_back(LogLine{level, std::string(message), s.serial++});
    if (s.recent.size() > kKeep)
        s.recent.pop_front();
    if (level >= s.consoleLevel)
        WriteLine(stderr, level, message);
    if (s.file) {
        WriteLine(s.file.get(), level, message);
        // Flushed per line, so the file is complete up to the last message if the process dies.
        std::fflush(s.file.get());
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    auto& s = State();
    // The old stream is closed first, so that setting the same path again renames a finished file.
    s.file.reset();
    if (file.empty())
        return;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // The previous run's log is kept one run longer.
    std::filesystem::path previous = file;
    previous += kPreviousSuffix;
    if (std::filesystem::is_regular_file(file, ec))
        std::filesystem::rename(file, previous, ec);
    s.file.reset(std::fopen(file.string().c_str(), "w"));
    if (!s.file)
        Write(LogLevel::Error, "Can not open the log file " + file.string());
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

const std::deque<LogLine>& Log::Recent() {
    return State().recent;
}

// Take NextSerial before an action and pass it as `since` to find only that action's lines. Lines
// already dropped from the list are not found.
bool Log::Contains(std::string_view text, std::size_t since) {
    for (const auto& line : State().recent) {
        if (line.serial >= since && line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::size_t Log::NextSerial() {
    return State().serial;
}

void Log::ClearRecent() {
    // The serial is not reset, so values taken from NextSerial earlier stay valid.
    State().recent.clear();
}

}  // namespace engine
