// The story picture book's screens: the list of cats with a diary (a card per cat with her
// portrait and how many pieces were found), and one cat's diary, a scrolling column of pieces that
// alternate the photo on the left and on the right, each with the furniture that unlocks it and
// the piece's line (or, while locked, a hint naming the furniture).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/StoryBook.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/scenes/story/StoryPictures.h"
#include "game/story/StoryLibrary.h"
#include "game/story/StoryManager.h"
#include "game/story/storyButton.h"

#include <memory>

namespace game::story_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace kit;

namespace {

// The pages' viewport is 920 wide, which leaves 40 for the column's side padding around a piece. A
// change of width here has to be matched there.
constexpr Vec2 kPiece{880, 500};
constexpr Vec2 kPhotoBox{420, 315};
constexpr Color kPaper = Color::rgba8(255, 251, 243);

// Template children are made outside the scene, so they are placed by hand.
GameObject* part(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
    GameObject* o = parent.createChild(name);
    place(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    return o;
}

// The box's middle is at -250 + 85 = -165, so with a height of 130 it covers -230 to -100: 20
// above the paper's lower edge and just under the photo, which ends at -95.
ui::Text* pieceText(GameObject& parent, const std::string& name, Color color, int size) {
    GameObject* o = part(parent, name, {820, 130}, {0, -kPiece.y / 2 + 85});
    auto* t = o->addComponent<ui::Text>("");
    t->setFontSize(float(size));
    t->setColor(color);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setLineSpacing(1.1f);
    t->setRaycastTarget(false);
    return t;
}

// One piece of a page; `photoOnRight` mirrors the left column's template.
std::shared_ptr<GameObject> pieceTemplate(const decorate::DecorationArt& art, bool photoOnRight) {
    std::shared_ptr<GameObject> piece =
        GameObject::createTemplate(photoOnRight ? "storyPieceR" : "storyPieceL");
    ui::rectTransformOf(*piece).setSizeDelta(kPiece);
    auto* paper =
        piece->addComponent<ui::Image>(art.picture("Images/ui/panel_small", {int(kPiece.x), int(kPiece.y)}));
    paper->setType(ui::ImageType::Sliced);
    paper->setColor(kPaper);
    // Paper, pictures and texts all let touches through, so a drag that starts on a piece can
    // reach the viewport's image behind it.
    paper->setRaycastTarget(false);
    auto* button = piece->addComponent<storyButton>();

    // The sign mirrors the piece. On the left template the photo is centred at -190 and covers
    // -400 to 20, while the furniture is centred at 220 and covers 100 to 340; the right template
    // swaps the sides.
    const float side = photoOnRight ? 1.0f : -1.0f;
    const float top = kPiece.y / 2 - 30;
    GameObject* photo = part(*piece, "StoryImage", kPhotoBox, {side * 190, top - kPhotoBox.y / 2});
    auto* photoImage = photo->addComponent<ui::Image>();
    photoImage->setRaycastTarget(false);
    GameObject* item = part(*piece, "ItemImage", {240, 240}, {-side * 220, top - kPhotoBox.y / 2});
    auto* itemImage = item->addComponent<ui::Image>();
    itemImage->setRaycastTarget(false);

    button->storyImage = photoImage;
    button->itemImage = itemImage;
    // The line and the hint share one box, so they would overlap if both were shown with text.
    button->text = pieceText(*piece, "Text", kInk, 36);
    button->hint = pieceText(*piece, "Hint", kSoftInk, 34);
    button->hint->setFontStyle(ui::FontStyle::Italic);
    layers::putOnLayer(*piece, layers::kUI);
    return piece;
}

// The ribbon's middle is pinned to the card's top edge, so half of its 140 height stands above the
// card. Raising the bottom of the text box by 14 moves the words off the ribbon's lower part.
ui::Text* headline(Kit& k, GameObject& card, const std::string& text) {
    ui::Image* ribbon = picture(k, card, "Ribbon", "Images/ui/ribbon", {620, 140}, true);
    place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {620, 140}, {0, 0});
    ui::Text* t = label(k, ribbon->gameObject(), "Text", text, 54, Color::white());
    t->setFontStyle(ui::FontStyle::Bold);
    ui::rectTransformOf(t->gameObject()).setOffsetMin({0, 14});
    return t;
}

// The pivot is fixed at the centre, so `at` gives the middle of the box, not its corner. A 440
// wide box at x 520 from the left edge covers 300 to 740. The returned text is the child inside
// the box.
ui::Text* line(Kit& k, GameObject& parent, const std::string& name, const std::string& text, int size,
               Color color, Vec2 box, Vec2 anchor, Vec2 at) {
    GameObject* o = child(k, parent, name);
    place(*o, anchor, {0.5f, 0.5f}, box, at);
    return label(k, *o, "Text", text, size, color);
}

// The cat list: one card per cat with a diary.
void buildCats(Kit& k, GameObject& root, StoryPicBook& book) {
    GameObject* panel = child(k, root, "Cats");
    ui::rectTransformOf(*panel).stretchToParent();
    // Room for the heading, a card per cat and the close button.
    const Vec2 size{900, 410.0f + 330.0f * float(StoryLibrary::catNames().size())};
    ui::Image* card = picture(k, *panel, "Card", "Images/ui/panel_peach", size, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 40});
    GameObject& c = card->gameObject();
    headline(k, c, "回忆相册");
    line(k, c, "Subtitle", "买到和回忆有关的家具，就能找回那段回忆", 34, kSoftInk, {820, 60}, {0.5f, 1},
         {0, -120});

