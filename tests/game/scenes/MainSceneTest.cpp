// The house scene as a player meets it: built by the real builder, furnished through the same
// placement check the decorating play uses, drawn by day and by night, saved and restarted.
#include "game/scenes/MainScene.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cats/CatManager.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveJson.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"
#include "tests/engine/storage/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using engine::TestGame;
using engine::TestGameConfig;
using game::MainSceneParts;

namespace {

// Builds the real house scene in a test game and checks it by state, by pixels and by what
// survives a restart. A House loads the scene and hands out its parts, furnish fills the ground
// floor through the ordinary placement check, and Drawing swaps in an offscreen renderer to turn
// the current state into an image. The clock decides between the day and night looks, so tests set
// it and step before they look. Restart tests run two games one after the other over saved data,
// ending the first before the second opens.
std::filesystem::path shotFolder() {
    const char* build = std::getenv("CATHOUSE_BUILD_DIR");
    std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots" / "house";
    std::filesystem::create_directories(dir);
    return dir;
}

// Owns one running game with the house loaded. The parts are declared after the game, so they are
// destroyed before the objects they refer to.
struct House {
    TestGame game;
    MainSceneParts parts;
    // `before` runs on the game before the scene loads (settings, files).
    explicit House(TestGameConfig config = {}, const std::function<void(TestGame&)>& before = {})
        : game(std::move(config)) {
        // Called between creating the game and loading the scene, the one moment when settings can
        // be written and still be seen by the scene's builder.
        if (before) before(game);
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
    // Wall pieces use the same row and column fields, counted on the wall; "right" picks which of
    // the two walls and means nothing for a floor piece.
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
        // A piece that does not fit yields null and is not counted, so the result is the number
        // really standing in the house, at most nine with the teapot. Callers compare with it
        // instead of assuming the full list.
        if (game::house::placePiece(house, p.key, at)) ++placed;
    }
    // A teapot on the tea table.
    if (game::furnitureSize* table = house.fm->returnFurnitureSize(3)) {
        // The teapot is aimed 0.8 units above the table's origin so that it lands on the table. If
        // no such piece is found, the teapot is skipped.
        engine::Vec3 top = table->transform().position() + engine::Vec3{0, 0.8f, 0};
        if (game::house::placePiece(house, "0_0007_茶壶-22", top)) ++placed;
    }
    // A storey has five slots: 0 to 3 for wallpaper, 4 for the floorboard. Here 0 and 1 share one
    // pattern and 2 and 3 another.
    house.fm->showInSlot(0, 0, "nfcf条纹壁纸");
    house.fm->showInSlot(0, 1, "nfcf条纹壁纸");
    house.fm->showInSlot(0, 2, "彩点壁纸");
    house.fm->showInSlot(0, 3, "彩点壁纸");
    house.fm->showInSlot(0, 4, "默认地板");
    // Sorting comes last, when the pieces and wallpapers are in place, so that it orders the
    // finished arrangement.
    house.fm->layerSort();
    return placed;
}

// Draws the scene as it is now with the software renderer the screenshots use, at the game's
// screen size, and gives the pixels back.
class Drawing {
public:
    // Installs the offscreen backend as the game's renderer for the rest of its life. The
    // catalogue's pictures are found through the resources and bundles passed in the options.
    // Failures throw, because a constructor cannot use the ASSERT macros.
    explicit Drawing(TestGame& game)
        : game_(game) {
        engine::SdlRenderOptions options;
        options.log = &game.log();
        options.images.resources = &game.storage().resources();
        options.images.bundles = &game.storage().bundles();
        std::string error;
        auto* graphics = engine::Graphics::of(game.engine());
        auto backend = engine::SdlRenderBackend::createOffscreen(graphics->screenSize(), options, &error);
        if (!backend) throw std::runtime_error("no offscreen renderer: " + error);
        // The raw pointer is taken before ownership moves to the graphics module. It stays usable
        // only while that module keeps this backend, so a Drawing must not outlive its game or be
        // followed by another setBackend.
        backend_ = backend.get();
        graphics->setBackend(std::move(backend));
    }
    // Steps the game one frame before drawing, so changes made just before the call are in the
    // picture, and every call also moves the game on by a frame.
    engine::Image now() {
        game_.step();
        auto* graphics = engine::Graphics::of(game_.engine());
        backend_->draw(graphics->buildFrame(game_.engine()));
        auto image = backend_->capture();
        if (!image) throw std::runtime_error("no frame captured");
        return std::move(*image);
    }

private:
    TestGame& game_;
    engine::SdlRenderBackend* backend_ = nullptr;
};

// Mean luminance (0..255) of the 5 x 5 pixels around a screen point.
float luminance(const engine::Image& image, engine::Vec2 at) {
    float sum = 0;
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // The point is cut to whole pixels, then 25 pixels are read, from 2 before it to 2
            // after it on both axes.
            engine::Rgba8 p = image.pixel(int(at.x) + dx, int(at.y) + dy);
            // The weights add up to 1, so the result stays in 0..255. Pure green at 255 gives
            // about 150, pure blue only about 29. Averaging the block keeps one odd pixel of
            // texture from deciding a comparison.
            sum += 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
            ++n;
        }
    return sum / float(n);
}

} // namespace

