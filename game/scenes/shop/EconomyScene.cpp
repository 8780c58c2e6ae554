/*
 * Builds the shop, the bag and the purses into an already built house, and ties them to the game
 * manager by callbacks. `buildEconomy` runs the helpers in a fixed order: the purses come first
 * because the shop is handed the fish-coin purse, then the shop's world view and interface, then
 * its links to the house, then the bag. The shop's slots stand in the world under one view object,
 * while its labels and panels hang under the house's canvas. Pictures are fetched during the
 * build, since the art source is gone afterwards. Callbacks outlive the build, so they hold
 * `engine::Ref`s and test them at the time of the call.
 */
#include "game/scenes/shop/EconomyScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/FloatingText.h"
#include "game/economy/MiDegreeController.h"
#include "game/economy/PawCoinController.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShoppingButton.h"
#include "game/economy/ShoppingTimer.h"
#include "game/economy/boxManager.h"
#include "game/economy/itemButton.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/manager/GameManager.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/widgets/UiKit.h"

#include <algorithm>
#include <functional>
#include <map>

namespace game::economy_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using uikit::kInk;
using uikit::kSoftInk;
constexpr Color kWarn = Color::rgba8(214, 84, 70);

// The shop is framed like the house at its start: centre and size of the camera.
constexpr Vec3 kShopCentre{0, 6.5f, -10};
// Used twice: the size the camera gets when the shop opens, and the value the saved framing starts
// with before any opening has stored the house's own.
constexpr float kShopOrthoSize = 14;

// Where things stand in the shop, around its centre (world units). Two rows of frames on the
// wall, two rows of plinths on the floor, the counter at the front.
constexpr Vec2 kFrameBox{2.7f, 2.5f};
// Half of this height is 1.5, which is where `slot` takes the bottom of the box to be when it sets
// the plinth.
constexpr Vec2 kFloorBox{3.0f, 3.0f};
// Rows and columns are local to the view object, which stands at `kShopCentre`: row A at 8.1 is
// world height 6.5 + 8.1 = 14.6. The rows of frames are 3.4 apart and a frame's tap area is 2.5 +
// 0.4 = 2.9 high, so neighbouring areas do not overlap. Keep that margin when moving a row.
constexpr float kWallRowA = 8.1f, kWallRowB = 4.7f;
constexpr float kFloorRowC = -0.2f, kFloorRowD = -4.6f;
// The closest frames are 3.65 apart, against a tap area 2.7 + 0.3 = 3.0 wide.
constexpr float kColumns4[] = {-5.5f, -1.85f, 1.85f, 5.5f};
constexpr float kColumns3[] = {-5.0f, 0.0f, 5.0f};

// Sorting orders inside the shop view (the house is hidden while it shows).
constexpr int kRoomOrder = 0, kStandOrder = 10, kPieceOrder = 20, kCounterOrder = 60, kKeeperOrder = 55;

using uikit::place;

// A captioned button of the `face` picture (a caption sits a little above the pill's shadow).
ui::Button* button(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                   const std::string& face, Vec2 size, const std::string& caption, int fontSize = 48) {
    // The picture is asked for in whole pixels, so a fraction in `size` is cut off for it but kept
    // for the button itself. The round close buttons pass an empty caption and get a cross as a
    // child picture instead.
    return uikit::textButton(parent, name, art.picture(face, {int(size.x), int(size.y)}), caption,
                             float(fontSize), size, {0, 10}, {0, 0});
}

// `at` is local to `parent`. `picture` may be null: the slots' layers and the shopkeeper are made
// that way, as renderers with a place and an order that wait for a sprite.
engine::SpriteRenderer* sprite(engine::Scene& scene, GameObject& parent, const std::string& name,
                               engine::SpritePtr picture, Vec3 at, int order) {
    GameObject* o = scene.createGameObject(name, &parent);
    o->transform().setLocalPosition(at);
    auto* sr = o->addComponent<engine::SpriteRenderer>();
    sr->setSprite(std::move(picture));
    sr->setSortingOrder(order);
    return sr;
}

// A sold-out tag over an emptied slot: the tag picture with "已售出" on it, in the world.
GameObject* soldOutTag(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& slot) {
    // The tag is a child of the slot's root and not of its "Piece" holder, so hiding the holder or
    // changing its layers leaves the tag alone.
    GameObject* tag = scene.createGameObject("SoldOut", &slot);
    tag->SetActive(false); // shown once its piece is bought
    auto* sr = tag->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture("Images/scene/shop/sold_out", {220, 120}));
    // This gives 50: over the three layers of a piece (20 to 22), yet under the shopkeeper (55)
    // and the counter (60).
    sr->setSortingOrder(kPieceOrder + 30);
    // The sprite is used straight away, so the art source has to return one for this path. A
    // sprite that reports itself solid is tinted a pale cream, against which the red caption can
    // be read.
    if (sr->sprite()->isSolid()) sr->setColor(Color::rgba8(255, 250, 240));
    GameObject* holder = ui::createUiObject(scene, "Label", tag);
    // Text needs a canvas, and this one stands in the world so that the caption belongs to its
    // slot. At a scale of 0.01 its 200 by 80 pixels cover 2 by 0.8 world units.
    auto* canvas = holder->addComponent<ui::Canvas>();
    canvas->setRenderMode(ui::RenderMode::WorldSpace);
    holder->transform().setLocalScale({0.01f, 0.01f, 1});
    holder->transform().setLocalPosition({0, -0.05f, 0});
    ui::rectTransformOf(*holder).setSizeDelta({200, 80});
    ui::Text* t = uikit::label(*holder, "Text", "已售出", 40, kWarn);
    ui::rectTransformOf(t->gameObject()).stretchToParent();
    return tag;
}

