// Places furniture in the house and keeps it there: builds pieces from the catalogue, keeps the
// lists of placed pieces (the floor list also holds the cats, for the drawing order), writes the
// placement records into the save record and rebuilds the house from them, and empties a storey.
// It also owns the scene's shared sound source and the clips other parts play.
//
// Saving (SaveFurniturePosition): wallpaper slots storey by storey, five each ("" when empty);
// then the records, ids from 1, in the order the pieces were placed (or rebuilt): the floor pieces
// and carpets that stand on no table, then the pieces on tables (fartherID = their table's new id; position
// relative to the table's picture), then the wall pieces, then any record kept from the save whose key the
// catalogue lacks. Position = placement object's local position + root's local position (x mirrored with a
// mirrored root), z always -4.
//
// Restoring (LoadFurniturePosition), once the furniture pictures are there:
//   1. level 7 or more with at most 2 storeys: the third storey is added again
//   2. one of each record's piece enters the inventory, and each unlocked litter picture missing
//      from it
//   3. wallpaper keys go into their slots (entries of storeys that do not exist are kept aside)
//   4. each record's piece is built and takes its unit back out of the inventory; a key the
//      catalogue lacks is skipped with a warning, its unit taken back, and the record kept for the
//      next saves (nothing of the player's is lost, nothing counted twice)
//   5. pieces on tables are attached under their table's picture keeping their local values; a
//      piece whose table is not there goes back to the floor, unlinked
//   6. 0.01 s later: the drawing order, the cats, the decoration panel
// Until it has run, SaveData writes the loaded records and wallpaper keys back unchanged: a save
// made before the pictures arrived (or after they failed) must not write an empty house.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/FurnitureInfo.h"
#include "game/core/IDataPersistence.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/StoreyOrders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class FloorsManager;
class Furniture;
class HouseHub;
class PictureManager;
class SortLayerObject;
class VideoManager;
class furnitureSize;
class wallpaper;
struct FurnitureItem;

