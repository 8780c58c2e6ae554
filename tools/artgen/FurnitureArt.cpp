/*
 * Turns a furniture request into a painted picture with a pivot. The request's type0, type1 and
 * key first select a motif; the motif then drives the height, the main colour and the choice of
 * drawing routine. drawFurniture sizes the canvas, places the isometric origin, gathers colours,
 * grids and painter in one Ctx, and hands that to a drawing routine. Random choices are seeded
 * from the key, so the same request gives the same picture. Ctx::ball and Ctx::sticker supply
 * shared shading with an ink outline, and furniturePictureWidth gives the canvas width without
 * drawing anything.
 */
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

// The search is a plain substring match on the key: case matters, the word may stand anywhere, and
// a short word also hits inside a longer one. The order of the rules that use it therefore
// matters.
bool has(const FurnitureRequest& r, std::string_view w) {
    return r.key.find(w) != std::string::npos;
}
bool hasAny(const FurnitureRequest& r, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (has(r, w)) return true;
    return false;
}

// The motif of the first rule whose words the key has, else `otherwise`.
struct MotifRule {
    // The list borrows an array that lives until the end of the full expression calling
    // firstMatch, so a rule must not be copied somewhere that outlives the call.
    std::initializer_list<std::string_view> words;
    Motif motif;
};
Motif firstMatch(const FurnitureRequest& r, std::initializer_list<MotifRule> rules, Motif otherwise) {
    // The position of a rule decides, not the length of the word or its place in the key, so
    // specific words must stand in an earlier rule than the short words they contain.
    for (const MotifRule& rule : rules)
        if (hasAny(r, rule.words)) return rule.motif;
    return otherwise;
}

} // namespace

