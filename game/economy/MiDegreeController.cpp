/*
 * Adds to the experience counter in the shared Money record and carries that record between save
 * and game; before LoadData an Add is silently dropped.
 */
#include "game/economy/MiDegreeController.h"

#include "game/core/GameData.h"
#include "game/economy/CoinMath.h"

namespace game {

void MiDegreeController::Add(int32_t count) {
    if (money) money->MiDegree = coins::saturatingAdd(money->MiDegree, count);
}

void MiDegreeController::LoadData(GameData& data) {
    if (!data.money) data.money = std::make_shared<Money>();
    money = data.money;
}

void MiDegreeController::SaveData(GameData& data) {
    if (money) data.money = money;
}

} // namespace game
