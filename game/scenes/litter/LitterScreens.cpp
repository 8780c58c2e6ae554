// The litter screens: the scoop button over the house, the cleaning game's own interface with
// its results card, and the litter picture book. Warm browns on cream, as the house's interface.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/litter/CleanShit.h"
#include "game/litter/ShitPicBook.h"
#include "game/litter/shitButton.h"
#include "game/scenes/litter/LitterBuild.h"

namespace game::litter_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kInk = Color::rgba8(110, 72, 52);
constexpr Color kSoftInk = Color::rgba8(150, 118, 96);
} // namespace

namespace widgets {

void place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
}

GameObject* image(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                  const std::string& name, const std::string& picture, Vec2 size, bool sliced) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    place(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(art.picture(picture, {int(size.x), int(size.y)}));
    if (sliced) img->setType(ui::ImageType::Sliced);
    if (img->sprite()->isSolid()) img->setColor(Color::rgba8(255, 243, 226));
    img->setRaycastTarget(false);
    return o;
}

ui::Text* text(engine::Scene& scene, GameObject& parent, const std::string& name, const std::string& words,
               int size, Vec2 at, Vec2 box) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    place(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, box, at);
    auto* t = o->addComponent<ui::Text>(words);
    t->setFontSize(float(size));
    t->setColor(kInk);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

ui::Button* button(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                   const std::string& name, const std::string& colour, const std::string& caption,
                   Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject* o = image(scene, art, parent, name, "Images/ui/button_" + colour, size, true);
    place(*o, anchor, anchor, size, at);
    auto* face = o->getComponent<ui::Image>();
    face->setRaycastTarget(true);
    ui::Text* t = text(scene, *o, "Caption", caption, 44, {0, 4}, size);
    t->setColor(Color::white());
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(face);
    return b;
}

} // namespace widgets

ScoopButton buildScoopButton(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& mainUI) {
    ScoopButton out;
    GameObject* o = ui::createUiObject(scene, "ScoopButton", &mainUI);
    widgets::place(*o, {1, 0}, {1, 0}, {250, 270}, {-22, 292});
    GameObject* face = widgets::image(scene, art, *o, "Face", "Images/ui/button_round_green", {190, 190});
    widgets::place(*face, {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, 0});
    auto* faceImage = face->getComponent<ui::Image>();
    faceImage->setRaycastTarget(true);
    GameObject* icon = widgets::image(scene, art, *face, "Icon", "Images/icons/shovel", {110, 110});
    widgets::place(*icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {0, 6});
    // The time still to wait, as a shadow that shrinks clockwise over the face.
    GameObject* shade = widgets::image(scene, art, *face, "Wait", "Images/litter/timer_disc", {176, 176});
    auto* fill = shade->getComponent<ui::Image>();
    fill->setType(ui::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Radial360);
    fill->setColor(Color::rgba8(90, 70, 60, 120));
    GameObject* caption = widgets::image(scene, art, *o, "Label", "Images/ui/panel_small", {250, 70}, true);
    widgets::place(*caption, {0.5f, 0}, {0.5f, 0}, {250, 70}, {0, 0});
    ui::Text* label = widgets::text(scene, *caption, "Text", "", 34, {0, 0}, {236, 64});
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(faceImage);
    out.button = b;
    out.fill = fill;
    out.label = label;
    return out;
}

namespace {

// One result of the card: the clump's picture, its name and the "新!" badge.
void resultSlot(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& card, int k,
                CleanShit& cleaning) {
    GameObject* slot = ui::createUiObject(scene, "result" + std::to_string(k), &card);
    widgets::place(*slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 330}, {(k - 1) * 280.0f, 10});
    GameObject* frame = widgets::image(scene, art, *slot, "Frame", "Images/litter/tile", {220, 220}, true);
    widgets::place(*frame, {0.5f, 1}, {0.5f, 1}, {220, 220}, {0, 0});
    GameObject* picture = widgets::image(scene, art, *frame, "Picture", "Images/litter/tile", {180, 166});
    auto* img = picture->getComponent<ui::Image>();
    img->setPreserveAspect(true);
    ui::Text* name = widgets::text(scene, *slot, "Name", "", 34, {0, -128}, {270, 80});
    name->setColor(kInk);
    GameObject* badge = widgets::image(scene, art, *slot, "new", "Images/litter/badge_new", {100, 100});
    widgets::place(*badge, {1, 1}, {0.5f, 0.5f}, {100, 100}, {-34, -14});
    ui::Text* words = widgets::text(scene, *badge, "Text", "新!", 36, {0, 2}, {100, 100});
    words->setColor(Color::white());
    GameObject* slots[] = {nullptr, nullptr, nullptr};
    (void)slots;
    switch (k) {
    case 0:
        cleaning.result0 = slot, cleaning.new0 = badge, cleaning.resultImage0 = img,
        cleaning.resultName0 = name;
        break;
    case 1:
        cleaning.result1 = slot, cleaning.new1 = badge, cleaning.resultImage1 = img,
        cleaning.resultName1 = name;
        break;
    default:
        cleaning.result2 = slot, cleaning.new2 = badge, cleaning.resultImage2 = img,
        cleaning.resultName2 = name;
        break;
    }
}

} // namespace