class FurnitureManager final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(FurnitureManager)
public:
    // --- links and templates (scene settings)
    engine::Ref<HouseHub> gm;
    engine::Ref<VideoManager> videoManager;
    std::shared_ptr<engine::GameObject> furnitureOnWallTemplate; // wall pieces
    std::shared_ptr<engine::GameObject> furnitureTemplate;       // floor pieces and carpets
    engine::Ref<engine::GameObject> floor;                       // the furniture root
    engine::Ref<PictureManager> pictureManager;
    engine::Ref<FloorsManager> floorsManager;

    // --- placement records and lists
    std::vector<FurnitureInfo> furnitureInfos;
    std::vector<engine::Ref<SortLayerObject>> furnitureSizesOnFloor; // floor pieces, carpets, cats
    std::vector<engine::Ref<furnitureSize>> furnitureSizesOnWall;
    std::vector<engine::Ref<furnitureSize>> furnitureSizesOnWallLeft, furnitureSizesOnWallRight;
    std::vector<std::string> wallpaperNames; // five per storey, "" for an empty slot
    std::vector<int32_t> shitPicBooks;       // unlocked litter pictures

    // --- drawing order (scene settings: one diagonal step of the floor) and its last answers
    float width = 0.72f;
    float height = 0.405f;
    std::vector<bool> answersOnFloor, answersOnWallLeft, answersOnWallRight;
    std::string finalAnswerOnFloor = "null", finalAnswerOnWallLeft = "null", finalAnswerOnWallRight = "null";
    bool m_finalAnswerOnFloor = false, m_finalAnswerOnWallLeft = false, m_finalAnswerOnWallRight = false;

    // --- sound
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> settledSound, houseDIYAppearSound, closeHouseDIYSound,
        sortButtonSound, addMoneySound, minusMoneySound, cleanShitSound0, cleanShitSound1;

    // --- hooks to parts written later; empty until wired
    std::function<int()> currentLevel;                                    // the player's level
    std::function<std::optional<std::string>(int32_t)> litterPictureName; // litter picture by index
    std::function<void()> onCatAppear;                                    // the cat roster shows its cats

    // --- operations
    // Builds a piece of catalogue key `m_name` on storey `m_floorID` with number `m_ID` and
    // returns its root; null (with a warning) for a key the catalogue lacks or a missing template.
    engine::GameObject* LoadFurniture(const std::string& m_name, int32_t m_floorID, int32_t m_ID);
    // Rebuilds the saved house: the storeys its pieces stand on (up to kMaxRestoredStoreys), the
    // slot pictures, the pieces. A piece on a storey beyond that, or on none, returns to the
    // inventory with a warning.
    void LoadFurniturePosition();
    // The most storeys a save's pieces may ask for; a file asking for more is broken there.
    static constexpr int32_t kMaxRestoredStoreys = 100;
    void SaveFurniturePosition();
    bool restored() const { return restored_; }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void layerSort();
    void LayerSortDelay();
    void catAppear();

    // Empties storey `floorID`: every piece, table-top piece and slot picture goes back to the
    // inventory, then the decoration panel reloads and the game is saved.
    void cleanFurnitures(int32_t floorID);
    // Takes one placed piece away: off the lists, its lamp unregistered, its root destroyed at the
    // end of the frame. The pieces standing on it go the same way first. `toInventory` returns
    // each piece's unit.
    void removePiece(furnitureSize& piece, bool toInventory);

    furnitureSize* returnFurnitureSize(int32_t ID) const;
    int32_t returnItemNumber(const std::string& m_name) const;
    bool checkItem(const std::string& itemName) const;
    void playHouseDIYAppearSound();
    // The number a new piece gets: one more than the largest on the floor list.
    int32_t nextFurnitureID() const;

    // Shows `key` in slot `slot` of storey `storey` in its display mode; false when there is no
    // such slot.
    bool showInSlot(int storey, int slot, const std::string& key);
    // The picture named `name` from the sprite store, or null.
    engine::SpritePtr spriteNamed(std::string_view name) const;

    // --- the order tests, as the manager's own operations (DrawingOrder.h has the rules)
    void BubbleSortOnFloor();
    void BubbleSortOnWallLeft();
    void BubbleSortOnWallRight();
    void leftOrRight();
    bool returnFinalAnswerOnFloor(const SortLayerObject& a, const SortLayerObject& b);
    bool returnFinalAnswerOnWallLeft(const SortLayerObject& a, const SortLayerObject& b);
    bool returnFinalAnswerOnWallRight(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderXOnFloor(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderYOnFloor(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderXOnWallLeft(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderYOnWallLeft(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderXOnWallRight(const SortLayerObject& a, const SortLayerObject& b);
    std::string squareOrderYOnWallRight(const SortLayerObject& a, const SortLayerObject& b);
    static std::string returnAnswerOnFloor(const std::vector<bool>& answers);
    static std::string returnAnswerOnWall(const std::vector<bool>& answers);
    drawing::Slope slope() const { return {width, height}; }

    // Records kept from the save whose key the catalogue lacks (carried through saves).
    const std::vector<FurnitureInfo>& keptRecords() const { return kept_; }

    void remapRefs(const engine::RefRemap& map) override;

private:
    // The steps of LoadFurniturePosition, in order.
    std::vector<FurnitureInfo> growStoreysForSavedPieces();
    void refillInventory(HouseHub* g, const std::vector<FurnitureInfo>& unplaceable);
    void restoreWallpapers();
    void restorePieces(HouseHub* g);
    void settleRestoredPiece(engine::GameObject& root, const FurnitureInfo& info);
    void relinkPiecesOnTables();
    // The main, second and third pictures of a new piece (a wall piece's third is its mask).
    void showPictures(const FurnitureItem& item, Furniture& f, const engine::SpritePtr& mainSprite,
                      bool wall);
    void pruneLists();
    void sortFloorList();
    void sortWallLists();
    void addSortLayer(SortLayerObject& element);
    HouseHub* game() const;
    void saveGame();
    void reloadPanel();
    void recordAnswer(drawing::Surface surface, const drawing::LastComparison& last);
    std::string storeTest(drawing::CornerTest test, const SortLayerObject& a, const SortLayerObject& b,
                          std::vector<bool>& answers, std::string& finalText, bool& finalBool);

    bool restored_ = false;
    bool wallpaperNamesLoaded_ = false;
    std::vector<FurnitureInfo> loadedInfos_; // as loaded, written back until the restore ran
    std::vector<std::string> loadedWallpaperNames_;
    std::vector<FurnitureInfo> kept_; // records of keys the catalogue lacks
    // Wallpaper keys of storeys not built at the restore: (index in wallpaperNames, key).
    std::vector<std::pair<size_t, std::string>> keptWallpaperTail_;
    bool warnedCapacity_ = false;
    // Every piece in the order it was built. The floor list is in drawing order, which changes
    // with every sort (pairs the corner test cannot order swap each time); the save follows this
    // order instead, so saving the rebuilt house writes the very records it was rebuilt from.
    std::vector<engine::Ref<furnitureSize>> placed_;
    // What each storey's lists held when they were last ordered (layerSort sorts only the
    // storeys where something changed since).
    drawing::StoreyOrders orders_;
};

} // namespace game