TEST(MainScene, ANewGameOpensOnTwoStoreysWithOneCatAndTheLabelsRunning) {
    House h;
    ASSERT_TRUE(h.house().floors);
    EXPECT_EQ(h.house().floors->floorManagers.size(), 2u);
    ASSERT_TRUE(h.parts.cats);
    EXPECT_EQ(h.parts.cats->catNames, (std::vector<std::string>{"大招"}));
    EXPECT_EQ(h.parts.ui.textResolution->text(), "1080 1920");
    EXPECT_EQ(h.parts.ui.timeText->text(), "24-05-01 12:00:00")
        << "with no network clock in the game, the device clock";
    EXPECT_EQ(h.house().gm->state, "normal");
    // Ten entries, five for each storey in slot order: two plain wallpapers, two empty names and
    // the floorboard.
    EXPECT_EQ(h.house().fm->wallpaperNames,
              (std::vector<std::string>{"Lorrimay-纯色壁纸", "Lorrimay-纯色壁纸", "", "", "默认地板",
                                        "Lorrimay-纯色壁纸", "Lorrimay-纯色壁纸", "", "", "默认地板"}))
        << "a new house has plain walls and a wooden floor on both storeys";
    EXPECT_TRUE(h.game.errors().empty()) << h.game.errors().front();
}

TEST(MainScene, AFurnishedStoreyByDayAndByNight) {
    House h;
    int placed = furnish(h);
    // A lower bound, so small changes to the sizes in the catalogue do not break a test that is
    // mainly about the two screenshots.
    EXPECT_GE(placed, 6) << "most of the nine pieces fit where this layout puts them";
    h.game.step(3);
    std::string error;
    EXPECT_TRUE(h.game.saveScreenshot(shotFolder() / "day.png", &error)) << error;
    // The scene stays as furnished; only the clock changes, and the steps after it let the lights
    // follow before the picture is taken.
    h.game.setClock("2024-05-01T19:30:00");
    h.game.step(3);
    EXPECT_TRUE(h.game.saveScreenshot(shotFolder() / "night.png", &error)) << error;
}