CleaningScreen buildCleaningScreen(engine::Scene& scene, const decorate::DecorationArt& art,
                                   GameObject& canvas, CleanShit& cleaning) {
    CleaningScreen out;
    GameObject* root = ui::createUiObject(scene, "ChanshiUI", &canvas);
    ui::rectTransformOf(*root).stretchToParent();
    out.root = root;

    GameObject* title = widgets::image(scene, art, *root, "Title", "Images/ui/ribbon", {560, 140}, true);
    widgets::place(*title, {0.5f, 1}, {0.5f, 1}, {560, 140}, {0, -60});
    ui::Text* t = widgets::text(scene, *title, "Text", "铲屎时间", 56, {0, 8}, {560, 120});
    t->setColor(Color::white());

    GameObject* hint = widgets::image(scene, art, *root, "Hint", "Images/ui/panel_small", {860, 120}, true);
    widgets::place(*hint, {0.5f, 1}, {0.5f, 1}, {860, 120}, {0, -230});
    widgets::text(scene, *hint, "Text", "按住铲子，左右敲打猫砂团，把沙子抖干净", 38, {0, 0}, {840, 110});
    out.hint = hint;
    cleaning.hint = hint;

    out.close =
        widgets::button(scene, art, *root, "CloseButton", "red", "离开", {1, 1}, {-40, -60}, {200, 110});
    cleaning.closeButton = &out.close->gameObject();
    out.book =
        widgets::button(scene, art, *root, "BookButton", "purple", "图鉴", {0, 1}, {40, -60}, {200, 110});

    // The results card: a dimmed screen and a card; a tap anywhere on it goes back to the house.
    GameObject* card = widgets::image(scene, art, *root, "ResultCard", "Images/ui/panel", {1080, 1920});
    ui::rectTransformOf(*card).stretchToParent();
    auto* dim = card->getComponent<ui::Image>();
    dim->setSprite(nullptr);
    dim->setColor(Color::rgba8(60, 40, 30, 110));
    dim->setRaycastTarget(true);
    out.card = card->addComponent<ui::Button>();
    out.card->setTargetGraphic(dim);
    GameObject* panel = widgets::image(scene, art, *card, "Panel", "Images/ui/panel", {960, 820}, true);
    widgets::place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {960, 820}, {0, 60});
    GameObject* ribbon = widgets::image(scene, art, *panel, "Ribbon", "Images/ui/ribbon", {620, 140}, true);
    widgets::place(*ribbon, {0.5f, 1}, {0.5f, 0.5f}, {620, 140}, {0, 0});
    ui::Text* heading = widgets::text(scene, *ribbon, "Text", "铲得真干净！", 54, {0, 8}, {620, 120});
    heading->setColor(Color::white());
    for (int k = 0; k < 3; ++k)
        resultSlot(scene, art, *panel, k, cleaning);
    GameObject* reward =
        widgets::image(scene, art, *panel, "Reward", "Images/ui/panel_small", {440, 110}, true);
    widgets::place(*reward, {0.5f, 0}, {0.5f, 0}, {440, 110}, {0, 120});
    GameObject* coin = widgets::image(scene, art, *reward, "Icon", "Images/icons/fish_coin", {84, 84});
    widgets::place(*coin, {0, 0.5f}, {0, 0.5f}, {84, 84}, {40, 0});
    widgets::text(scene, *reward, "Text", "小鱼干 +" + std::to_string(CleanShit::kFishCoinsPerScoop), 44,
                  {40, 0}, {300, 100});
    ui::Text* more = widgets::text(scene, *panel, "Continue", "轻点任意处回家", 32, {0, 0}, {600, 60});
    widgets::place(more->gameObject(), {0.5f, 0}, {0.5f, 0}, {600, 60}, {0, 40});
    more->setColor(kSoftInk);
    card->SetActive(false);
    cleaning.resultCard = card;

    root->SetActive(false);
    return out;
}