    engine::Ref<StoryPicBook> self = &book;
    // Centres are measured down from the card's top. The first cat's card covers -180 to -480, and
    // steps of 330 leave 30 between cards. The height above grows by the same 330 per cat, so 260
    // always remains below the last one for the close button; change the two together.
    float y = -330;
    for (const std::string& cat : StoryLibrary::catNames()) {
        ui::Image* face = picture(k, c, "Cat_" + cat, "Images/ui/panel_small", {780, 300}, true);
        // The button added below uses this image as its graphic, so it has to take touches for the
        // whole card to be pressable.
        face->setRaycastTarget(true);
        place(face->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {780, 300}, {0, y});
        GameObject& f = face->gameObject();
        ui::Image* portrait =
            picture(k, f, "Portrait", kStoryPictureFolder + std::string("cat_") + cat, {240, 240});
        portrait->setPreserveAspect(true);
        place(portrait->gameObject(), {0, 0.5f}, {0, 0.5f}, {240, 240}, {30, 0});
        ui::Text* name = line(k, f, "Name", cat, 56, kInk, {440, 80}, {0, 0.5f}, {520, 50});
        name->setFontStyle(ui::FontStyle::Bold);
        ui::Text* count = line(k, f, "Count", "", 38, kSoftInk, {440, 60}, {0, 0.5f}, {520, -20});
        line(k, f, "Open", "翻开日记 ›", 36, Color::rgba8(224, 96, 126), {440, 60}, {0, 0.5f}, {520, -82});
        auto* press = f.addComponent<ui::Button>();
        press->setTargetGraphic(face);
        // `cat` is captured by copy, so each handler keeps its own name after the loop has moved
        // on.
        press->onClick.addListener([self, cat] {
            if (StoryPicBook* b = self.get()) b->clickShit(cat);
        });
        // The count text starts empty; the book keeps it beside its cat's name so that it can be
        // filled in later.
        book.catCounts.emplace_back(cat, count);
        y -= 330;
    }
    ui::Button* close = pill(k, c, "CloseButton", "合上", "orange", {300, 110}, [self] {
        if (StoryPicBook* b = self.get()) b->StoryPicBookClose();
    });
    place(close->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 110}, {0, 50});
    book.cats = panel;
}

