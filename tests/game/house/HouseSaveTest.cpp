// Saving and restoring the house across restarts of the game: a furnished fixture house is saved,
// the game starts again on the same data folder, rebuilds the house and saves it again.
#include "../HouseTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using house_test::floorPieceAt;
using house_test::HouseRun;
using house_test::onTable;
using house_test::wallPieceAt;
using namespace game;

// Every kind of thing a player puts in the house, on both storeys.
void furnish(HouseRun& run) {
    // Places 13 pieces: eight in the floor list and three on the walls of storey 0, then a chair
    // and a picture on storey 1. Later counts rest on these numbers, so a piece added here changes
    // them. A failed ASSERT leaves just this function, which is why callers check
    // HasFatalFailure() before going on.
    auto& h = run.house();
    furnitureSize* table = floorPieceAt(h, "树桩茶几33", 0, 5, 0);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(onTable(h, "0_0007_茶壶-22", *table, 4), nullptr);
    ASSERT_NE(floorPieceAt(h, "猫爪地毯5X4 (3)", 0, 0, 5), nullptr);
    ASSERT_NE(floorPieceAt(h, "mygf_0012_11墨水瓶", 0, 1, 6), nullptr) << "on the carpet";
    ASSERT_NE(floorPieceAt(h, "0_0015_小熊椅子22", 0, 0, 0, true), nullptr) << "mirrored";
    ASSERT_NE(floorPieceAt(h, "0_0016_南瓜22", 0, 2, 2), nullptr) << "a floor lamp";
    furnitureSize* mirroredTable = floorPieceAt(h, "树桩茶几33", 0, 5, 4, true);
    ASSERT_NE(mirroredTable, nullptr);
    ASSERT_NE(onTable(h, "19法式ty_0158_书本11紫色", *mirroredTable, 0), nullptr);
    ASSERT_NE(wallPieceAt(h, "雪花相框33", 0, false, 0, 0), nullptr);
    ASSERT_NE(wallPieceAt(h, "秋日木窗5X5", 0, false, 3, 3), nullptr) << "a window";
    ASSERT_NE(wallPieceAt(h, "1壁灯22", 0, true, 0, 1), nullptr) << "a wall lamp on the right wall";
    ASSERT_NE(floorPieceAt(h, "0_0015_小熊椅子22", 1, 3, 3), nullptr);
    ASSERT_NE(wallPieceAt(h, "雪花相框33", 1, true, 4, 4), nullptr);
    // The arguments are storey, slot and key. A storey has five slots, and the saved wallpaper
    // list holds them one storey after another, so storey 1, slot 2 is saved at index 1 * 5 + 2 =
    // 7.
    ASSERT_TRUE(h.fm->showInSlot(0, 0, "冰雪壁纸"));
    ASSERT_TRUE(h.fm->showInSlot(0, 4, "默认地板"));
    ASSERT_TRUE(h.fm->showInSlot(1, 2, std::string(wallpaper::kAnimatedWallpaper)));
    h.fm->layerSort();
}

// Names are counted through operator[], which starts a new name at 0. Asking the result for a name
// that was not saved therefore gives 0 and not an error.
std::map<std::string, int> countByName(const std::vector<FurnitureInfo>& infos) {
    std::map<std::string, int> out;
    for (auto& i : infos)
        ++out[i.name];
    return out;
}

// The placement objects' world positions and mirrors, by name and order of the floor list.
std::vector<std::pair<std::string, engine::Vec3>> worldPlaces(FurnitureManager& fm) {
    // The floor list holds its entries under a more general type, so each is cast and those that
    // are no furnitureSize are passed over. The wall list needs no cast.
    std::vector<std::pair<std::string, engine::Vec3>> out;
    for (auto& e : fm.furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get()))
            out.emplace_back(fs->gameObject().name(), fs->transform().position());
    for (auto& fs : fm.furnitureSizesOnWall)
        out.emplace_back(fs->gameObject().name(), fs->transform().position());
    // Sorting by name, then by x, lets two runs be compared entry by entry even if the rebuild
    // filled the lists in another order. The x is needed because furnish() places some pieces
    // twice, such as the table.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.x < b.second.x;
    });
    return out;
}

// Picks the regular file with the greatest name, so it finds the newest save as long as slot names
// sort in order of time. The search starts from an empty path, whose file name is smaller than any
// real one; a folder without files gives that empty path back.
std::filesystem::path newestSlot(const std::filesystem::path& dataFolder) {
    std::filesystem::path newest;
    for (auto& entry : std::filesystem::directory_iterator(dataFolder / "saveSlots"))
        if (entry.is_regular_file() && entry.path().filename().string() > newest.filename().string())
            newest = entry.path();
    return newest;
}

