/*
 * Builds the storey selector once, hidden, and hands its pieces to a selectFloorManager that fills
 * and drives them later. The pieces sit under a canvas of their own: a card with a scrolling,
 * still empty grid, and a confirmation box laid over that card. The manager and the
 * cleanFurnitureButton share one number text, which stands for the chosen storey. Presses reach
 * the manager through Refs that are looked up at each press. The fields are filled at the end of
 * the build, so the root has to stay inactive until then.
 */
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
#include "game/widgets/UiKit.h"

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

using uikit::kInk;
using uikit::kSoftInk;
// At alpha 0.55 a backdrop lets 45% of what is behind it through. The confirmation lays a second
// one over the first, so the house then shows at 0.45 * 0.45, about 20%.
constexpr Color kDim{0.16f, 0.1f, 0.08f, 0.55f};

// The storey buttons: five a row; the card shows two rows (the ten storeys cats can fill) and
// scrolls past them.
constexpr Vec2 kStoreyCell{140, 140};
constexpr float kStoreySpacing = 24;
constexpr int kStoreyColumns = 5;
constexpr float kStoreyRowsShown = 2;

using uikit::addText;
using uikit::place;

// A line of text in a box at the top of the card, `at` below its top edge.
ui::Text* cardLine(GameObject& card, const std::string& name, const std::string& s, float size, Color color,
                   Vec2 boxSize, Vec2 at) {
    // Anchor and pivot are both the card's top centre, so a negative y goes down: {0, -60} puts
    // the box's upper edge 60 below the card's.
    ui::Text* t = uikit::label(card, name, s, size, color);
    place(t->gameObject(), {0.5f, 1}, {0.5f, 1}, boxSize, at);
    return t;
}

// A dimmed backdrop over the whole screen that keeps taps from the house and panels behind.
void dimBackdrop(engine::Scene& scene, GameObject& parent) {
    // Call this before adding the parent's other children: later siblings are drawn over earlier
    // ones, so a backdrop added last would cover them and take their taps.
    GameObject* dim = ui::createUiObject(scene, "Dim", &parent);
    ui::rectTransformOf(*dim).stretchToParent();
    auto* img = dim->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(kDim);
}

ui::Button* wideButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                       const std::string& colour, const std::string& caption, Vec2 at) {
    // The colour completes the picture's path, so "red" gives Images/ui/button_red. The button
    // hangs from the bottom centre of its parent, and a positive y in `at` raises it.
    ui::Button* button =
        uikit::textButton(parent, name, art.picture("Images/ui/button_" + colour, {300, 130}), caption, 52,
                          {300, 130}, {0, 10}, {0, 0});
    place(button->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 130}, at);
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
    // Raises the lower edge by 8, which moves the middle of the 140 high box from 70 to 74, so the
    // number sits slightly above the centre of the face.
    ui::rectTransformOf(*number).setOffsetMin({0, 8});
    auto* button = t->addComponent<selectFloorButton>();
    button->buttonText = addText(*number, "1", 64, Color::white());
    // The template is not a child of the selector's canvas, so the layer set on that canvas at the
    // end of the build does not reach it and has to be set here.
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

} // namespace