TEST(MainScene, ALampLightsAsFarAsItsCatalogueRadiusAndNightIsDarkerThanDayAwayFromLamps) {
    TestGameConfig config;
    config.screen = {540, 960}; // half size keeps the sanitized frame quick; the camera shows the same
    House h(std::move(config));
    auto& house = h.house();
    const std::string key = "MX落地灯225";
    const game::FurnitureItem* item = game::FurnitureLibrary::returnFurnitureItem(key);
    ASSERT_TRUE(item);
    // Read from the catalogue item, so the distances below scale with it if the lamp's radius is
    // changed there.
    const float radius = item->pointLightOuterRadius;
    game::furnitureSize* lamp =
        game::house::placePiece(house, key, game::house::floorCellCentre(house, 0, 4, 4));
    ASSERT_TRUE(lamp && lamp->m_light);

    Drawing draw(h.game);
    engine::Image day = draw.now();
    h.game.setClock("2024-05-01T21:00:00");
    h.game.step(3);
    ASSERT_TRUE(lamp->m_light->activeSelf()) << "lamps light up at night";
    engine::Image lit = draw.now();
    // Switching off just the lamp's light object leaves the rest of the night scene as it was. The
    // difference between the two images is then the lamp's own share, whatever floor or wall lies
    // under the sample.
    lamp->m_light->SetActive(false);
    engine::Image unlit = draw.now();
    engine::savePng(day, (shotFolder() / "lamp-day.png").string());
    engine::savePng(lit, (shotFolder() / "lamp-night.png").string());

    engine::Camera& camera = *house.camera;
    engine::Vec3 light = lamp->m_light->transform().position();
    engine::Vec2 centre = camera.worldToScreenPoint(light).xy();
    // Projects a point one unit to the right and takes the distance on screen, which turns world
    // distances into pixels at the current zoom and screen size.
    float pixelsPerUnit = camera.worldToScreenPoint(light + engine::Vec3{1, 0, 0}).x - centre.x;
    // What the lamp adds at a distance from it (world units), left and right of it.
    auto added = [&](float distance) {
        float sum = 0;
        for (float side : {-1.0f, 1.0f}) {
            engine::Vec2 at{centre.x + side * distance * pixelsPerUnit, centre.y};
            // Averaging the left and right samples evens out differences in what the light falls
            // on at either side.
            sum += luminance(lit, at) - luminance(unlit, at);
        }
        return sum / 2;
    };
    // Samples at a quarter, half and four fifths of the radius must fall off in that order. The
    // last check inside the radius asks for just 0.3 of 255, since the light is nearly gone there,
    // and outside it less than 1 is allowed for noise.
    float near = added(0.25f * radius), middle = added(0.5f * radius), edge = added(0.8f * radius);
    EXPECT_GT(near, 25) << "close to the lamp it is bright";
    EXPECT_GT(near, middle + 5);
    EXPECT_GT(middle, edge);
    EXPECT_GT(edge, 0.3f) << "the light reaches out towards its radius";
    EXPECT_LT(added(1.1f * radius), 1.0f) << "nothing past the catalogue radius of " << radius;
    EXPECT_LT(added(1.5f * radius), 1.0f);

    // Away from the lamp the night look is clearly darker than the day, walls and floors alike,
    // on both storeys (the storeys' own night lights only soften it).
    const engine::Vec3 farAway[] = {
        game::house::floorCellCentre(house, 1, 4, 4),      game::house::wallCellCentre(house, 1, false, 4, 4),
        game::house::wallCellCentre(house, 1, true, 4, 4), game::house::wallCellCentre(house, 1, false, 1, 1),
        game::house::floorCellCentre(house, 0, 0, 7),      game::house::floorCellCentre(house, 0, 7, 0),
    };
    for (const engine::Vec3& world : farAway) {
        engine::Vec2 at = camera.worldToScreenPoint(world).xy();
        SCOPED_TRACE("at screen (" + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) + ")");
        // Compares the picture without the lamp, so only the general night look counts. A spot at
        // 100 by day has to be below 85 at night.
        EXPECT_LT(luminance(unlit, at), 0.85f * luminance(day, at));
    }
}

