/*
 * Scales pictures down to thumbnails, then pastes a list of them, centred, into a grid and saves
 * it as a PNG with a label list beside it. The two steps share no cell size: the sheet takes it
 * from the largest thumbnail it is given. List order ties the outputs together, since it sets both
 * the grid position and the order of the labels.
 */
#include "ContactSheet.h"

#include "FileWriters.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Canvas thumbnailOf(const Canvas& picture, int cell) {
    // An empty picture would divide by zero below, so it becomes a single pixel.
    if (picture.empty()) return Canvas(1, 1);
    float scale = std::min(float(cell) / float(picture.width()), float(cell) / float(picture.height()));
    scale = std::min(scale, 1.0f); // never blow small pictures up: the sheet shows true proportions
    // Rounding can reach zero on thin pictures: 1000 x 2 in a cell of 100 gives a height of 0.2,
    // raised to 1 here.
    int w = std::max(1, int(std::lround(picture.width() * scale)));
    int h = std::max(1, int(std::lround(picture.height() * scale)));
    return picture.scaled(w, h);
}

bool writeContactSheet(const std::vector<SheetItem>& items, const std::filesystem::path& file,
                       std::string* error) {
    int cell = 8;
    for (auto& it : items)
        cell = std::max({cell, it.thumbnail.width(), it.thumbnail.height()});
    const int gap = 6;
    int n = int(items.size());
    // The 0.75 favours a grid taller than wide: 12 items give sqrt(9) = 3 columns and 4 rows.
    int columns = std::max(1, int(std::ceil(std::sqrt(double(std::max(1, n)) * 0.75))));
    int rows = std::max(1, (n + columns - 1) / columns);
    int pitch = cell + gap;
    Canvas sheet(columns * pitch + gap, rows * pitch + gap);
    sheet.clear(palette::paper);
    for (int i = 0; i < n; ++i) {
        int cx = gap + (i % columns) * pitch, cy = gap + (i / columns) * pitch;
        // A soft checker behind each picture shows its transparent parts.
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                bool dark = ((x / 12) + (y / 12)) % 2 == 0;
                sheet.blend(cx + x, cy + y, dark ? palette::blush : palette::cream, 1.0f);
            }
        const Canvas& t = items[size_t(i)].thumbnail;
        sheet.draw(t, cx + (cell - t.width()) / 2, cy + (cell - t.height()) / 2);
    }
    // If the PNG fails, no label list is written.
    if (!writeFile(file, encodePng(sheet), error)) return false;
    std::string labels;
    for (auto& it : items)
        labels += it.label + "\n";
    auto list = file;
    list.replace_extension(".txt");
    return writeFile(list, labels, error);
}

} // namespace artgen