// Returns with the selector hidden and no storey buttons in the grid. The caller gets Refs to the
// pieces, not ownership of them.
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
    // n cells have n - 1 gaps between them: the grid is 5 * 140 + 4 * 24 = 796 wide and the
    // visible part 2 * 140 + 24 = 304 high.
    const float gridHeight = kStoreyRowsShown * kStoreyCell.y + (kStoreyRowsShown - 1) * kStoreySpacing;
    ui::Image* card =
        uikit::picture(art, *root, "Card", "Images/ui/panel_peach", {512, 512}, {.sliced = true});
    card->setRaycastTarget(true);
    // The card comes to 936 x 764. The grid starts 240 below the top, under the title and hint,
    // and ends at 544; the 220 left below hold the 130 high cancel button, 50 above the edge.
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {gridWidth + 140, gridHeight + 460}, {0, 40});
    GameObject& c = card->gameObject();
    cardLine(c, "Title", "清空哪一层？", 60, kInk, {gridWidth, 90}, {0, -60});
    cardLine(c, "Hint", "那一层的家具、灯、壁纸和地板会收回背包", 34, kSoftInk, {gridWidth + 40, 60},
             {0, -150});

    GameObject* viewport = ui::createUiObject(scene, "Storeys", &c);
    auto& viewRect = place(*viewport, {0.5f, 1}, {0.5f, 1}, {gridWidth, gridHeight}, {0, -240});
    // An image with zero alpha: it shows nothing, but gives drags that start in the gaps between
    // buttons something to land on.
    auto* viewImage = viewport->addComponent<ui::Image>();
    viewImage->setSprite(engine::Sprite::solid({4, 4}));
    viewImage->setColor(Color{1, 1, 1, 0});
    viewport->addComponent<ui::RectMask2D>();
    GameObject* content = ui::createUiObject(scene, "content", viewport);
    auto& contentRect = ui::rectTransformOf(*content);
    // Anchored along the viewport's top edge with its pivot there too, the content keeps its first
    // row in place and grows downwards as rows are added. A zero size delta in x keeps it as wide
    // as the viewport.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, 0});
    auto* grid = content->addComponent<ui::GridLayoutGroup>();
    grid->setCellSize(kStoreyCell);
    grid->setSpacing({kStoreySpacing, kStoreySpacing});
    grid->setConstraint(ui::GridConstraint::FixedColumnCount);
    grid->setConstraintCount(kStoreyColumns);
    grid->setChildAlignment(ui::TextAnchor::UpperCenter);
    // The height follows the number of buttons. Twelve storeys make three rows, 3 * 140 + 2 * 24 =
    // 468, which leaves 468 - 304 = 164 to scroll.
    content->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    auto* scroll = viewport->addComponent<ui::ScrollRect>();
    scroll->setContent(&contentRect);
    scroll->setViewport(&viewRect);
    scroll->setHorizontal(false);
    // Clamped stops the content at its ends; with one or two rows it fits the viewport and does
    // not move.
    scroll->setMovementType(ui::MovementType::Clamped);
    s.storeyButtons = content;

    s.cancelButton = wideButton(art, c, "CancelButton", "orange", "取消", {0, 50});

    // --- the confirmation
    GameObject* confirm = ui::createUiObject(scene, "Confirm", root);
    // Made after the card, so it lies over it, and its own backdrop keeps taps from the storey
    // buttons while the question is open.
    ui::rectTransformOf(*confirm).stretchToParent();
    dimBackdrop(scene, *confirm);
    ui::Image* box =
        uikit::picture(art, *confirm, "Card", "Images/ui/panel_peach", {512, 512}, {.sliced = true});
    box->setRaycastTarget(true);
    place(box->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 820}, {0, 40});
    GameObject& b = box->gameObject();
    cardLine(b, "Title", "确定清空这一层吗？", 60, kInk, {760, 90}, {0, -60});
    ui::Image* badge = uikit::picture(art, b, "Storey", "Images/ui/button_round_blue", {190, 190});
    place(badge->gameObject(), {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, -170});
    GameObject* number = ui::createUiObject(scene, "number", &badge->gameObject());
    ui::rectTransformOf(*number).stretchToParent();
    ui::rectTransformOf(*number).setOffsetMin({0, 10});
    s.storeyNumber = addText(*number, "1", 96, Color::white());
    cardLine(b, "Floor", "楼", 40, kSoftInk, {190, 50}, {0, -365});
    cardLine(b, "Hint", "家具、灯、壁纸和地板都会收回背包，", 34, kSoftInk, {780, 50}, {0, -430});
    cardLine(b, "Hint2", "随时可以重新摆放。", 34, kSoftInk, {780, 50}, {0, -480});
    // The two 300 wide buttons are centred 170 to either side of the middle, which leaves a gap of
    // 40 between them.
    ui::Button* clean = wideButton(art, b, "CleanButton", "red", "清空", {-170, 60});
    ui::Button* back = wideButton(art, b, "BackButton", "grey", "取消", {170, 60});
    auto* cleaner = clean->gameObject().addComponent<cleanFurnitureButton>();
    cleaner->gm = &furniture;
    cleaner->text = s.storeyNumber.get();
    // Hidden separately from the root, so that opening the root shows the card alone.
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

    // The press on the clean button goes to the manager and not straight to the cleaner component
    // beside it; the manager holds that cleaner in cleanButton.
    engine::Ref<selectFloorManager> target(selector);
    clean->onClick.addListener([target] {
        if (selectFloorManager* m = target.get()) m->confirmEmptyStorey();
    });
    s.cancelButton->onClick.addListener([target] {
        if (selectFloorManager* m = target.get()) m->selfDestroy();
    });
    engine::Ref<GameObject> dialog(confirm);
    // Going back only hides the dialog, without the manager, so the card and its storey buttons
    // stay as they were.
    back->onClick.addListener([dialog] {
        if (GameObject* d = dialog.get()) d->SetActive(false);
    });
    // Done last, so that everything built under the canvas above is covered.
    layers::putOnLayer(*canvas, layers::kUI);
    return s;
}

} // namespace game::house_scene
