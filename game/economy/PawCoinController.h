// The paw-coin purse: changed silently (no sound, no floating label); its label counts towards
// the balance by at most `speed` a frame, so a gift of 1000 counts up over ten frames.
//
//   frame  pawCoin  label
//   start  0        0
//   1      250      100
//   2      250      200
//   3      250      250
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/core/Money.h"

#include <cstdint>
#include <memory>

namespace engine::ui {
class Text;
}

namespace game {

class PawCoinController final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(PawCoinController)
public:
    std::shared_ptr<Money> money;
    engine::Ref<engine::ui::Text> countText;
    int32_t speed = 100; // the most the label moves a frame

    void Start() override;
    void Update() override;

    void Add(int32_t count);
    void Minus(int32_t count);
    bool CheckPrice(int32_t price) const { return money && money->pawCoin >= price; }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
};

} // namespace game
