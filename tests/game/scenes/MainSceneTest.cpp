// The house scene as a player meets it: built by the real builder, furnished through the same
// placement check the decorating play uses, drawn by day and by night, saved and restarted.
#include "game/scenes/MainScene.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/cats/CatManager.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveJson.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/manager/GameManager.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::TestGame;
using engine::TestGameConfig;
using game::MainSceneParts;

namespace {

std::filesystem::path shotFolder() {
    const char* build = std::getenv("CATHOUSE_BUILD_DIR");
    std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots" / "house";
    std::filesystem::create_directories(dir);
    return dir;
}

struct House {
    TestGame game;
    MainSceneParts parts;
    explicit House(TestGameConfig config = {})
        : game(std::move(config)) {
        game.load([this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
                  "mainScene");
        game.step(2); // Start: grids laid out, the house rebuilt from the save
    }
    game::house::House& house() { return parts.house; }
};

// A furnished ground floor: a rug, a bed, a table with a teapot on it, a sofa, a plant, a
// lamp, a window and a wall lamp, wallpaper on both walls and a floorboard.
int furnish(House& h) {
    auto& house = h.house();
    struct Piece {
        const char* key;
        int row, column;
        bool wall = false, right = false;
    };
    const Piece pieces[] = {
        {"猫爪地毯5X4 (3)", 4, 4},   {"0_0023_木床55", 2, 5},
        {"树桩茶几33", 5, 1},        {"懒人沙发53", 6, 5},
        {"金叶树33", 1, 1},          {"0_0016_南瓜22", 7, 7},
        {"秋日木窗5X5", 3, 3, true}, {"1壁灯22", 3, 3, true, true},
    };
    int placed = 0;
    for (const Piece& p : pieces) {
        engine::Vec3 at = p.wall ? game::house::wallCellCentre(house, 0, p.right, p.row, p.column)
                                 : game::house::floorCellCentre(house, 0, p.row, p.column);
        if (game::house::placePiece(house, p.key, at)) ++placed;
    }
    // A teapot on the tea table.
    if (game::furnitureSize* table = house.fm->returnFurnitureSize(3)) {
        engine::Vec3 top = table->transform().position() + engine::Vec3{0, 0.8f, 0};
        if (game::house::placePiece(house, "0_0007_茶壶-22", top)) ++placed;
    }
    house.fm->showInSlot(0, 0, "nfcf条纹壁纸");
    house.fm->showInSlot(0, 1, "nfcf条纹壁纸");
    house.fm->showInSlot(0, 2, "彩点壁纸");
    house.fm->showInSlot(0, 3, "彩点壁纸");
    house.fm->showInSlot(0, 4, "默认地板");
    house.fm->layerSort();
    return placed;
}

} // namespace

TEST(MainScene, ANewGameOpensOnTwoStoreysWithOneCatAndTheLabelsRunning) {
    House h;
    ASSERT_TRUE(h.house().floors);
    EXPECT_EQ(h.house().floors->floorManagers.size(), 2u);
    ASSERT_TRUE(h.parts.cats);
    EXPECT_EQ(h.parts.cats->catNames, (std::vector<std::string>{"大招"}));
    EXPECT_EQ(h.parts.ui.textResolution->text(), "1080 1920");
    EXPECT_EQ(h.parts.ui.timeText->text(), "05-01 12:00:00");
    EXPECT_EQ(h.house().gm->state, "normal");
    EXPECT_EQ(h.house().fm->wallpaperNames,
              (std::vector<std::string>{"Lorrimay-纯色壁纸", "Lorrimay-纯色壁纸", "", "", "默认地板",
                                        "Lorrimay-纯色壁纸", "Lorrimay-纯色壁纸", "", "", "默认地板"}))
        << "a new house has plain walls and a wooden floor on both storeys";
    EXPECT_TRUE(h.game.errors().empty()) << h.game.errors().front();
}

TEST(MainScene, AFurnishedStoreyByDayAndByNight) {
    House h;
    int placed = furnish(h);
    EXPECT_GE(placed, 6) << "most of the nine pieces fit where this layout puts them";
    h.game.step(3);
    std::string error;
    EXPECT_TRUE(h.game.saveScreenshot(shotFolder() / "day.png", &error)) << error;
    h.game.setClock("2024-05-01T19:30:00");
    h.game.step(3);
    EXPECT_TRUE(h.game.saveScreenshot(shotFolder() / "night.png", &error)) << error;
}

TEST(MainScene, SaveRestartSaveGivesTheSameHouse) {
    TestGameConfig config;
    std::string first;
    {
        House h(config);
        furnish(h);
        auto* manager = h.house().persistence.get();
        ASSERT_TRUE(manager);
        manager->GetGameData()->gameProgress = game::GlobalVars::GameProgress::MainScene;
        ASSERT_TRUE(manager->SaveGame());
        first = game::savejson::toText(*manager->GetGameData());
        config.dataFolder = h.game.dataFolder();
        config.clock = h.game.now().addSeconds(5);
        // Keep the folder for the restart: a copy outlives this game's clean-up.
        std::filesystem::copy(h.game.dataFolder(), h.game.dataFolder().string() + ".kept",
                              std::filesystem::copy_options::recursive);
        config.dataFolder = h.game.dataFolder().string() + ".kept";
    }
    {
        House h(config);
        auto* manager = h.house().persistence.get();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(manager->SaveGame());
        std::string second = game::savejson::toText(*manager->GetGameData());
        nlohmann::ordered_json a = nlohmann::ordered_json::parse(first),
                               b = nlohmann::ordered_json::parse(second);
        EXPECT_EQ(a["furnitureInfos"], b["furnitureInfos"]);
        EXPECT_EQ(a["wallpaperNames"], b["wallpaperNames"]);
        EXPECT_EQ(a["itemsData"], b["itemsData"]);
        EXPECT_EQ(a["itemsNum"], b["itemsNum"]);
        EXPECT_EQ(a["catNames"], b["catNames"]);
    }
    std::filesystem::remove_all(config.dataFolder);
}
