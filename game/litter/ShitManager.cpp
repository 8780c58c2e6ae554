/*
 * Holds the litter state that outlives a visit: which kinds are unlocked and which are drawn for
 * the coming clumps. LoadData checks saved values on the way in, Start passes the checked kinds to
 * onPendingChanged, and later changes through setPending or clearPending are reported the same
 * way.
 */
#include "game/litter/ShitManager.h"

#include "engine/base/Log.h"
#include "game/core/GameData.h"
#include "game/litter/LitterRules.h"

#include <algorithm>

namespace game {

std::vector<int32_t>& ShitManager::shitPicBooks() {
    if (!shitPicBooks_) shitPicBooks_.emplace();
    return *shitPicBooks_;
}

// A book that was never created counts as nothing unlocked, and asking does not create it.
bool ShitManager::isUnlocked(int32_t kind) const {
    return shitPicBooks_ &&
           std::find(shitPicBooks_->begin(), shitPicBooks_->end(), kind) != shitPicBooks_->end();
}

int32_t ShitManager::returnID(const std::string& m_name) const {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i] && sprites[i]->name == m_name) return int32_t(i);
    return -1;
}

std::optional<std::string> ShitManager::pictureName(int32_t index) const {
    if (index < 0 || index >= kindCount() || !sprites[size_t(index)]) return std::nullopt;
    return sprites[size_t(index)]->name;
}

// A clump index of 3 or more is ignored, without a report to the listener.
void ShitManager::setPending(size_t clump, int32_t kind) {
    if (clump >= pending.size()) return;
    pending[clump] = kind;
    if (onPendingChanged) onPendingChanged(pending);
}

void ShitManager::clearPending() {
    pending = {-1, -1, -1};
    if (onPendingChanged) onPendingChanged(pending);
}

void ShitManager::Start() {
    // After every participant loaded: the checked kinds replace whatever the purse read.
    if (onPendingChanged) onPendingChanged(pending);
    if (!isCatalogueKey) return;
    for (size_t i = 0; i < sprites.size(); ++i) {
        std::string name = sprites[i] ? sprites[i]->name : std::string();
        if (!isCatalogueKey(name))
            log().warning("ShitManager: the litter picture \"" + name + "\" (kind " + std::to_string(i) +
                          ") is no key of the furniture catalogue; it shows without a name");
    }
}

void ShitManager::LoadData(GameData& data) {
    engine::Log* l = &log();
    if (data.shitPicBooks) shitPicBooks_ = litter::cleanedPicBooks(*data.shitPicBooks, kindCount(), l);
    // Written straight into the array, so the listener hears nothing yet; Start reports all three
    // together.
    pending[0] = litter::checkedPendingKind(data.shitQuality0, kindCount(), "shitQuality0", l);
    pending[1] = litter::checkedPendingKind(data.shitQuality1, kindCount(), "shitQuality1", l);
    pending[2] = litter::checkedPendingKind(data.shitQuality2, kindCount(), "shitQuality2", l);
}

// Going through shitPicBooks() creates the book if needed, so the save gets an empty list rather
// than none.
void ShitManager::SaveData(GameData& data) {
    data.shitPicBooks = shitPicBooks();
    data.shitQuality0 = pending[0];
    data.shitQuality1 = pending[1];
    data.shitQuality2 = pending[2];
}

} // namespace game