// One slot of the shop: a stand (frame or plinth), a holder of up to three picture layers, a tap
// area and its sold-out tag.
ShopManager::Slot slot(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& view,
                       ShopManager& shop, const std::string& name, Vec2 at, Vec2 box, bool onFloor) {
    // The record is returned by value and the caller files it in the shop as a wall, floor,
    // wallpaper or floorboard slot. `mirrored` is left at its default here; `buildShopView` sets
    // it afterwards for chosen wall slots.
    ShopManager::Slot s;
    GameObject* root = scene.createGameObject(name, &view);
    root->transform().setLocalPosition({at.x, at.y, 0});
    s.root = root;
    s.box = box;
    // A plinth is set 0.2 above the bottom of the box: for `kFloorBox`, at -3.0 / 2 + 0.2 = -1.3.
    // A frame goes close to the middle, 0.1 up, since its piece hangs inside it.
    if (onFloor) {
        // The plinth's top face is where the piece stands: the bottom of the slot's box.
        sprite(scene, *root, "Stand", art.picture("Images/scene/shop/plinth", {360, 170}),
               {0, -box.y / 2 + 0.2f, 0}, kStandOrder);
    } else {
        sprite(scene, *root, "Stand", art.picture("Images/scene/shop/frame", {320, 300}), {0, 0.1f, 0},
               kStandOrder);
    }
    GameObject* holder = scene.createGameObject("Piece", root);
    // The layers get the orders 20, 21 and 22, so a later layer draws over an earlier one. They
    // start without a sprite, at the holder's own origin.
    for (int i = 0; i < 3; ++i)
        s.layers.push_back(sprite(scene, *holder, "Layer" + std::to_string(i), nullptr, {}, kPieceOrder + i));
    s.soldOutSign = soldOutTag(scene, art, *root);
    // The area is a little larger than the box, which forgives a tap on the edge of a stand: 3.0
    // by 2.9 for a frame, 3.3 by 3.4 for a plinth. It has to be on the same object as the
    // `ShoppingButton` below.
    auto* tap = root->addComponent<engine::physics::BoxCollider2D>(Vec2{box.x + 0.3f, box.y + 0.4f});
    (void)tap;
    // The button is given the shop but no slot number, so a tap carries no index from here.
    root->addComponent<ShoppingButton>()->shopManager = &shop;
    return s;
}

// Fills the shop's slot lists: seven wall slots and five floor slots, plus one slot each for
// wallpaper and floorboard, which take a place in the same rows. The view is left active at the
// end; nothing here hides it.
void buildShopView(engine::Scene& scene, const decorate::DecorationArt& art, ShopManager& shop) {
    GameObject* view = scene.createGameObject("ShopView");
    view->transform().setPosition({kShopCentre.x, kShopCentre.y, 0});
    shop.shopView = view;
    sprite(scene, *view, "Room", art.picture("Images/scene/shop/room", {630, 1120}), {0, 0, 0}, kRoomOrder);
    // Wall slots 0 to 3 fill row A. The index in `wallSlots` matches the number in the object's
    // name, and the mirroring below picks slots by that index, so the order of these pushes
    // matters.
    for (int i = 0; i < 4; ++i)
        shop.wallSlots.push_back(slot(scene, art, *view, shop, "WallSlot" + std::to_string(i),
                                      {kColumns4[i], kWallRowA}, kFrameBox, false));
    // Wall slots 4 to 6 take the first three columns of row B; the fourth column is kept for the
    // wallpaper slot.
    for (int i = 0; i < 3; ++i)
        shop.wallSlots.push_back(slot(scene, art, *view, shop, "WallSlot" + std::to_string(4 + i),
                                      {kColumns4[i], kWallRowB}, kFrameBox, false));
    shop.wallpaperSlot =
        slot(scene, art, *view, shop, "WallpaperSlot", {kColumns4[3], kWallRowB}, kFrameBox, false);
    // Wall pieces of the second, fifth and seventh slot face the other way: a livelier wall.
    for (size_t i : {size_t(1), size_t(4), size_t(6)})
        shop.wallSlots[i].mirrored = true;
    // Floor slots 0 to 2 fill row C. As plinths they pass `true`, which also gives them the taller
    // floor box.
    for (int i = 0; i < 3; ++i)
        shop.floorSlots.push_back(slot(scene, art, *view, shop, "FloorSlot" + std::to_string(i),
                                       {kColumns3[i], kFloorRowC}, kFloorBox, true));
    shop.floorboardSlot =
        slot(scene, art, *view, shop, "FloorboardSlot", {kColumns3[0], kFloorRowD}, kFloorBox, true);
    // Columns start at `1 + i` because the floorboard slot already holds column 0 of row D. The
    // names go on from the row above, as FloorSlot3 and FloorSlot4.
    for (int i = 0; i < 2; ++i)
        shop.floorSlots.push_back(slot(scene, art, *view, shop, "FloorSlot" + std::to_string(3 + i),
                                       {kColumns3[1 + i], kFloorRowD}, kFloorBox, true));
    // The shopkeeper behind the counter at the front.
    shop.shopkeeper = sprite(scene, *view, "Shopkeeper", nullptr, {-3.0f, -9.3f, 0}, kKeeperOrder);
    shop.shopkeeper->transform().setLocalScale({1.6f, 1.6f, 1}); // the host of the shop: big enough to greet
    // The poses are stored in this order, write at index 0 to sleep at index 3. They are loaded
    // here because the art source cannot be asked later, while the shopkeeper's renderer itself
    // still has no sprite.
    for (const char* pose : {"write", "read", "paint", "sleep"})
        shop.keeperPoses.push_back(art.picture(std::string("Images/scene/shop/keeper_") + pose, {300, 330}));
    // The counter's order of 60 beats the shopkeeper's 55, so it covers the part of the figure
    // that overlaps it.
    sprite(scene, *view, "Counter", art.picture("Images/scene/shop/counter", {760, 260}), {-2.4f, -9.9f, 0},
           kCounterOrder);
}

