// "Story_03": chapter 3 of 小樱's diary, 窗台上的等待. 小樱 waits at home while her girl 小晴 is in
// hospital. The page, top to bottom:
//   title, the empty room in the rain                        (free to drag)
//   the table with the hospital report                       stop 1: open the report, read it
//   the rainy window and a memory of spring
//   the dusty photo on the shelf                             stop 2: rub it clean, press 擦好了
//   the windowsill's plants with dead leaves                 the dialogue waits for them
//   小樱 asleep by the photo, 回到小屋                          the end
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/comic/ComicScene.h"
#include "game/story/chapter03/Story03Controller.h"
#include "game/story/chapter03/hospitalReport.h"
#include "game/story/comic/maskCloseButton.h"

#include <memory>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

const std::string kArt = "Images/story/chapter03/";
constexpr float kEndY = 1500;

const std::vector<DialogueLine>& chapterLines() {
    static const std::vector<DialogueLine> lines = {
        {"小樱", "是我和小晴在樱花树下的合影！"},
        {"小樱", "那天她说，等明年花开，还要带我来看。"},
        {"小樱", "可是窗台上的花都蔫了……小晴回来看见会难过的。"},
        {"小樱", "往下翻，点一点枯黄的叶子，把它们都摘掉吧。", true},
        {"小樱", "好啦，花儿们又精神起来了。"},
        {"小樱", "小晴，我会把家照顾好，等你回来。"},
    };
    return lines;
}

