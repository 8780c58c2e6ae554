// The engine log: information, warning, error and exception lines, delivered to listeners
// (the error overlay, tests) and to sinks (stderr, a log file). Owned by the Engine;
// code without an engine (pure rules, tools) may use its own Log.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// `message` as every log line carries it: valid UTF-8, each ill-formed byte replaced by U+FFFD,
// and control characters other than line feed and tab (NUL, CR, ESC, ...) written as "\x00".
std::string printableLogText(std::string_view message);

const char* toString(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
    // The stack of the call that logged an error or exception line, innermost frame first, the
    // log's own frames included (StackTrace.h); empty unless stack traces are on.
    std::string stackTrace;
};

class Log {
public:
    using Listener = std::function<void(const LogLine&)>;
    using ListenerId = int;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view message) { write(LogLevel::Info, message); }
    void warning(std::string_view message) { write(LogLevel::Warning, message); }
    void error(std::string_view message) { write(LogLevel::Error, message); }
    void exception(std::string_view message) { write(LogLevel::Exception, message); }
    void write(LogLevel level, std::string_view message);

    // Listeners are called in the order they were added, on the thread that logs
    // (always the main loop). A listener may remove itself while it is called.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

    // Error and exception lines carry the stack of the call that logged them (for the error
    // overlay). Off by default: walking the stack is slow. Counted: each on needs its off.
    void captureStackTraces(bool on) { stackTraceUsers_ += on ? 1 : (stackTraceUsers_ > 0 ? -1 : 0); }
    bool capturesStackTraces() const { return stackTraceUsers_ > 0; }

    // Mirrors every line to stderr (on by default) and/or appends to a file.
    void setStderr(bool enabled) { stderr_ = enabled; }
    bool openFile(const std::string& path);

    // Keeps the last lines for tests and diagnostics; 0 turns history off.
    void setHistoryLimit(size_t lines) { historyLimit_ = lines; }
    const std::vector<LogLine>& history() const { return history_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    void clearHistory() { history_.clear(); }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    bool stderr_ = true;
    int stackTraceUsers_ = 0;
    std::FILE* file_ = nullptr;
    size_t historyLimit_ = 2000;
    std::vector<LogLine> history_;
};

} // namespace engine
