/*
 * Sends each message to a bounded in-memory history, to the console if its level is high enough,
 * and to a log file if one is open. The state is shared by the whole process and made at first
 * use, so logging also works during static initialisation. Serial numbers let a caller note
 * NextSerial and later ask Contains only about newer lines.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::deque<LogLine> recent;
    // Keeps counting when old lines are dropped or ClearRecent runs, so a noted serial stays
    // meaningful.
    std::size_t serial = 1;
    std::ofstream file;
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
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    s.recent.push_back(LogLine{level, std::string(message), s.serial++});
    // One line is added per call, so removing one is enough to hold the limit.
    if (s.recent.size() > kKeep)
        s.recent.pop_front();
    // Depends on LogLevel values rising with severity. The level filters the console only; history
    // and file get the line regardless.
    if (level >= s.consoleLevel)
        std::cerr << Prefix(level) << message << '\n';
    if (s.file.is_open()) {
        s.file << Prefix(level) << message << '\n';
        // Flushed per line, so the lines before a crash are in the file.
        s.file.flush();
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    auto& s = State();
    if (s.file.is_open())
        s.file.close();
    // An empty path just ends file logging.
    if (file.empty())
        return;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // The previous run's log is kept one run longer.
    std::filesystem::path previous = file;
    previous += kPreviousSuffix;
    // Must come before the open below, which truncates the file.
    if (std::filesystem::is_regular_file(file, ec))
        std::filesystem::rename(file, previous, ec);
    s.file.open(file, std::ios::out | std::ios::trunc);
    if (!s.file.is_open())
        Write(LogLevel::Error, "Can not open the log file " + file.string());
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

const std::deque<LogLine>& Log::Recent() {
    return State().recent;
}

// The bound is inclusive: a line with serial equal to since counts.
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
    State().recent.clear();
}

}  // namespace engine