// The ordered JSON type keeps the fields in the order of the file, so a test that edits one record
// leaves the layout of the rest alone. Invalid text makes parse() throw, which fails the test.
nlohmann::ordered_json readSlot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::ordered_json::parse(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Replaces the whole slot file. The stream closes when the function returns, so the next HouseRun
// reads the complete text.
void writeSlot(const std::filesystem::path& file, const nlohmann::ordered_json& json) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump();
}

// Each test gets a data folder of its own. The fixture owns it, not the run, so several HouseRun
// objects can start on the same data one after another, which is how these tests restart the game.
// folder() is valid from SetUp() on.
class HouseSave : public ::testing::Test {
protected:
    void SetUp() override { folder_ = house_test::makeDataFolder(); }
    const std::filesystem::path& folder() const { return folder_->path(); }
    std::unique_ptr<engine::TemporaryFolder> folder_;
};

TEST_F(HouseSave, SaveRestartSaveWritesTheSameRecords) {
    std::vector<FurnitureInfo> first;
    std::vector<std::string> firstWallpapers, firstItems;
    std::vector<std::pair<std::string, engine::Vec3>> firstPlaces;
    {
        // The braces matter: the first run must be destroyed before the second starts on the same
        // folder. Whatever has to be compared later is therefore copied into variables outside the
        // block.
        HouseRun run(folder());
        furnish(run);
        if (HasFatalFailure()) return;
        run.house().gm->recieveItemBackground("zishu", 2);
        first = run.save();
        firstWallpapers = run.savedWallpaperNames();
        firstItems = run.savedItemsData();
        firstPlaces = worldPlaces(*run.house().fm);
        EXPECT_EQ(run.house().lights->registeredCount(), 2u);
    }
    ASSERT_EQ(first.size(), 13u);
    for (auto& info : first)
        EXPECT_EQ(info.furniturePosition.z, -4) << info.name;

    std::vector<FurnitureInfo> second;
    {
        HouseRun run(folder());
        auto& h = run.house();
        EXPECT_TRUE(h.fm->restored());
        EXPECT_EQ(h.fm->furnitureSizesOnFloor.size(), 9u);
        EXPECT_EQ(h.fm->furnitureSizesOnWall.size(), 4u);
        EXPECT_EQ(h.lights->registeredCount(), 2u) << "each lamp registers its light once";
        EXPECT_EQ(h.floors->storey(0)->slot(0)->currentKey(), "冰雪壁纸");
        EXPECT_EQ(h.floors->storey(0)->slot(4)->currentKey(), "默认地板");
        EXPECT_EQ(h.floors->storey(1)->slot(2)->currentKey(), wallpaper::kAnimatedWallpaper);
        EXPECT_EQ(h.gm->itemCount("zishu"), 2) << "the placed pieces took their units back out";
        // "zishu" is the one name left, so a placed piece must not leave an entry behind in the
        // inventory.
        EXPECT_EQ(h.gm->inventory.itemsData.size(), 1u);
        auto places = worldPlaces(*h.fm);
        ASSERT_EQ(places.size(), firstPlaces.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].first, firstPlaces[i].first);
            // Positions are computed anew during the rebuild, so x and y are compared with a small
            // tolerance, while the saved records further down have to be equal.
            EXPECT_NEAR(places[i].second.x, firstPlaces[i].second.x, 1e-4f) << places[i].first;
            EXPECT_NEAR(places[i].second.y, firstPlaces[i].second.y, 1e-4f) << places[i].first;
        }
        for (auto& e : h.fm->furnitureSizesOnFloor) {
            auto* fs = dynamic_cast<furnitureSize*>(e.get());
            ASSERT_NE(fs, nullptr);
            // A fartherID above 0 is the number of the table a piece stands on, and 0 means no
            // table. After a restart the number must have been turned back into a real link: a
            // pointer to the table, a place below its picture in the object tree, and drawing
            // orders that follow it.
            if (fs->standsOnTables() && fs->fartherID > 0) {
                furnitureSize* table = fs->fartherFurnitureSize.get();
                ASSERT_NE(table, nullptr) << fs->gameObject().name();
                EXPECT_EQ(fs->root()->parent(), &table->picAni->gameObject());
                // Each of the three layers lies exactly 5 above the same layer of the table: a
                // table layer at 20 puts the piece's at 25.
                for (int layer = 0; layer < 3; ++layer)
                    EXPECT_EQ(fs->layerOrder(layer), table->layerOrder(layer) + 5);
                for (auto& eye : fs->eyes)
                    EXPECT_EQ(eye->tag(), "furnitureOnTable");
            }
        }
        second = run.save();
        EXPECT_EQ(run.savedWallpaperNames(), firstWallpapers);
        EXPECT_EQ(run.savedItemsData(), firstItems);
    }
    EXPECT_EQ(second, first);

    // A third start shows that the records have settled: saving what was loaded from the second
    // save changes nothing, so repeated restarts do not make the house drift.
    HouseRun third(folder());
    EXPECT_EQ(third.save(), second);
}

