/*
 * Builds the diary as one hidden tree of widgets and wires it to the DiaryController on its root.
 * Presses go outwards through Refs: an entry passes its chapter number to the controller, the
 * album button opens the picture book and the close button shuts the diary. One call comes the
 * other way: the controller's `unavailable` callback, set here, flashes a short notice over the
 * card. The tree is switched off as the last step, and the controller is returned as the caller's
 * handle on it.
 */
#include "game/scenes/story/DiaryScreen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/scenes/story/StoryPictures.h"
#include "game/story/DiaryController.h"
#include "game/story/StoryPicBook.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace kit;

namespace {

constexpr Vec2 kEntry{400, 350};

ui::Button* entry(Kit& k, GameObject& card, size_t position, const DiaryEntry& e,
                  engine::Ref<DiaryController> diary) {
    // Even positions go left and odd ones right; integer division gives the row. Rows are 350 + 22
    // = 372 apart, so six entries have their centres at -345, -717 and -1089. The last row ends
    // 1264 below the card's top, and the buttons at the foot begin at 1320, so a fourth row would
    // run into them.
    const float x = position % 2 == 0 ? -215.0f : 215.0f;
    const float y = -345.0f - float(position / 2) * (kEntry.y + 22);
    ui::Image* face =
        picture(k, card, "Entry" + std::to_string(e.chapter), "Images/ui/panel_small", kEntry, true);
    face->setRaycastTarget(true);
    place(face->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, kEntry, {x, y});
    GameObject& f = face->gameObject();
    ui::Image* vignette =
        picture(k, f, "Picture", kStoryPictureFolder + std::string("chapter_") + std::to_string(e.chapter),
                {340, 190});
    vignette->setPreserveAspect(true);
    place(vignette->gameObject(), {0.5f, 1}, {0.5f, 1}, {340, 190}, {0, -22});
    GameObject* ordinal = child(k, f, "Ordinal");
    place(*ordinal, {0.5f, 0}, {0.5f, 0}, {360, 44}, {0, 90});
    label(k, *ordinal, "Text", e.ordinal, 32, kSoftInk);
    GameObject* title = child(k, f, "Title");
    place(*title, {0.5f, 0}, {0.5f, 0}, {360, 56}, {0, 36});
    label(k, *title, "Text", e.title, 42)->setFontStyle(ui::FontStyle::Bold);
    auto* press = f.addComponent<ui::Button>();
    press->setTargetGraphic(face);
    // Copied out so the handler holds a plain number. It is the chapter, not the position: the
    // sixth entry opens chapter 7.
    const int chapter = e.chapter;
    press->onClick.addListener([diary, chapter] {
        if (DiaryController* d = diary.get()) d->loadScene(chapter);
    });
    return press;
}

// "还在写呢" for a chapter the build does not have: it fades in over the diary and away again.
ui::CanvasGroup* notice(Kit& k, GameObject& card) {
    // Spans 190 to 300 above the card's lower edge and so overlaps the bottom of the last row,
    // which ends at 216. It is added after the entries to lie over them.
    ui::Image* back = picture(k, card, "Notice", "Images/ui/panel_small", {640, 110}, true);
    place(back->gameObject(), {0.5f, 0}, {0.5f, 0}, {640, 110}, {0, 190});
    label(k, back->gameObject(), "Text", "这一章还在写，敬请期待", 40);
    auto* group = back->gameObject().addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    // The notice stays active even at alpha 0, so without this it would swallow taps meant for the
    // entries beneath it.
    group->setBlocksRaycasts(false);
    return group;
}

} // namespace

DiaryController* buildDiary(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& canvas,
                            StoryPicBook* book) {
    Kit k{scene, art};
    GameObject* root = veil(k, canvas, "Diary", 0.45f);
    auto* diary = root->addComponent<DiaryController>();
    engine::Ref<DiaryController> self = diary;

    ui::Image* card = picture(k, *root, "Card", "Images/ui/panel_peach", {940, 1480}, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {940, 1480}, {0, 10});
    GameObject& c = card->gameObject();
    ui::Image* ribbon = picture(k, c, "Ribbon", "Images/ui/ribbon", {620, 140}, true);
    place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {620, 140}, {0, 0});
    ui::Text* heading = label(k, ribbon->gameObject(), "Text", "小樱的日记", 54, Color::white());
    heading->setFontStyle(ui::FontStyle::Bold);
    // Raises the lower edge of the heading's box by 14, moving the text up from the ribbon's lower
    // part.
    ui::rectTransformOf(heading->gameObject()).setOffsetMin({0, 14});
    GameObject* sub = child(k, c, "Subtitle");
    place(*sub, {0.5f, 1}, {0.5f, 0.5f}, {840, 60}, {0, -118});
    label(k, *sub, "Text", "翻开一章，去看看小樱的故事", 36, kSoftInk);

    size_t position = 0;
    // The position only picks the place on the card; where a press leads comes from the entry
    // itself. Reordering the table therefore moves entries without changing what they open.
    for (const DiaryEntry& e : kDiaryEntries)
        entry(k, c, position++, e, self);

    engine::Ref<StoryPicBook> bookRef = book;
    ui::Button* album = pill(k, c, "AlbumButton", "回忆相册", "pink", {320, 110}, [bookRef] {
        if (StoryPicBook* b = bookRef.get()) b->open();
    });
    place(album->gameObject(), {0.5f, 0}, {0.5f, 0}, {320, 110}, {-180, 50});
    ui::Button* close = pill(k, c, "CloseButton", "合上", "orange", {320, 110}, [self] {
        if (DiaryController* d = self.get()) d->closeDiary();
    });
    place(close->gameObject(), {0.5f, 0}, {0.5f, 0}, {320, 110}, {180, 50});

    engine::Ref<ui::CanvasGroup> shown = notice(k, c);
    // The chapter number is ignored, since the same line serves for them all.
    diary->unavailable = [shown](int) {
        ui::CanvasGroup* g = shown.get();
        if (!g) return;
        auto& tweens = engine::TweenManager::of(g->engine());
        // A repeated tap has to start over. Without this, a second tap one second after the first
        // would have the old fade start 0.4 s later and pull the fresh notice down early.
        // Undisturbed, the notice holds for 1.4 s, fades for 0.6 s and is gone after 2 s.
        tweens.killTweensOf(*g);
        g->setAlpha(1);
        tweens.fade(*g, 0, 0.6f).setDelay(1.4f).setUpdate(true);
    };
    layers::putOnLayer(*root, layers::kUI);
    root->SetActive(false);
    return diary;
}

} // namespace game::story_scene
