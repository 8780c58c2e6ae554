// Rich-text markup of labels: <color=#RRGGBB> (also #RGB, #RRGGBBAA, names such as
// <color=red>), <b>, <i>, <size=N>, each closed by its </tag>. Tags nest. A tag that is not
// one of these, or is malformed, or closes nothing open, is shown as written, so a player's
// typed "<3" survives. A tag left open runs to the end of the text.
#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    float fontSize = 32; // pixels of the canvas

    bool operator==(const TextStyle&) const = default;
};

// A piece of text in one style (no markup left in `text`).
struct StyledRun {
    std::string text;
    TextStyle style;
};

// Splits `text` into styled runs, starting from `base`. Adjacent runs differ in style.
std::vector<StyledRun> parseRichText(std::string_view text, const TextStyle& base);
// The text without its markup.
std::string stripRichText(std::string_view text);

} // namespace engine::ui
