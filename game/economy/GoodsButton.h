// One card of the goods panel (a good of the item catalogue, "zishu" and the like). Pressing it
// shows its confirm button (and hides every other card's); the confirm buys one for the item's
// catalogue price from the one fish-coin purse: too few coins change nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class FishCoinController;

class GoodsButton final : public engine::Component {
    ENGINE_COMPONENT(GoodsButton)
public:
    engine::Ref<engine::ui::Image> image;     // its sprite's name is the item name
    engine::Ref<engine::GameObject> prize;    // the price tag
    engine::Ref<engine::ui::Text> num;        // the price label
    engine::Ref<engine::GameObject> perchase; // the confirm button
    engine::Ref<FishCoinController> fishCoins;
    // The game manager's goods list, its inventory and the panel's other cards.
    std::function<std::vector<std::string>*()> goodsData;
    std::function<bool(const std::string&)> receiveItem;
    std::function<std::vector<GoodsButton*>()> allCards;

    void buttonPressed();
    void buttonUnpressed();
    void Perchase();
    void remapRefs(const engine::RefRemap& map) override;

private:
    bool showsPicture() const;
    std::string itemName() const;
};

} // namespace game