// The tests run from top to bottom and the first that fits returns. Coverings and wall pieces are
// settled first, then type1 selects a branch, and the key refines the choice inside it. A type1
// that no branch knows becomes a Box. Height, colour and drawing follow from this result, so a new
// word here changes the size and look of the matching pieces too.
Motif motifFor(const FurnitureRequest& r) {
    const std::string& t = r.type1;
    if (r.type0 == "wallpaper" || t == "壁纸") return Motif::Wallpaper;
    if (r.type0 == "floorboard" || t == "地板") return Motif::Floorboard;
    // These words are names of particular designs, not general terms, so a new litter rug design
    // has to be added by name or it is drawn as an ordinary Carpet.
    if (r.type0 == "地毯" || t == "地毯")
        return firstMatch(r,
                          {
                              {{"嘿咻三连团", "便淇淋雪顶", "头尖初号机", "噗啦噜杏仁曲奇粑", "便影重重"},
                               Motif::LitterCarpet},
                          },
                          Motif::Carpet);
    if (t == "窗户") return Motif::Window;
    if (t == "壁灯") return Motif::WallLamp;
    // Any piece with type0 furnitureOnWall that gets this far ends here, whatever its type1 is:
    // one with type1 柜子 is matched against these rules and never reaches the cabinet rules below.
    // One-character words such as 门 or 钟 match widely, so rules placed above them win when a key
    // holds both. Keys without a listed word become a Frame.
    if (t == "壁挂装饰" || r.type0 == "furnitureOnWall")
        return firstMatch(r,
                          {
                              {{"顶柜", "书架", "书柜", "储物柜", "壁柜", "支架", "雪人玩偶架", "壁挂架"},
                               Motif::WallShelf},
                              {{"钟"}, Motif::Clock},
                              {{"日历", "趣历"}, Motif::Calendar},
                              {{"镜"}, Motif::Mirror},
                              {{"门"}, Motif::Door},
                              {{"空调"}, Motif::AirConditioner},
                              {{"三角旗", "挂条"}, Motif::Bunting},
                              {{"干花", "挂花", "柿子", "石贝链"}, Motif::Garland},
                              {{"毛巾", "浴巾"}, Motif::Towel},
                              {{"唱片"}, Motif::Record},
                              {{"蜘蛛网"}, Motif::Web},
                              {{"烟囱"}, Motif::Chimney},
                              {{"锅子", "厨具"}, Motif::WallPan},
                              {{"草帽"}, Motif::WallHat},
                              {{"徽章", "星壁饰", "金贝"}, Motif::Badge},
                              {{"贴纸", "挂饰"}, Motif::Sticker},
                          },
                          Motif::Frame);
    if (t == "toilet") return Motif::LitterBox;
    // A bed whose key mentions a bookcase becomes a Bookshelf altogether, so it also takes its
    // height and colour from that motif and not from Bed.
    if (t == "床") return hasAny(r, {"书柜"}) ? Motif::Bookshelf : Motif::Bed;
    if (t == "沙发") return has(r, "懒人") ? Motif::Beanbag : Motif::Sofa;
    if (t == "椅子") return hasAny(r, {"凳", "马扎"}) ? Motif::Stool : Motif::Chair;
    if (t == "桌子")
        return firstMatch(r,
                          {
                              {{"被炉", "火锅", "围炉"}, Motif::Kotatsu},
                              {{"行李箱"}, Motif::Suitcase},
                              {{"圆桌", "半圆", "蛋", "树桩", "蛋糕"}, Motif::RoundTable},
                          },
                          Motif::Table);
    // A key with words from two rules takes the upper one: with both 书柜 and 冰箱 it is a Bookshelf,
    // not a Fridge. CAR has to be in capitals to match.
    if (t == "柜子" || t == "大柜子")
        return firstMatch(r,
                          {
                              {{"书架", "书柜", "货架", "储物架", "甜点柜", "鲜花冰柜"}, Motif::Bookshelf},
                              {{"冰箱"}, Motif::Fridge},
                              {{"灶"}, Motif::Stove},
                              {{"洗碗机"}, Motif::Dishwasher},
                              {{"洗碗池"}, Motif::Sink},
                              {{"泳池"}, Motif::Pool},
                              {{"淋雨"}, Motif::Shower},
                              {{"CAR"}, Motif::Car},
                              {{"跳台"}, Motif::Stool},
                          },
                          Motif::Cabinet);
    if (t == "屏风")
        return firstMatch(r,
                          {
                              {{"伞"}, Motif::Umbrella},
                              {{"滑板"}, Motif::Skateboard},
                          },
                          Motif::Screen);
    // 椰子树 and 树苗 both contain 树, so their rules must stay above the general tree rule. Below it, a
    // key with 树苗 would turn into a Tree.
    if (t == "植物")
        return firstMatch(r,
                          {
                              {{"椰子树"}, Motif::PalmTree},
                              {{"花圃", "花架", "花篮"}, Motif::FlowerBed},
                              {{"树苗", "盆栽", "琴叶"}, Motif::Plant},
                              {{"树", "松"}, Motif::Tree},
                          },
                          Motif::Plant);
    if (t == "地面灯具")
        return firstMatch(r,
                          {
                              {{"蜡烛"}, Motif::Candle},
                              {{"南瓜"}, Motif::Pumpkin},
                              {{"壁炉"}, Motif::Fireplace},
                              {{"圣诞树"}, Motif::XmasTree},
                              {{"水晶球"}, Motif::CrystalBall},
                              {{"水母", "鱼群"}, Motif::JellyLamp},
                              {{"柱子"}, Motif::Pillar},
                              {{"排球"}, Motif::Ball},
                              {{"台灯", "铅笔", "果冻", "金喵", "枯树", "海星", "14-灯具"}, Motif::TableLamp},
                          },
                          Motif::FloorLamp);
    // CatBed is both the first rule and the fallback. The rule is still needed: a key with 窝 and 洞
    // stays a CatBed, where without it the 洞 rule would make it a CatTunnel.
    if (t == "玩具")
        return firstMatch(r,
                          {
                              {{"窝", "蒲团"}, Motif::CatBed},
                              {{"洞"}, Motif::CatTunnel},
                              {{"火车"}, Motif::Train},
                              {{"游泳圈"}, Motif::SwimRing},
                              {{"立牌", "打卡"}, Motif::StandSign},
                              {{"苹果", "梨"}, Motif::Fruit},
                              {{"推车"}, Motif::Cart},
                              {{"帽"}, Motif::Hat},
                          },
                          Motif::CatBed);
    if (t == "玩偶")
        return firstMatch(r,
                          {
                              {{"雪人"}, Motif::Snowman},
                              {{"幽灵"}, Motif::Ghost},
                              {{"鸭"}, Motif::Duck},
                              {{"毛线球"}, Motif::YarnBall},
                          },
                          Motif::Doll);
    // The single characters 书 and 牌 catch many keys, so rules for more specific objects belong
    // above them. A key holding both 书 and 牌 becomes Books.
    if (t == "小物件")
        return firstMatch(r,
                          {
                              {{"温泉池"}, Motif::Pool},
                              {{"购物车"}, Motif::Cart},
                              {{"风铃"}, Motif::Chime},
                              {{"猫爪", "元宝"}, Motif::GoldThing},
                              {{"气球"}, Motif::Balloon},
                              {{"暖垫"}, Motif::Cushion},
                              {{"拖鞋"}, Motif::Slippers},
                              {{"石碑", "石膏"}, Motif::Bust},
                              {{"书", "book"}, Motif::Books},
                              {{"牌", "黑板", "画架"}, Motif::StandSign},
                              {{"礼物"}, Motif::Gift},
                              {{"垃圾桶"}, Motif::TrashCan},
                              {{"墨水", "瓶子"}, Motif::Bottle},
                              {{"城堡"}, Motif::Castle},
                              {{"门廊"}, Motif::Screen},
                          },
                          Motif::Box);
    if (t == "洗漱")
        return firstMatch(r,
                          {
                              {{"浴缸"}, Motif::Bathtub},
                              {{"池子"}, Motif::Sink},
                              {{"洗手液"}, Motif::Bottle},
                              {{"扫把"}, Motif::Broom},
                          },
                          Motif::Bathtub);
    if (t == "衣鞋")
        return firstMatch(r,
                          {
                              {{"拖鞋"}, Motif::Slippers},
                              {{"帽"}, Motif::Hat},
                          },
                          Motif::Cloth);
    if (t == "食物")
        return firstMatch(r,
                          {
                              {{"茶壶"}, Motif::Teapot},
                              {{"冰淇淋"}, Motif::IceCream},
                              {{"椰子", "水果"}, Motif::Fruit},
                              {{"锅"}, Motif::Pot},
                              {{"瓶子", "调味品", "药水"}, Motif::Bottle},
                              {{"面包"}, Motif::Bread},
                              {{"杯子"}, Motif::Cup},
                              {{"拖鞋"}, Motif::Slippers},
                              {{"盘子", "绿色黄色"}, Motif::Plate},
                          },
                          Motif::Fruit);
    return Motif::Box;
}

