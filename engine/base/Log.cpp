/*
 * Cleans each message once and passes the same line to stderr, the log file, the history and the
 * listeners, in that order. Listeners run last, when the line is already stored, and may change
 * the listener list meanwhile. The contains searches look at the history alone. A failed assertion
 * bypasses all this, prints straight to stderr and aborts.
 */
#include "engine/base/Log.h"

#include "engine/base/Assert.h"
#include "engine/base/StackTrace.h"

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
    // Reached only by a value outside the enum.
    return "?";
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s` (2 to 4 bytes), or 0.
size_t utf8SequenceLength(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    // Leads below 0xC2 are continuation bytes or could only start overlong forms, so they get 0.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || s.size() < length) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;
    // ED A0 80, for example, would decode to the surrogate U+D800.
    if (lead == 0xED && byte(1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;
    // F4 90 80 80 would be U+110000, one past the last code point.
    if (lead == 0xF4 && byte(1) > 0x8F) return 0;
    return length;
}

} // namespace

std::string printableLogText(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size();) {
        unsigned char c = static_cast<unsigned char>(message[i]);
        if (c >= 0x80) {
            if (size_t n = utf8SequenceLength(message.substr(i))) {
                out.append(message.substr(i, n));
                i += n;
            } else {
                out += "\xEF\xBF\xBD"; // U+FFFD, the replacement character
                // Skips just the one bad byte, so valid text right after it survives: C3 followed
                // by "a" gives U+FFFD and "a".
                ++i;
            }
        } else if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            // High four bits, then low four: byte 0x1B is written as \x1b.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        } else {
            out += static_cast<char>(c);
            ++i;
        }
    }
    return out;
}

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(LogLevel level, std::string_view message) {
    // Messages quote files and settings: no raw invalid bytes, NULs or terminal controls get out.
    LogLine line{level, printableLogText(message), {}};
    // Capturing a trace takes work, so it happens only for errors and exceptions, and only while
    // someone has asked for traces.
    if (stackTraceUsers_ > 0 && (level == LogLevel::Error || level == LogLevel::Exception))
        line.stackTrace = captureStackTrace();
    if (stderr_) std::fprintf(stderr, "[%s] %s\n", toString(level), line.message.c_str());
    if (file_) {
        std::fprintf(file_, "[%s] %s\n", toString(level), line.message.c_str());
        // Flushed line by line, so the last messages are in the file even if the program then
        // crashes.
        std::fflush(file_);
    }
    if (historyLimit_ > 0) {
        // Drops the older half at once instead of one line per message, so the shifting is rare.
        // With a limit of 4, the fifth message removes two and leaves three.
        if (history_.size() >= historyLimit_)
            history_.erase(history_.begin(), history_.begin() + history_.size() / 2);
        history_.push_back(line);
    }
    // Copy ids first: a listener may add or remove listeners while it runs.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (auto& e : listeners_)
        ids.push_back(e.id);
    // Looking each id up again skips a listener that an earlier one removed. A listener added
    // during the loop first hears the next message.
    for (ListenerId id : ids) {
        for (auto& e : listeners_) {
            if (e.id == id) {
                // Called through a copy, because a listener that removes itself would destroy the
                // function being run.
                auto fn = e.fn;
                fn(line);
                // The loop must end here: the call may have changed listeners_ and made its
                // iterators invalid.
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
    // The old file is closed first, so after a failed open file_ is null and logging goes on
    // without a file. Append mode keeps what an existing file holds.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error("Log: cannot open log file " + path);
        return false;
    }
    return true;
}

// Sees only lines still in the history, in their cleaned form: a raw control byte in the fragment
// won't match its \x text.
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