TEST(MainScene, TheHouseIsBuiltFromTheBundleWhenTheSettingAsksAndOnAPhone) {
    testing_support::TempFolder data;
    size_t pieces = 0;
    {
        TestGameConfig config;
        config.dataFolder = data.path();
        House first(std::move(config));
        // Remembers how many pieces were accepted; after each restart exactly that many must come
        // back.
        pieces = size_t(furnish(first));
        ASSERT_GT(pieces, 0u);
        // The surrounding block ends the first game after the save, so the later games find a
        // finished file in the shared folder.
        ASSERT_TRUE(first.house().persistence->SaveGame());
    }
    struct Case {
        const char* name;
        bool phone;
        const char* setting; // "FurnitureSprites", or none
    };
    for (const Case& c :
         {Case{"the setting on a desktop", false, "bundle"}, Case{"a phone", true, nullptr}}) {
        SCOPED_TRACE(c.name);
        TestGameConfig config;
        config.dataFolder = data.path();
        config.mobile = c.phone;
        // Both cases share the data folder, so the phone case deletes the setting to be sure that
        // nothing stored there chooses the bundle for it. The phone alone must make that choice.
        House h(std::move(config), [&](TestGame& game) {
            if (c.setting)
                game.storage().settings().setString(game::PictureManager::kSourceSetting, c.setting);
            else
                game.storage().settings().deleteKey(game::PictureManager::kSourceSetting);
        });
        game::PictureManager& pictures = *h.house().pictures;
        // Checked before the pictures are examined, because the loops below say nothing about a
        // library that has not arrived yet.
        ASSERT_TRUE(pictures.picturesReady());
        EXPECT_EQ(pictures.source(), game::PictureSource::Bundle);
        EXPECT_FALSE(pictures.bundleFailed());
        ASSERT_FALSE(pictures.furniturePics.empty());
        for (auto& sprite : pictures.furniturePics)
            ASSERT_EQ(sprite->bundle, game::PictureManager::kBundleName) << sprite->name;

        // The house the save holds, rebuilt once the bundle arrived, from the bundle's pictures.
        game::FurnitureManager& fm = *h.house().fm;
        size_t restored = 0;
        // Accepts a null renderer or a renderer without a sprite and answers false, so a piece
        // that was restored without a picture fails its check instead of crashing the test.
        auto fromBundle = [](const engine::SpriteRenderer* r) {
            return r && r->sprite() && r->sprite()->bundle == game::PictureManager::kBundleName;
        };
        // The floor list can hold entries of other types. The cast skips them, so only real pieces
        // are counted and checked.
        for (auto& e : fm.furnitureSizesOnFloor)
            if (auto* piece = dynamic_cast<game::furnitureSize*>(e.get())) {
                ++restored;
                EXPECT_TRUE(fromBundle(piece->m_furniture->sr.get())) << piece->gameObject().name();
            }
        for (auto& piece : fm.furnitureSizesOnWall) {
            ++restored;
            EXPECT_TRUE(fromBundle(piece->m_furniture->sr.get())) << piece->gameObject().name();
        }
        // Floor and wall pieces together must match the number placed before the save. This also
        // catches a house restored empty, for which the loops above would pass without checking
        // anything.
        EXPECT_EQ(restored, pieces);
        game::wallpaper* floorboard = h.house().floors->storey(0)->slot(4);
        ASSERT_TRUE(floorboard);
        EXPECT_TRUE(fromBundle(floorboard->sr.get())) << "the floorboard too";
        EXPECT_TRUE(h.game.errors().empty()) << h.game.errors().front();
    }
}

TEST(MainScene, PanningKeepsTheHouseInViewAtEveryZoom) {
    House h;
    engine::Camera& camera = *h.house().camera;
    // The house: the eaves' half width, the ground floor's front corner, the roof over storey 2.
    const float halfWidth = 6.4f, bottom = -3.2f, top = 2 * 6.89f + 5.5f;
    // The first size shows more than the house's width and the second less: half the view is 14 x
    // 1080 / 1920 = 7.875 units wide at size 14 and 3.375 at size 6, against a half width of 6.4.
    for (float size : {14.0f, 6.0f}) {
        camera.setOrthographicSize(size);
        float viewHalfHeight = size, viewHalfWidth = size * 1080 / 1920;
        struct Swipe {
            engine::Vec2 from, to;
        };
        for (Swipe s : {Swipe{{200, 1000}, {1000, 1000}}, Swipe{{1000, 1000}, {100, 1000}},
                        Swipe{{540, 600}, {540, 1700}}, Swipe{{540, 1700}, {540, 500}}}) {
            // Each swipe is repeated so that the camera is pushed against its limit, not merely
            // towards it.
            for (int i = 0; i < 4; ++i)
                h.game.drag(s.from, s.to, 0.2);
            // The position is read 1.5 seconds after the last swipe, so it is the camera's resting
            // place that counts and not a moment of the drag.
            h.game.stepSeconds(1.5);
            engine::Vec3 at = camera.transform().position();
            SCOPED_TRACE("size " + std::to_string(size) + " at (" + std::to_string(at.x) + ", " +
                         std::to_string(at.y) + ")");
            // At most a quarter of the screen beside the house, either way.
            EXPECT_LE(at.x + viewHalfWidth - halfWidth, viewHalfWidth / 2 + 0.01f);
            // The mirror of the line above, for the left side. At size 14 the two together keep
            // the camera's x within about 2.46 units of the middle: 6.4 + 3.9375 - 7.875.
            EXPECT_LE(-halfWidth - (at.x - viewHalfWidth), viewHalfWidth / 2 + 0.01f);
            // The house is 19.28 + 3.2 = 22.48 units tall, so this holds at both sizes. At size 14
            // the camera's y may then lie between 3.8 and 12.28.
            if (top - bottom > viewHalfHeight) {
                EXPECT_LE(at.y + viewHalfHeight - top, viewHalfHeight / 2 + 0.01f);
                EXPECT_LE(bottom - (at.y - viewHalfHeight), viewHalfHeight / 2 + 0.01f);
            }
        }
    }
}