TEST_F(HouseSave, PiecesOnTablesAreSavedAfterTheirTablesWithLargerNumbers) {
    HouseRun run(folder());
    furnish(run);
    if (HasFatalFailure()) return;
    std::vector<FurnitureInfo> infos = run.save();
    // The map points into infos, so that vector must not grow or be reordered while byId is in
    // use.
    std::map<int, const FurnitureInfo*> byId;
    for (auto& i : infos)
        byId[i.id] = &i;
    int onTables = 0;
    for (auto& i : infos) {
        if (i.fartherID == 0) continue;
        ++onTables;
        ASSERT_TRUE(byId.count(i.fartherID)) << i.name;
        EXPECT_EQ(byId[i.fartherID]->name, "树桩茶几33");
        // Numbers equal the position in the list plus one, as checked at the end, so a larger
        // number also means that the table's record comes first.
        EXPECT_GT(i.id, i.fartherID);
        EXPECT_EQ(i.floorID, byId[i.fartherID]->floorID);
    }
    // The teapot and the book are the two pieces furnish() puts on tables.
    EXPECT_EQ(onTables, 2);
    // Numbers run from 1 without gaps.
    for (size_t k = 0; k < infos.size(); ++k)
        EXPECT_EQ(infos[k].id, int(k + 1));
}

TEST_F(HouseSave, ARecordOfAnUnknownPieceIsKeptAndNothingIsCountedTwice) {
    {
        HouseRun run(folder());
        furnish(run);
        if (HasFatalFailure()) return;
        run.save();
    }
    std::filesystem::path slot = newestSlot(folder());
    nlohmann::ordered_json json = readSlot(slot);
    // The copied record gets a name the catalogue lacks and loses any link to a table. It keeps
    // the number of the record it was copied from, so the loader meets that number twice.
    nlohmann::ordered_json ghost = json["furnitureInfos"][0];
    ghost["name"] = "旧版本的沙发";
    ghost["fartherID"] = 0;
    json["furnitureInfos"].push_back(ghost);
    writeSlot(slot, json);

    std::vector<FurnitureInfo> saved;
    {
        HouseRun run(folder());
        EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "旧版本的沙发"));
        EXPECT_EQ(run.house().gm->itemCount("旧版本的沙发"), 0) << "its unit stays with its record";
        EXPECT_EQ(run.house().fm->furnitureSizesOnFloor.size(), 9u) << "everything else is rebuilt";
        saved = run.save();
    }
    auto counts = countByName(saved);
    EXPECT_EQ(counts["旧版本的沙发"], 1);
    // The 13 furnished pieces and the one record that could not be rebuilt.
    EXPECT_EQ(saved.size(), 14u);
    // Through another restart it is still there, once.
    HouseRun again(folder());
    EXPECT_EQ(countByName(again.save())["旧版本的沙发"], 1);
    EXPECT_EQ(again.house().gm->itemCount("旧版本的沙发"), 0);
}

TEST_F(HouseSave, APieceWhoseTableIsGoneGoesBackToTheFloorUnlinked) {
    {
        HouseRun run(folder());
        auto& h = run.house();
        furnitureSize* table = floorPieceAt(h, "树桩茶几33", 0, 5, 0);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(onTable(h, "0_0007_茶壶-22", *table, 4), nullptr);
        run.save();
    }
    std::filesystem::path slot = newestSlot(folder());
    nlohmann::ordered_json json = readSlot(slot);
    auto& infos = json["furnitureInfos"];
    ASSERT_EQ(infos.size(), 2u);
    // Tables are saved before the pieces on them, so the first of the two records is the table.
    // The teapot's fartherID now names a record that does not exist.
    infos.erase(infos.begin()); // the table
    writeSlot(slot, json);

    HouseRun run(folder());
    auto& h = run.house();
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "goes back to the floor"));
    ASSERT_EQ(h.fm->furnitureSizesOnFloor.size(), 1u);
    auto* pot = dynamic_cast<furnitureSize*>(h.fm->furnitureSizesOnFloor[0].get());
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->fartherID, 0);
    EXPECT_EQ(pot->fartherFurnitureSize.get(), nullptr);
    EXPECT_EQ(pot->root()->parent(), h.furnitureRoot.get());
    std::vector<FurnitureInfo> saved = run.save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].fartherID, 0);
}

