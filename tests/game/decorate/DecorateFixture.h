// The decorating tests' house: the fixture house (two storeys, the sprite store on this build's
// pictures, a persistence manager on a private data folder), the camera pan, a main screen with a
// decoration button, and decoration mode's interface built by the same builder the game uses.
// Every flow is played with pointer gestures at screen points, frame by frame.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/house/decorate/DecorationInterface.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/furniture/DragObject.h"
#include "game/scenes/house/HouseBuilder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {
class CameraDrag;
class FurnitureButton;
class GameManager;
class FurnitureManager;
class furnitureSize;
struct GameData;
} // namespace game

namespace decorate_test {

// Keys of the shipped catalogue the tests use, by what they are.
inline constexpr const char* kStool = "0_0015_小熊椅子22"; // a 2 x 2 chair
inline constexpr const char* kTable = "树桩茶几33";        // a 3 x 3 table, its top 0.45 up
inline constexpr const char* kTeddy = "0_0010_小幽灵22";   // 2 x 2, stands on floors and tables
inline constexpr const char* kWindow = "秋日木窗5X5";      // a 5 x 5 window
inline constexpr const char* kRug = "猫爪地毯5X4 (3)";     // a 5 x 3 carpet
inline constexpr const char* kWallpaperA = "冰雪壁纸";
inline constexpr const char* kWallpaperB = "彩点壁纸";
inline constexpr const char* kFloorboard = "藤编地板";

struct DecorateOptions {
    std::filesystem::path dataFolder;                   // empty: a fresh one
    std::vector<std::pair<std::string, int>> inventory; // given before the first frame
};

class DecorateRun {
public:
    explicit DecorateRun(DecorateOptions options = {});

    engine::TestGame& game() { return *game_; }
    game::house::House& house() { return house_; }
    game::decorate::DecorationInterface& ui() { return ui_; }
    game::GameManager& gm();
    game::FurnitureManager& fm();
    game::CameraDrag* pan() { return pan_.get(); }
    const std::filesystem::path& dataFolder() const { return folder_; }

    // --- places on the screen
    engine::Vec2 centreOf(const engine::GameObject& uiObject);
    engine::Vec2 screenOf(engine::Vec3 world);
    engine::Vec2 floorCell(int row, int column, int storey = 0);
    engine::Vec2 wallCell(bool right, int row, int column, int storey = 0);
    // A point of the house above the panel where no piece stands in these tests (storey 1's wall).
    engine::Vec2 openHouse();
    // A point off the house altogether (the sky beside it).
    engine::Vec2 offTheHouse();
    // The middle of a placed piece's picture, where a tap selects it.
    engine::Vec2 pieceOnScreen(const game::furnitureSize& piece);

    // --- the panel
    game::FurnitureButton* button(const std::string& key);
    std::vector<std::string> shownButtons();
    void openDecoration();  // taps the main screen's decoration button
    void closeDecoration(); // taps the panel's close button
    void give(const std::string& key, int count);

    // --- pointer gestures (each runs its frames; `pointer` is where the pointer now is)
    void press(engine::Vec2 at);
    void moveTo(engine::Vec2 to, int frames = 8);
    void release();
    void tap(engine::Vec2 at);
    void settle(int frames = 30); // lets animations and slides finish
    engine::Vec2 pointer() const { return pointer_; }

    // Long-presses `key`'s button past the delay and drags the icon up out of the panel: the piece
    // (or the icon, for wallpaper) then follows the pointer, which stays held.
    void takeOut(const std::string& key);
    // While a piece is held: moves the pointer so that the piece's first eye comes over `target`.
    void bringEyeTo(game::furnitureSize& piece, engine::Vec3 target);
    // Takes `key` out and drops its first eye on `target`; returns the piece (still selected, not
    // yet confirmed), or null when it went back.
    game::furnitureSize* dropPiece(const std::string& key, engine::Vec3 target);
    // The same, then a tap on the open house to confirm.
    game::furnitureSize* placePiece(const std::string& key, engine::Vec3 target);

    // --- the house
    engine::Vec3 floorCellWorld(int row, int column, int storey = 0);
    engine::Vec3 wallCellWorld(bool right, int row, int column, int storey = 0);
    std::vector<game::furnitureSize*> placedPieces();
    int puffs();
    int inventoryCount(const std::string& key);

    // The save record the last save wrote, read back from the newest slot file.
    std::shared_ptr<game::GameData> readNewestSave();

private:
    std::unique_ptr<engine::TemporaryFolder> temporary_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::house::House house_;
    game::decorate::DecorationInterface ui_;
    engine::Ref<engine::ui::Button> decorateButton_;
    engine::Ref<game::CameraDrag> pan_;
    engine::Vec2 pointer_{540, 1200};
};

} // namespace decorate_test
