#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

// The engine log: every line goes to stderr and, once a file is set, to that file too.
// Debug lines are written only in development builds (or when debug output is switched on).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(const std::exception& error, std::string_view context);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (DebugEnabled()) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static bool DebugEnabled();
    static void SetDebugEnabled(bool enabled);
    // Keeps stderr quiet (tests); sinks and the file still receive every line.
    static void SetStderrEnabled(bool enabled);
    // Appends every later line to the file; an empty path closes it.
    static bool SetFile(const std::filesystem::path& path);

    // Extra receivers of every line, in the order added. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects the log lines written while it lives; used by tests to check what was reported.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // True when some line at `level` or above contains `fragment`.
    bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const;
    std::size_t Count(LogLevel level) const;
    std::string Joined() const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _sink = 0;
};

} // namespace engine
