/*
 * Parses an input script into a list of typed commands, without touching the engine or running a
 * frame. The text is cut into lines, comments and outer spaces are dropped, and the first word is
 * looked up in one table that also gives the names back for messages. A LineParser then checks the
 * arguments and throws a LineFault at the first bad one, which parseInputScript catches and turns
 * into an error with its line number. A script is accepted whole or not at all: on an error the
 * commands already parsed are cleared.
 */
#include "engine/app/InputScript.h"

#include "engine/core/Input.h"

#include <charconv>
#include <cmath>
#include <span>

namespace engine {

namespace {

// Guards against typos that would run for days or overflow frame counts.
constexpr double kMaxSeconds = 86400;
constexpr int64_t kMaxFrames = 100'000'000;

struct CommandName {
    std::string_view name;
    ScriptCommandKind kind;
};

// Read in both directions: the parser goes from name to kind, toString from kind to name. A kind
// missing here could not be written in a script and would print as "?".
constexpr CommandName kCommands[] = {
    {"wait", ScriptCommandKind::Wait},       {"frames", ScriptCommandKind::Frames},
    {"waitlog", ScriptCommandKind::WaitLog}, {"tap", ScriptCommandKind::Tap},
    {"press", ScriptCommandKind::Press},     {"move", ScriptCommandKind::Move},
    {"release", ScriptCommandKind::Release}, {"drag", ScriptCommandKind::Drag},
    {"hold", ScriptCommandKind::Hold},       {"tapworld", ScriptCommandKind::TapWorld},
    {"click", ScriptCommandKind::Click},     {"wheel", ScriptCommandKind::Wheel},
    {"key", ScriptCommandKind::Key},         {"type", ScriptCommandKind::Type},
    {"clock", ScriptCommandKind::Clock},     {"advance", ScriptCommandKind::Advance},
    {"save", ScriptCommandKind::Save},       {"screenshot", ScriptCommandKind::Screenshot},
    {"quit", ScriptCommandKind::Quit},
};

// No '\n', since lines are split before this is used. '\r' counts as a space so that files with
// CRLF line ends parse the same.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// "#" starts a comment at the start of a line or after a space, so "type 猫#1" keeps its "#".
std::string_view stripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Runs of spaces separate words once, so no word is empty. The views point into `s`, whose text
// must outlive them.
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        // Trailing spaces end the scan with an empty word, which is skipped here.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Thrown inside the parser only, to leave a line at its first fault.
struct LineFault {
    std::string message;
};

// Holds the arguments of one line, both as words and as the untouched rest. The accessors index
// words_ without a bounds check, so expectCount must come before them. It keeps views only and
// must not outlive the script text.
class LineParser {
public:
    LineParser(std::string_view name, std::string_view rest)
        : name_(name)
        , rest_(rest)
        , words_(splitWords(rest)) {}

    void expectCount(size_t n, std::string_view usage) const {
        if (words_.size() != n)
            fail(std::string(name_) + " needs " + std::to_string(n) + (n == 1 ? " argument" : " arguments") +
                 " (" + std::string(usage) + "), got " + std::to_string(words_.size()));
    }

    double number(size_t i, std::string_view what) const {
        std::string_view w = words_[i];
        double v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word must be used up: "12px" stops at the p and is refused. from_chars also
        // accepts "inf" and "nan", hence the isfinite test.
        if (r.ec != std::errc{} || r.ptr != w.data() + w.size() || !std::isfinite(v))
            fail(label(what) + " '" + std::string(w) + "' is not a number");
        return v;
    }

    double seconds(size_t i) const {
        double v = number(i, "SECONDS");
        if (v < 0) fail(label("SECONDS") + " " + std::string(words_[i]) + " must not be negative");
        if (v > kMaxSeconds) fail(label("SECONDS") + " " + std::string(words_[i]) + " is more than a day");
        return v;
    }

    // Takes two words, i and i + 1. The edges are included, so 0 and the full width or height are
    // accepted.
    Vec2 screenPoint(size_t i) const {
        double x = number(i, "X"), y = number(i + 1, "Y");
        if (x < 0 || x > kScriptScreenSize.x)
            fail(label("X") + " " + std::string(words_[i]) + " is outside the 1080x1920 screen");
        if (y < 0 || y > kScriptScreenSize.y)
            fail(label("Y") + " " + std::string(words_[i + 1]) + " is outside the 1080x1920 screen");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    Vec2 worldPoint(size_t i) const {
        return {static_cast<float>(number(i, "X")), static_cast<float>(number(i + 1, "Y"))};
    }

    // Whole digits only: "1.5" stops at the dot and is refused. A number too big for int64_t
    // already fails in from_chars, so the limit below only sees values that fit.
    int64_t count(size_t i) const {
        std::string_view w = words_[i];
        int64_t v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc{} || r.ptr != w.data() + w.size() || v < 0)
            fail(label("N") + " '" + std::string(w) + "' must be a whole number of frames, 0 or more");
        if (v > kMaxFrames) fail(label("N") + " " + std::string(w) + " is too many frames");
        return v;
    }

    // Everything after the command name, for arguments that may contain spaces.
    std::string_view restOfLine(std::string_view what) const {
        if (rest_.empty()) fail(std::string(name_) + " needs " + std::string(what));
        return rest_;
    }

    std::string_view word(size_t i) const { return words_[i]; }

    [[noreturn]] void fail(std::string message) const { throw LineFault{std::move(message)}; }

private:
    std::string label(std::string_view what) const { return std::string(name_) + ": " + std::string(what); }

