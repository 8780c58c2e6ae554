/*
 * Assembles decoration mode's object tree in code and connects it to the game manager. Small
 * helpers make the round buttons and the templates for item buttons, tabs, dragged icons and
 * puffs; the builder then lays out cursor, panel, floating buttons and icon layer under one root,
 * adds the components that run them, and finally hands their references to the manager and the
 * hub. Every piece it makes is reported in the returned struct. Sizes and offsets depend on one
 * another, so a change to one constant usually has to be followed through the others.
 */
#include "game/house/decorate/DecorationInterface.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/DecorationAnimations.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/decorate/DecorationHub.h"
#include "game/house/decorate/DecorationLooks.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/decorate/LongPress.h"
#include "game/house/decorate/closeButtonHouseDiy.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/decorate/furnitureTypeManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/widgets/ScrollRectDragChecker.h"
#include "game/widgets/UiKit.h"
#include "game/widgets/smoke.h"

#include <set>
#include <string>

namespace game::decorate {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The palette of the interface art: warm browns on cream.
constexpr Color kCream = Color::rgba8(255, 246, 232);

// Panel geometry, in canvas pixels (the items area in panel pixels at kItemsScale).
constexpr float kPanelHeight = 470;
constexpr float kTabStripHeight = 140;
constexpr float kItemsScale = 0.5f;
// In panel pixels, before the half scale: the 540 of height covers 270 canvas pixels. Two rows
// need 240 + 15 + 240 = 495 of the 540, and the grid's top padding of 22 leaves 23 below them.
constexpr Vec2 kItemsViewport{FurnitureButtonManager::kBaseContentWidth / 2, 540}; // 8 columns, 2 rows
constexpr float kButtonCell = 240;
// Derived from the manager's pitch, so that the grid's step and the step the manager counts with
// stay equal: 255 - 240 = 15.
constexpr float kButtonSpacing = FurnitureButtonManager::kButtonPitch - kButtonCell;
constexpr Vec2 kTabCell{124, 132};
constexpr float kTabPictureScale = 0.68f;
constexpr Vec2 kRoundButton{124, 132};
// The floating buttons stand this far above the piece's footprint centre.
constexpr float kFloatRowLift = 230;
// How fast a piece's picture follows its snapped placement (share of the way per second).
constexpr float kPictureSpeed = 24;

using uikit::place;
using uikit::stretch;

// How decoration's pictures are shown: a missing picture is a card of the panel's cream; faces
// and panels take taps, the pictures on them do not.
constexpr uikit::ImageLook kFace{.raycast = true, .standIn = kCream};
constexpr uikit::ImageLook kSlicedFace{.sliced = true, .raycast = true, .standIn = kCream};
constexpr uikit::ImageLook kPicture{.standIn = kCream};

// A small round button with an icon and a caption under it (decoration's own, smaller than the
// house's: its caption hangs below the face).
ui::Button* roundButton(const DecorationArt& art, GameObject& parent, const std::string& name,
                        const std::string& colour, const std::string& icon, const std::string& caption,
                        Vec2 anchor, Vec2 at) {
    GameObject* o = uikit::box(parent, name, anchor, {0.5f, 0.5f}, kRoundButton, at);
    ui::Image* face = uikit::addImage(*o, art.picture("Images/ui/button_round_" + colour, {120, 120}), kFace);
    GameObject* glyph = uikit::box(*o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}, {0, 8});
    uikit::addImage(*glyph, art.picture(icon, {72, 72}), kPicture);
    if (!caption.empty()) {
        ui::Text* label = uikit::label(*o, "Caption", caption, 30);
        // Anchored to the bottom edge with the pivot at its own top, so the caption begins 2
        // pixels under the button's box and extends downward.
        place(label->gameObject(), {0.5f, 0}, {0.5f, 1}, {160, 40}, {0, -2});
    }
    return uikit::makeButton(*face);
}