// Makes two separate roots under the canvas, the shop's own interface and the goods panel, and
// stores the labels the shop and the timer write to later. Texts made with "" stay blank until
// then.
void buildShopInterface(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& canvas,
                        ShopManager& shop, ShoppingTimer& timer, EconomyParts& parts) {
    GameObject* shopUI = ui::createUiObject(scene, "ShopUI", &canvas);
    ui::rectTransformOf(*shopUI).stretchToParent();
    shop.shopUI = shopUI;
    parts.shopUI = shopUI;

    // Fish coins, top left, where the house shows them.
    ui::Image* coins =
        uikit::picture(art, *shopUI, "FishCoins", "Images/ui/panel_small", {330, 110}, {.sliced = true});
    // The arguments after the object are anchor, pivot, size and offset, with y pointing up.
    // Anchor and pivot both at the top left make {36, -44} mean 36 to the right of the corner and
    // 44 below it.
    place(coins->gameObject(), {0, 1}, {0, 1}, {330, 110}, {36, -44});
    ui::Image* coinIcon =
        uikit::picture(art, coins->gameObject(), "Icon", "Images/icons/fish_coin", {80, 80});
    place(coinIcon->gameObject(), {0, 0.5f}, {0, 0.5f}, {84, 84}, {18, 0});
    shop.coinLabel = uikit::label(coins->gameObject(), "Label", "", 46, kInk, ui::TextAnchor::MiddleLeft);
    // The icon covers 18 to 102 across the pill, so a label starting at 112 leaves a gap of 10.
    place(shop.coinLabel->gameObject(), {0, 0.5f}, {0, 0.5f}, {200, 100}, {112, 0});

    // The shop's name on a ribbon, and the time to the next stock at the top right.
    ui::Image* ribbon =
        uikit::picture(art, *shopUI, "Title", "Images/ui/ribbon", {520, 130}, {.sliced = true});
    place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 1}, {460, 120}, {40, -180});
    ui::Text* title =
        uikit::label(ribbon->gameObject(), "Text", "喵喵家具铺", 52, Color::rgba8(255, 255, 255));
    ui::rectTransformOf(title->gameObject()).stretchToParent();
    ui::Image* clock =
        uikit::picture(art, *shopUI, "Restock", "Images/ui/panel_small", {360, 130}, {.sliced = true});
    place(clock->gameObject(), {1, 1}, {1, 1}, {380, 130}, {-36, -40});
    ui::Text* caption = uikit::label(clock->gameObject(), "Caption", "距离上新", 30, kSoftInk);
    place(caption->gameObject(), {0.5f, 1}, {0.5f, 1}, {300, 44}, {0, -14});
    // The timer writes the remaining time here. The label exists before `wireShopTimer` runs,
    // which connects the rest of the timer.
    timer.timeText = uikit::label(clock->gameObject(), "Left", "", 40, kInk);
    place(timer.timeText->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 60}, {0, 16});

    // Back to the house, bottom left.
    ui::Button* back = button(art, *shopUI, "BackButton", "Images/ui/button_orange", {300, 130}, "回家");
    place(back->gameObject(), {0, 0}, {0, 0}, {300, 130}, {40, 48});
    // This reference is copied into the listeners below. Each of them asks it for the shop on
    // every click, so a click that arrives after the shop is gone does nothing.
    engine::Ref<ShopManager> shopRef = &shop;
    back->onClick.addListener([shopRef] {
        if (ShopManager* s = shopRef.get()) s->closeShop();
    });
    ui::Text* tip = uikit::label(*shopUI, "Tip", "点一点货架上的商品看看吧", 34, kSoftInk);
    place(tip->gameObject(), {1, 0}, {1, 0}, {640, 80}, {-40, 72});

    // The goods panel over a dimmed shop; a tap beside it closes it.
    // Its own root over everything: decoration mode opens it over the house too.
    GameObject* goods = ui::createUiObject(scene, "GoodsPanel", &canvas);
    // A sibling of `shopUI` and not its child, so the panel can show while the shop's interface is
    // hidden.
    ui::rectTransformOf(*goods).stretchToParent();
    parts.goodsPanel = goods;
    auto& p = shop.panel;
    p.root = goods;
    GameObject* dim = ui::createUiObject(scene, "Dim", goods);
    ui::rectTransformOf(*dim).stretchToParent();
    auto* dimImage = dim->addComponent<ui::Image>();
    dimImage->setColor(Color::rgba8(60, 36, 24, 110));
    // The whole dimmed area is a button. Its transition is off because a colour change on press
    // would make the full screen flicker.
    auto* dimButton = dim->addComponent<ui::Button>();
    dimButton->setTransition(ui::Transition::None);
    dimButton->onClick.addListener([shopRef] {
        if (ShopManager* s = shopRef.get()) s->shoppingGODisappear();
    });
    ui::Image* card = uikit::picture(art, *goods, "Card", "Images/ui/panel", {512, 512}, {.sliced = true});
    // The card has to catch taps itself. Without this, a tap on its empty parts would reach the
    // dimmed button behind it and close the panel.
    card->setRaycastTarget(true);
    GameObject& c = card->gameObject();
    place(c, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1080}, {0, 40});
    ui::Image* stage = uikit::picture(art, c, "Stage", "Images/ui/panel_small", {256, 256}, {.sliced = true});
    place(stage->gameObject(), {0.5f, 1}, {0.5f, 1}, {420, 380}, {0, -70});
    p.picture = uikit::picture(art, stage->gameObject(), "Picture", "Images/ui/panel_small", {300, 300});
    place(p.picture->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0});
    // The room a piece's picture may fill. Centred on the 420 by 380 stage, it leaves 40 free at
    // the left and right and 30 above and below.
    p.pictureBox = {340, 320};
    p.typeIcon = uikit::picture(art, c, "TypeIcon", "Images/icons/house", {90, 90});
    place(p.typeIcon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {92, 92}, {-330, -510});
    // The sub-type icons, looked up now: the art source lives only while the scene is built.
    std::map<std::string, engine::SpritePtr> icons;
    // With the library not loaded the map stays empty, and `typeIconOf` then answers null for
    // whatever type it is asked.
    if (FurnitureLibrary::isLoaded())
        for (const FurnitureItem& e : FurnitureLibrary::furnitureLibrary()) {
            std::string path = "Images/icons/category/" + e.type1;
            // Many pieces can share one `type1`, so a picture is fetched for the first of them and
            // reused. A type without art gets no entry, which makes the lookup below return null
            // and not a substitute picture.
            if (!icons.count(e.type1) && art.has(path)) icons[e.type1] = art.picture(path, {90, 90});
        }
    // The map moves into the function, which from then on owns the icons and keeps them alive. The
    // local `icons` must not be read after this line.
    p.typeIconOf = [icons = std::move(icons)](const std::string& type) -> engine::SpritePtr {
        auto it = icons.find(type);
        return it == icons.end() ? nullptr : it->second;
    };
    p.name = uikit::label(c, "Name", "", 58, kInk);
    place(p.name->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {560, 90}, {0, -510});
    p.discribe = uikit::label(c, "Discribe", "", 38, kSoftInk, ui::TextAnchor::UpperLeft);
    // Wrapping breaks a long description into lines within the label's width of 740.
    p.discribe->setHorizontalOverflow(ui::HorizontalWrapMode::Wrap);
    place(p.discribe->gameObject(), {0.5f, 1}, {0.5f, 1}, {740, 200}, {0, -580});
    p.owned = uikit::label(c, "Owned", "", 36, kSoftInk, ui::TextAnchor::MiddleLeft);
    // The pivot is at the bottom here: 250 plus half the height of 60 puts the middle of the text
    // at 280, level with the price icon and the price, which are placed by their middles.
    place(p.owned->gameObject(), {0, 0}, {0, 0}, {360, 60}, {80, 250});
    ui::Image* priceIcon = uikit::picture(art, c, "PriceIcon", "Images/icons/fish_coin", {80, 80});
    place(priceIcon->gameObject(), {1, 0}, {1, 0.5f}, {76, 76}, {-250, 280});
    p.price = uikit::label(c, "Price", "", 56, kInk, ui::TextAnchor::MiddleLeft);
    // The price has its left edge at -240 and its icon has its right edge at -250, both from the
    // card's right side. The pair keeps a gap of 10 however long the number is.
    place(p.price->gameObject(), {1, 0}, {0, 0.5f}, {200, 80}, {-240, 280});
    p.hint = uikit::label(c, "Hint", "", 36, kWarn);
    // The hint fills 186 to 242 above the card's bottom edge, between the buy button, which ends
    // at 180, and the owned count, which starts at 250. A taller hint would run into one of them.
    place(p.hint->gameObject(), {0.5f, 0}, {0.5f, 0}, {740, 56}, {0, 186});
    ui::Button* buy = button(art, c, "BuyButton", "Images/ui/button_green", {380, 140}, "购买", 54);
    place(buy->gameObject(), {0.5f, 0}, {0.5f, 0}, {380, 140}, {0, 40});
    // Kept as an object and not as a button, so that the whole thing can be switched off when the
    // panel is opened just to inform.
    p.buyButton = &buy->gameObject();
    buy->onClick.addListener([shopRef] {
        if (ShopManager* s = shopRef.get()) s->shoppingButtonPressed();
    });
    ui::Button* close = button(art, c, "CloseButton", "Images/ui/button_round_red", {110, 110}, "");
    place(close->gameObject(), {1, 1}, {0.5f, 0.5f}, {110, 110}, {-40, -40});
    ui::Image* cross = uikit::picture(art, close->gameObject(), "Icon", "Images/icons/close", {64, 64});
    place(cross->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 4});
    close->onClick.addListener([shopRef] {
        if (ShopManager* s = shopRef.get()) s->shoppingGODisappear();
    });
    // Hidden once it is complete; the shop shows it through `panel.root`.
    goods->SetActive(false);
    layers::putOnLayer(*shopUI, layers::kUI);
    layers::putOnLayer(*goods, layers::kUI);
}

