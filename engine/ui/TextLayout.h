// Breaks styled text into lines for a label, measured with the renderer's TextMetrics so
// the line count the game reads is the one drawn. Lines break at '\n', after spaces, and
// between any two Chinese (CJK) characters, except before closing punctuation (，。！)
// and after opening punctuation (（「). A word wider than the line is cut between
// characters. Spaces where a line wraps are dropped.
#pragma once

#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {
class TextMetrics;
}

namespace engine::ui {

struct TextLayoutSettings {
    float width = 0;       // line width in canvas pixels
    bool wrap = true;      // false: lines break only at '\n'
    float lineSpacing = 1; // multiplies the font's line height
};

struct LaidOutRun {
    std::string text;
    TextStyle style;
    float x = 0; // from the line's left edge
    float width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0;
    float height = 0; // baseline to baseline
    float ascent = 0; // line top to baseline
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float width = 0;  // the widest line
    float height = 0; // all lines
    int lineCount() const { return static_cast<int>(lines.size()); }
};

// `baseStyle` is used for the height of empty lines. An empty text has no lines.
TextLayout layoutText(const std::vector<StyledRun>& runs, const TextStyle& baseStyle,
                      const TextLayoutSettings& settings, TextMetrics& metrics);

} // namespace engine::ui
