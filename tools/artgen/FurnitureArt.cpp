#include "FurnitureArt.h"

#include "FurnitureMotifs.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using namespace furniture;
namespace iso = game::iso;

namespace furniture {
namespace {

bool has(const FurnitureRequest& r, std::string_view w) {
    return r.key.find(w) != std::string::npos;
}
bool hasAny(const FurnitureRequest& r, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (has(r, w)) return true;
    return false;
}

} // namespace

Motif motifFor(const FurnitureRequest& r) {
    const std::string& t = r.type1;
    if (r.type0 == "wallpaper" || t == "壁纸") return Motif::Wallpaper;
    if (r.type0 == "floorboard" || t == "地板") return Motif::Floorboard;
    if (r.type0 == "地毯" || t == "地毯") {
        if (hasAny(r, {"嘿咻三连团", "便淇淋雪顶", "头尖初号机", "噗啦噜杏仁曲奇粑", "便影重重"}))
            return Motif::LitterCarpet;
        return Motif::Carpet;
    }
    if (t == "窗户") return Motif::Window;
    if (t == "壁灯") return Motif::WallLamp;
    if (t == "壁挂装饰" || r.type0 == "furnitureOnWall") {
        if (hasAny(r, {"顶柜", "书架", "书柜", "储物柜", "壁柜", "支架", "雪人玩偶架", "壁挂架"}))
            return Motif::WallShelf;
        if (has(r, "钟")) return Motif::Clock;
        if (hasAny(r, {"日历", "趣历"})) return Motif::Calendar;
        if (has(r, "镜")) return Motif::Mirror;
        if (has(r, "门")) return Motif::Door;
        if (has(r, "空调")) return Motif::AirConditioner;
        if (hasAny(r, {"三角旗", "挂条"})) return Motif::Bunting;
        if (hasAny(r, {"干花", "挂花", "柿子", "石贝链"})) return Motif::Garland;
        if (hasAny(r, {"毛巾", "浴巾"})) return Motif::Towel;
        if (has(r, "唱片")) return Motif::Record;
        if (has(r, "蜘蛛网")) return Motif::Web;
        if (has(r, "烟囱")) return Motif::Chimney;
        if (hasAny(r, {"锅子", "厨具"})) return Motif::WallPan;
        if (has(r, "草帽")) return Motif::WallHat;
        if (hasAny(r, {"徽章", "星壁饰", "金贝"})) return Motif::Badge;
        if (hasAny(r, {"贴纸", "挂饰"})) return Motif::Sticker;
        return Motif::Frame;
    }
    if (t == "toilet") return Motif::LitterBox;
    if (t == "床") return hasAny(r, {"书柜"}) ? Motif::Bookshelf : Motif::Bed;
    if (t == "沙发") return has(r, "懒人") ? Motif::Beanbag : Motif::Sofa;
    if (t == "椅子") return hasAny(r, {"凳", "马扎"}) ? Motif::Stool : Motif::Chair;
    if (t == "桌子") {
        if (hasAny(r, {"被炉", "火锅", "围炉"})) return Motif::Kotatsu;
        if (has(r, "行李箱")) return Motif::Suitcase;
        if (hasAny(r, {"圆桌", "半圆", "蛋", "树桩", "蛋糕"})) return Motif::RoundTable;
        return Motif::Table;
    }
    if (t == "柜子" || t == "大柜子") {
        if (hasAny(r, {"书架", "书柜", "货架", "储物架", "甜点柜", "鲜花冰柜"})) return Motif::Bookshelf;
        if (hasAny(r, {"冰箱"})) return Motif::Fridge;
        if (has(r, "灶")) return Motif::Stove;
        if (has(r, "洗碗机")) return Motif::Dishwasher;
        if (has(r, "洗碗池")) return Motif::Sink;
        if (has(r, "泳池")) return Motif::Pool;
        if (has(r, "淋雨")) return Motif::Shower;
        if (has(r, "CAR")) return Motif::Car;
        if (has(r, "跳台")) return Motif::Stool;
        return Motif::Cabinet;
    }
    if (t == "屏风") {
        if (has(r, "伞")) return Motif::Umbrella;
        if (has(r, "滑板")) return Motif::Skateboard;
        return Motif::Screen;
    }
    if (t == "植物") {
        if (has(r, "椰子树")) return Motif::PalmTree;
        if (hasAny(r, {"花圃", "花架", "花篮"})) return Motif::FlowerBed;
        if (hasAny(r, {"树苗", "盆栽", "琴叶"})) return Motif::Plant;
        if (hasAny(r, {"树", "松"})) return Motif::Tree;
        return Motif::Plant;
    }
    if (t == "地面灯具") {
        if (has(r, "蜡烛")) return Motif::Candle;
        if (has(r, "南瓜")) return Motif::Pumpkin;
        if (has(r, "壁炉")) return Motif::Fireplace;
        if (has(r, "圣诞树")) return Motif::XmasTree;
        if (has(r, "水晶球")) return Motif::CrystalBall;
        if (hasAny(r, {"水母", "鱼群"})) return Motif::JellyLamp;
        if (has(r, "柱子")) return Motif::Pillar;
        if (has(r, "排球")) return Motif::Ball;
        if (hasAny(r, {"台灯", "铅笔", "果冻", "金喵", "枯树", "海星", "14-灯具"})) return Motif::TableLamp;
        return Motif::FloorLamp;
    }
    if (t == "玩具") {
        if (hasAny(r, {"窝", "蒲团"})) return Motif::CatBed;
        if (has(r, "洞")) return Motif::CatTunnel;
        if (has(r, "火车")) return Motif::Train;
        if (has(r, "游泳圈")) return Motif::SwimRing;
        if (hasAny(r, {"立牌", "打卡"})) return Motif::StandSign;
        if (hasAny(r, {"苹果", "梨"})) return Motif::Fruit;
        if (has(r, "推车")) return Motif::Cart;
        if (has(r, "帽")) return Motif::Hat;
        return Motif::CatBed;
    }
    if (t == "玩偶") {
        if (has(r, "雪人")) return Motif::Snowman;
        if (has(r, "幽灵")) return Motif::Ghost;
        if (has(r, "鸭")) return Motif::Duck;
        if (has(r, "毛线球")) return Motif::YarnBall;
        return Motif::Doll;
    }
    if (t == "小物件") {
        if (has(r, "温泉池")) return Motif::Pool;
        if (hasAny(r, {"购物车"})) return Motif::Cart;
        if (has(r, "风铃")) return Motif::Chime;
        if (hasAny(r, {"猫爪", "元宝"})) return Motif::GoldThing;
        if (has(r, "气球")) return Motif::Balloon;
        if (has(r, "暖垫")) return Motif::Cushion;
        if (has(r, "拖鞋")) return Motif::Slippers;
        if (hasAny(r, {"石碑", "石膏"})) return Motif::Bust;
        if (hasAny(r, {"书", "book"})) return Motif::Books;
        if (hasAny(r, {"牌", "黑板", "画架"})) return Motif::StandSign;
        if (has(r, "礼物")) return Motif::Gift;
        if (has(r, "垃圾桶")) return Motif::TrashCan;
        if (hasAny(r, {"墨水", "瓶子"})) return Motif::Bottle;
        if (has(r, "城堡")) return Motif::Castle;
        if (has(r, "门廊")) return Motif::Screen;
        return Motif::Box;
    }
    if (t == "洗漱") {
        if (has(r, "浴缸")) return Motif::Bathtub;
        if (has(r, "池子")) return Motif::Sink;
        if (has(r, "洗手液")) return Motif::Bottle;
        if (has(r, "扫把")) return Motif::Broom;
        return Motif::Bathtub;
    }
    if (t == "衣鞋") {
        if (has(r, "拖鞋")) return Motif::Slippers;
        if (has(r, "帽")) return Motif::Hat;
        return Motif::Cloth;
    }
    if (t == "食物") {
        if (has(r, "茶壶")) return Motif::Teapot;
        if (has(r, "冰淇淋")) return Motif::IceCream;
        if (hasAny(r, {"椰子", "水果"})) return Motif::Fruit;
        if (has(r, "锅")) return Motif::Pot;
        if (hasAny(r, {"瓶子", "调味品", "药水"})) return Motif::Bottle;
        if (has(r, "面包")) return Motif::Bread;
        if (has(r, "杯子")) return Motif::Cup;
        if (has(r, "拖鞋")) return Motif::Slippers;
        if (hasAny(r, {"盘子", "绿色黄色"})) return Motif::Plate;
        return Motif::Fruit;
    }
    return Motif::Box;
}

float heightFor(Motif m, const FurnitureRequest& r) {
    float rise = iso::tableSurfaceRise(r.tableHeight);
    float size = float(std::min(r.width, r.height));
    float small = size <= 1 ? 0.6f : 1.0f;
    switch (m) {
    case Motif::Bed:
        return std::max(rise, 0.7f) + 0.9f;
    case Motif::Sofa:
        return 1.3f;
    case Motif::Beanbag:
        return 1.0f;
    case Motif::Chair:
        return 1.5f;
    case Motif::Stool:
        return 0.75f;
    case Motif::Table:
    case Motif::RoundTable:
        return (rise > 0 ? rise : 0.85f) + 0.12f;
    case Motif::Kotatsu:
        return (rise > 0 ? rise : 0.7f) + 0.5f;
    case Motif::Suitcase:
        return 1.1f;
    case Motif::Cabinet:
        return rise > 0 ? rise + 0.08f : 1.1f + 0.35f * size;
    case Motif::Bookshelf:
        return rise > 0 ? rise + 0.08f : 1.6f + 0.3f * size;
    case Motif::Fridge:
        return rise > 0 ? std::max(rise, 2.2f) + 0.08f : 2.6f;
    case Motif::Stove:
    case Motif::Dishwasher:
        return rise > 0 ? rise + 0.2f : 1.3f;
    case Motif::Sink:
        return rise > 0 ? rise + 0.5f : 1.6f;
    case Motif::Pool:
        return 0.55f;
    case Motif::Shower:
        return 3.2f;
    case Motif::Car:
        return 1.7f;
    case Motif::Screen:
        return 2.1f;
    case Motif::Umbrella:
        return 2.7f;
    case Motif::Skateboard:
        return 1.6f;
    case Motif::Plant:
        return (1.0f + 0.35f * size) * small;
    case Motif::Tree:
        return 1.8f + 0.5f * size;
    case Motif::PalmTree:
        return 3.2f;
    case Motif::FlowerBed:
        return 1.2f + 0.25f * size;
    case Motif::FloorLamp:
        return 2.7f;
    case Motif::TableLamp:
        return 1.2f * small + 0.2f;
    case Motif::Candle:
        return 0.9f * small + 0.2f;
    case Motif::Pumpkin:
        return 1.0f;
    case Motif::Fireplace:
        return 2.4f;
    case Motif::XmasTree:
        return 3.6f;
    case Motif::CrystalBall:
        return 1.0f * small + 0.2f;
    case Motif::JellyLamp:
        return 1.7f;
    case Motif::Pillar:
        return 1.9f;
    case Motif::Ball:
        return 0.9f;
    case Motif::LitterBox:
        return 1.5f;
    case Motif::CatBed:
        return 0.45f + 0.05f * size;
    case Motif::CatTunnel:
        return 1.2f;
    case Motif::Train:
        return 1.4f;
    case Motif::SwimRing:
        return 0.5f;
    case Motif::StandSign:
        return 1.9f;
    case Motif::Fruit:
        return 0.9f * small + 0.15f;
    case Motif::Doll:
        return 1.3f;
    case Motif::Snowman:
        return 2.0f;
    case Motif::Ghost:
        return 1.4f;
    case Motif::Duck:
        return 1.2f;
    case Motif::YarnBall:
        return 0.8f;
    case Motif::Books:
        return 0.7f * small + 0.1f;
    case Motif::Balloon:
        return 2.6f;
    case Motif::Cart:
        return 1.5f;
    case Motif::TrashCan:
        return 1.3f;
    case Motif::Gift:
        return 1.3f;
    case Motif::Bust:
        return 1.5f;
    case Motif::Bottle:
        return 1.1f * small + 0.1f;
    case Motif::Bathtub:
        return 1.4f;
    case Motif::Broom:
        return 1.9f;
    case Motif::Slippers:
        return 0.3f;
    case Motif::Hat:
        return 1.0f;
    case Motif::Cloth:
        return 0.45f;
    case Motif::Teapot:
        return 0.9f;
    case Motif::IceCream:
        return 1.2f * small + 0.1f;
    case Motif::Pot:
        return 1.0f * small + 0.1f;
    case Motif::Bread:
        return 0.6f;
    case Motif::Cup:
        return 0.55f;
    case Motif::Plate:
        return 0.35f;
    case Motif::Castle:
        return 1.4f;
    case Motif::Chime:
        return 1.8f;
    case Motif::GoldThing:
        return 0.9f;
    case Motif::Cushion:
        return 0.45f;
    case Motif::Box:
        return 1.0f;
    case Motif::Carpet:
    case Motif::LitterCarpet:
        return 0.05f;
    default:
        return 1.0f;
    }
}

Color mainColorFor(Motif m, const FurnitureRequest& r) {
    struct Word {
        std::string_view word;
        Color color;
    };
    static const Word words[] = {
        {"蓝绿", palette::teal},
        {"粉绿", palette::mint},
        {"黄绿", Color::rgb(0xC4DE6A)},
        {"淡紫", palette::lavender},
        {"奶蓝", lighten(palette::sky, 0.25f)},
        {"奶黄", lighten(palette::lemon, 0.3f)},
        {"米", Color::rgb(0xF3E3C6)},
        {"白", Color::rgb(0xF7F4EF)},
        {"粉", palette::pink},
        {"蓝", palette::sky},
        {"紫", palette::lavender},
        {"黄", palette::honey},
        {"绿", palette::mint},
        {"红", palette::red},
        {"黑", palette::charcoal},
        {"灰", palette::stone},
        {"棕", palette::caramel},
        {"金", palette::gold},
        {"橘", palette::apricot},
        {"橙", palette::apricot},
        {"暖色", palette::apricot},
        {"木色", palette::wood},
    };
    for (auto& w : words)
        if (has(r, w.word)) return w.color;
    // Kinds that come in many colours pick theirs from a friendly set by the key, so a shop page of
    // sofas or rugs is not one colour; the others start from their material.
    auto pick = [&](std::initializer_list<Color> set) {
        Rng rng(std::string(r.key) + "#colour");
        return *(set.begin() + rng.range(0, int(set.size())));
    };
    Color base;
    switch (m) {
    case Motif::Sofa:
    case Motif::Beanbag:
        base = pick(
            {palette::coral, palette::sky, palette::mint, palette::lavender, palette::honey, palette::pink});
        return variant(base, r.variant);
    case Motif::Bed:
        base = pick({palette::pink, palette::sky, palette::mint, palette::lavender, palette::lemon});
        return variant(base, r.variant);
    case Motif::Carpet:
        base = pick({palette::peach, palette::mint, palette::sky, palette::lavender, palette::pink,
                     palette::lemon, palette::apricot});
        return variant(base, r.variant);
    case Motif::Cabinet:
    case Motif::Bookshelf:
        base = pick({palette::lightWood, palette::wood, Color::rgb(0xF3E3C6), palette::mint, palette::sky});
        return variant(base, r.variant);
    default:
        break;
    }
    switch (m) {
    case Motif::Bed:
        base = palette::pink;
        break;
    case Motif::Sofa:
    case Motif::Beanbag:
        base = palette::coral;
        break;
    case Motif::Chair:
    case Motif::Stool:
    case Motif::Table:
    case Motif::RoundTable:
        base = palette::wood;
        break;
    case Motif::Cabinet:
    case Motif::Bookshelf:
    case Motif::WallShelf:
        base = palette::lightWood;
        break;
    case Motif::Fridge:
    case Motif::Dishwasher:
    case Motif::AirConditioner:
        base = palette::sky;
        break;
    case Motif::Plant:
    case Motif::Tree:
    case Motif::PalmTree:
    case Motif::FlowerBed:
        base = palette::leaf;
        break;
    case Motif::FloorLamp:
    case Motif::TableLamp:
    case Motif::WallLamp:
        base = palette::lemon;
        break;
    case Motif::Pumpkin:
        base = palette::apricot;
        break;
    case Motif::LitterBox:
        base = palette::sky;
        break;
    case Motif::CatBed:
    case Motif::Cushion:
        base = palette::peach;
        break;
    case Motif::Window:
    case Motif::Frame:
        base = palette::wood;
        break;
    case Motif::Snowman:
    case Motif::Ghost:
    case Motif::Bust:
        base = palette::snow;
        break;
    case Motif::Duck:
        base = palette::lemon;
        break;
    case Motif::Doll:
        base = palette::caramel;
        break;
    case Motif::GoldThing:
        base = palette::gold;
        break;
    case Motif::Carpet:
        base = palette::peach;
        break;
    case Motif::LitterCarpet:
        base = palette::caramel;
        break;
    case Motif::Wallpaper:
        base = palette::blush;
        break;
    case Motif::Floorboard:
        base = palette::lightWood;
        break;
    default: {
        Rng rng(r.key);
        const auto& acc = palette::accents();
        base = acc[size_t(rng.range(0, int(acc.size())))];
    }
    }
    return variant(base, r.variant);
}

void Ctx::ball(float a, float b, float z, float radius, Color c) {
    Vec centre = f.at(a, b, z + radius);
    float rp = px(radius);
    Shape s = shapes::circle(centre, rp);
    p.fill(s, Paint::radial(centre + Vec{-rp * 0.35f, -rp * 0.4f}, rp * 1.5f,
                            {{0, lighten(c, 0.35f)}, {0.55f, c}, {1, darken(c, 0.25f)}}));
    p.stroke(shapes::inflate(s, inkW * 0.5f), inkW, inkFor(c));
}

void Ctx::sticker(const Shape& s, Color c, float gloss) {
    Bounds b = s.bounds();
    p.fill(s, Paint::linear({0, b.y0}, lighten(c, 0.18f), {0, b.y1}, darken(c, 0.1f)));
    p.innerRim(s, inkW * 2.0f, darken(c, 0.15f).withAlpha(0.45f));
    if (gloss > 0) {
        float wdt = b.x1 - b.x0, hgt = b.y1 - b.y0;
        Shape g = shapes::intersect(
            shapes::ellipse({b.x0 + wdt * 0.35f, b.y0 + hgt * 0.28f}, {wdt * 0.22f, hgt * 0.12f}, -0.5f),
            shapes::inflate(s, -inkW));
        p.fill(g, Color::white(gloss));
    }
    p.stroke(shapes::inflate(s, inkW * 0.5f), inkW, inkFor(c));
}

} // namespace furniture