// The floating "+N"/"-N" under the coin counter; outside the house's buttons, so it also shows
// over the shop.
FloatingText* floatingCoins(engine::Scene& scene, GameObject& canvas) {
    GameObject* holder = ui::createUiObject(scene, "CoinChange", &canvas);
    // In the pill's free right end, beside the balance, rising over its top edge.
    place(*holder, {0, 1}, {0, 1}, {150, 64}, {226, -66});
    ui::Text* label =
        uikit::label(*holder, "Label", "", 44, Color::rgba8(240, 150, 40), ui::TextAnchor::MiddleLeft);
    ui::rectTransformOf(label->gameObject()).stretchToParent();
    label->setFontStyle(ui::FontStyle::Bold);
    // The label is switched off and not its holder, so the `FloatingText` on the holder stays on
    // an active object.
    label->gameObject().SetActive(false);
    auto* rising = holder->addComponent<FloatingText>();
    rising->floatingText = label;
    rising->floatSpeed = 40; // about 40 px over the second it shows
    rising->gainColor = Color::rgba8(70, 160, 80);
    rising->spendColor = Color::rgba8(214, 84, 70);
    layers::putOnLayer(*holder, layers::kUI);
    return rising;
}

// Builds a grid of 20 cells, then gives the `boxManager` functions to read names, counts and
// pictures with, and gives the game manager a function to refresh the bag. Neither side needs a
// direct pointer to the other.
void buildBag(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& canvas, GameManager& gm,
              house::House& house, EconomyParts& parts) {
    GameObject* bag = ui::createUiObject(scene, "BagPanel", &canvas);
    ui::rectTransformOf(*bag).stretchToParent();
    parts.bagPanel = bag;
    GameObject* dim = ui::createUiObject(scene, "Dim", bag);
    ui::rectTransformOf(*dim).stretchToParent();
    dim->addComponent<ui::Image>()->setColor(Color::rgba8(60, 36, 24, 110));
    engine::Ref<GameObject> bagRef = bag;
    engine::Ref<GameManager> gmRef = &gm;
    // Shared by the dimmed background and the close button, so both ways out hide the panel and
    // also tell the manager. Hiding the panel alone would leave the manager without word that the
    // bag was closed.
    auto closeBag = [bagRef, gmRef] {
        if (GameObject* b = bagRef.get()) b->SetActive(false);
        if (GameManager* g = gmRef.get()) g->boxDisappear();
    };
    auto* dimButton = dim->addComponent<ui::Button>();
    dimButton->setTransition(ui::Transition::None);
    dimButton->onClick.addListener(closeBag);

    ui::Image* card = uikit::picture(art, *bag, "Card", "Images/ui/panel", {512, 512}, {.sliced = true});
    // As on the goods card, this keeps a tap between the cells from falling through to the dimmed
    // button and closing the bag.
    card->setRaycastTarget(true);
    GameObject& c = card->gameObject();
    place(c, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1180}, {0, 60});
    ui::Image* ribbon = uikit::picture(art, c, "Title", "Images/ui/ribbon", {520, 130}, {.sliced = true});
    place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {420, 120}, {0, -10});
    ui::Text* title = uikit::label(ribbon->gameObject(), "Text", "背包", 54, Color::rgba8(255, 255, 255));
    ui::rectTransformOf(title->gameObject()).stretchToParent();
    ui::Button* close = button(art, c, "CloseButton", "Images/ui/button_round_red", {110, 110}, "");
    place(close->gameObject(), {1, 1}, {0.5f, 0.5f}, {110, 110}, {-40, -40});
    ui::Image* cross = uikit::picture(art, close->gameObject(), "Icon", "Images/icons/close", {64, 64});
    place(cross->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 4});
    close->onClick.addListener(closeBag);

    GameObject* grid = ui::createUiObject(scene, "Slots", &c);
    // One cell with its gap is 180 + 16 = 196, and the last gap is dropped: 768 wide and 964 high.
    // The numbers repeat `kColumns`, `kRows`, `kCell` and `kGap` below, so change them together.
    // Starting 110 under the top, the grid ends at 1074 of the card's 1180.
    place(*grid, {0.5f, 1}, {0.5f, 1}, {4 * 196 - 16, 5 * 196 - 16}, {0, -110});
    auto* box = grid->addComponent<boxManager>();
    parts.box = box;
    box->spriteWhite = art.picture("Images/ui/panel_small", {256, 256});
    box->spriteEmpty = box->spriteWhite;
    constexpr int kColumns = 4, kRows = 5;
    constexpr float kCell = 180, kGap = 16;
    // Cells are made row by row, and cell `i` is named after its number and lands at index `i` of
    // `itemButtons`.
    for (int i = 0; i < kColumns * kRows; ++i) {
        int col = i % kColumns, row = i / kColumns;
        ui::Image* bg = uikit::picture(art, *grid, std::to_string(i), "Images/ui/panel_small", {256, 256},
                                       {.sliced = true});
        GameObject& cell = bg->gameObject();
        // Rows grow downwards, hence the minus. Cell 6 is column 2 of row 1, so it is placed at x
        // = 392 and y = -196 from the grid's top left corner.
        place(cell, {0, 1}, {0, 1}, {kCell, kCell}, {col * (kCell + kGap), -row * (kCell + kGap)});
        bg->setRaycastTarget(true);
        auto* slotButton = cell.addComponent<itemButton>();
        slotButton->bg = bg;
        // The selection: the slot's own rounded shape, tinted, just behind the picture.
        ui::Image* hi =
            uikit::picture(art, cell, "Highlight", "Images/ui/panel_small", {256, 256}, {.sliced = true});
        ui::rectTransformOf(hi->gameObject()).stretchToParent();
        // Full transparency makes the highlight invisible until something gives `m_image` a
        // colour.
        hi->setColor(Color{1, 1, 1, 0});
        slotButton->m_image = hi;
        ui::Image* icon = uikit::picture(art, cell, "Icon", "Images/ui/panel_small", {120, 120});
        place(icon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 130}, {0, 12});
        slotButton->icon = icon;
        ui::Text* count = uikit::label(cell, "Count", "", 36, kInk, ui::TextAnchor::LowerRight);
        place(count->gameObject(), {1, 0}, {1, 0}, {120, 50}, {-24, 16});
        slotButton->m_text = count;
        auto* b = cell.addComponent<ui::Button>();
        // The button works on the cell's background, so its press effect leaves the icon and the
        // count as they are.
        b->setTargetGraphic(bg);
        slotButton->button = b;
        engine::Ref<itemButton> slotRef = slotButton;
        // The listener holds a reference to its own cell, so the click needs no index.
        b->onClick.addListener([slotRef] {
            if (itemButton* s = slotRef.get()) s->sendID();
        });
        box->itemButtons.push_back(slotButton);
    }
    ui::Text* empty = uikit::label(c, "Empty", "背包空空的，去商店逛逛吧", 40, kSoftInk);
    place(empty->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 80}, {0, 0});

    // The function returns a reference, so it needs something lasting to refer to when the manager
    // is gone: the static empty list. A temporary would be destroyed on return. With the manager
    // present, the caller sees the inventory's own list and not a copy.
    box->gm.names = [gmRef]() -> const std::vector<std::string>& {
        static const std::vector<std::string> none;
        GameManager* g = gmRef.get();
        return g ? g->inventory.itemsData : none;
    };
    box->gm.counts = [gmRef]() -> const std::vector<int32_t>& {
        static const std::vector<int32_t> none;
        GameManager* g = gmRef.get();
        return g ? g->inventory.itemsNum : none;
    };
    // Furniture pictures fitted into the slot; the game manager's own picture for the rest.
    engine::Ref<FurnitureManager> fm = house.fm;
    engine::Ref<ui::Text> emptyRef = empty;
    box->gm.loadUIImage = [fm, gmRef, emptyRef](ui::Image& img, const std::string& name) {
        // A picture being asked for means the bag holds something, so the "empty" message goes
        // away here. `reloadBoxItems` below counts on this.
        if (ui::Text* e = emptyRef.get()) e->gameObject().SetActive(false);
        FurnitureManager* f = fm.get();
        engine::SpritePtr sprite = f ? f->spriteNamed(name) : nullptr;
        // A name the furniture manager has no picture for goes to the game manager. The early
        // return keeps the resizing below off such images, so their size is whatever they already
        // have or are given there.
        if (!sprite) {
            if (GameManager* g = gmRef.get()) g->loadUIImage(img, name);
            return;
        }
        img.setSprite(std::move(sprite));
        // Opaque white shows the sprite in its own colours, whatever tint or transparency the
        // slot's image had before.
        img.setColor(Color{1, 1, 1, 1});
        img.setNativeSize();
        auto& r = ui::rectTransformOf(img.gameObject());
        Vec2 size = r.sizeDelta();
        float larger = std::max(size.x, size.y);
        // Scales the longer side to 140 and keeps the proportions, inside a cell of 180. A picture
        // of 280 by 70 becomes 140 by 35, and a small one of 70 by 35 grows to 140 by 70. The test
        // avoids dividing by zero for a picture without a size.
        if (larger > 0) r.setSizeDelta(size * (140 / larger));
    };
    // The order matters: the message is switched on first, and loading the items switches it off
    // again through `loadUIImage`. The other way round it would cover a filled bag.
    gm.reloadBoxItems = [boxRef = engine::Ref<boxManager>(box), emptyRef] {
        if (ui::Text* e = emptyRef.get()) e->gameObject().SetActive(true);
        if (boxManager* b = boxRef.get()) b->loadItemData();
    };
    bag->SetActive(false);
    layers::putOnLayer(*bag, layers::kUI);
}

