#include "game/scenes/house/StoreySelector.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/cleanFurnitureButton.h"
#include "game/house/furniture/selectFloorManager.h"
#include "game/house/storeys/FloorsManager.h"

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk = Color::rgba8(110, 72, 52);
constexpr Color kSoftInk = Color::rgba8(150, 118, 96);
constexpr Color kDim{0.16f, 0.1f, 0.08f, 0.55f};

// The storey buttons: five a row; the card shows two rows (the ten storeys cats can fill) and
// scrolls past them.
constexpr Vec2 kStoreyCell{140, 140};
constexpr float kStoreySpacing = 24;
constexpr int kStoreyColumns = 5;
constexpr float kStoreyRowsShown = 2;

ui::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

ui::Text* addText(GameObject& o, const std::string& s, float size, Color color) {
    auto* t = o.addComponent<ui::Text>(s);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

ui::Text* label(engine::Scene& scene, GameObject& parent, const std::string& name, const std::string& s,
                float size, Color color, Vec2 boxSize, Vec2 at) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    place(*o, {0.5f, 1}, {0.5f, 1}, boxSize, at);
    return addText(*o, s, size, color);
}

ui::Image* picture(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                   const std::string& name, const std::string& path, engine::PixelSize standIn, bool sliced) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(art.picture(path, standIn));
    if (sliced) img->setType(ui::ImageType::Sliced);
    if (img->sprite() && img->sprite()->isSolid()) img->setColor(Color::rgba8(255, 243, 226));
    img->setRaycastTarget(false);
    return img;
}

// A dimmed backdrop over the whole screen that keeps taps from the house and panels behind.
void dimBackdrop(engine::Scene& scene, GameObject& parent) {
    GameObject* dim = ui::createUiObject(scene, "Dim", &parent);
    ui::rectTransformOf(*dim).stretchToParent();
    auto* img = dim->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(kDim);
}

ui::Button* wideButton(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                       const std::string& name, const std::string& colour, const std::string& caption,
                       Vec2 at) {
    ui::Image* face = picture(scene, art, parent, name, "Images/ui/button_" + colour, {300, 130}, true);
    face->setRaycastTarget(true);
    place(face->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 130}, at);
    GameObject* text = ui::createUiObject(scene, "Caption", &face->gameObject());
    auto& r = ui::rectTransformOf(*text);
    r.stretchToParent();
    r.setOffsetMin({0, 10});
    addText(*text, caption, 52, Color::white());
    auto* button = face->gameObject().addComponent<ui::Button>();
    button->setTargetGraphic(face);
    return button;
}

// One storey's button: a round blue face with the storey number (from 1) on it.
std::shared_ptr<GameObject> makeStoreyButtonTemplate(const decorate::DecorationArt& art) {
    auto t = GameObject::createTemplate("storey");
    ui::rectTransformOf(*t).setSizeDelta(kStoreyCell);
    auto* face = t->addComponent<ui::Image>();
    face->setSprite(art.picture("Images/ui/button_round_blue", {140, 140}));
    auto* press = t->addComponent<ui::Button>();
    press->setTargetGraphic(face);
    GameObject* number = t->createChild("number");
    ui::rectTransformOf(*number).stretchToParent();
    ui::rectTransformOf(*number).setOffsetMin({0, 8});
    auto* button = t->addComponent<selectFloorButton>();
    button->buttonText = addText(*number, "1", 64, Color::white());
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

} // namespace