// The report opens over the page: a sheet with the doctor's words and 看完了.
GameObject* reportSheet(Screen& s, Story03Controller& chapter) {
    GameObject* sheet = shade(s, *s.canvas, "ReportSheet");
    auto* group = sheet->addComponent<ui::CanvasGroup>();
    GameObject* paper = picture(s, *sheet, "Paper", kArt + "report_sheet", {860, 1180}, {0, 60});
    label(s, *paper, "Title", "市第一医院 检查报告单", 50, {760, 80}, {0, 470});
    const char* rows[] = {"姓名：林小晴", "年龄：十六岁", "诊断：需住院观察治疗",
                          "医嘱：安心静养，按时复查，", "　　　家人多陪伴。"};
    float y = 330;
    for (const char* row : rows) {
        ui::Text* t = label(s, *paper, "Row", row, 44, {700, 70}, {0, y});
        t->setAlignment(ui::TextAnchor::MiddleLeft);
        y -= 90;
    }
    label(s, *paper, "Note", "小樱看不懂这些字，只认得上面小晴的名字。", 36, {720, 110}, {0, -200}, kSoftInk);
    auto* reader = sheet->addComponent<hospitalReport>();
    reader->story03Controller = &chapter;

    // Opening fades the sheet in; closing fades it out and then puts it away.
    engine::AnimatorState open;
    open.name = "open";
    open.duration = 0.3f;
    open.curves.push_back({engine::AnimatedProperty::Alpha, {{0, 0}, {1, 1}}});
    engine::AnimatorState close;
    close.name = "close";
    close.duration = 0.3f;
    close.curves.push_back({engine::AnimatedProperty::Alpha, {{0, 1}, {1, 0}}});
    close.events.push_back({1, "closed", {}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "report";
    c->parameters.push_back({"close", engine::AnimatorParameterType::Trigger});
    c->states = {open, close};
    c->transitions.push_back({"open", "close", {{"close", engine::AnimatorConditionMode::If, 0}}});
    c->finalize(s.scene->engine().log());
    auto* anim = sheet->addComponent<engine::Animator>(c);
    anim->bindAlpha(*group);
    anim->setUnscaledTime(true);
    engine::Ref<GameObject> self = sheet;
    anim->addEventHandler("closed", [self](const engine::AnimatorEvent&) {
        if (self) self->SetActive(false);
    });
    auto* closer = sheet->addComponent<maskCloseButton>();
    closer->closeMask = anim;
    engine::Ref<hospitalReport> readRef = reader;
    engine::Ref<maskCloseButton> closeRef = closer;
    button(s, *paper, "DoneButton", "看完了", "green", {360, 120}, {0, -420}, [readRef, closeRef] {
        if (readRef) readRef->report();
        if (closeRef) closeRef->close();
    });
    sheet->SetActive(false);
    return sheet;
}

} // namespace

void buildStory03Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    ComicPage page = comicPage(s, ComicChapterController::kBottomY, kEndY);
    auto* chapter = page.page->addComponent<Story03Controller>();
    chapter->endY = kEndY;

    // Title and the empty room.
    GameObject* title = picture(s, *page.page, "Title", "Images/story/comic/title_ribbon", {620, 122}, {});
    placeOnPage(*title, {620, 122}, -3730, 70);
    label(s, *title, "Text", "第三章 · 窗台上的等待", 44, {540, 90}, {0, 6}, engine::Color::white());
    GameObject* room = pagePanel(s, *page.page, "EmptyRoom", kArt + "empty_room", {1000, 640}, -3345);
    speechBubble(s, *room, "Bubble", "小晴已经三天没有回家了……", 520, {200, 215});

    // Stop 1: the hospital report on the table.
    GameObject* table =
        pagePanel(s, *page.page, "ReportTable", kArt + "report_table", {1000, 760}, -2378.149f);
    speechBubble(s, *table, "Bubble", "桌上有一张纸，写着小晴的名字。", 680, {-140, 285}, false);
    // The sheet is made last, over everything but the mask; the folded report finds it then.
    auto sheetRef = std::make_shared<engine::Ref<GameObject>>();
    ui::Button* folded = button(s, *table, "Report", "", "grey", {300, 220}, {120, -60}, [sheetRef] {
        GameObject* o = sheetRef->get();
        if (!o || o->activeSelf()) return;
        o->SetActive(true);
        if (auto* a = o->getComponent<engine::Animator>()) a->Play("open", 0, 0.0f);
    });
    folded->gameObject().getComponent<ui::Image>()->setSprite(
        s.art->picture(kArt + "report_folded", {300, 220}));
    folded->gameObject().getComponent<ui::Image>()->setType(ui::ImageType::Simple);
    hintStrip(s, *table, "Hint", "点开桌上的报告看看", {560, 76}, {0, -330});

    // The rainy window and a memory of spring.
    GameObject* rain = pagePanel(s, *page.page, "RainyWindow", kArt + "rainy_window", {1000, 620}, -1620);
    speechBubble(s, *rain, "Bubble", "下雨了。我想起了我们一起看过的樱花。", 600, {-170, 215});

    // Stop 2: the dusty photo.
    GameObject* shelf = pagePanel(s, *page.page, "PhotoShelf", kArt + "photo_shelf", {1000, 1040}, -755.92f);
    hintStrip(s, *shelf, "Hint", "相框上落满了灰，用爪子擦一擦吧", {720, 76}, {0, 445});
    GameObject* progressStrip =
        picture(s, *shelf, "Progress", "Images/story/comic/hint_strip", {330, 70}, {0, -430});
    progressStrip->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    label(s, *progressStrip, "Caption", "已擦净", 34, {120, 60}, {-90, 0}, kSoftInk);
    ui::Text* progress = label(s, *progressStrip, "Percent", "0.00%", 36, {170, 60}, {60, 0});
    auto* demo = dustyPhoto(s, *shelf, kArt + "photo", {840, 600}, {0, 40}, progress);
    engine::Ref<Story03Controller> chapterRef = chapter;
    ui::Button* done =
        button(s, *shelf, "DoneButton", "擦好了", "green", {300, 110}, {330, -430}, [chapterRef] {
            if (chapterRef) chapterRef->drawComplete();
        });
    done->gameObject().SetActive(false);
    chapter->button = &done->gameObject();
    chapter->dear31ErasureDemo = demo;

    // The windowsill: three plants with dead leaves.
    GameObject* sill = pagePanel(s, *page.page, "Windowsill", kArt + "windowsill", {1000, 820}, 400);
    speechBubble(s, *sill, "Bubble", "叶子都枯黄了……", 420, {170, -215}, false);
    windowsillPlants(s, *sill, 3, 3, 840);
    hintStrip(s, *sill, "Hint", "点一点枯叶，把它们摘掉", {560, 76}, {0, -355});

    // The end: asleep by the photo.
    GameObject* end = pagePanel(s, *page.page, "Asleep", kArt + "asleep", {1000, 820}, kEndY);
    speechBubble(s, *end, "Bubble", "晚安，小晴。明天也要好好的。", 540, {-180, 300});
    engine::Ref<Story03Controller> closeRef = chapter;
    ui::Button* endButton =
        button(s, *end, "EndButton", "回到小屋", "orange", {380, 120}, {0, -330}, [closeRef] {
            if (closeRef) closeRef->closeScene();
        });

    engine::Animator* dialogue = dialogueBox(s, chapterLines());
    wireChapter(s, *chapter, page, dialogue, nullptr, &endButton->gameObject());
    *sheetRef = reportSheet(s, *chapter);
    chapter->maskAnimator = screenMask(s);
}

} // namespace game
