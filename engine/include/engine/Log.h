#pragma once
// The log: error, warning and info lines to standard error and, once a file is
// set (SetFile), to that file. Messages the game defines are passed
// through unchanged. Recent lines are kept in memory for the automation driver
// and for tests.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
    std::size_t serial;  ///< 1 for the first line of the run, then counting up.
};

class Log {
public:
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Also append lines to `file` (truncated when opened). Empty path: stop.
    static void SetFile(const std::filesystem::path& file);
    /// Lines below `level` are not printed to standard error (they are still kept).
    static void SetConsoleLevel(LogLevel level);

    /// The most recent lines (at most a few thousand), oldest first.
    static const std::deque<LogLine>& Recent();
    /// True when a line at or after serial `since` contains `text`.
    static bool Contains(std::string_view text, std::size_t since = 0);
    /// Serial number the next line will get.
    static std::size_t NextSerial();
    static void ClearRecent();
};

}  // namespace engine
