#include "engine/ui/TextLayout.h"

#include "engine/render/TextMetrics.h"
#include "engine/ui/Utf8Text.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Unit {
    char32_t cp;
    int style; // index into the runs
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool canBreakBefore(char32_t prev, char32_t cur) {
    if (isSpace(cur)) return false; // spaces stay with the word before them
    if (isNoBreakBefore(cur) || isNoBreakAfter(prev)) return false;
    if (isSpace(prev)) return true;
    return isCjk(prev) || isCjk(cur);
}

class Measurer {
public:
    Measurer(const std::vector<StyledRun>& runs, TextMetrics& m)
        : runs_(runs)
        , metrics_(m) {}
    // Width of units [from, to), measured in same-style pieces.
    float width(const std::vector<Unit>& u, size_t from, size_t to) const {
        float w = 0;
        size_t i = from;
        while (i < to) {
            size_t j = i;
            std::string piece;
            while (j < to && u[j].style == u[i].style)
                appendCodePoint(piece, u[j++].cp);
            const TextStyle& s = runs_[u[i].style].style;
            w += metrics_.advance(piece, s.fontSize, s.bold);
            i = j;
        }
        return w;
    }

private:
    const std::vector<StyledRun>& runs_;
    TextMetrics& metrics_;
};

} // namespace

TextLayout layoutText(const std::vector<StyledRun>& runs, const TextStyle& baseStyle,
                      const TextLayoutSettings& settings, TextMetrics& metrics) {
    TextLayout out;
    std::vector<Unit> units;
    for (size_t r = 0; r < runs.size(); ++r)
        for (char32_t c : toUtf32(runs[r].text))
            if (c != U'\r') units.push_back({c == U'\t' ? U' ' : c, static_cast<int>(r)});
    if (units.empty()) return out;

    Measurer measure(runs, metrics);
    const float maxWidth = settings.wrap ? std::max(0.0f, settings.width) : 1e30f;
    constexpr float kSlack = 0.01f; // measured sums may differ from the box by rounding

    // Lines as unit ranges; `end` excludes the spaces dropped at a wrap.
    struct Range {
        size_t begin, end;
    };
    std::vector<Range> lines;

    const size_t n = units.size();
    size_t i = 0;
    while (true) {
        const size_t lineBegin = i;
        size_t lineEnd = i; // end of the line's content, spaces at a wrap excluded
        bool hardBreak = false;
        while (i < n) {
            if (units[i].cp == U'\n') {
                hardBreak = true;
                break;
            }
            if (isSpace(units[i].cp)) { // kept inside the line, dropped if it wraps here
                ++i;
                continue;
            }
            size_t wordEnd = i + 1;
            while (wordEnd < n && units[wordEnd].cp != U'\n' && !isSpace(units[wordEnd].cp) &&
                   !canBreakBefore(units[wordEnd - 1].cp, units[wordEnd].cp))
                ++wordEnd;
            if (measure.width(units, lineBegin, wordEnd) > maxWidth + kSlack) {
                if (lineEnd > lineBegin) break; // the word starts the next line
                // A word wider than the whole line: cut it between characters (one at least).
                size_t cut = i + 1;
                while (cut < wordEnd && measure.width(units, lineBegin, cut + 1) <= maxWidth + kSlack)
                    ++cut;
                lineEnd = i = cut;
                break;
            }
            lineEnd = i = wordEnd;
        }
        lines.push_back({lineBegin, lineEnd});
        if (hardBreak) {
            ++i; // a text ending in '\n' ends with an empty line
            if (i == n) {
                lines.push_back({i, i});
                break;
            }
            continue;
        }
        while (i < n && isSpace(units[i].cp))
            ++i; // spaces where a line wraps vanish
        if (i >= n) break;
    }

    for (const Range& r : lines) {
        LaidOutLine line;
        float x = 0;
        size_t k = r.begin;
        while (k < r.end) {
            size_t j = k;
            LaidOutRun run;
            run.style = runs[units[k].style].style;
            while (j < r.end && units[j].style == units[k].style)
                appendCodePoint(run.text, units[j++].cp);
            run.x = x;
            run.width = metrics.advance(run.text, run.style.fontSize, run.style.bold);
            x += run.width;
            line.height =
                std::max(line.height, metrics.lineHeight(run.style.fontSize) * settings.lineSpacing);
            line.ascent = std::max(line.ascent, metrics.ascent(run.style.fontSize));
            line.runs.push_back(std::move(run));
            k = j;
        }
        if (line.runs.empty()) {
            line.height = metrics.lineHeight(baseStyle.fontSize) * settings.lineSpacing;
            line.ascent = metrics.ascent(baseStyle.fontSize);
        }
        line.width = x;
        out.width = std::max(out.width, x);
        out.height += line.height;
        out.lines.push_back(std::move(line));
    }
    return out;
}

} // namespace engine::ui