// A 详情 button among decoration mode's floating buttons: the goods panel, without a buy button, for
// the piece or the wallpaper selected there: first in the row, one step left of 翻转.
void addDecorationInfo(engine::Scene& scene, const decorate::DecorationArt& art, GameManager& gm,
                       ShopManager& shop) {
    GameObject* floating = scene.findByName("furnitureFloatUI", true);
    GameObject* row = floating ? floating->find("row") : nullptr;
    // Without the floating buttons there is no row to join, and the button is left out. Decoration
    // mode's interface therefore has to exist before this runs.
    if (!row) return;
    GameObject* info = ui::createUiObject(scene, "infoButton", row);
    place(*info, {0.5f, 0.5f}, {0.5f, 0.5f}, {124, 132}, {-300, 0});
    ui::Image* face = uikit::picture(art, *info, "Face", "Images/ui/button_round_yellow", {120, 120});
    ui::rectTransformOf(face->gameObject()).stretchToParent();
    face->setRaycastTarget(true);
    ui::Image* glyph = uikit::picture(art, *info, "Icon", "Images/icons/book", {72, 72});
    place(glyph->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}, {0, 8});
    ui::Text* caption = uikit::label(*info, "Caption", "详情", 30, kInk);
    place(caption->gameObject(), {0.5f, 0}, {0.5f, 1}, {160, 40}, {0, -2});
    auto* button = info->addComponent<ui::Button>();
    // The button object carries no picture of its own, so the round face acts as its graphic.
    button->setTargetGraphic(face);
    layers::putOnLayer(*info, layers::kUI);
    engine::Ref<GameManager> gmRef = &gm;
    engine::Ref<ShopManager> shopRef = &shop;
    button->onClick.addListener([gmRef, shopRef] {
        GameManager* g = gmRef.get();
        ShopManager* s = shopRef.get();
        if (!g || !s) return;
        // The floating buttons are sent away before the name is known, so they leave even when
        // nothing turns out to be selected and no panel opens.
        if (auto* menu = g->furnitureFloatUI.get()) menu->SetTrigger("disappear");
        std::string name;
        engine::SpriteRenderer* slot = g->SelectedWallpaper.get();
        furnitureSize* piece = g->chosenFurnitureSize.get();
        // A selected wallpaper is known by the name of the sprite in its slot, a piece by the name
        // of its object. If the wallpaper's slot has no sprite, a chosen piece is used instead
        // when there is one.
        if (g->wallpaperSelected && slot && slot->sprite())
            name = slot->sprite()->name;
        else if (piece)
            name = piece->gameObject().name();
        if (name.empty()) return;
        // The piece is put down where it stands first (or goes back, where it cannot stay).
        if (!g->wallpaperSelected && piece) g->putDownSelection();
        // `name` is a copy taken before the piece was put down, so it still holds even if putting
        // it down clears the selection or removes the object.
        s->shoppingGOAppear(name);
    });
}

