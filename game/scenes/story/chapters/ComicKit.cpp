/*
 * Builds the repeated pieces of a comic page: each function makes a picture or bare UI object
 * under a given parent, sizes and places it, then adds words, images or behaviour. Panels go on
 * the dragged page and the pieces parented to them travel along, while the reading hint hangs on
 * the canvas and stays still. The raw pointers handed back let a chapter wire a piece to its
 * controller; nothing is remembered here. Captions and task lines take their size from a character
 * count, not from measured text, so they rely on glyphs about as wide as the font size.
 */
#include "game/scenes/story/chapters/ComicKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/story/pages/StoryController.h"
#include "game/story/pages/StoryFigure.h"
#include "game/story/pages/StoryReadHint.h"
#include "game/widgets/ProgressBarController.h"

#include <algorithm>
#include <cmath>

namespace game::story_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kTaskInk = Color::rgba8(214, 96, 44);

// Characters of a UTF-8 text (each Chinese character is one).
int characters(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
    // once: "喵？" is six bytes but gives 2. Latin letters count as full characters too, which makes
    // boxes for such text wider than needed.
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

GameObject* comicPanel(Screen& s, StoryPage& page, const std::string& name, const std::string& path,
                       float readingY, Vec2 size) {
    // The {0, 0} position is provisional; placeOnPage then puts the panel at its reading position.
    GameObject* o = picture(s, *page.page, name, path, size, {0, 0});
    placeOnPage(*o, size, readingY);
    return o;
}

// Callers that want touches on such a picture, like chapter 1's flowers or chapter 2's crank,
// switch its raycast target on themselves.
GameObject* comicPicture(Screen& s, GameObject& parent, const std::string& name, const std::string& path,
                         Vec2 size, Vec2 at) {
    return picture(s, parent, name, path, size, at);
}

ui::Text* comicCaption(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                       Vec2 at, float width, int fontSize) {
    // Chinese runs at about one character per font size; the box grows by whole lines.
    float perLine = std::max(1.0f, (width - 60) / float(fontSize));
    // With the defaults (width 820, font 40) a line holds 760 / 40 = 19 characters: 17 give one
    // line and a box 40 * 1.35 + 44 = 98 high, 20 give two lines and 152. An empty text still gets
    // one line. The box grows from its centre, so an extra line pushes it both up and down from
    // `at`.
    float chars = float(characters(text));
    int lines = int(std::ceil(chars / perLine));
    float h = float(std::max(1, lines)) * fontSize * 1.35f + 44;
    GameObject* box = picture(s, parent, name, "Images/story/page/caption", {width, h}, at);
    // Sliced drawing keeps the frame's corners in shape whatever height the line count gives.
    box->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    auto* t = label(s, *box, "Text", text, fontSize, {width - 50, h - 24}, {0, 0});
    return t;
}

// For a 220 by 150 bubble the words get a box 164 wide and 99 high, raised by 18, which leaves
// about 43 units at the bottom for the tail. The size is the caller's and does not grow with the
// text.
GameObject* comicBubble(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                        Vec2 at, Vec2 size, bool tailRight, int fontSize) {
    GameObject* b =
        picture(s, parent, name,
                tailRight ? "Images/story/page/bubble_right" : "Images/story/page/bubble_left", size, at);
    b->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    // The tail takes the bubble's lowest quarter; the words sit in the round part above it.
    label(s, *b, "Text", text, fontSize, {size.x - 56, size.y * 0.74f - 12}, {0, size.y * 0.12f});
    return b;
}

GameObject* comicTask(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                      Vec2 at) {
    // A soft cream pill behind the words, the finger just before them.
    float textW = float(characters(text)) * 40 + 20;
    // Sixteen characters give textW 660 and a pill 780 wide. The finger then stands at x -340 and
    // ends at -312, the words run from -294 to 366, and both stay inside the pill's half width of
    // 390. The 36 shift of the words makes the room for the finger, so change these offsets
    // together.
    GameObject* o = ui::createUiObject(*s.scene, name, &parent);
    place(*o, {0.5f, 0.5f}, {textW + 120, 76}, at);
    auto* back = o->addComponent<ui::Image>();
    back->setSprite(s.art->picture("Images/ui/button_grey", {360, 150}));
    back->setType(ui::ImageType::Sliced);
    back->setColor(Color::rgba8(255, 246, 226, 235));
    back->setRaycastTarget(false);
    picture(s, *o, "Finger", "Images/story/page/finger", {56, 72}, {-textW / 2 - 10, 2});
    label(s, *o, "Text", text, 40, {textW, 76}, {36, 0}, kTaskInk);
    return o;
}

// An empty `onClick` adds no listener; callers pass one when their handler needs the button
// itself, and add it once the button exists.
ui::Button* tapTarget(Screen& s, GameObject& parent, const std::string& name, const std::string& path,
                      Vec2 size, Vec2 at, std::function<void()> onClick) {
    GameObject* o = picture(s, parent, name, path, size, at);
    auto* img = o->getComponent<ui::Image>();
    img->setRaycastTarget(true);
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(img);
    if (onClick) b->onClick.addListener(std::move(onClick));
    return b;
}

// Call this before chapterMenu, so that the menu ends up above the hint.
void readHint(Screen& s, StoryPage& page, StoryController& story) {
    GameObject* o = ui::createUiObject(*s.scene, "ReadHint", s.canvas);
    place(*o, {0.5f, 0}, {520, 150}, {0, 110});
    auto* group = o->addComponent<ui::CanvasGroup>();
    // Starts fully transparent, and lets touches through to the page: the hint lies where a finger
    // begins an upward drag.
    group->setAlpha(0);
    group->setBlocksRaycasts(false);
    GameObject* pill = panel(s, *o, "Back", {520, 110}, {0, -10}, "Images/ui/button_grey");
    pill->getComponent<ui::Image>()->setColor(Color(1, 1, 1, 0.85f));
    pill->getComponent<ui::Image>()->setRaycastTarget(false);
    picture(s, *o, "Arrow", "Images/story/page/drag_up", {60, 70}, {-200, -10});
    label(s, *o, "Text", "向上拖动，继续阅读", 40, {400, 80}, {30, -10}, Color::white());
    auto* hint = o->addComponent<StoryReadHint>();
    hint->story = &story;
    hint->endY = page.endY;
}

// The frame is the bar's own image; the fill sits inside a mask stretched over the whole bar, and
// the label comes last so that it is drawn over both. The range set here is a default that a
// caller may change afterwards, as chapter 2's pump does.
ProgressBarController* taskBar(Screen& s, GameObject& parent, const std::string& name, Vec2 at, float width) {
    GameObject* bar = ui::createUiObject(*s.scene, name, &parent);
    place(*bar, {0.5f, 0.5f}, {width, 56}, at);
    auto* back = bar->addComponent<ui::Image>();
    back->setSprite(s.art->picture("Images/ui/progress_frame", {int(width), 56}));
    back->setType(ui::ImageType::Sliced);
    back->setRaycastTarget(false);
    GameObject* mask = ui::createUiObject(*s.scene, "Mask", bar);
    ui::rectTransformOf(*mask).stretchToParent();
    auto* maskImage = mask->addComponent<ui::Image>();
    maskImage->setType(ui::ImageType::Filled);
    maskImage->setColor({1, 1, 1, 0});
    maskImage->setRaycastTarget(false);
    GameObject* fill = ui::createUiObject(*s.scene, "Fill", mask);
    ui::rectTransformOf(*fill).stretchToParent();
    auto* fillImage = fill->addComponent<ui::Image>();
    fillImage->setSprite(s.art->picture("Images/ui/progress_fill_gold", {int(width), 56}));
    fillImage->setType(ui::ImageType::Filled);
    fillImage->setRaycastTarget(false);
    label(s, *bar, "Label", "", 30, {width, 56}, {0, 0});
    auto* controller = bar->addComponent<ProgressBarController>();
    controller->minimum = 0;
    controller->maximum = 100;
    return controller;
}

engine::SkeletonAnimation*
comicFigure(Screen& s, GameObject& parent, const std::string& name,
            const std::vector<std::pair<std::string, std::vector<std::string>>>& looks, Vec2 size, Vec2 at,
            const std::vector<std::pair<std::string, float>>& animations) {
    // The figure first shows the first picture of the first look; the emptiness tests come first
    // because front() on an empty vector is undefined.
    GameObject* o =
        picture(s, parent, name,
                looks.empty() || looks.front().second.empty() ? "" : looks.front().second.front(), size, at);
    auto* figure = o->addComponent<StoryFigure>();
    // Pictures are appended under their animation's name, so an entry repeated in `looks` extends
    // the same list. Names here must match those in `animations`, which carry the lengths in
    // seconds for the skeleton data.
    for (const auto& [animation, pictures] : looks)
        for (const std::string& path : pictures)
            figure->looks[animation].push_back(s.art->picture(path, {int(size.x), int(size.y)}));
    auto* skeleton = o->addComponent<engine::SkeletonAnimation>(
        storyFigureData(name, animations, s.scene->engine().log()));
    return skeleton;
}

} // namespace game::story_scene