// Gives the height in units; drawFurniture multiplies it by pixelsPerUnit to reserve room above a
// floor footprint and also passes it on in Ctx. When tableSurfaceRise returns a positive value,
// tables, cabinets and similar kinds follow it plus a little extra, and otherwise they use a fixed
// or size-based height. Motifs without a case get 1.0.
float heightFor(Motif m, const FurnitureRequest& r) {
    float rise = iso::tableSurfaceRise(r.tableHeight);
    // The shorter side counts, so a long, narrow piece does not grow tall: a 2 by 6 cabinet
    // without a rise has size 2 and height 1.1 + 0.35 * 2 = 1.8.
    float size = float(std::min(r.width, r.height));
    // Shrinks some motifs when the shorter side is one cell. A TableLamp is then 1.2 * 0.6 + 0.2 =
    // 0.92 high, against 1.4 on a larger footprint.
    float small = size <= 1 ? 0.6f : 1.0f;
    switch (m) {
    case Motif::Bed:
        // The 0.7 is a lower bound for the rise, so a bed is at least 1.6 high even when the rise
        // is zero.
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
        // A fridge stays tall even with a low rise: 0.9 gives max(0.9, 2.2) + 0.08 = 2.28. Without
        // a rise it is 2.6.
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
        // Both size effects combine here: a 1 by 1 plant is (1.0 + 0.35) * 0.6 = 0.81 high, a 2 by
        // 2 one 1.7.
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

// Looks for a colour in three stages: a colour word in the key, then a key-seeded pick for kinds
// that come in many colours, then a default for the motif. A colour word wins over everything and
// is returned as it is, without variant(), so variants of such a key share one main colour.
Color mainColorFor(Motif m, const FurnitureRequest& r) {
    struct Word {
        std::string_view word;
        Color color;
    };
    // The first word found wins, so two-character words must stay above the single characters they
    // contain. 蓝绿 has to be tested before 蓝 and 绿, or a teal piece would come out sky blue;
    // likewise 奶黄 before 黄.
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
        // The suffix gives this pick its own random stream, and the generator is local, so the
        // draws in drawFurniture are not moved by it. The pick depends on the key and on the order
        // and length of the set: adding or moving a colour can recolour existing pieces.
        Rng rng(std::string(r.key) + "#colour");
        // Indexing with the result relies on the upper bound of range() being exclusive.
        return *(set.begin() + rng.range(0, int(set.size())));
    };
    Color base;
    switch (m) {
    case Motif::Sofa:
    case Motif::Beanbag:
        base = pick(
            {palette::coral, palette::sky, palette::mint, palette::lavender, palette::honey, palette::pink});
        return variant(base, r.variant);
    // Kinds handled in this switch return at once. Variants of one key share the same pick, and
    // variant() then shifts it by the variant.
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
    // Motifs without a material of their own take an accent colour by key, so they differ from one
    // another but stay the same from run to run.
    default: {
        Rng rng(r.key);
        const auto& acc = palette::accents();
        base = acc[size_t(rng.range(0, int(acc.size())))];
    }
    }
    return variant(base, r.variant);
}

// Draws a shaded sphere that rests on height z at floor position a, b. The centre is raised by the
// radius so that z is the underside and not the middle.
void Ctx::ball(float a, float b, float z, float radius, Color c) {
    Vec centre = f.at(a, b, z + radius);
    float rp = px(radius);
    Shape s = shapes::circle(centre, rp);
    // The light comes from the upper left. The highlight sits about 0.53 radii off centre, so the
    // far rim is about 1.53 radii from it, and a gradient of 1.5 radii reaches its darkest tone
    // just there.
    p.fill(s, Paint::radial(centre + Vec{-rp * 0.35f, -rp * 0.4f}, rp * 1.5f,
                            {{0, lighten(c, 0.35f)}, {0.55f, c}, {1, darken(c, 0.25f)}}));
    // The outline is moved out by half its width so that its inner edge meets the fill and covers
    // none of it: with inkW 2 it runs from 0 to 2 pixels outside the shape.
    p.stroke(shapes::inflate(s, inkW * 0.5f), inkW, inkFor(c));
}

// Gives a flat shape the common look, in layers: a gradient from light at the top to dark at the
// bottom, a soft inner rim, an optional gloss spot, and the outline last so that nothing paints
// over it. The shape grows by inkW on every side through the outline.
void Ctx::sticker(const Shape& s, Color c, float gloss) {
    Bounds b = s.bounds();
    p.fill(s, Paint::linear({0, b.y0}, lighten(c, 0.18f), {0, b.y1}, darken(c, 0.1f)));
    p.innerRim(s, inkW * 2.0f, darken(c, 0.15f).withAlpha(0.45f));
    // gloss is the opacity of the white spot; zero or less leaves it out.
    if (gloss > 0) {
        float wdt = b.x1 - b.x0, hgt = b.y1 - b.y0;
        // The spot is placed in proportion to the bounds: on a shape 100 wide and 50 high it is
        // centred at 35, 14 from the top left with radii 22 and 6. The intersection with the
        // shrunken shape keeps it off the edge on narrow or odd outlines.
        Shape g = shapes::intersect(
            shapes::ellipse({b.x0 + wdt * 0.35f, b.y0 + hgt * 0.28f}, {wdt * 0.22f, hgt * 0.12f}, -0.5f),
            shapes::inflate(s, -inkW));
        p.fill(g, Color::white(gloss));
    }
    p.stroke(shapes::inflate(s, inkW * 0.5f), inkW, inkFor(c));
}

} // namespace furniture