// The purses, on one object: fish coins (with the house's coin label and sounds), paw coins
// (in their own pill beside the fish coins) and the cats' fondness.
void buildPurses(engine::Scene& scene, const decorate::DecorationArt& art, house::House& house,
                 const house_scene::HouseInterface& ui, GameObject& canvas, EconomyParts& parts) {
    // Sets `parts.fishCoins`, which `buildEconomy` reads right after this call and hands on to the
    // shop.
    GameObject* purse = scene.createGameObject("Purse");
    auto* fish = purse->addComponent<FishCoinController>();
    fish->countText = ui.textXiaoyugan;
    fish->floatingText = floatingCoins(scene, canvas);
    auto coin = art.sound("Sounds/coin");
    // The coin sounds play on the furniture manager's source where it has one, else on the purse's.
    FurnitureManager* furniture = house.fm.get();
    // One sound serves for gaining and for spending, and both the furniture manager and the purse
    // get it.
    if (furniture) furniture->addMoneySound = furniture->minusMoneySound = coin;
    fish->audioSource = furniture && furniture->audioSource ? furniture->audioSource.get()
                                                            : purse->addComponent<engine::AudioSource>();
    fish->addMoneySound = fish->minusMoneySound = coin;
    parts.fishCoins = fish;
    parts.pawCoins = purse->addComponent<PawCoinController>();
    // Without the main interface the paw coins still exist but have no label to show them.
    if (GameObject* mainUI = ui.mainUI.get()) {
        ui::Image* paws =
            uikit::picture(art, *mainUI, "PawCoins", "Images/ui/panel_small", {240, 110}, {.sliced = true});
        // The fish pill spans 36 to 36 + 330 = 366, so starting at 384 leaves a gap of 18 between
        // the two.
        place(paws->gameObject(), {0, 1}, {0, 1}, {240, 110}, {384, -44});
        ui::Image* pawIcon =
            uikit::picture(art, paws->gameObject(), "Icon", "Images/icons/paw_coin", {80, 80});
        place(pawIcon->gameObject(), {0, 0.5f}, {0, 0.5f}, {76, 76}, {16, 0});
        ui::Text* count = uikit::label(paws->gameObject(), "Label", "", 44, kInk, ui::TextAnchor::MiddleLeft);
        place(count->gameObject(), {0, 0.5f}, {0, 0.5f}, {130, 100}, {100, 0});
        parts.pawCoins->countText = count;
        layers::putOnLayer(paws->gameObject(), layers::kUI);
    }
    parts.miDegree = purse->addComponent<MiDegreeController>();
}