TEST_F(HouseSave, EmptyingAStoreyReturnsEverythingOnItAndSaves) {
    HouseRun run(folder());
    furnish(run);
    if (HasFatalFailure()) return;
    auto& h = run.house();
    std::vector<FurnitureInfo> before = run.save();
    // A default-built directory iterator marks the end, so the distance is the number of entries
    // in the slot folder.
    size_t slotsBefore = std::distance(std::filesystem::directory_iterator(folder() / "saveSlots"), {});

    run.game().advanceClock(5); // a save of its own, in a slot file of its own
    // The checks below read the game data directly. Calling run.save() would write a save itself
    // and hide a cleanFurnitures() that did not.
    h.fm->cleanFurnitures(0);
    // What must come back is worked out from the earlier save: the table stood on storey 0 twice,
    // so 2 are expected, while the chair gives 1 because its twin is on storey 1. The two slot
    // keys are added by hand since they have no furniture record.
    std::map<std::string, int> expected;
    for (auto& i : before)
        if (i.floorID == 0) ++expected[i.name];
    ++expected["冰雪壁纸"];
    ++expected["默认地板"];
    for (auto& [name, n] : expected)
        EXPECT_EQ(h.gm->itemCount(name), n) << name;
    EXPECT_EQ(h.gm->itemCount(std::string(wallpaper::kAnimatedWallpaper)), 0) << "storey 1 keeps its slots";

    EXPECT_EQ(h.fm->furnitureSizesOnFloor.size(), 1u);
    EXPECT_EQ(h.fm->furnitureSizesOnWall.size(), 1u);
    EXPECT_TRUE(h.floors->storey(0)->slot(0)->isEmpty());
    EXPECT_EQ(h.lights->registeredCount(), 0u) << "the lamps' lights left the register";

    // It saved: the record holds storey 1 only, and the inventory.
    std::vector<FurnitureInfo> saved = *h.persistence->GetGameData()->furnitureInfos;
    ASSERT_EQ(saved.size(), 2u);
    for (auto& i : saved)
        EXPECT_EQ(i.floorID, 1);
    EXPECT_EQ(*h.persistence->GetGameData()->itemsData, h.gm->inventory.itemsData);
    EXPECT_GT(std::distance(std::filesystem::directory_iterator(folder() / "saveSlots"), {}),
              long(slotsBefore));

    run.game().step(); // the pieces' objects go at the end of the frame, without a fault
    EXPECT_THAT(run.game().errors(), ::testing::IsEmpty());
    EXPECT_EQ(h.furnitureRoot->childCount(), 2u) << "storey 1's chair and picture";
}

TEST_F(HouseSave, ASaveBeforeTheHouseIsRebuiltWritesTheLoadedRecordsBack) {
    house_test::loadCatalogue();
    engine::TestGame game;
    // The manager stands alone in a scene without a house, so it has nothing to rebuild into and
    // restored() stays false after LoadData().
    FurnitureManager* fm = nullptr;
    game.load([&](engine::Scene& s) { fm = s.createGameObject("fm")->addComponent<FurnitureManager>(); });
    GameData loaded;
    loaded.furnitureInfos =
        std::vector<FurnitureInfo>{FurnitureInfo("树桩茶几33", {1, 2, -4}, false, 1, false, 0, 0),
                                   FurnitureInfo("0_0007_茶壶-22", {0.5f, 1, -4}, false, 2, true, 0, 1)};
    loaded.wallpaperNames = std::vector<std::string>{"冰雪壁纸", "", "", "", "默认地板"};
    fm->LoadData(loaded);
    ASSERT_FALSE(fm->restored());
    GameData out;
    // The list starts out present but empty, so a SaveData() that leaves it untouched fails the
    // comparison instead of passing unnoticed.
    out.furnitureInfos = std::vector<FurnitureInfo>{};
    fm->SaveData(out);
    EXPECT_EQ(out.furnitureInfos, loaded.furnitureInfos);
    EXPECT_EQ(out.wallpaperNames, loaded.wallpaperNames);
}

