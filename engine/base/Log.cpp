#include "engine/base/Log.h"

#include "engine/base/Assert.h"

#include <cstdlib>

namespace engine {

const char* toString(LogLevel level) {
    switch (level) {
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

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(LogLevel level, std::string_view message) {
    LogLine line{level, std::string(message)};
    if (stderr_) std::fprintf(stderr, "[%s] %s\n", toString(level), line.message.c_str());
    if (file_) {
        std::fprintf(file_, "[%s] %s\n", toString(level), line.message.c_str());
        std::fflush(file_);
    }
    if (historyLimit_ > 0) {
        if (history_.size() >= historyLimit_)
            history_.erase(history_.begin(), history_.begin() + history_.size() / 2);
        history_.push_back(line);
    }
    // Copy ids first: a listener may add or remove listeners while it runs.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (auto& e : listeners_)
        ids.push_back(e.id);
    for (ListenerId id : ids) {
        for (auto& e : listeners_) {
            if (e.id == id) {
                auto fn = e.fn;
                fn(line);
                break;
            }
        }
    }
}

Log::ListenerId Log::addListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Log::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error("Log: cannot open log file " + path);
        return false;
    }
    return true;
}

bool Log::contains(std::string_view fragment) const {
    for (auto& l : history_)
        if (l.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::contains(LogLevel level, std::string_view fragment) const {
    for (auto& l : history_)
        if (l.level == level && l.message.find(fragment) != std::string::npos) return true;
    return false;
}

namespace detail {
void assertFailed(const char* expr, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, expr, message);
    std::abort();
}
} // namespace detail

} // namespace engine