// How many of `name` the player has: what stands in the house now (pieces and slots), and what
// waits in the inventory.
int32_t ownedCount(FurnitureManager* f, GameManager* g, const std::string& name) {
    // Adds up the floor pieces, wall pieces, wallpaper slots and inventory. With two such chairs
    // on the floor, one of them being destroyed, and three in the bag, the result is 1 + 3 = 4. A
    // missing manager simply adds nothing.
    int32_t n = 0;
    if (f) {
        // The floor list holds a more general type, so an entry has to be cast, and one that is no
        // `furnitureSize` is skipped. A piece being destroyed can still be listed; counting it
        // could count it twice if it has already gone back to the inventory.
        for (auto& e : f->furnitureSizesOnFloor)
            if (auto* piece = dynamic_cast<furnitureSize*>(e.get());
                piece && !piece->gameObject().isDestroying())
                n += piece->gameObject().name() == name ? 1 : 0;
        for (auto& piece : f->furnitureSizesOnWall)
            if (piece && !piece->gameObject().isDestroying()) n += piece->gameObject().name() == name ? 1 : 0;
        // A name counts once for every place it fills, so the same wallpaper in two slots adds 2.
        n += int32_t(std::count(f->wallpaperNames.begin(), f->wallpaperNames.end(), name));
    }
    if (g) n += g->itemCount(name);
    return n;
}

// The shop fills the screen as the house does at its start; the camera holds still in it and
// goes back to where the player left the house.
std::function<void(bool)> frameTheShop(engine::Ref<engine::Camera> camera) {
    struct Framing {
        Vec3 position{};
        float size = kShopOrthoSize;
    };
    // The framing is shared and not captured by value: a `std::function` may be copied, and the
    // copy that restores the camera must see what another copy saved.
    auto framing = std::make_shared<Framing>();
    return [camera, framing](bool open) {
        engine::Camera* cam = camera.get();
        if (!cam) return;
        GameObject& o = cam->gameObject();
        // Dragging and zooming are off while the shop is open, since either would move the camera
        // away from the shop's fixed framing. A camera without these components is accepted.
        if (auto* pan = o.getComponent<CameraDrag>()) pan->setEnabled(!open);
        if (auto* zoom = o.getComponent<CameraZoomController>()) zoom->setEnabled(!open);
        if (open) {
            // Saved before the camera moves. Calls have to alternate, opening first: a second
            // opening in a row would save the shop's framing over the house's, and a closing
            // without an opening would put the camera at the origin.
            framing->position = o.transform().position();
            framing->size = cam->orthographicSize();
            o.transform().setPosition(kShopCentre);
            cam->setOrthographicSize(kShopOrthoSize);
        } else {
            o.transform().setPosition(framing->position);
            cam->setOrthographicSize(framing->size);
        }
    };
}