TEST_F(HouseSave, WallpaperEntriesOfStoreysTheHouseLacksAreKept) {
    {
        HouseRun run(folder());
        run.house().fm->showInSlot(1, 3, "冰雪壁纸");
        run.save();
    }
    std::filesystem::path slot = newestSlot(folder());
    nlohmann::ordered_json json = readSlot(slot);
    auto names = json["wallpaperNames"];
    // Two storeys with five slots each. The next two entries get the indexes 10 and 11, which are
    // slots 0 and 1 of storey 2; the blank one is there to bring the wallpaper to index 11.
    ASSERT_EQ(names.size(), 10u);
    names.push_back("");
    names.push_back("彩点壁纸"); // storey 2, slot 1: no such storey yet
    json["wallpaperNames"] = names;
    writeSlot(slot, json);

    HouseRun run(folder());
    EXPECT_EQ(run.house().floors->storey(1)->slot(3)->currentKey(), "冰雪壁纸");
    run.save();
    std::vector<std::string> saved = run.savedWallpaperNames();
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved[11], "彩点壁纸");
    // Storey 1, slot 3 is 1 * 5 + 3 = 8: the extra entries must not shift those of the real
    // storeys.
    EXPECT_EQ(saved[8], "冰雪壁纸");
}

TEST_F(HouseSave, TheHouseRestoresEveryStoreyItsPiecesStandOnUpToAHundred) {
    {
        HouseRun run(folder());
        ASSERT_NE(floorPieceAt(run.house(), "0_0015_小熊椅子22", 1, 3, 3), nullptr);
        run.save();
    }
    std::filesystem::path slot = newestSlot(folder());
    nlohmann::ordered_json json = readSlot(slot);
    ASSERT_EQ(json["furnitureInfos"].size(), 1u);
    nlohmann::ordered_json chair = json["furnitureInfos"][0];
    // The same chair on storey 6 (index 5), and pieces on storeys no house can have.
    auto copyOn = [&](int storey, int id) {
        // The chair stands on storey 1, so its height moves by the difference in storeys: four
        // storey heights up for storey 5, two down for storey -1. The number must differ from copy
        // to copy, as records are told apart by it.
        nlohmann::ordered_json c = chair;
        c["floorID"] = storey;
        c["id"] = id;
        c["furniturePosition"]["y"] =
            chair["furniturePosition"]["y"].get<float>() + float(storey - 1) * FloorsManager::kStoreyHeight;
        json["furnitureInfos"].push_back(c);
    };
    copyOn(5, 2);
    // Storeys count from 0, so with a limit of 100 the last possible index is 99 and this is the
    // first one refused.
    copyOn(FurnitureManager::kMaxRestoredStoreys, 3);
    copyOn(-1, 4);
    writeSlot(slot, json);

    HouseRun run(folder());
    auto& h = run.house();
    // The highest usable piece is on index 5, which takes six storeys; 2 to 4 exist although
    // nothing stands on them.
    ASSERT_EQ(h.floors->storeyCount(), 6) << "storeys 0 to 5, for the pieces on them";
    std::vector<int> storeysOfPieces;
    for (auto& e : h.fm->furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<furnitureSize*>(e.get())) {
            storeysOfPieces.push_back(fs->floorID);
            // It stands in its storey, not over the roof: between its floor and the next one.
            float floorY = h.floors->storey(fs->floorID)->transform().position().y;
            float y = fs->transform().position().y;
            EXPECT_GT(y, floorY - FloorsManager::kStoreyHeight);
            EXPECT_LT(y, floorY + FloorsManager::kStoreyHeight);
        }
    std::sort(storeysOfPieces.begin(), storeysOfPieces.end());
    EXPECT_EQ(storeysOfPieces, (std::vector<int>{1, 5}));
    EXPECT_EQ(h.gm->itemCount("0_0015_小熊椅子22"), 2)
        << "the two pieces of no storey are the player's again";
    EXPECT_TRUE(run.game().logged("stands on storey 100, which no house has"));
    EXPECT_TRUE(run.game().logged("stands on storey -1, which no house has"));

    // Both refused pieces are back in the inventory, so keeping their records too would count them
    // twice. A piece with an unknown name is the opposite case: its record stays and no unit is
    // given back.
    std::vector<FurnitureInfo> saved = run.save();
    EXPECT_EQ(saved.size(), 2u) << "only the pieces in the house are saved as placed";
}

} // namespace