// One cat's diary: the title, the count, the scrolling pieces and the way back.
void buildStories(Kit& k, GameObject& root, StoryPicBook& book, const decorate::DecorationArt& art) {
    GameObject* panel = child(k, root, "Stories");
    ui::rectTransformOf(*panel).stretchToParent();
    ui::Image* card = picture(k, *panel, "Card", "Images/ui/panel_peach", {980, 1640}, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {980, 1640}, {0, 10});
    GameObject& c = card->gameObject();
    book.storiesTitle = headline(k, c, "");
    book.storiesCount = line(k, c, "Count", "", 36, kSoftInk, {820, 56}, {0.5f, 1}, {0, -112});

    GameObject* viewport = child(k, c, "Pages");
    // The view runs from 150 to 1420 below the card's top, just under the count, which ends at
    // 140. On a card 1640 high that leaves 220, and the buttons reach up 160 of it.
    place(*viewport, {0.5f, 1}, {0.5f, 1}, {920, 1270}, {0, -150});
    auto* viewImage = viewport->addComponent<ui::Image>();
    viewImage->setColor(Color{1, 1, 1, 0}); // takes the drags that scroll the pages
    viewport->addComponent<ui::RectMask2D>();
    GameObject* content = child(k, *viewport, "Content");
    auto& contentRect = ui::rectTransformOf(*content);
    // Anchored across the viewport's top edge with its pivot there too, the content takes the
    // viewport's width and grows downwards as pieces are added, so the first piece stays at the
    // top.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, 0});
    auto* column = content->addComponent<ui::VerticalLayoutGroup>();
    column->setSpacing(24);
    column->setPadding({20, 20, 10, 20});
    // Pieces keep the size set in their template; the column only positions them.
    column->setChildControlSize(false, false);
    column->setChildForceExpand(false, false);
    column->setChildAlignment(ui::TextAnchor::UpperCenter);
    // The content's own height is set to 0 above, so this fitter gives it the column's height and
    // the scroll something to move. Three pieces need 3 × 500 + 2 × 24 = 1548 before padding, more
    // than the 1270 in view; two need 1024 and fit.
    content->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    auto* scroll = viewport->addComponent<ui::ScrollRect>();
    scroll->setContent(&contentRect);
    scroll->setViewport(&ui::rectTransformOf(*viewport));
    scroll->setHorizontal(false);
    scroll->setMovementType(ui::MovementType::Elastic);
    // No pieces are made here: the book gets the parent to put them under and one template for
    // each side.
    book.storyPieceRoot = content;
    book.storyPieceL = pieceTemplate(art, false);
    book.storyPieceR = pieceTemplate(art, true);

    engine::Ref<StoryPicBook> self = &book;
    ui::Button* back = pill(k, c, "BackButton", "返回", "grey", {280, 110}, [self] {
        if (StoryPicBook* b = self.get()) b->backToCats();
    });
    place(back->gameObject(), {0.5f, 0}, {0.5f, 0}, {280, 110}, {-170, 50});
    ui::Button* close = pill(k, c, "CloseButton", "合上", "orange", {280, 110}, [self] {
        if (StoryPicBook* b = self.get()) b->StoryPicBookClose();
    });
    place(close->gameObject(), {0.5f, 0}, {0.5f, 0}, {280, 110}, {170, 50});
    book.stories = panel;
    // Only the diary is hidden, so the cat list is the panel that shows when the book's root is
    // first made active.
    panel->SetActive(false);
}

} // namespace

// The component is created before the panels because both builders store their objects in its
// fields and point their buttons at it. The root is hidden last, so the caller gets a finished but
// closed book.
StoryPicBook* buildStoryPicBook(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                                StoryPicBook::Links links, StoryManager* photos) {
    Kit k{scene, art};
    GameObject* root = veil(k, parent, "StoryPicBook", 0.55f);
    auto* book = root->addComponent<StoryPicBook>();
    book->links = std::move(links);
    book->storyManager = photos;
    buildCats(k, *root, *book);
    buildStories(k, *root, *book, art);
    layers::putOnLayer(*root, layers::kUI);
    root->SetActive(false);
    return book;
}

} // namespace game::story_scene