// The template for one item button: a sliced face that takes the taps, the item's picture in the
// middle and a count on a badge. The picture has no sprite and the count reads "0" until a copy is
// filled for a real item.
TemplatePtr makeButtonTemplate(const DecorationArt& art) {
    TemplatePtr t = GameObject::createTemplate("FurnitureButton");
    ui::rectTransformOf(*t).setSizeDelta({kButtonCell, kButtonCell});
    auto* button = t->addComponent<FurnitureButton>();
    ui::Image* face = uikit::addImage(*t, art.picture("Images/ui/panel_small", {240, 240}), kSlicedFace);
    button->icon = face;
    auto* press = t->addComponent<ui::Button>();
    press->setTargetGraphic(face);
    t->addComponent<LongPress>()->furnitureButton = button;

    GameObject* picture = t->createChild("furniture");
    place(*picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120}, {0, 0});
    button->furniture = uikit::addImage(*picture, nullptr, kPicture);
    button->furniture->setPreserveAspect(true);

    // The badge's centre lies 30 pixels in from the top right corner; being 84 wide, it sticks out
    // past both edges by 42 - 30 = 12 pixels.
    GameObject* badge = t->createChild("badge");
    place(*badge, {1, 1}, {0.5f, 0.5f}, {84, 84}, {-30, -30});
    uikit::addImage(*badge, art.picture("Images/ui/badge", {84, 84}), kPicture);
    button->m_text = uikit::label(*badge, "count", "0", 44, Color::white());
    // Comes last, once all the children exist, so that they get the layer too.
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

