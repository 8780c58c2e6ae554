// The litter manager: the ordered list of litter pictures (a picture's index is its litter
// kind, its name the key of a litter-shaped carpet of the furniture catalogue), the kinds
// unlocked in the litter picture book, and the kinds drawn for the three clumps of the next
// scoop. It takes part in saving: `shitPicBooks` and `shitQuality0..2`.
//
// What a loaded save gets (each finding is one logged warning; nothing is thrown away that a
// later version could use):
//   shitPicBooks with repeats              each kind once
//   shitPicBooks naming no picture         kept in the save, not shown, not counted
//   a pending kind outside the list       -1: that clump is drawn again on the next visit
// A picture list entry that the catalogue does not know is logged at Start; it still works as a
// kind (its tile and clump show the stand-in picture, its carpet enters the inventory by name).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/IDataPersistence.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ShitManager final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(ShitManager)
public:
    static constexpr int kClumps = 3;

    std::vector<engine::SpritePtr> sprites; // index = litter kind; names are catalogue keys
    // Whether the furniture catalogue has an entry of that key (the scene wires it).
    std::function<bool(const std::string&)> isCatalogueKey;

    // The unlocked kinds, created empty on first use when the save had none.
    std::vector<int32_t>& shitPicBooks();
    bool isUnlocked(int32_t kind) const;

    // The kinds of the next scoop's clumps, -1 while not drawn yet. Change them through
    // setPending/clearPending, so the purse that also saves them (the scene wires
    // onPendingChanged) always holds the same three.
    std::array<int32_t, kClumps> pending{-1, -1, -1};
    std::function<void(const std::array<int32_t, kClumps>&)> onPendingChanged;
    void setPending(size_t clump, int32_t kind);
    void clearPending();

    // The index of the picture named m_name, or -1.
    int32_t returnID(const std::string& m_name) const;
    // The picture name of kind `index`, or nothing outside the list.
    std::optional<std::string> pictureName(int32_t index) const;
    int32_t kindCount() const { return int32_t(sprites.size()); }

    void Start() override;
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

private:
    std::optional<std::vector<int32_t>> shitPicBooks_;
};

} // namespace game
