/*
 * Answers every question about story pieces by scanning one constant table, either by cat and
 * number or by furniture name. The book walks a cat's pieces from 1 to returnNum, while the shop's
 * pop-up starts from a furniture name and asks check before furnitureToPhoto. Since nothing is
 * cached, a new row takes effect everywhere at once.
 */
#include "game/story/StoryLibrary.h"

#include <algorithm>

namespace game {

namespace {

// Null when no row matches. The pointer goes into the static table, so it stays valid after the
// call.
const storyInfo* find(int32_t id, const std::string& cat) {
    for (const storyInfo& s : StoryLibrary::storyLibrary())
        if (s.catName == cat && s.ID == id) return &s;
    return nullptr;
}

} // namespace

// A function-local static, so it is ready for any caller, even one that runs during static
// initialisation. The picture and item names are lookup keys compared byte for byte: changing a
// character here breaks the match with the sprite or the furniture.
const std::vector<storyInfo>& StoryLibrary::storyLibrary() {
    // The texts keep their mixed full-width and half-width punctuation exactly.
    static const std::vector<storyInfo> table{
        {"小樱", 1, "我经常想起这个画面，太久远了，已经分不清是梦还是现实。", "小樱日记_0000s_0014_1-",
         "小樱_0032_樱花树壁纸"},
        {"小樱", 2, "咪能够梦到从未见过的事吗?我表示怀疑。", "小樱日记_0000s_0013_2", "小樱_0029_24草地地毯"},
        {"小樱", 3, "很多事情都模糊了，但是她一定存在过。", "小樱日记_0000s_0012_3-2收集全后清晰",
         "小樱_0025_22花篮"},
        {"小樱", 4, "“早上好！小樱。”", "小樱日记_0000s_0010_4", "小樱_0024_25草帽"},
        {"小樱", 5, "我们像植物低语，光回赠了一座彩色的拱桥。", "小樱日记_0000s_0009_5",
         "小樱_0023_22彩虹桌子-"},
        {"小樱", 6, "笔尖沙沙行走，就像春虫咀嚼着所剩不多的春光。", "小樱日记_0000s_0008_6",
         "小樱_0022_11台灯"},
        {"小樱", 7, "所有的等待都相似，种子等春，雪花等消融。", "小樱日记_0000s_0007_7", "小樱_0018_窗户44"},
        {"小樱", 8, "我又进入了漫长的梦中，走在梦和醒之间的那层薄冰上。", "小樱日记_0000s_0006_8",
         "小樱_0014_22雪花日历"},
        {"小樱", 9, "我把春天整理的...还算整齐吧?", "小樱日记_0000s_0005_9", "小樱_0013_23-干花"},
        {"小樱", 10, "要把春天打包带回去，要找最会发光的花朵，要找...她眼睛曾亮起来过的颜色。",
         "小樱日记_0000s_0004_10", "小樱_0004_22花圃-10"},
        {"小樱", 11, "愿望……我的愿望是……", "小樱日记_0000s_0003_11", "小樱_0005_46门-绿色"},
        {"小樱", 12, "退回某个普通的清晨。", "小樱日记_0000s_0002_12", "小樱_0000_22瓶干树苗"},
        {"小樱", 13, "再一次看到梦的延续。", "小樱日记_0000s_0001_13", "nmxz木地板"},
        {"小樱", 14, "“我们都只会相聚这一次吗?”“只要你愿意想起我，我一直都在你身边。”",
         "小樱日记_0000s_0000_14", "小樱_0033_萤火虫壁纸"},
    };
    return table;
}

// Callers also use this count as the highest ID, so a cat's IDs must run from 1 without gaps: with
// fourteen rows numbered 1 to 14, a row numbered 16 would never be laid out.
int32_t StoryLibrary::returnNum(const std::string& cat) {
    const auto& table = storyLibrary();
    return int32_t(
        std::count_if(table.begin(), table.end(), [&](const storyInfo& s) { return s.catName == cat; }));
}

std::string StoryLibrary::returnText(int32_t id, const std::string& cat) {
    const storyInfo* s = find(id, cat);
    return s ? s->storyText : std::string();
}

std::string StoryLibrary::returnPicName(int32_t id, const std::string& cat) {
    const storyInfo* s = find(id, cat);
    return s ? s->storyPicName : std::string();
}

std::string StoryLibrary::returnItemName(int32_t id, const std::string& cat) {
    const storyInfo* s = find(id, cat);
    return s ? s->itemName : std::string();
}

bool StoryLibrary::check(const std::string& picName) {
    const auto& table = storyLibrary();
    return std::any_of(table.begin(), table.end(), [&](const storyInfo& s) { return s.itemName == picName; });
}

// With two rows for one furniture the earlier one would win.
std::string StoryLibrary::furnitureToPhoto(const std::string& furniturename) {
    for (const storyInfo& s : storyLibrary())
        if (s.itemName == furniturename) return s.storyPicName;
    return {};
}

// The linear search in names removes repeats while keeping table order: fourteen rows of one cat
// give a single name.
std::vector<std::string> StoryLibrary::catNames() {
    std::vector<std::string> names;
    for (const storyInfo& s : storyLibrary())
        if (std::find(names.begin(), names.end(), s.catName) == names.end()) names.push_back(s.catName);
    return names;
}

} // namespace game