// The template for one category tab: a face whose picture can be swapped between the on and off
// look, a sub-type picture and a label. Picture and label text stay empty here.
TemplatePtr makeTabTemplate(const DecorationArt& art) {
    TemplatePtr t = GameObject::createTemplate("typeButton");
    ui::rectTransformOf(*t).setSizeDelta(kTabCell);
    auto* tab = t->addComponent<furnitureTypeButton>();
    tab->face = uikit::addImage(*t, art.picture("Images/ui/tab_off", {124, 132}), kSlicedFace);
    t->addComponent<ui::Button>()->setTargetGraphic(tab->face.get());
    GameObject* picture = t->createChild("picture");
    place(*picture, {0.5f, 1}, {0.5f, 1}, {84, 84}, {0, -6});
    // The tab picture keeps its native size, shown smaller to leave room for the label.
    picture->transform().setLocalScale({kTabPictureScale, kTabPictureScale, 1});
    tab->m_image = uikit::addImage(*picture, nullptr, kPicture);
    // The label fills the 36 pixels from 4 above the bottom edge, so its top is 92 pixels down the
    // 132-pixel tab. An 84-pixel picture at 0.68 is 57 high and ends 63 pixels down, clear of it.
    GameObject* label = uikit::box(*t, "label", {0.5f, 0}, {0.5f, 0}, {124, 36}, {0, 4});
    tab->label = uikit::addText(*label, "", 24);
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

// The template for an icon dragged out of the panel.
TemplatePtr makeIconTemplate() {
    TemplatePtr t = GameObject::createTemplate("furnitureImage");
    ui::rectTransformOf(*t).setSizeDelta({100, 100});
    auto* image = t->addComponent<ui::Image>();
    // The icon travels under the finger; if it took raycasts it would hide whatever lies beneath
    // from the pointer.
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    auto* drag = t->addComponent<dragUI>();
    drag->image = image;
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

// The template for the puff of a placed piece. It is a world sprite, not interface, so it is not
// put on the UI layer. PuffFade needs the Animator and the SpriteRenderer on this same object to
// link the fade.
TemplatePtr makePuffTemplate(engine::Scene& scene, const DecorationArt& art) {
    TemplatePtr t = GameObject::createTemplate("smoke");
    auto* sr = t->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture("Images/scene/light_glow", {128, 128}));
    // A soft grey-lilac cloud: white would vanish against the pale walls and floors.
    sr->setColor(Color{0.74f, 0.72f, 0.8f, 1.0f});
    // Close to the top of a 32-bit int (2,147,483,647), with some 47 million to spare, so small
    // additions do not overflow.
    sr->setSortingOrder(2'100'000'000); // over the whole house
    t->addComponent<engine::Animator>(puffController(scene.engine().log()));
    t->addComponent<PuffFade>();
    t->addComponent<smoke>();
    auto* sound = t->addComponent<engine::AudioSource>(art.sound("Sounds/puff"));
    // Each copy makes its own sound as it appears; no caller has to start it.
    sound->setPlayOnAwake(true);
    return t;
}

// The pictures of every sub-type the catalogue has, each named by its sub-type.
std::vector<engine::SpritePtr> categoryPictures(const DecorationArt& art) {
    std::vector<engine::SpritePtr> out;
    std::set<std::string> seen;
    for (const FurnitureItem& item : FurnitureLibrary::furnitureLibrary()) {
        // The set lets each sub-type through once, in order of first appearance: items of types a,
        // b, a give two pictures. Items without a sub-type are skipped.
        if (item.type1.empty() || !seen.insert(item.type1).second) continue;
        if (engine::SpritePtr s = art.named("Images/icons/category/" + item.type1, item.type1))
            out.push_back(std::move(s));
    }
    return out;
}

// Fills only the sounds that are still empty, so clips chosen by the scene take precedence.
void fillSounds(FurnitureManager& fm, const DecorationArt& art) {
    if (!fm.settledSound) fm.settledSound = art.sound("Sounds/settle");
    if (!fm.houseDIYAppearSound) fm.houseDIYAppearSound = art.sound("Sounds/panel_open");
    if (!fm.closeHouseDIYSound) fm.closeHouseDIYSound = art.sound("Sounds/panel_close");
    if (!fm.sortButtonSound) fm.sortButtonSound = art.sound("Sounds/tap");
}

// Pieces get the settle bounce and the puff; done on the furniture manager's templates, so every
// piece built from now on has them.
void dressPieceTemplates(FurnitureManager& fm, const TemplatePtr& puff, engine::Log& log) {
    // One controller serves both templates. Whatever a template already has is respected: an
    // existing controller or puff stays, and the speed is only ever raised, so 10 becomes 24 while
    // 30 remains 30.
    auto settle = settleController(log);
    // The list copies shared pointers, not objects, so the changes reach the manager's own
    // templates.
    for (const auto& t : {fm.furnitureTemplate, fm.furnitureOnWallTemplate}) {
        if (!t) continue;
        if (auto* size = t->getComponentInChildren<furnitureSize>(true))
            if (auto* ani = size->picAni.get(); ani && !ani->controller()) ani->setController(settle);
        if (auto* drag = t->getComponentInChildren<DragObject>(true); drag && !drag->smoke)
            drag->smoke = puff;
        // The picture catches up with the snapped piece within a few frames.
        if (auto* size = t->getComponentInChildren<furnitureSize>(true); size && size->speed < kPictureSpeed)
            size->speed = kPictureSpeed;
    }
}

} // namespace

// Works from the outside in: canvas, root, visible parts, then the components that need those
// parts, then the manager's fields. The manager's fm may be null; the overlay then gets no storeys
// and the sounds and piece templates are left alone, but the rest is built as usual.
DecorationInterface buildDecorationInterface(engine::Scene& scene, HouseHub& gm,
                                             const DecorationInterfaceOptions& options) {
    engine::Log& log = scene.engine().log();
    // The game's layers have to be defined before the template helpers and the root put objects on
    // them.
    layers::defineGameLayers(scene.engine());
    DecorationArt art(scene.engine());
    DecorationInterface d;

    GameObject* canvas = options.canvas;
    if (!canvas) {
        canvas = ui::createUiObject(scene, "DecorationCanvas");
        canvas->addComponent<ui::Canvas>()->setSortingOrder(10);
    }
    d.canvas = canvas;
    GameObject* root = ui::createUiObject(scene, "Decoration", canvas);
    ui::rectTransformOf(*root).stretchToParent();

    // --- the placement cursor the rules place and scale (outer > inner > footprint image); what
    // the player sees of it is drawn cell by cell under the piece (FootprintCursor)
    GameObject* cursor = ui::createUiObject(scene, "cursor", root);
    // Anchored to the centre with no size of its own: only position and scale matter on the two
    // outer levels.
    place(*cursor, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* inner = ui::createUiObject(scene, "cursor1", cursor);
    place(*inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* footprint = ui::createUiObject(scene, "cursorImage", inner);
    place(*footprint, {0.5f, 0.5f}, {0.5f, 0.5f}, {95, 95}, {0, 0});
    // Turned by 45 degrees, the 95-pixel square becomes a diamond about 134 pixels across (95 x
    // 1.414). The parents' scale applies after the turn, so an uneven scale there flattens the
    // diamond instead of skewing it.
    footprint->transform().setLocalRotation(45);
    // Hidden until the manager shows it. FootprintCursor reads this active flag as part of whether
    // the spot is valid, so it must not be toggled for looks alone.
    cursor->SetActive(false);
    d.cursor = cursor;
    d.cursorImage = footprint;
    // Created in the scene, not under the root: these cells are sprites in the house's own space.
    GameObject* cells = scene.createGameObject("footprint");
    auto* cellsLook = cells->addComponent<FootprintCursor>();
    cellsLook->gm = &gm;
    cellsLook->floorValid = art.picture("Images/scene/floor_cell_valid", {144, 81});
    cellsLook->floorInvalid = art.picture("Images/scene/floor_cell_invalid", {144, 81});
    cellsLook->wallCell = art.picture("Images/scene/wall_cell", {72, 121});
    d.footprint = cells;

    // --- the panel
    GameObject* panel = ui::createUiObject(scene, "houseDIY", root);
    // Pivot in the middle: the slide below it sits at local (0, 0) when shown, which is where the
    // panel's animation puts it.
    place(*panel, {0.5f, 0}, {0.5f, 0.5f}, {0, kPanelHeight}, {0, kPanelHeight / 2});
    // Replaces the centred anchors with the whole bottom edge. The width of 0 now means "exactly
    // as wide as the parent", and 470 of height centred at 235 covers 0 to 470.
    ui::rectTransformOf(*panel).setAnchors({0, 0}, {1, 0});
    GameObject* slide = ui::createUiObject(scene, "slide", panel);
    stretch(*slide);
    auto* panelAni = slide->addComponent<engine::Animator>(panelController(log));
    // Runs on unscaled time, so the panel still slides when game time is slowed or stopped.
    panelAni->setUnscaledTime(true);
    GameObject* background = ui::createUiObject(scene, "background", slide);
    // The background reaches 20 pixels past each side and 60 below the panel, which keeps its side
    // and bottom borders away from the visible edge.
    stretch(*background, {-20, -60}, {20, 0});
    // The face takes raycasts, so a tap between the controls ends on the panel.
    uikit::addImage(*background, art.picture("Images/ui/panel_peach", {512, 512}), kSlicedFace);
    d.panel = panel;

    // Tabs, scrolling sideways, with room for the two round buttons at the right.
    GameObject* tabs = ui::createUiObject(scene, "tabs", slide);
    auto& tabsRect = ui::rectTransformOf(*tabs);
    tabsRect.setAnchors({0, 1}, {1, 1});
    tabsRect.setPivot({0, 1});
    // Relative to the parent's width: on a 1080-pixel canvas the strip is 750 wide and runs from
    // 36 to 786. The storey button, 124 wide and centred 224 from the right, begins at 794, which
    // leaves 8 pixels between them.
    tabsRect.setSizeDelta({-330, kTabStripHeight});
    tabsRect.setAnchoredPosition({36, -22});
    // Fully transparent, but still a raycast target: a drag that starts in a gap between two tabs
    // scrolls the strip as well.
    uikit::addImage(*tabs, engine::Sprite::solid({4, 4}), kFace)->setColor(Color{1, 1, 1, 0});
    tabs->addComponent<ui::RectMask2D>();
    GameObject* tabContent = ui::createUiObject(scene, "content", tabs);
    auto& tabContentRect = ui::rectTransformOf(*tabContent);
    // Pinned to the left edge at full height with no width; the size fitter below supplies the
    // width.
    tabContentRect.setAnchors({0, 0}, {0, 1});
    tabContentRect.setPivot({0, 0.5f});
    tabContentRect.setSizeDelta({0, 0});
    auto* tabGrid = tabContent->addComponent<ui::GridLayoutGroup>();
    tabGrid->setCellSize(kTabCell);
    tabGrid->setSpacing({10, 0});
    tabGrid->setConstraint(ui::GridConstraint::FixedRowCount);
    tabGrid->setConstraintCount(1);
    tabGrid->setStartAxis(ui::Axis::Vertical);
    // Top and bottom padding complete the strip's height: 4 + 132 + 4 = 140.
    tabGrid->setPadding({0, 0, 4, 4});
    // The content is as wide as its tabs: five need 5 x 124 + 4 x 10 = 660 and fit in the 750
    // pixels above, six need 794 and make the strip scroll.
    tabContent->addComponent<ui::ContentSizeFitter>()->setHorizontalFit(ui::FitMode::PreferredSize);
    auto* tabsScroll = tabs->addComponent<ui::ScrollRect>();
    tabsScroll->setContent(&tabContentRect);
    tabsScroll->setViewport(&tabsRect);
    tabsScroll->setVertical(false);
    tabsScroll->setMovementType(ui::MovementType::Clamped);
    tabs->addComponent<ScrollRectDragChecker>()->scrollRect = tabsScroll;
    d.tabsScroll = tabsScroll;
    d.tabRow = tabContent;

    // Storey and close buttons.
    d.closeButton =
        roundButton(art, *slide, "closeButton", "red", "Images/icons/close", "关闭", {1, 1}, {-84, -86});
    d.storeyButton =
        roundButton(art, *slide, "storeyButton", "blue", "Images/icons/house", "楼层", {1, 1}, {-224, -86});
    // The button is built even when it is hidden, so the returned reference and the listener added
    // further down need no special case.
    if (!options.storeySelector) d.storeyButton->gameObject().SetActive(false);

    // Items: two rows in panel pixels, shown at half scale.
    GameObject* items = ui::createUiObject(scene, "items", slide);
    // The pivot is at the bottom, so scaling keeps the lower edge at 34 and brings the top to 34 +
    // 270 = 304. The tab strip ends 22 + 140 = 162 below the panel's top, at 308, so raising
    // either height makes them overlap.
    place(*items, {0.5f, 0}, {0.5f, 0}, kItemsViewport, {0, 34});
    items->transform().setLocalScale({kItemsScale, kItemsScale, 1});
    // Invisible raycast target, as on the tab strip, so the gaps between items can be dragged.
    uikit::addImage(*items, engine::Sprite::solid({4, 4}), kFace)->setColor(Color{1, 1, 1, 0});
    items->addComponent<ui::RectMask2D>();
    GameObject* content = ui::createUiObject(scene, "content", items);
    auto& contentRect = ui::rectTransformOf(*content);
    // With the pivot on the left, any added width extends to the right and the first column stays
    // put. There is no size fitter here, unlike the tabs; the rect is handed to the button manager
    // below.
    contentRect.setPivot({0, 0.5f});
    contentRect.stretchToParent();
    auto* grid = content->addComponent<ui::GridLayoutGroup>();
    grid->setCellSize({kButtonCell, kButtonCell});
    grid->setSpacing({kButtonSpacing, kButtonSpacing});
    grid->setConstraint(ui::GridConstraint::FixedRowCount);
    grid->setConstraintCount(2);
    // Fills downward before moving right: items 0 and 1 form the first column and item 2 starts
    // the second, so a longer list grows sideways only.
    grid->setStartAxis(ui::Axis::Vertical);
    // Half a gap on the left, 7.5 pixels, so each 255-pixel step holds a button with equal space
    // on both sides.
    grid->setPadding({kButtonSpacing / 2, 0, 22, 0});
    auto* itemsScroll = items->addComponent<ui::ScrollRect>();
    itemsScroll->setContent(&contentRect);
    itemsScroll->setViewport(&ui::rectTransformOf(*items));
    itemsScroll->setVertical(false);
    itemsScroll->setMovementType(ui::MovementType::Elastic);
    items->addComponent<ScrollRectDragChecker>()->scrollRect = itemsScroll;
    d.itemsScroll = itemsScroll;
    d.itemsViewport = items;
    d.itemsContent = content;
    // A child of the viewport and not of the content, so it neither scrolls nor takes up a grid
    // cell. The half scale shows its size of 64 as 32.
    ui::Text* hint = uikit::label(*items, "emptyHint", "还没有可以摆放的家具，去商店挑几件吧", 64);
    d.emptyHint = &hint->gameObject();

    // --- the floating buttons over the selection
    GameObject* floating = ui::createUiObject(scene, "furnitureFloatUI", root);
    place(*floating, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* floatAni = floating->addComponent<engine::Animator>(floatButtonsController(log));
    floatAni->setUnscaledTime(true);
    // Takes no taps at first; FloatButtonsGate turns them on once the animator is in a state other
    // than "out".
    floating->addComponent<ui::CanvasGroup>()->setBlocksRaycasts(false);
    floating->addComponent<FloatButtonsGate>();
    GameObject* row = ui::createUiObject(scene, "row", floating);
    // The lift is on the row and not on its parent, so the parent can sit exactly at the piece
    // while the buttons stay above it. They are 150 apart and 124 wide, which leaves gaps of 26.
    place(*row, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 140}, {0, kFloatRowLift});
    d.flipButton =
        roundButton(art, *row, "flipButton", "blue", "Images/icons/arrow", "翻转", {0.5f, 0.5f}, {-150, 0});
    d.deleteButton =
        roundButton(art, *row, "deleteButton", "red", "Images/icons/minus", "收回", {0.5f, 0.5f}, {0, 0});
    d.doneButton =
        roundButton(art, *row, "doneButton", "green", "Images/icons/check", "完成", {0.5f, 0.5f}, {150, 0});
    d.floatButtons = floating;

    // --- where the icons are made: over the panel
    GameObject* icons = ui::createUiObject(scene, "furnitureUI", root);
    // Covers the whole canvas but has no image, so it catches no taps itself. Being the last child
    // of the root, it draws over its siblings.
    ui::rectTransformOf(*icons).stretchToParent();
    d.furnitureUI = icons;

    // Done after the whole tree is standing. Objects made later from the templates carry the layer
    // already, because each interface template sets it for itself.
    layers::putOnLayer(*root, layers::kUI);

    // --- the components
    GameObject* panelLogic = scene.createGameObject("DecorationPanel");
    auto* buttons = panelLogic->addComponent<FurnitureButtonManager>();
    d.buttonTemplate = makeButtonTemplate(art);
    // The template is shared between the returned struct and the manager, so the buttons can still
    // be copied after the caller drops the struct.
    buttons->furnitureButton = d.buttonTemplate;
    buttons->itemsRoot = content;
    buttons->rectTransform = &contentRect;
    buttons->gm = &gm;
    buttons->emptyHint = d.emptyHint;
    d.buttons = buttons;

    auto* types = panelLogic->addComponent<furnitureTypeManager>();
    d.tabTemplate = makeTabTemplate(art);
    types->gm = &gm;
    types->typeButton = d.tabTemplate;
    types->buttonRoot = tabContent;
    types->typeSprite = categoryPictures(art);
    types->furnitureButtonManager = buttons;
    types->tabOn = art.picture("Images/ui/tab_on", {124, 132});
    types->tabOff = art.picture("Images/ui/tab_off", {124, 132});
    tabContent->addComponent<typeButtons>()->m_furnitureTypeManager = types;
    d.tabs = types;

    auto* closer = panelLogic->addComponent<closeButtonHouseDiy>();
    closer->gameManager = &gm;
    if (options.storeySelector) closer->selectFloorGO = options.storeySelector;
    d.closer = closer;
    // The listeners here and below capture Refs and test them on every click, so a button that
    // outlives its target does nothing.
    engine::Ref<closeButtonHouseDiy> closeRef(closer);
    d.closeButton->onClick.addListener([closeRef] {
        if (closeButtonHouseDiy* c = closeRef.get()) c->close();
    });
    d.storeyButton->onClick.addListener([closeRef] {
        if (closeButtonHouseDiy* c = closeRef.get()) c->selectFloor();
    });

    engine::Ref<HouseHub> gmRef(&gm);
    d.flipButton->onClick.addListener([gmRef] {
        if (HouseHub* g = gmRef.get()) g->furnitureFlit();
    });
    d.deleteButton->onClick.addListener([gmRef] {
        if (HouseHub* g = gmRef.get()) g->furnitureDisappear();
    });
    // Matched by name: the string has to equal the event name in the animation, or the manager is
    // never told that the buttons have finished appearing.
    floatAni->addEventHandler("furnitureFloatUIAppearFinished", [gmRef](const engine::AnimatorEvent&) {
        if (HouseHub* g = gmRef.get()) g->furnitureFloatUIAppearFinished();
    });

    // The overlay of floor cells, on the storeys as they are when it is shown.
    GameObject* overlay = scene.createGameObject("floorGridOverlay");
    auto* grid2 = overlay->addComponent<FloorGridOverlay>();
    FurnitureManager* fm = gm.fm.get();
    if (fm) grid2->floorsManager = fm->floorsManager;
    grid2->cell = art.picture("Images/scene/floor_cell", {144, 81});
    // Hidden after its fields are set; the cells are laid in OnEnable, when the overlay is shown.
    overlay->SetActive(false);
    d.overlay = overlay;

    // --- the game manager's fields
    gm.houseDIYAni = panelAni;
    gm.furnitureMenuAni = panelAni;
    gm.scrollRect = itemsScroll;
    gm.viewPort = &ui::rectTransformOf(*items);
    gm.furnitureUI = icons;
    d.iconTemplate = makeIconTemplate();
    gm.furnitureImage = d.iconTemplate;
    d.puffTemplate = makePuffTemplate(scene, art);
    gm.smoke = d.puffTemplate;
    gm.furnitureFloatUI = floatAni;
    gm.furnitureFlipButton = d.flipButton;
    gm.cursor = cursor;
    gm.cursor1 = inner;
    gm.cursorImage = footprint;
    gm.floorGridOverlay = overlay;

    auto* hub = gm.gameObject().getComponent<DecorationHub>();
    // A hub already on the manager's object is reused, so building again does not add a second one
    // that would install its callbacks too.
    if (!hub) hub = gm.gameObject().addComponent<DecorationHub>();
    hub->gm = &gm;
    hub->furnitureButtonManager = buttons;
    hub->m_furnitureTypeManager = types;
    d.hub = hub;
    engine::Ref<DecorationHub> hubRef(hub);
    d.doneButton->onClick.addListener([hubRef] {
        if (DecorationHub* h = hubRef.get()) h->confirmSelection();
    });

    if (options.decorateButton) {
        auto* zoomAni = options.decorateButton->gameObject().getComponent<engine::Animator>();
        // An animator or controller that the button already has is kept; only the missing part is
        // added.
        if (!zoomAni) zoomAni = options.decorateButton->gameObject().addComponent<engine::Animator>();
        if (!zoomAni->controller()) zoomAni->setController(decorationButtonController(log));
        zoomAni->setUnscaledTime(true);
        gm.diyButtonAni = zoomAni;
        options.decorateButton->onClick.addListener([gmRef] {
            HouseHub* g = gmRef.get();
            if (!g) return;
            g->houseDIYAppear();
            // The furniture manager is read at the click, not captured, so one assigned later
            // still plays the sound.
            if (FurnitureManager* f = g->fm.get()) f->playHouseDIYAppearSound();
        });
    }

    if (fm) {
        fillSounds(*fm, art);
        dressPieceTemplates(*fm, d.puffTemplate, log);
    }
    return d;
}

} // namespace game::decorate