// What the shop reaches of the house: pictures, the inventory, the save, the manager's state.
void linkShopToHouse(ShopManager& shop, GameManager& gm, house::House& house) {
    // The shop reaches the house through these functions instead of knowing its classes. Each one
    // tests its references when called, and if the target is gone gives a null picture, false or a
    // smaller count, or does nothing.
    engine::Ref<GameManager> gmRef = &gm;
    engine::Ref<FurnitureManager> fm = house.fm;
    engine::Ref<DataPersistenceManager> persistence = house.persistence;
    auto& links = shop.links;
    links.picture = [fm](const std::string& name) -> engine::SpritePtr {
        FurnitureManager* f = fm.get();
        return f ? f->spriteNamed(name) : nullptr;
    };
    links.receiveItem = [gmRef](const std::string& name) {
        GameManager* g = gmRef.get();
        // Hands over exactly one item and passes on whether it was taken. A missing manager
        // reports false, the same as a refusal.
        return g && g->recieveItem(name, 1);
    };
    links.ownedCount = [gmRef, fm](const std::string& name) {
        return ownedCount(fm.get(), gmRef.get(), name);
    };
    links.saveGame = [persistence] {
        if (DataPersistenceManager* p = persistence.get()) p->SaveGame();
    };
    links.setState = [gmRef](const std::string& state) {
        if (GameManager* g = gmRef.get()) g->state = state;
    };
    links.reopenDecoration = [gmRef] {
        if (GameManager* g = gmRef.get()) g->houseDIYAppear();
    };
    // The camera is passed on here once; the returned function keeps the saved framing for as long
    // as the shop holds it.
    links.viewChanged = frameTheShop(house.camera);
}

// The shop's restocking timer: it asks for new stock, and the manager saves and loads its time.
void wireShopTimer(ShopManager& shop, ShoppingTimer& timer, GameManager& gm) {
    // Connects the timer in two directions: it tells the shop when new stock is due, and the game
    // manager gets a reader and a writer for its time, so it can save that without holding the
    // timer.
    engine::Ref<ShopManager> shopRef = &shop;
    timer.onNewStock = [shopRef] {
        if (ShopManager* s = shopRef.get()) s->newStockDue();
    };
    engine::Ref<ShoppingTimer> timerRef = &timer;
    gm.shoppingTimer.read = [timerRef] {
        ShoppingTimer* t = timerRef.get();
        return t ? t->shopTime : engine::DateTime{};
    };
    // Writing sets the time and nothing more; it does not itself announce new stock.
    gm.shoppingTimer.write = [timerRef](const engine::DateTime& at) {
        if (ShoppingTimer* t = timerRef.get()) t->shopTime = at;
    };
}

} // namespace

EconomyParts buildEconomy(engine::Scene& scene, const decorate::DecorationArt& art, house::House& house,
                          const house_scene::HouseInterface& ui) {
    EconomyParts parts;
    GameManager* gm = house.gm.get();
    GameObject* canvas = ui.canvas.get();
    // Without a manager or a canvas nothing is built and the parts come back empty, so a caller
    // has to test them before use.
    if (!gm || !canvas) return parts;
    buildPurses(scene, art, house, ui, *canvas, parts);
    FishCoinController* fish = parts.fishCoins.get();

    // The shop.
    GameObject* shopObject = scene.createGameObject("ShopManager");
    // The manager and its timer share one object, so they live and die together.
    auto* shop = shopObject->addComponent<ShopManager>();
    auto* timer = shopObject->addComponent<ShoppingTimer>();
    parts.shop = shop;
    parts.timer = timer;
    shop->fishCoins = fish;
    shop->timer = timer;
    // These are read from the manager once, so `mainGame` and `phone` must already be set when
    // this function is called; a later change there does not reach the shop.
    shop->mainGame = gm->mainGame;
    shop->mainUI = ui.mainUI;
    shop->phone = gm->phone;
    buildShopView(scene, art, *shop);
    buildShopInterface(scene, art, *canvas, *shop, *timer, parts);
    // Both wiring steps store callbacks on objects made above and on the manager, so they replace
    // whatever callbacks stood there before.
    wireShopTimer(*shop, *timer, *gm);
    linkShopToHouse(*shop, *gm, house);

    // One fish-coin balance: coins received as an item (quest rewards and the like) go to the purse.
    engine::Ref<FishCoinController> purseRef = fish;
    // The second argument is not used. The amount goes through the purse's `Add`, the same balance
    // the shop is given above, so there is no separate count in the inventory to keep in step.
    gm->inventory.fishCoins = [purseRef](int32_t num, bool) {
        if (FishCoinController* p = purseRef.get()) p->Add(num);
    };
    addDecorationInfo(scene, art, *gm, *shop);

    engine::Ref<ShopManager> shopRef = shop;
    // The house may come without this button; the shop is still complete and can be opened by
    // calling `openShop`.
    if (ui::Button* b = ui.shopButton.get())
        b->onClick.addListener([shopRef] {
            if (ShopManager* s = shopRef.get()) s->openShop();
        });

    buildBag(scene, art, *canvas, *gm, house, parts);
    // Must follow `buildBag`, which sets `bagPanel`; taken earlier, the reference would be empty
    // and the button would never show the panel.
    engine::Ref<GameObject> bagRef = parts.bagPanel;
    engine::Ref<GameManager> gmRef = gm;
    if (ui::Button* b = ui.bagButton.get())
        b->onClick.addListener([bagRef, gmRef] {
            // The panel is made active before the manager is told, so the bag's objects are
            // already switched on when `BoxAppear` runs. `closeBag` undoes both steps.
            if (GameObject* bag = bagRef.get()) bag->SetActive(true);
            if (GameManager* g = gmRef.get()) g->BoxAppear();
        });
    return parts;
}

} // namespace game::economy_scene