int furniturePictureWidth(const FurnitureRequest& r) {
    Motif m = motifFor(r);
    float ppu = r.pixelsPerUnit;
    if (m == Motif::Wallpaper) return iso::wallFootprintPixelWidth(iso::kRoomCells, ppu);
    if (m == Motif::Floorboard) return iso::floorFootprintPixelWidth(iso::kRoomCells, iso::kRoomCells, ppu);
    if (r.type0 == "furnitureOnWall")
        return iso::wallFootprintPixelWidth(r.width, ppu) +
               int(std::ceil(kWallDepthCells * iso::kStepX * ppu)) + 2 * kFurnitureMargin;
    return iso::floorFootprintPixelWidth(r.width, r.height, ppu) + 2 * kFurnitureMargin;
}

FurniturePicture drawFurniture(const FurnitureRequest& req) {
    FurnitureRequest r = req;
    r.width = std::clamp(r.width, 1, 16);
    r.height = std::clamp(r.height, 1, 16);
    Motif m = motifFor(r);
    const float ppu = r.pixelsPerUnit;
    const int M = kFurnitureMargin;
    FurniturePicture out;
    out.pixelsPerUnit = ppu;

    Rng rng(r.key);
    Color main = mainColorFor(m, r);
    Color accent = hueShift(main, rng.chance(0.5f) ? 150.0f : -140.0f);
    if (toHsl(main).s < 0.15f)
        accent = palette::accents()[size_t(rng.range(0, int(palette::accents().size())))];
    Color wood = rng.chance(0.5f) ? palette::wood : palette::lightWood;
    float inkW = std::clamp(ppu * 0.026f, 1.2f, 3.0f);
    Color lightColor = r.lightColor.size() == 6 ? Color::rgb(uint32_t(std::stoul(r.lightColor, nullptr, 16)))
                                                : palette::lemon;

    int width = furniturePictureWidth(r);
    int height;
    Vec origin;
    bool wall = (m != Motif::Wallpaper && m != Motif::Floorboard && r.type0 == "furnitureOnWall") ||
                m == Motif::Window || m == Motif::WallLamp;
    if (m == Motif::Wallpaper) {
        height = iso::wallFootprintPixelHeight(iso::kRoomCells, iso::kRoomWallRows, ppu);
        origin = {width * 0.5f, height * 0.5f};
    } else if (m == Motif::Floorboard) {
        height = iso::floorFootprintPixelHeight(iso::kRoomCells, iso::kRoomCells, ppu);
        origin = {width * 0.5f, height * 0.5f};
    } else if (wall) {
        float depthY = kWallDepthCells * iso::kStepY * ppu;
        height = iso::wallFootprintPixelHeight(r.width, r.height, ppu) + int(std::ceil(depthY)) + 2 * M;
        origin = {M + iso::wallFootprintWidth(r.width) * 0.5f * ppu,
                  M + iso::wallFootprintHeight(r.width, r.height) * 0.5f * ppu};
    } else {
        float fpH = iso::floorFootprintHeight(r.width, r.height) * ppu;
        float top = heightFor(m, r) * ppu;
        height = int(std::ceil(fpH + top)) + 2 * M;
        origin = {width * 0.5f, height - M - fpH * 0.5f};
    }
    out.canvas = Canvas(width, height);
    Painter painter(out.canvas);
    Ctx c{painter,
          r,
          m,
          Rng(r.key + "#detail"),
          IsoFloor{{origin, ppu}, r.width, r.height},
          IsoWall{{origin, ppu}, r.width, r.height},
          main,
          accent,
          wood,
          inkFor(main),
          inkW,
          heightFor(m, r),
          lightColor};
    if (m == Motif::Wallpaper) {
        c.w = IsoWall{{origin, ppu}, iso::kRoomCells, iso::kRoomWallRows};
        drawWallpaper(c);
    } else if (m == Motif::Floorboard) {
        c.f = IsoFloor{{origin, ppu}, iso::kRoomCells, iso::kRoomCells};
        drawFloorboard(c);
    } else if (m == Motif::Carpet || m == Motif::LitterCarpet) {
        drawCarpet(c);
    } else if (wall) {
        drawWallMotif(c);
    } else {
        drawFloorMotif(c);
    }
    // The pivot is the point that stands on the layer's local position (its catalogue offset).
    if (m == Motif::Wallpaper || m == Motif::Floorboard) {
        out.pivot = {0.5f, 0.5f};
    } else {
        float px = origin.x + r.offsetX * ppu, py = origin.y - r.offsetY * ppu;
        out.pivot = {px / float(width), 1.0f - py / float(height)};
    }
    return out;
}

} // namespace artgen
