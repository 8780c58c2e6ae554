/*
 * Turns marked-up text into styled runs in one pass from left to right. Text between tags goes to
 * the current style, an opening tag saves that style on a stack and changes it, and the matching
 * closing tag restores it. Whatever readTag refuses, or cannot be closed at that point, is emitted
 * as plain text, so no input is an error.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/HtmlColor.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine::ui {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    std::optional<Color> color;
    float size = 0;
};

// Both ends must carry the same quote; a lone or mismatched quote stays in the value.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag inside "<...>"; nothing when it is not markup we understand.
std::optional<Tag> readTag(std::string_view inner) {
    Tag t;
    t.kind = TagKind::Bold;
    if (!inner.empty() && inner[0] == '/') {
        t.closing = true;
        inner.remove_prefix(1);
    }
    std::string_view name = inner, value;
    if (size_t eq = inner.find('='); eq != std::string_view::npos) {
        name = inner.substr(0, eq);
        value = unquote(inner.substr(eq + 1));
    }
    if (t.closing && !value.empty()) return std::nullopt;
    if (name == "b")
        t.kind = TagKind::Bold;
    else if (name == "i")
        t.kind = TagKind::Italic;
    else if (name == "color")
        t.kind = TagKind::Color;
    else if (name == "size")
        t.kind = TagKind::Size;
    else
        return std::nullopt;
    if (t.closing) return t;
    if ((t.kind == TagKind::Bold || t.kind == TagKind::Italic) && !value.empty()) return std::nullopt;
    if (t.kind == TagKind::Color) {
        t.color = parseHtmlColor(value);
        if (!t.color) return std::nullopt;
    }
    if (t.kind == TagKind::Size) {
        float v = 0;
        // The number must use up the whole value, so "24px" is refused. Writing !(v > 0) also
        // refuses NaN.
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || p != value.data() + value.size() || !(v > 0) || !std::isfinite(v))
            return std::nullopt;
        t.size = v;
    }
    return t;
}

} // namespace

std::vector<StyledRun> parseRichText(std::string_view text, const TextStyle& base) {
    std::vector<StyledRun> runs;
    struct Open {
        TagKind kind;
        TextStyle before;
    };
    std::vector<Open> stack;
    TextStyle style = base;
    // Merging equal styles joins literal pieces with their neighbours: "a <3" arrives in two
    // pieces but gives one run.
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty() && runs.back().style == style)
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), style});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, lt - i));
        size_t gt = text.find('>', lt + 1);
        size_t nextLt = text.find('<', lt + 1);
        // Only the "<" itself is emitted and the scan resumes right after it, so in "<3 <b>hi</b>"
        // the bold tag still works.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            emit("<");
            i = lt + 1;
            continue;
        }
        std::optional<Tag> tag = readTag(text.substr(lt + 1, gt - lt - 1));
        bool used = false;
        if (tag && !tag->closing) {
            stack.push_back({tag->kind, style});
            switch (tag->kind) {
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Italic:
                style.italic = true;
                break;
            case TagKind::Color:
                // The tag sets the hue; the label's own alpha (fading) still applies.
                style.color = *tag->color;
                // Multiplies by the base alpha, not the current one, so nested colours do not fade
                // twice.
                style.color.a *= base.color.a;
                break;
            case TagKind::Size:
                style.fontSize = tag->size;
                break;
            }
            used = true;
        } else if (tag && !stack.empty() && stack.back().kind == tag->kind) {
            // Only the innermost open tag can be closed. In "<b><i>x</b>" the top of the stack is
            // italic, so "</b>" is shown as text and both styles stay on.
            style = stack.back().before;
            stack.pop_back();
            used = true;
        }
        if (!used) emit(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    return runs;
}

// Goes through the same parser, so malformed tags that would be displayed are kept here too.
std::string stripRichText(std::string_view text) {
    std::string out;
    for (auto& r : parseRichText(text, TextStyle{}))
        out += r.text;
    return out;
}

} // namespace engine::ui
