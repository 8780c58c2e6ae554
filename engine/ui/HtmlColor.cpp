/*
 * Turns colour text into a Color, or into nothing when it is malformed. Text without a leading '#'
 * is looked up by name, ignoring case; the rest must be hex digits whose count selects the short
 * or long form, with or without alpha.
 */
#include "engine/ui/HtmlColor.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine::ui {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    uint32_t rgb;
};
// Names must be lower case, because the lookup compares them with lowered text.
constexpr std::array<Named, 22> kNames{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};
} // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower;
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char can hold.
        for (char c : text)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (lower == "gray") lower = "grey";
        for (auto& n : kNames)
            if (n.name == lower) return Color::rgba8((n.rgb >> 16) & 0xFF, (n.rgb >> 8) & 0xFF, n.rgb & 0xFF);
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Checking each digit first means pair and single never see the -1 from hexDigit.
    for (char c : hex)
        if (hexDigit(c) < 0) return std::nullopt;
    auto pair = [&](size_t i) { return static_cast<uint8_t>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])); };
    // Multiplying by 17 repeats the digit: 'a' is 10, and 10 * 17 = 170 = 0xAA.
    auto single = [&](size_t i) { return static_cast<uint8_t>(hexDigit(hex[i]) * 17); };
    switch (hex.size()) {
    case 3:
        return Color::rgba8(single(0), single(1), single(2));
    case 4:
        return Color::rgba8(single(0), single(1), single(2), single(3));
    case 6:
        return Color::rgba8(pair(0), pair(2), pair(4));
    case 8:
        return Color::rgba8(pair(0), pair(2), pair(4), pair(6));
    // Other lengths end here, including a lone "#", which passes the digit loop because it has no
    // digits.
    default:
        return std::nullopt;
    }
}

} // namespace engine::ui
