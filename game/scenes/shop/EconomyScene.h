// The economy of the house scene: the fish-coin purse on the house's counter with its floating
// "+N"/"-N", the paw and experience purses, the furniture shop behind the 商店 button (its room,
// slots, shopkeeper, goods panel and stock timer) and the bag behind 背包.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {
class FishCoinController;
class MiDegreeController;
class PawCoinController;
class ShopManager;
class ShoppingTimer;
class boxManager;
namespace decorate {
class DecorationArt;
}
namespace house {
struct House;
}
namespace house_scene {
struct HouseInterface;
}
} // namespace game

namespace game::economy_scene {

struct EconomyParts {
    engine::Ref<FishCoinController> fishCoins;
    engine::Ref<PawCoinController> pawCoins;
    engine::Ref<MiDegreeController> miDegree;
    engine::Ref<ShopManager> shop;
    engine::Ref<ShoppingTimer> timer;
    engine::Ref<boxManager> box;
    engine::Ref<engine::GameObject> shopUI, goodsPanel, bagPanel;
};

// Builds it all into the house scene and binds the 商店 and 背包 buttons.
EconomyParts buildEconomy(engine::Scene& scene, const decorate::DecorationArt& art, house::House& house,
                          const house_scene::HouseInterface& ui);

} // namespace game::economy_scene