    std::string_view name_;
    std::string_view rest_;
    std::vector<std::string_view> words_;
};

// Checks the argument count first, then reads the words by index. Fields a kind does not use keep
// their defaults.
ScriptCommand parseCommand(ScriptCommandKind kind, std::string_view name, std::string_view rest) {
    LineParser p(name, rest);
    ScriptCommand c;
    c.kind = kind;
    switch (kind) {
    case ScriptCommandKind::Wait:
    case ScriptCommandKind::Advance:
        p.expectCount(1, "SECONDS");
        if (kind == ScriptCommandKind::Wait) {
            c.seconds = p.seconds(0);
        } else {
            // The clock may go back as well: players change their phone's clock both ways.
            c.seconds = p.number(0, "SECONDS");
            // Years are counted as 366 days, giving 3,162,240,000 seconds, so a real century in
            // either direction stays within the limit.
            if (std::abs(c.seconds) > 100.0 * 366 * 86400) p.fail("advance: SECONDS is more than a century");
        }
        break;
    case ScriptCommandKind::Frames:
        p.expectCount(1, "N");
        c.count = p.count(0);
        break;
    case ScriptCommandKind::Tap:
    case ScriptCommandKind::Press:
    case ScriptCommandKind::Move:
    case ScriptCommandKind::Release:
        p.expectCount(2, "X Y");
        c.a = p.screenPoint(0);
        break;
    case ScriptCommandKind::TapWorld:
        p.expectCount(2, "X Y in world units");
        c.a = p.worldPoint(0);
        break;
    case ScriptCommandKind::Drag:
        p.expectCount(5, "X1 Y1 X2 Y2 SECONDS");
        c.a = p.screenPoint(0);
        c.b = p.screenPoint(2);
        c.seconds = p.seconds(4);
        break;
    case ScriptCommandKind::Hold:
        p.expectCount(3, "X Y SECONDS");
        c.a = p.screenPoint(0);
        c.seconds = p.seconds(2);
        break;
    case ScriptCommandKind::Click: {
        std::string_view path = p.restOfLine("an object PATH such as Canvas/Panel/OkButton");
        // front() and back() need a non-empty path, which restOfLine has ensured. "/Canvas",
        // "Canvas/" and "Canvas//OkButton" are all refused, while spaces inside a name are kept.
        if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos)
            p.fail("click: PATH '" + std::string(path) + "' has an empty object name");
        c.text = path;
        break;
    }
    case ScriptCommandKind::Wheel:
        p.expectCount(1, "AMOUNT");
        c.amount = static_cast<float>(p.number(0, "AMOUNT"));
        break;
    case ScriptCommandKind::Key:
        p.expectCount(1, "NAME");
        if (!isKnownKeyName(p.word(0)))
            p.fail("key: unknown key name '" + std::string(p.word(0)) +
                   "' (known: Escape, Return, Backspace, Tab, Space, arrows, A-Z, 0-9, F1-F10)");
        c.text = p.word(0);
        break;
    case ScriptCommandKind::Type:
        c.text = p.restOfLine("the TEXT to type");
        break;
    case ScriptCommandKind::WaitLog:
        c.text = p.restOfLine("the TEXT a log line must contain");
        break;
    case ScriptCommandKind::Clock: {
        p.expectCount(1, "YYYY-MM-DDTHH:MM:SS");
        auto t = DateTime::parseLocal(p.word(0), 0);
        if (!t)
            p.fail("clock: '" + std::string(p.word(0)) + "' is not a date and time like 2024-05-01T18:30:00");
        c.dateTime = *t;
        break;
    }
    case ScriptCommandKind::Screenshot:
        c.text = p.restOfLine("the FILE to write");
        break;
    case ScriptCommandKind::Save:
    case ScriptCommandKind::Quit:
        // Extra words are an error rather than ignored: "quit now" fails with "got 1".
        p.expectCount(0, "nothing");
        break;
    }
    return c;
}

} // namespace

const char* toString(ScriptCommandKind kind) {
    // data() serves as a C string only because the table's names are views of whole string
    // literals, which end in a null character.
    for (auto& c : kCommands)
        if (c.kind == kind) return c.name.data();
    return "?";
}

// Rounds to the nearest frame at 60 per second: 0.5 s gives 30, 0.01 s (0.6 of a frame) gives 1,
// and 0.008 s (0.48) gives 0, so a very short wait may run no frame.
int64_t scriptFramesFor(double seconds) {
    return std::llround(seconds * 60.0);
}

ParsedScript parseInputScript(std::string_view text) {
    ParsedScript out;
    int lineNo = 0;
    size_t pos = 0;
    // pos moves past the line end each time, so the loop finishes even without a final newline.
    // Text that ends in one gets a last empty line, which is skipped; empty text gives an empty
    // script.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNo;
        // Left in place, the mark would become part of the first command's name and make it
        // unknown.
        if (lineNo == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3); // editors' byte-order mark

        // The comment goes first, so that the space before its "#" is trimmed as well.
        std::string_view line = trim(stripComment(raw));
        if (line.empty()) continue;
        size_t split = 0;
        while (split < line.size() && !isSpace(line[split]))
            ++split;
        std::string_view name = line.substr(0, split);
        std::string_view rest = trim(line.substr(split));

        const CommandName* known = nullptr;
        // The match is exact, including case: "Tap" is an unknown command.
        for (auto& c : kCommands)
            if (c.name == name) known = &c;
        if (!known) {
            out.commands.clear();
            out.error = ScriptError{lineNo, "unknown command '" + std::string(name) + "'"};
            return out;
        }
        try {
            ScriptCommand c = parseCommand(known->kind, known->name, rest);
            c.line = lineNo;
            out.commands.push_back(std::move(c));
        } catch (const LineFault& fault) {
            out.commands.clear();
            out.error = ScriptError{lineNo, fault.message};
            return out;
        }
    }
    return out;
}

} // namespace engine
