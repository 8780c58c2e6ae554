#include "game/scenes/story/chapters/ChapterPage.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/story/StoryMenuScreen.h"
#include "game/story/loadNextScene.h"
#include "game/story/pages/StoryPageDrag.h"
#include "game/story/storyMenu.h"

#include <algorithm>

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {
// The canvas's reference height: a page shows this much of itself at a time.
constexpr float kScreenH = 1920;

// The page's pivot height for a page of height `h` whose top meets the screen's top at `startY`.
float pivotFor(float startY, float h) {
    return h > 0 ? 1.0f - (kScreenH / 2 - startY) / h : 0.5f;
}
} // namespace

StoryPage storyPage(Screen& s, float startY, float endY, engine::Color paper) {
    StoryPage p;
    p.startY = startY;
    p.endY = std::max(startY, endY);
    float h = (p.endY - p.startY) + kScreenH;
    p.page = ui::createUiObject(*s.scene, "Page", s.canvas);
    auto& r = ui::rectTransformOf(*p.page);
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.setPivot({0.5f, pivotFor(startY, h)});
    r.setSizeDelta({1080, h});
    r.setAnchoredPosition({0, startY});
    // The paper takes every touch that lands between the panels, so the whole page can be dragged.
    auto* img = p.page->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(paper);
    p.drag = p.page->addComponent<StoryPageDrag>();
    p.drag->minY = p.startY;
    p.drag->maxY = p.endY;
    return p;
}

void placeOnPage(GameObject& o, Vec2 size, float readingY, float dx) {
    GameObject* page = o.parent();
    float pivotY = page ? ui::rectTransformOf(*page).pivot().y : 0.5f;
    auto& r = ui::rectTransformOf(o);
    r.setAnchors({0.5f, pivotY}, {0.5f, pivotY});
    r.setPivot({0.5f, 0.5f});
    r.setSizeDelta(size);
    r.setAnchoredPosition({dx, -readingY});
}

namespace {
// The scene's one way to the house: every button that leads there shares it, so only the first
// press of any of them starts the change.
engine::Ref<loadNextScene> houseWay(Screen& s) {
    if (GameObject* o = s.scene->find("BackToHouse"))
        if (auto* way = o->getComponent<loadNextScene>()) return way;
    auto* next = s.scene->createGameObject("BackToHouse")->addComponent<loadNextScene>();
    next->name = kHouseSceneName;
    return next;
}

void leave(const engine::Ref<loadNextScene>& way) {
    if (loadNextScene* l = way.get()) l->loadNext();
}
} // namespace

ui::Button* backToHouseButton(Screen& s) {
    engine::Ref<loadNextScene> way = houseWay(s);
    return button(s, *s.canvas, "BackButton", "返回小屋", "orange", {270, 110}, {-375, 870},
                  [way] { leave(way); });
}

storyMenu* chapterMenu(Screen& s) {
    if (GameObject* o = s.scene->find("Canvas/StoryMenu"))
        if (auto* menu = o->getComponent<storyMenu>()) return menu;
    return addStoryMenu(*s.scene, *s.canvas);
}

void buildComingSoonChapter(engine::Scene& scene, const std::string& chapter, const std::string& title) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    GameObject* card = panel(s, *s.canvas, "ComingSoon", {900, 820}, {0, 40});
    label(s, *card, "Chapter", chapter, 56, {800, 90}, {0, 270}, kSoftInk);
    label(s, *card, "Title", title, 72, {800, 110}, {0, 160});
    label(s, *card, "Soon", "敬请期待", 64, {800, 100}, {0, 10});
    auto* note = label(s, *card, "Note", "这一章的故事还在绘制中，过些日子再来翻翻小樱的日记吧。", 40,
                       {720, 160}, {0, -140}, kSoftInk);
    note->setAlignment(ui::TextAnchor::MiddleCenter);
    engine::Ref<storyMenu> menu = chapterMenu(s);
    button(s, *card, "HomeButton", "回到小屋", "green", {420, 130}, {0, -280}, [menu] {
        if (storyMenu* m = menu.get()) m->closeScene();
    });
}

} // namespace game::story_scene
