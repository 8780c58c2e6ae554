/*
 * Turns the list of stock names into a shop on screen and a tap into a sale. Opening the shop
 * either restores the stock from shopFurnitureNames or has Reset draw a new one, and both ways end
 * in buildSlots. A tap on a slot records the piece's name, kind and slot index along with filling
 * the panel, and the purchase later works from that record. SaveData writes shopFurnitureNames and
 * not stock, so Reset and a purchase copy stock.names() into it before they call saveGame.
 */
#include "game/economy/ShopManager.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/FishCoinController.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"

#include <algorithm>

namespace game {

namespace {

namespace stock_ = shop_stock;

// Experience points of a purchase: a tenth of the price, whole points only.
constexpr int32_t kExperienceDivisor = 10;

// An unset reference is skipped, so scene objects can be left unwired without a check at each
// call.
void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// Decided by the catalogue type of the piece, not by the slot it was sold from.
bool staysOnSale(const std::string& name) {
    const std::string& type = FurnitureLibrary::returnFurnitureType(name);
    return type == furniture::kWallpaperType || type == furniture::kFloorboardType;
}

// The main layer's picture: picName0 when the entry has one (the piece's look in the house).
std::string mainPictureOf(const std::string& name) {
    // With no catalogue or no entry the name itself serves as the picture name.
    const FurnitureItem* e =
        FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnFurnitureItem(name) : nullptr;
    return e && !e->picName0.empty() ? e->picName0 : name;
}

} // namespace

void ShopManager::Start() {
    // Pools that already hold floor or wall names are kept. Reset repeats this test for a
    // catalogue that is loaded after Start has run.
    if (FurnitureLibrary::isLoaded() && pools.floor.empty() && pools.wall.empty())
        pools = stock_::poolsOf(FurnitureLibrary::catalogue());
    // A shop opened before Start ran must stay visible, so the view is hidden only while it is
    // closed.
    if (!open_) {
        setActive(shopView, false);
        setActive(shopUI, false);
    }
    setActive(panel.root, false);
}

void ShopManager::Update() {
    // hidePanel sets the count to 2; it then goes 1, 0, -1, and the flag falls on the third
    // Update. Until then ShoppingButton ignores taps on the slots, so the tap that closed the
    // panel cannot open another piece.
    if (panelClosedFrames_ >= 0 && --panelClosedFrames_ < 0) showGoodsInfo = false;
    if (engine::ui::Text* label = coinLabel.get(); label && fishCoins) {
        std::string text = std::to_string(fishCoins->balance());
        // The text is set only when the number has changed, not on each frame.
        if (label->text() != text) label->setText(std::move(text));
    }
}

void ShopManager::openShop() {
    if (open_) return;
    open_ = true;
    if (links.setState) links.setState("shop");
    setActive(mainGame, false);
    setActive(mainUI, false);
    setActive(phone, false);
    setActive(shopView, true);
    setActive(shopUI, true);
    if (links.viewChanged) links.viewChanged(true);

    // Read once, so the shopkeeper's pose and the lighting below agree even if the hour turns
    // meanwhile.
    int hour = engine().clock().now().hour;
    // Index 3 is the sleeping pose. By day the draw gives 0, 1 or 2, since the upper bound of
    // range is exclusive; at night dice keeps its last value.
    size_t pose = 3;
    if (!keeperSleeps(hour)) {
        dice = engine().random().range(0, 3);
        pose = size_t(dice);
    }
    if (engine::SpriteRenderer* keeper = shopkeeper.get(); keeper && pose < keeperPoses.size())
        keeper->setSprite(keeperPoses[pose]);

    std::optional<stock_::Stock> saved;
    // No saved stock results when a new one is due, when the catalogue is not loaded, or when the
    // list does not have the full length, as before the first draw. All three lead to Reset.
    if (!refresh && FurnitureLibrary::isLoaded())
        saved = stock_::Stock::fromNames(shopFurnitureNames, FurnitureLibrary::catalogue(), &engine().log());
    if (saved) {
        stock = std::move(*saved);
        buildSlots();
    } else {
        Reset();
    }
    if (links.lighting) links.lighting(hour);
}

void ShopManager::closeShop() {
    if (!open_) return;
    open_ = false;
    // Done here as well as on the panel's own closing, so that a panel left open does not reappear
    // with the next opening.
    hidePanel();
    setActive(shopView, false);
    setActive(shopUI, false);
    setActive(mainGame, true);
    setActive(mainUI, true);
    if (links.viewChanged) links.viewChanged(false);
    if (links.setState) links.setState("normal");
}

void ShopManager::Reset() {
    // Leaves before refresh is cleared, so a draw that was due stays due for the next opening.
    if (!FurnitureLibrary::isLoaded()) {
        engine().log().warning("ShopManager: no furniture catalogue; the shop stays empty");
        return;
    }
    const FurnitureCatalogue& catalogue = FurnitureLibrary::catalogue();
    if (pools.floor.empty() && pools.wall.empty()) pools = stock_::poolsOf(catalogue);
    stock = stock_::draw(pools, catalogue, engine().random());
    buildSlots();
    // Must come before saveGame, which would otherwise store the names of the previous stock.
    shopFurnitureNames = stock.names();
    refresh = false;
    if (links.saveGame) links.saveGame();
}

// While the shop is closed just the flag is set, so several periods passing unseen still lead to
// one draw.
void ShopManager::newStockDue() {
    if (open_)
        Reset();
    else
        refresh = true;
}

void ShopManager::buildSlots() {
    // Pads short lists with sold-out entries, which keeps names() at the length fromNames accepts.
    // The loops below index the stock by slot, so floorSlots may hold at most five slots and
    // wallSlots at most seven.
    stock.floor.resize(stock_::kFloorSlots, std::string(stock_::kSoldOut));
    stock.wall.resize(stock_::kWallSlots, std::string(stock_::kSoldOut));
    showPiece(wallpaperSlot, stock.wallpaper);
    showPiece(floorboardSlot, stock.floorboard);
    for (size_t i = 0; i < floorSlots.size(); ++i)
        showPiece(floorSlots[i], stock.floor[i]);
    for (size_t i = 0; i < wallSlots.size(); ++i)
        showPiece(wallSlots[i], stock.wall[i]);
}

void ShopManager::showPiece(Slot& slot, const std::string& name) {
    bool soldOut = name == stock_::kSoldOut;
    // The root stays on for a sold-out slot too; the sign and the picture holder are what change
    // places.
    setActive(slot.root, true);
    setActive(slot.soldOutSign, soldOut);
    if (slot.layers.empty() || !slot.layers[0]) return;
    // The main layer's parent is hidden, scaled and placed as a whole, so the layers below it keep
    // their offsets to each other.
    engine::GameObject* holder = slot.layers[0]->gameObject().parent();
    if (holder) holder->SetActive(!soldOut);
    if (soldOut) return;

    const FurnitureItem* e =
        FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnFurnitureItem(name) : nullptr;
    struct Layer {
        std::string picture;
        engine::Vec3 offset;
    };
    // The main picture is always entry 0, which the fitting below relies on. Extra pictures close
    // up: with picName1 empty, picName2 takes layer 1.
    std::vector<Layer> wanted{{mainPictureOf(name), e ? e->offset : engine::Vec3{}}};
    if (e && !e->picName1.empty()) wanted.push_back({e->picName1, e->offset1});
    if (e && !e->picName2.empty() && e->type0 != furniture::kOnWall)
        wanted.push_back({e->picName2, e->offset2});
    for (size_t i = 0; i < slot.layers.size(); ++i) {
        engine::SpriteRenderer* r = slot.layers[i].get();
        if (!r) continue;
        // A layer with no picture to show is switched off and its sprite cleared, so nothing of
        // the slot's previous piece remains. The test of the main sprite below depends on this.
        engine::SpritePtr sprite =
            i < wanted.size() && links.picture ? links.picture(wanted[i].picture) : nullptr;
        r->gameObject().SetActive(sprite != nullptr);
        r->setSprite(sprite);
        if (sprite) r->transform().setLocalPosition(wanted[i].offset);
    }
    if (!holder) return;
    // Fit the main picture into the slot's box, standing on its bottom edge, centred across.
    engine::SpriteRenderer* main = slot.layers[0].get();
    if (!main->sprite()) {
        engine().log().warning("缺少图片：" + wanted[0].picture);
        return;
    }
    const engine::Graphics* graphics = engine::Graphics::of(engine());
    engine::Vec2 size =
        engine::spriteWorldSize(*main->sprite(), graphics ? graphics->textureInfo() : nullptr);
    if (size.x <= 0 || size.y <= 0) return;
    // The cap of 1 means small pieces are never enlarged. In a 2 x 2 box a picture of 4 x 1 gets
    // min(1, 0.5, 2) = 0.5, one of 1 x 1 stays at 1.
    float scale = std::min({1.0f, slot.box.x / size.x, slot.box.y / size.y});
    engine::Vec2 pivot = main->sprite()->pivot;
    engine::Vec3 offset = wanted[0].offset;
    // Centre and bottom edge in the holder's unscaled space, from a pivot given as a fraction of
    // the size. For the 4 x 1 picture with pivot (0.5, 0.5) and no offset, centreX is 0 and bottom
    // -0.5; the holder goes to y = -1 + 0.25 = -0.75, which puts the bottom edge at -1, the floor
    // of the box.
    float centreX = offset.x + (0.5f - pivot.x) * size.x;
    float bottom = offset.y - pivot.y * size.y;
    // Mirroring is a negative x scale about the holder's origin, so the shift that centres the
    // piece has to change sign with it.
    float flip = slot.mirrored ? -1.0f : 1.0f;
    holder->transform().setLocalScale({scale * flip, scale, 1});
    holder->transform().setLocalPosition({-centreX * scale * flip, -slot.box.y / 2 - bottom * scale, 0});
}

// Shared by the panel and the purchase, so the price shown is the price charged. It is 1 without a
// catalogue.
int32_t ShopManager::priceOf(const std::string& name) const {
    return FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnPrice(name) : 1;
}

void ShopManager::fillPanel(const std::string& name) {
    goodsName = name;
    auto setText = [](const engine::Ref<engine::ui::Text>& t, std::string s) {
        if (engine::ui::Text* text = t.get()) text->setText(std::move(s));
    };
    bool known = FurnitureLibrary::isLoaded() && FurnitureLibrary::returnFurnitureItem(name);
    if (!known) engine().log().warning("ShopManager: \"" + name + "\" is not in the furniture catalogue");
    std::string cn = known ? FurnitureLibrary::returnNameCN(name) : name;
    // Some display names carry blanks at their end; they would push the centred name aside.
    cn.erase(cn.find_last_not_of(' ') + 1);
    setText(panel.name, cn.empty() ? name : cn);
    setText(panel.discribe, known ? FurnitureLibrary::returnDiscribe(name) : "");
    setText(panel.price, std::to_string(priceOf(name)));
    int32_t owned = links.ownedCount ? links.ownedCount(name) : 0;
    setText(panel.owned, "已拥有 " + std::to_string(owned) + " 件");
    // Clears the message a failed purchase may have left.
    setText(panel.hint, "");
    if (engine::ui::Image* image = panel.picture.get()) {
        engine::SpritePtr sprite = links.picture ? links.picture(mainPictureOf(name)) : nullptr;
        image->gameObject().SetActive(sprite != nullptr);
        if (sprite) {
            image->setSprite(sprite);
            // Back to the picture's own size first, else the fit would start from the size set for
            // the previous piece.
            image->setNativeSize();
            auto& rect = engine::ui::rectTransformOf(image->gameObject());
            engine::Vec2 native = rect.sizeDelta();
            if (native.x > 0 && native.y > 0) {
                // Not capped at 1, unlike in the slots: in a 300 x 300 box a picture of 150 x 100
                // gets min(2, 3) = 2 and grows to 300 x 200.
                float fit = std::min(panel.pictureBox.x / native.x, panel.pictureBox.y / native.y);
                rect.setSizeDelta(native * fit);
            }
        }
    }
    if (engine::ui::Image* icon = panel.typeIcon.get(); icon && panel.typeIconOf) {
        engine::SpritePtr sprite = panel.typeIconOf(known ? FurnitureLibrary::returnFurnitureType(name) : "");
        icon->gameObject().SetActive(sprite != nullptr);
        if (sprite) icon->setSprite(sprite);
    }
}

void ShopManager::shoppingGOAppear(engine::GameObject& slotRoot) {
    auto is = [&](const Slot& s) { return s.root.get() == &slotRoot; };
    std::string name;
    if (is(wallpaperSlot)) {
        goodsKind_ = Kind::Wallpaper;
        name = stock.wallpaper;
    } else if (is(floorboardSlot)) {
        goodsKind_ = Kind::Floorboard;
        name = stock.floorboard;
    } else {
        auto f = std::find_if(floorSlots.begin(), floorSlots.end(), is);
        auto w = std::find_if(wallSlots.begin(), wallSlots.end(), is);
        // The index is checked against the stock as well, because the lists are empty until a
        // stock has been drawn or restored.
        if (f != floorSlots.end() && size_t(f - floorSlots.begin()) < stock.floor.size()) {
            goodsKind_ = Kind::Floor;
            goodsSlot_ = size_t(f - floorSlots.begin());
            name = stock.floor[goodsSlot_];
        } else if (w != wallSlots.end() && size_t(w - wallSlots.begin()) < stock.wall.size()) {
            goodsKind_ = Kind::Wall;
            goodsSlot_ = size_t(w - wallSlots.begin());
            name = stock.wall[goodsSlot_];
        } else {
            return;
        }
    }
    if (name.empty() || name == stock_::kSoldOut) return;
    forShop = true;
    fillPanel(name);
    setActive(panel.buyButton, true);
    setActive(panel.root, true);
    showGoodsInfo = true;
    // Stops a countdown still running from an earlier closing, which would drop showGoodsInfo
    // while this panel is open.
    panelClosedFrames_ = -1;
}

void ShopManager::shoppingGOAppear(const std::string& name) {
    if (name.empty()) return;
    // Either this or Kind::None is enough to make shoppingButtonPressed return at once, so a piece
    // from decoration cannot be bought.
    forShop = false;
    goodsKind_ = Kind::None;
    fillPanel(name);
    setActive(panel.buyButton, false);
    setActive(panel.root, true);
    showGoodsInfo = true;
    panelClosedFrames_ = -1;
}

void ShopManager::shoppingButtonPressed() {
    if (!forShop || goodsName.empty() || goodsKind_ == Kind::None) return;
    FishCoinController* purse = fishCoins.get();
    int32_t price = priceOf(goodsName);
    // Tested before anything is taken or given. A missing purse counts as too few coins.
    if (!purse || !purse->CheckPrice(price)) {
        if (engine::ui::Text* hint = panel.hint.get()) hint->setText("小鱼干不够哦，再攒一攒吧");
        return;
    }
    purse->Minus(price);
    // Integer division: a price of 57 earns 5 points, one of 9 earns none.
    if (links.experienceEarned) links.experienceEarned(price / kExperienceDivisor);
    bool isNew = links.receiveItem ? links.receiveItem(goodsName) : false;
    if (isNew) {
        engine().log().info("获得物品" + goodsName);
        if (links.storyCheck) links.storyCheck(goodsName);
    }
    if (!staysOnSale(goodsName)) {
        std::string soldOut(stock_::kSoldOut);
        // Kind and index were recorded when the panel opened. Stock and slot are changed together,
        // so the shelf matches what is saved.
        switch (goodsKind_) {
        case Kind::Floor:
            stock.floor[goodsSlot_] = soldOut;
            showPiece(floorSlots[goodsSlot_], soldOut);
            break;
        case Kind::Wall:
            stock.wall[goodsSlot_] = soldOut;
            showPiece(wallSlots[goodsSlot_], soldOut);
            break;
        case Kind::Wallpaper:
            stock.wallpaper = soldOut;
            showPiece(wallpaperSlot, soldOut);
            break;
        case Kind::Floorboard:
            stock.floorboard = soldOut;
            showPiece(floorboardSlot, soldOut);
            break;
        case Kind::None:
            break;
        }
    }
    // The save comes after purse, inventory and stock have all changed, so one record holds the
    // whole purchase.
    shopFurnitureNames = stock.names();
    if (links.saveGame) links.saveGame();
    hidePanel();
}

void ShopManager::hidePanel() {
    setActive(panel.root, false);
    // Hiding again while the flag is still up restarts the count; with no panel shown it is left
    // alone.
    if (showGoodsInfo) panelClosedFrames_ = 2;
}

void ShopManager::shoppingGODisappear() {
    // Read before forShop goes back to its default below, which would lose where the panel came
    // from.
    bool fromDecoration = !forShop;
    hidePanel();
    forShop = true;
    if (fromDecoration && links.reopenDecoration) links.reopenDecoration();
}

void ShopManager::LoadData(GameData& data) {
    // A record without the list gives an empty one, which makes the next opening draw a stock.
    // Names are checked against the catalogue there, not here.
    shopFurnitureNames = data.shopFurnitureNames.value_or(std::vector<std::string>{});
}

void ShopManager::SaveData(GameData& data) {
    data.shopFurnitureNames = shopFurnitureNames;
}

} // namespace game