TEST(MainScene, NothingHiddenLeavesAMarkOnTheFloorAtTheMiddleOfTheScreen) {
    TestGameConfig config;
    config.screen = {540, 960};
    House h(std::move(config));
    Drawing draw(h.game);
    // The second pass goes on in the same game and presses the decorate button first, so the same
    // spot is checked with the decorating view open.
    for (bool decorating : {false, true}) {
        if (decorating) h.parts.ui.decorateButton->onClick.invoke();
        // Thirty frames let whatever the mode shows or hides settle before the picture is taken.
        h.game.step(30);
        engine::Image frame = draw.now();
        // The middle of the screen is plain floorboard (storey 1's): it looks like its surroundings.
        engine::Vec2 middle{270, 480};
        float around = 0;
        // Four neighbours, 16 pixels to the sides and 12 above and below, give the brightness to
        // expect. The spot may differ from their mean by 12 of 255, which leaves room for wood
        // grain but not for a stray mark.
        for (engine::Vec2 d :
             {engine::Vec2{-16, 0}, engine::Vec2{16, 0}, engine::Vec2{0, -12}, engine::Vec2{0, 12}})
            around += luminance(frame, middle + d) / 4;
        EXPECT_NEAR(luminance(frame, middle), around, 12)
            << (decorating ? "in decoration mode" : "in the house");
    }
}

TEST(MainScene, SaveRestartSaveGivesTheSameHouse) {
    TestGameConfig config;
    std::string first;
    {
        // The configuration is passed by copy, so it can be changed below and used again for the
        // second game.
        House h(config);
        furnish(h);
        auto* manager = h.house().persistence.get();
        ASSERT_TRUE(manager);
        manager->GetGameData()->gameProgress = game::GlobalVars::GameProgress::MainScene;
        ASSERT_TRUE(manager->SaveGame());
        // Taken as text at once, because the data belongs to a game that ends with this block.
        first = game::savejson::toText(*manager->GetGameData());
        config.dataFolder = h.game.dataFolder();
        config.clock = h.game.now().addSeconds(5);
        // Keep the folder for the restart: a copy outlives this game's clean-up.
        std::filesystem::copy(h.game.dataFolder(), h.game.dataFolder().string() + ".kept",
                              std::filesystem::copy_options::recursive);
        // The second game starts from the copy, made while the first game's folder still exists.
        config.dataFolder = h.game.dataFolder().string() + ".kept";
    }
    {
        House h(config);
        auto* manager = h.house().persistence.get();
        ASSERT_TRUE(manager);
        // Saving again gathers the data from the rebuilt scene, so the comparison covers the way
        // into the objects and back out, not just the file.
        ASSERT_TRUE(manager->SaveGame());
        std::string second = game::savejson::toText(*manager->GetGameData());
        nlohmann::ordered_json a = nlohmann::ordered_json::parse(first),
                               b = nlohmann::ordered_json::parse(second);
        // Compares chosen sections instead of the whole text: the restart's clock is five seconds
        // later, so a save may rightly differ in its times.
        EXPECT_EQ(a["furnitureInfos"], b["furnitureInfos"]);
        EXPECT_EQ(a["wallpaperNames"], b["wallpaperNames"]);
        EXPECT_EQ(a["itemsData"], b["itemsData"]);
        EXPECT_EQ(a["itemsNum"], b["itemsNum"]);
        EXPECT_EQ(a["catNames"], b["catNames"]);
    }
    // The copied folder belongs to no game's clean-up, so the test removes it once the second game
    // has ended.
    std::filesystem::remove_all(config.dataFolder);
}
