// The furniture shop: a view of the house scene with a shopkeeper behind a counter and fourteen
// slots (a wallpaper, a floorboard, five floor pieces, seven wall pieces), the goods panel a tapped
// slot opens, and the sale for fish coins. The stock (ShopStock.h) is kept in the save record as
// `shopFurnitureNames`; ShoppingTimer replaces it every three hours.
//
// openShop: state "shop", the house and its buttons hidden, the shop shown; the shopkeeper sleeps
//   from 22:00 to 05:59 (device clock), else writes, reads or paints; the stock is drawn when
//   none was drawn yet or the timer asked for a new one, else the saved one is shown.
// A slot tapped: the goods panel shows the piece, its name, description, price and how many the
//   player owns, with a buy button.
// Buying (shoppingButtonPressed), with price = the catalogue price:
//   too few fish coins   nothing is taken or given; the panel says so
//   otherwise            Minus(price) (sound, "-price"), experienceEarned(price / 10), one piece
//                        into the inventory, the slot sold out (wallpapers and floorboards stay
//                        on sale), the game saved, the panel closed
// closeShop: the house and its buttons back, state "normal".
//
// What the shop needs of the rest of the house comes through `links`; each is optional.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/IDataPersistence.h"
#include "game/economy/ShopStock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class FishCoinController;
class ShoppingTimer;

class ShopManager final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(ShopManager)
public:
    // --- what the shop asks of the house (the scene builder wires these)
    struct Links {
        std::function<engine::SpritePtr(const std::string&)> picture; // a furniture picture by name
        std::function<bool(const std::string&)> receiveItem;   // one piece in; true when new to the inventory
        std::function<int32_t(const std::string&)> ownedCount; // pieces owned, in the inventory and placed
        std::function<void(int32_t)> experienceEarned;         // a purchase's experience points
        std::function<void(const std::string&)> storyCheck;    // a new piece may complete a story photo
        std::function<void()> saveGame;
        std::function<void(const std::string&)> setState; // the game manager's interaction mode
        std::function<void(bool open)> viewChanged;       // the camera frames the shop or the house
        std::function<void()> reopenDecoration;           // the goods panel came from decoration
        std::function<void(int hour)> lighting;           // day or night in the shop
    } links;

    // --- one slot on show: its root (hidden when sold out), the picture and the sold-out sign
    struct Slot {
        engine::Ref<engine::GameObject> root;
        std::vector<engine::Ref<engine::SpriteRenderer>> layers; // main picture, then extra layers
        engine::Ref<engine::GameObject> soldOutSign;
        engine::Vec2 box{2, 2}; // the most room a piece takes, world units
        bool mirrored = false;
    };

    // --- scene objects
    engine::Ref<engine::GameObject> shopView, shopUI, mainGame, mainUI, phone;
    engine::Ref<FishCoinController> fishCoins;
    engine::Ref<ShoppingTimer> timer;
    engine::Ref<engine::SpriteRenderer> shopkeeper;
    std::vector<engine::SpritePtr> keeperPoses; // writing, reading, painting, sleeping
    std::vector<Slot> floorSlots, wallSlots;
    Slot wallpaperSlot, floorboardSlot;
    struct GoodsPanel {
        engine::Ref<engine::GameObject> root, buyButton;
        engine::Ref<engine::ui::Image> picture, typeIcon;
        engine::Ref<engine::ui::Text> name, discribe, price, owned, hint;
        std::function<engine::SpritePtr(const std::string& type1)> typeIconOf;
        engine::Vec2 pictureBox{300, 300}; // pixels
    } panel;
    engine::Ref<engine::ui::Text> coinLabel; // the shop's own counter of fish coins

    // --- state
    shop_stock::Pools pools;
    shop_stock::Stock stock;
    std::vector<std::string> shopFurnitureNames;
    bool refresh = false;
    bool showGoodsInfo = false;
    bool forShop = true;
    std::string goodsName;
    int dice = 0;
    bool isOpen() const { return open_; }

    void Start() override;
    void Update() override;

    void openShop();
    void closeShop();
    // Draws a new stock, shows it and saves.
    void Reset();
    // The timer's period ended: draw now when the shop is open, else at the next opening.
    void newStockDue();
    // The goods panel for the slot whose tap area is on `slotRoot`.
    void shoppingGOAppear(engine::GameObject& slotRoot);
    // The goods panel without a buy button, for a piece chosen in decoration mode.
    void shoppingGOAppear(const std::string& name);
    void shoppingButtonPressed();
    void shoppingGODisappear();

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // Where a shop sign is: a sleeping shopkeeper from 22:00 up to 06:00.
    static bool keeperSleeps(int hour) { return hour < 6 || hour > 21; }

private:
    void buildSlots();
    void showPiece(Slot& slot, const std::string& name);
    void fillPanel(const std::string& name);
    void hidePanel();
    int32_t priceOf(const std::string& name) const;
    bool open_ = false;
    int panelClosedFrames_ = -1; // counts the two frames before showGoodsInfo falls
    enum class Kind { None, Wallpaper, Floorboard, Floor, Wall };
    Kind goodsKind_ = Kind::None;
    size_t goodsSlot_ = 0;
};

} // namespace game
