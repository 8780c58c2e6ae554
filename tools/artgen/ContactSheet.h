// One big PNG with every furniture picture scaled into a grid cell, to look them all over at once.
#pragma once

#include "Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct SheetItem {
    std::string label; // not drawn (the sheet has no text); kept for the order file beside it
    Canvas thumbnail;  // already scaled to fit a cell
};

// Scales `picture` to fit a square cell of `cell` pixels, keeping its proportions.
Canvas thumbnailOf(const Canvas& picture, int cell);

// Lays the thumbnails out in rows on a checkered cream background and writes the PNG, plus a text
// file next to it (same name, .txt) listing the labels in sheet order.
bool writeContactSheet(const std::vector<SheetItem>& items, const std::filesystem::path& file,
                       std::string* error);

} // namespace artgen
