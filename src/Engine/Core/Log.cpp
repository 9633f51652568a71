/*
 * Sends each log line to stderr, to an optional file and to registered sinks, all held in one
 * process-wide state behind a mutex. Write is the path every line takes: the debug filter and the
 * built-in outputs run under the lock, then the sinks run from a copied list once it is released.
 * The capture class is itself a sink, storing lines until its destructor removes it.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSink = 1;
    bool stderrEnabled = true;
#ifdef GAME_DEVELOPMENT_BUILD
    bool debugEnabled = true;
#else
    bool debugEnabled = false;
#endif
};

// Built on first use, so code that logs from another static object's constructor already finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        // The filter comes before every output, so a dropped debug line reaches no sink or file
        // either.
        if (level == LogLevel::Debug && !state.debugEnabled) return;
        if (state.stderrEnabled) {
            std::fprintf(stderr, "[%.*s] %.*s\n", int(ToString(level).size()), ToString(level).data(),
                         int(message.size()), message.data());
        }
        if (state.file.is_open()) {
            state.file << '[' << ToString(level) << "] " << message << '\n';
            // Flushed per line, so the last lines are not left in the stream's buffer if the
            // process aborts.
            state.file.flush();
        }
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    // Outside the lock, so a sink may log or remove itself.
    for (auto& sink : sinks) sink(level, message);
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(LogLevel::Exception, fmt::format("{}: {}", context, error.what()));
}

bool Log::DebugEnabled() {
    std::lock_guard lock(State().mutex);
    return State().debugEnabled;
}

void Log::SetDebugEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().debugEnabled = enabled;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

// Returns false only when the new file cannot be opened; by then the previous one is already
// closed, so file output stops.
bool Log::SetFile(const std::filesystem::path& path) {
    std::lock_guard lock(State().mutex);
    auto& file = State().file;
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    file.open(path, std::ios::app);
    return file.is_open();
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids start at 1 and are not reused, so removing an old id cannot hit a newer sink.
    int id = State().nextSink++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why captures cannot be copied.
    _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view fragment, LogLevel atLeast) const {
    for (const auto& line : _lines) {
        // Relies on the declaration order of LogLevel: asking for Warning also matches Error and
        // Exception.
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t count = 0;
    for (const auto& line : _lines) count += line.level == level;
    return count;
}

std::string LogCapture::Joined() const {
    std::string text;
    for (const auto& line : _lines) {
        text += ToString(line.level);
        text += ": ";
        text += line.text;
        text += '\n';
    }
    return text;
}

} // namespace engine
