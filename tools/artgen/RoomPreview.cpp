#include "RoomPreview.h"

#include "Art.h"
#include "FileWriters.h"
#include "FurnitureArt.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <tuple>

namespace artgen {
namespace {

namespace iso = game::iso;

struct Stage {
    Canvas canvas;
    iso::Point worldOrigin; // the world point at the canvas centre
    float ppu = iso::kPixelsPerUnit;

    Vec toPixel(iso::Point p) const {
        return {canvas.width() * 0.5f + (p.x - worldOrigin.x) * ppu,
                canvas.height() * 0.5f - (p.y - worldOrigin.y) * ppu};
    }
    // Puts a picture with its pivot on world point `at`, optionally mirrored.
    void place(const Canvas& pic, Pivot pivot, iso::Point at, bool mirror = false) {
        Canvas src = pic;
        if (mirror) {
            Canvas flipped(pic.width(), pic.height());
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    std::copy(pic.at(x, y), pic.at(x, y) + 4, flipped.at(pic.width() - 1 - x, y));
            src = std::move(flipped);
            pivot.x = 1.0f - pivot.x;
        }
        Vec px = toPixel(at);
        canvas.draw(src, int(std::lround(px.x - pivot.x * src.width())),
                    int(std::lround(px.y - (1 - pivot.y) * src.height())));
    }
};

FurnitureRequest req(const char* key, const char* type0, const char* type1, int w, int h, float table = 0,
                     const char* light = "") {
    FurnitureRequest r;
    r.key = key;
    r.type0 = type0;
    r.type1 = type1;
    r.width = w;
    r.height = h;
    r.tableHeight = table;
    r.lightColor = light;
    return r;
}

} // namespace

bool writeRoomPreview(const std::filesystem::path& file, std::string* error) {
    const int N = iso::kRoomCells;
    auto floor = iso::floorFootprint(N, N); // centred on the world origin
    // The canvas fits the floor diamond and the walls standing on it, with a little room around.
    float top = iso::floorFootprintHeight(N, N) * 0.5f + iso::kRoomWallRows * 2 * iso::kStepY;
    float bottom = -iso::floorFootprintHeight(N, N) * 0.5f;
    Stage s{Canvas(iso::floorFootprintPixelWidth(N, N) + 60, iso::toPixels(top - bottom) + 60),
            {0, (top + bottom) * 0.5f}};
    s.canvas.clear(palette::cream);
    // Walls: the left one stands on the floor's left-top edge, the right one (the same picture mirrored)
    // on its top-right edge.
    auto wallpaper = drawFurniture(req("彩点壁纸", "wallpaper", "壁纸", 2, 2));
    auto wq = iso::wallFootprint(N, iso::kRoomWallRows);
    s.place(wallpaper.canvas, wallpaper.pivot, floor.left - wq.bottomLeft);
    iso::Point mirroredRightEnd{-wq.bottomRight.x, wq.bottomRight.y};
    s.place(wallpaper.canvas, wallpaper.pivot, floor.top - mirroredRightEnd, true);
    auto boards = drawFurniture(req("默认地板", "floorboard", "地板", 2, 2));
    s.place(boards.canvas, boards.pivot, {0, 0});

    // A wall piece hangs with its footprint centre on the wall cell it covers.
    iso::Point wallTopLeft = floor.left + iso::Point{0, float(iso::kRoomWallRows) * 2 * iso::kStepY};
    auto onLeftWall = [&](const FurnitureRequest& r, float column, float row) {
        auto pic = drawFurniture(r);
        iso::Point c = wallTopLeft + iso::kWallColumnStep * (column + r.width * 0.5f) +
                       iso::kWallRowStep * (row + r.height * 0.5f);
        s.place(pic.canvas, pic.pivot, c);
    };
    auto onFloor = [&](const FurnitureRequest& r, float row, float column) {
        auto pic = drawFurniture(r);
        iso::Point c = floor.left + iso::kRowStep * (row + r.height * 0.5f) +
                       iso::kColumnStep * (column + r.width * 0.5f);
        s.place(pic.canvas, pic.pivot, c);
    };
    onLeftWall(req("秋日木窗5X5", "furnitureOnWall", "窗户", 3, 3), 1, 0.5f);
    onLeftWall(req("nmxz_0023_钟33", "furnitureOnWall", "壁挂装饰", 2, 2), 4.6f, 0.6f);
    onLeftWall(req("1壁灯22", "furnitureOnWall", "壁灯", 2, 2, 0, "D9B055"), 4.5f, 2.2f);
    // Floor pieces from the back corner forwards (the house sorts them by their corners).
    onFloor(req("萨卡绒毯55", "地毯", "地毯", 4, 4), 1.5f, 1.5f);
    onFloor(req("19法式ty_0054_书架41粉色", "furnitureOnFloor", "柜子", 1, 3, 1.2f), 4, 0);
    onFloor(req("0_0023_木床55", "furnitureOnFloor", "床", 3, 4, 0.56f), 0, 0);
    onFloor(req("19法式ty_0000_11琴叶榕-大", "furnitureOnFloor", "植物", 1, 1), 6, 3);
    onFloor(req("树桩茶几33", "furnitureOnFloor", "桌子", 2, 2, 0.45f), 2.5f, 3.5f);
    onFloor(req("MX落地灯225", "furnitureOnFloor", "地面灯具", 1, 1, 0, "FFD98A"), 0, 6);
    onFloor(req("猫砂盆221", "furnitureOnFloor", "toilet", 2, 2), 5, 5);
    // Two cats, scaled from their own density to the room's.
    for (auto [coat, row, column] : {std::tuple{"calico", 3.2f, 6.4f}, std::tuple{"grey", 1.2f, 4.6f}}) {
        Pivot pivot;
        Canvas cat = catPicture(coat, &pivot);
        float k = iso::kPixelsPerUnit / kCatPixelsPerUnit;
        Canvas small = cat.scaled(int(cat.width() * k), int(cat.height() * k));
        s.place(small, pivot, floor.left + iso::kRowStep * row + iso::kColumnStep * column);
    }
    return writeFile(file, encodePng(s.canvas), error);
}

} // namespace artgen
