// Category icons for the decoration panel and the shop: one small picture per furniture sub-type
// (Images/icons/category/<type1>), drawn by the furniture framework from a typical piece of that kind
// and fitted into a 128 px square.
#include "Art.h"
#include "ContactSheet.h"
#include "FurnitureArt.h"

#include <string>

namespace artgen {

void drawCategoryIcons(AssetWriter& out) {
    struct Sample {
        const char* type0;
        const char* type1;
        const char* key;
        int width, height;
    };
    const Sample samples[] = {
        {"wallpaper", "壁纸", "粉色条纹壁纸", 2, 2},
        {"floorboard", "地板", "yyly2_0000_蓝黄彩格地板", 2, 2},
        {"furnitureOnWall", "窗户", "洁净蓝帘窗76", 3, 3},
        {"地毯", "地毯", "猫爪地毯", 3, 3},
        {"furnitureOnFloor", "toilet", "猫砂盆复合", 2, 2},
        {"furnitureOnFloor", "玩具", "编织猫窝", 2, 2},
        {"furnitureOnFloor", "玩偶", "小熊玩偶", 2, 2},
        {"furnitureOnFloor", "小物件", "礼物", 2, 2},
        {"furnitureOnFloor", "洗漱", "粉色浴缸", 2, 3},
        {"furnitureOnFloor", "衣鞋", "拖鞋", 2, 2},
        {"furnitureOnFloor", "食物", "冰淇淋", 2, 2},
        {"furnitureOnFloor", "植物", "绿植", 2, 2},
        {"furnitureOnFloor", "桌子", "圆桌", 2, 2},
        {"furnitureOnFloor", "沙发", "沙发", 2, 3},
        {"furnitureOnFloor", "椅子", "椅子", 2, 2},
        {"furnitureOnFloor", "床", "床", 3, 3},
        {"furnitureOnFloor", "柜子", "抽屉柜", 2, 2},
        {"furnitureOnFloor", "大柜子", "书架", 2, 3},
        {"furnitureOnFloor", "屏风", "屏风", 1, 2},
        {"furnitureOnWall", "壁灯", "壁灯", 2, 2},
        {"furnitureOnFloor", "地面灯具", "落地灯", 1, 1},
        {"furnitureOnWall", "壁挂装饰", "钟", 2, 2},
    };
    for (auto& s : samples) {
        FurnitureRequest r;
        r.key = s.key;
        r.type0 = s.type0;
        r.type1 = s.type1;
        r.width = s.width;
        r.height = s.height;
        r.lightColor = "FFE08A";
        FurniturePicture pic = drawFurniture(r);
        Canvas::Box b = pic.canvas.opaqueBounds(0.3f); // leaves the faint floor shadow out
        Canvas cropped(b.x1 - b.x0, b.y1 - b.y0);
        cropped.draw(pic.canvas, -b.x0, -b.y0);
        Canvas fitted = thumbnailOf(cropped, 116);
        Canvas icon(128, 128);
        icon.draw(fitted, (128 - fitted.width()) / 2, (128 - fitted.height()) / 2);
        out.picture(std::string("Images/icons/category/") + s.type1, icon);
    }
}

} // namespace artgen