ShitPicBook* buildBook(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& canvas) {
    GameObject* root = widgets::image(scene, art, canvas, "LitterBook", "Images/ui/panel", {1080, 1920});
    ui::rectTransformOf(*root).stretchToParent();
    auto* dim = root->getComponent<ui::Image>();
    dim->setSprite(nullptr);
    dim->setColor(Color::rgba8(60, 40, 30, 120));
    dim->setRaycastTarget(true); // the book takes every tap over the screen behind it
    auto* book = root->addComponent<ShitPicBook>();

    GameObject* panel = widgets::image(scene, art, *root, "Panel", "Images/ui/panel", {1000, 1200}, true);
    widgets::place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 1200}, {0, -20});
    GameObject* ribbon = widgets::image(scene, art, *panel, "Ribbon", "Images/ui/ribbon", {600, 140}, true);
    widgets::place(*ribbon, {0.5f, 1}, {0.5f, 0.5f}, {600, 140}, {0, 0});
    ui::Text* heading = widgets::text(scene, *ribbon, "Text", "猫砂图鉴", 54, {0, 8}, {600, 120});
    heading->setColor(Color::white());
    ui::Text* sub =
        widgets::text(scene, *panel, "Subtitle", "铲屎时遇到的新花样都会收进这里", 34, {0, 0}, {900, 60});
    widgets::place(sub->gameObject(), {0.5f, 1}, {0.5f, 1}, {900, 60}, {0, -90});
    sub->setColor(kSoftInk);

    GameObject* grid = ui::createUiObject(scene, "Tiles", panel);
    widgets::place(*grid, {0.5f, 1}, {0.5f, 1}, {900, 760}, {0, -170});
    auto* layout = grid->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize({140, 140});
    layout->setSpacing({12, 12});
    layout->setConstraint(ui::GridConstraint::FixedColumnCount);
    layout->setConstraintCount(6);
    book->buttonRoot = grid;

    // The tile template: the kind's picture on a tile, a "?" cover while locked.
    std::shared_ptr<GameObject> tile = GameObject::createTemplate("shitButton");
    ui::rectTransformOf(*tile).setSizeDelta({140, 140});
    auto* frame = tile->addComponent<ui::Image>(art.picture("Images/litter/tile", {150, 150}));
    frame->setType(ui::ImageType::Sliced);
    auto* tileComponent = tile->addComponent<shitButton>();
    auto* press = tile->addComponent<ui::Button>();
    press->setTargetGraphic(frame);
    tileComponent->button = press;
    GameObject* pic = tile->createChild("image");
    widgets::place(*pic, {0.5f, 0.5f}, {0.5f, 0.5f}, {116, 108}, {0, 0});
    auto* picImage = pic->addComponent<ui::Image>();
    picImage->setPreserveAspect(true);
    picImage->setRaycastTarget(false);
    tileComponent->image = picImage;
    GameObject* mask = tile->createChild("mask");
    ui::rectTransformOf(*mask).stretchToParent();
    auto* cover = mask->addComponent<ui::Image>(art.picture("Images/litter/tile_locked", {150, 150}));
    cover->setType(ui::ImageType::Sliced);
    cover->setRaycastTarget(false);
    tileComponent->mask = mask;
    book->shitButton = tile;

    ui::Button* close =
        widgets::button(scene, art, *panel, "CloseButton", "orange", "合上", {0.5f, 0}, {0, 50}, {300, 110});
    engine::Ref<ShitPicBook> self = book;
    close->onClick.addListener([self] {
        if (auto* b = self.get()) b->ShitPicBookClose();
    });

    // The card of one kind: picture, name, description; a tap on it closes it.
    GameObject* card = widgets::image(scene, art, *root, "Discribe", "Images/ui/panel", {1080, 1920});
    ui::rectTransformOf(*card).stretchToParent();
    auto* cardDim = card->getComponent<ui::Image>();
    cardDim->setSprite(nullptr);
    cardDim->setColor(Color::rgba8(60, 40, 30, 90));
    cardDim->setRaycastTarget(true);
    auto* cardPress = card->addComponent<ui::Button>();
    cardPress->setTargetGraphic(cardDim);
    cardPress->onClick.addListener([self] {
        if (auto* b = self.get()) b->ShitPicBookDiscribeClose();
    });
    GameObject* bg1 = widgets::image(scene, art, *card, "Background1", "Images/ui/panel", {820, 591}, true);
    widgets::place(*bg1, {0.5f, 0.5f}, {0.5f, 1}, {820, 591}, {0, 420});
    GameObject* bg = widgets::image(scene, art, *bg1, "Background", "Images/ui/panel_small", {740, 95}, true);
    widgets::place(*bg, {0.5f, 0}, {0.5f, 0}, {740, 95}, {0, 40});
    GameObject* cardPic = widgets::image(scene, art, *bg1, "Picture", "Images/litter/tile", {260, 240});
    widgets::place(*cardPic, {0.5f, 1}, {0.5f, 1}, {260, 240}, {0, -40});
    cardPic->getComponent<ui::Image>()->setPreserveAspect(true);
    ui::Text* cardName = widgets::text(scene, *bg1, "Name", "", 48, {0, 0}, {740, 70});
    widgets::place(cardName->gameObject(), {0.5f, 1}, {0.5f, 1}, {740, 70}, {0, -296});
    ui::Text* cardText = widgets::text(scene, *bg, "Text", "", 36, {0, 0}, {660, 80});
    auto& textRect = ui::rectTransformOf(cardText->gameObject());
    textRect.stretchToParent();
    textRect.setOffsetMin({34, 8}); // clear of the background's rim
    textRect.setOffsetMax({-34, -8});
    cardText->setColor(kSoftInk);
    book->discribe = card;
    book->discribeNameText = cardName;
    book->discribeText = cardText;
    book->discribeImage = cardPic->getComponent<ui::Image>();
    book->shoppingDiscribeBG = &ui::rectTransformOf(*bg);
    book->shoppingDiscribeBG1 = &ui::rectTransformOf(*bg1);
    card->SetActive(false);

    root->SetActive(false);
    return book;
}

} // namespace game::litter_scene