// drawFurniture takes its canvas width from here, so the two must stay in step. It clamps width
// and height to 1..16 before calling, and other callers get the drawn width for sizes in that
// range.
int furniturePictureWidth(const FurnitureRequest& r) {
    Motif m = motifFor(r);
    float ppu = r.pixelsPerUnit;
    // Wallpaper and floorboards cover the whole room grid, so the size in the request plays no
    // part, and they get no margin.
    if (m == Motif::Wallpaper) return iso::wallFootprintPixelWidth(iso::kRoomCells, ppu);
    if (m == Motif::Floorboard) return iso::floorFootprintPixelWidth(iso::kRoomCells, iso::kRoomCells, ppu);
    if (r.type0 == "furnitureOnWall")
        return iso::wallFootprintPixelWidth(r.width, ppu) +
               int(std::ceil(kWallDepthCells * iso::kStepX * ppu)) + 2 * kFurnitureMargin;
    return iso::floorFootprintPixelWidth(r.width, r.height, ppu) + 2 * kFurnitureMargin;
}

// The steps depend on each other: sizes are clamped before anything measures them, the motif is
// known before colour and layout, and the canvas has its final size before the painter is made.
FurniturePicture drawFurniture(const FurnitureRequest& req) {
    // Works on a copy, so the helpers and Ctx see the clamped sizes while the caller's request
    // stays untouched.
    FurnitureRequest r = req;
    r.width = std::clamp(r.width, 1, 16);
    r.height = std::clamp(r.height, 1, 16);
    Motif m = motifFor(r);
    const float ppu = r.pixelsPerUnit;
    const int M = kFurnitureMargin;
    FurniturePicture out;
    out.pixelsPerUnit = ppu;

    // The order of draws from this generator is part of the look. Accent comes first and wood
    // after it, so a draw added in between would change the wood tone of existing keys.
    Rng rng(r.key);
    Color main = mainColorFor(m, r);
    // Turns the hue to roughly the opposite side of the colour wheel, slightly off to either side,
    // so the accent stands out from the main colour.
    Color accent = hueShift(main, rng.chance(0.5f) ? 150.0f : -140.0f);
    // A nearly grey colour has too little hue for a shift to show, so the accent comes from the
    // palette instead.
    if (toHsl(main).s < 0.15f)
        accent = palette::accents()[size_t(rng.range(0, int(palette::accents().size())))];
    Color wood = rng.chance(0.5f) ? palette::wood : palette::lightWood;
    // The line width scales with resolution within limits: 64 pixels per unit give about 1.66,
    // anything below about 46 stays at 1.2, and anything above about 115 stays at 3.
    float inkW = std::clamp(ppu * 0.026f, 1.2f, 3.0f);
    // Expects six plain hex digits without a leading #, such as FFCC66, and reads them in base 16.
    // Text of another length, including none, gives the lemon default.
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
        // The origin is the middle of the wall footprint, measured from the top left margin. The
        // added depth is not part of this sum, so its space lies to the right of and below the
        // footprint.
        origin = {M + iso::wallFootprintWidth(r.width) * 0.5f * ppu,
                  M + iso::wallFootprintHeight(r.width, r.height) * 0.5f * ppu};
    } else {
        float fpH = iso::floorFootprintHeight(r.width, r.height) * ppu;
        // Reserves the same height that Ctx receives below. A floor motif that draws higher than
        // heightFor says has just the margin left above it, so a taller drawing needs a larger
        // value there.
        float top = heightFor(m, r) * ppu;
        height = int(std::ceil(fpH + top)) + 2 * M;
        // The footprint sits at the bottom and the headroom above it. With fpH 100 and top 80 the
        // canvas is 180 + 2M high and the origin is at y 130 + M, so the footprint covers 80 + M
        // to 180 + M.
        origin = {width * 0.5f, height - M - fpH * 0.5f};
    }
    out.canvas = Canvas(width, height);
    Painter painter(out.canvas);
    // The values are matched by position. Several neighbours share a type, such as main, accent
    // and wood, so swapping two of them would compile and just paint wrongly. The #detail seed
    // keeps the motifs' own draws apart from the colour draws above.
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
        // Replaces the grid built from the request's width and height with one for the whole room,
        // to match the canvas size chosen above.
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
        // Room coverings are placed by their centre, and the catalogue offsets are not used.
        out.pivot = {0.5f, 0.5f};
    } else {
        // Offsets are in units, with y pointing up, while canvas y points down, hence the minus.
        float px = origin.x + r.offsetX * ppu, py = origin.y - r.offsetY * ppu;
        // The pivot is a fraction of the canvas with y counted from the bottom. On a 200 by 200
        // canvas with origin 100, 120, offsets 0.5 and 0.25 at 64 pixels per unit give the point
        // 132, 104 and so the pivot 0.66, 0.48.
        out.pivot = {px / float(width), 1.0f - py / float(height)};
    }
    return out;
}

} // namespace artgen
