// The player's total experience, a 64-bit counter in the shared Money (the experience and level
// code writes it; this purse only adds and compares).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/core/Money.h"

#include <cstdint>
#include <memory>

namespace game {

class MiDegreeController final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(MiDegreeController)
public:
    std::shared_ptr<Money> money;
    engine::Ref<engine::Component> playerExperience; // scene setting, not used by the operations
    int32_t speed = 100;

    void Add(int32_t count);
    bool CheckPrice(int64_t price) const { return money && money->MiDegree >= price; }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;
};

} // namespace game
