/*
 * Reads and spends the fish coins of the current save record, looked up afresh on each call so
 * that a replaced record is followed.
 */
#include "game/cats/care/CoinPurse.h"

#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"

namespace game {

namespace {
Money* currentMoney() {
    DataPersistenceManager* dpm = DataPersistenceManager::Instance();
    GameData* data = dpm ? dpm->GetGameData() : nullptr;
    return data ? data->money.get() : nullptr;
}
} // namespace

bool SaveRecordPurse::CheckPrice(int32_t price) const {
    Money* money = currentMoney();
    // Without a record even a price of 0 is refused.
    return money && money->fishCoin >= price;
}

void SaveRecordPurse::Minus(int32_t price) {
    if (Money* money = currentMoney()) money->fishCoin -= price;
}

int32_t SaveRecordPurse::balance() const {
    Money* money = currentMoney();
    return money ? money->fishCoin : 0;
}

} // namespace game