StoreySelector buildStoreySelector(engine::Scene& scene, const decorate::DecorationArt& art,
                                   FloorsManager& floors, FurnitureManager& furniture) {
    StoreySelector s;
    // Its own canvas over decoration and the main screen: it is modal.
    GameObject* canvas = ui::createUiObject(scene, "StoreySelectorCanvas");
    canvas->addComponent<ui::Canvas>()->setSortingOrder(30);
    GameObject* root = ui::createUiObject(scene, "StoreySelector", canvas);
    ui::rectTransformOf(*root).stretchToParent();
    // The selector's buttons are made when it opens: the component goes on once they can be.
    root->SetActive(false);
    auto* selector = root->addComponent<selectFloorManager>();
    s.root = root;
    s.selector = selector;
    dimBackdrop(scene, *root);

    // --- the card with the storey buttons
    const float gridWidth = kStoreyColumns * kStoreyCell.x + (kStoreyColumns - 1) * kStoreySpacing;
    const float gridHeight = kStoreyRowsShown * kStoreyCell.y + (kStoreyRowsShown - 1) * kStoreySpacing;
    ui::Image* card = picture(scene, art, *root, "Card", "Images/ui/panel_peach", {512, 512}, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {gridWidth + 140, gridHeight + 460}, {0, 40});
    GameObject& c = card->gameObject();
    label(scene, c, "Title", "清空哪一层？", 60, kInk, {gridWidth, 90}, {0, -60});
    label(scene, c, "Hint", "那一层的家具、灯、壁纸和地板会收回背包", 34, kSoftInk, {gridWidth + 40, 60},
          {0, -150});

    GameObject* viewport = ui::createUiObject(scene, "Storeys", &c);
    auto& viewRect = place(*viewport, {0.5f, 1}, {0.5f, 1}, {gridWidth, gridHeight}, {0, -240});
    auto* viewImage = viewport->addComponent<ui::Image>();
    viewImage->setSprite(engine::Sprite::solid({4, 4}));
    viewImage->setColor(Color{1, 1, 1, 0});
    viewport->addComponent<ui::RectMask2D>();
    GameObject* content = ui::createUiObject(scene, "content", viewport);
    auto& contentRect = ui::rectTransformOf(*content);
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, 0});
    auto* grid = content->addComponent<ui::GridLayoutGroup>();
    grid->setCellSize(kStoreyCell);
    grid->setSpacing({kStoreySpacing, kStoreySpacing});
    grid->setConstraint(ui::GridConstraint::FixedColumnCount);
    grid->setConstraintCount(kStoreyColumns);
    grid->setChildAlignment(ui::TextAnchor::UpperCenter);
    content->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    auto* scroll = viewport->addComponent<ui::ScrollRect>();
    scroll->setContent(&contentRect);
    scroll->setViewport(&viewRect);
    scroll->setHorizontal(false);
    scroll->setMovementType(ui::MovementType::Clamped);
    s.storeyButtons = content;

    s.cancelButton = wideButton(scene, art, c, "CancelButton", "orange", "取消", {0, 50});

    // --- the confirmation
    GameObject* confirm = ui::createUiObject(scene, "Confirm", root);
    ui::rectTransformOf(*confirm).stretchToParent();
    dimBackdrop(scene, *confirm);
    ui::Image* box = picture(scene, art, *confirm, "Card", "Images/ui/panel_peach", {512, 512}, true);
    box->setRaycastTarget(true);
    place(box->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 820}, {0, 40});
    GameObject& b = box->gameObject();
    label(scene, b, "Title", "确定清空这一层吗？", 60, kInk, {760, 90}, {0, -60});
    ui::Image* badge = picture(scene, art, b, "Storey", "Images/ui/button_round_blue", {190, 190}, false);
    place(badge->gameObject(), {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, -170});
    GameObject* number = ui::createUiObject(scene, "number", &badge->gameObject());
    ui::rectTransformOf(*number).stretchToParent();
    ui::rectTransformOf(*number).setOffsetMin({0, 10});
    s.storeyNumber = addText(*number, "1", 96, Color::white());
    label(scene, b, "Floor", "楼", 40, kSoftInk, {190, 50}, {0, -365});
    label(scene, b, "Hint", "家具、灯、壁纸和地板都会收回背包，", 34, kSoftInk, {780, 50}, {0, -430});
    label(scene, b, "Hint2", "随时可以重新摆放。", 34, kSoftInk, {780, 50}, {0, -480});
    ui::Button* clean = wideButton(scene, art, b, "CleanButton", "red", "清空", {-170, 60});
    ui::Button* back = wideButton(scene, art, b, "BackButton", "grey", "取消", {170, 60});
    auto* cleaner = clean->gameObject().addComponent<cleanFurnitureButton>();
    cleaner->gm = &furniture;
    cleaner->text = s.storeyNumber.get();
    confirm->SetActive(false);
    s.confirmation = confirm;
    s.cleanButton = cleaner;
    s.cleanPress = clean;
    s.backButton = back;

    selector->selectFloorConfirm = confirm;
    selector->floorID = s.storeyNumber.get();
    selector->buttonTemplate = makeStoreyButtonTemplate(art);
    selector->buttonRoot = content;
    selector->floorsManager = &floors;
    selector->fm = &furniture;
    selector->cleanButton = cleaner;

    engine::Ref<selectFloorManager> target(selector);
    clean->onClick.addListener([target] {
        if (selectFloorManager* m = target.get()) m->confirmEmptyStorey();
    });
    s.cancelButton->onClick.addListener([target] {
        if (selectFloorManager* m = target.get()) m->selfDestroy();
    });
    engine::Ref<GameObject> dialog(confirm);
    back->onClick.addListener([dialog] {
        if (GameObject* d = dialog.get()) d->SetActive(false);
    });
    layers::putOnLayer(*canvas, layers::kUI);
    return s;
}

} // namespace game::house_scene
