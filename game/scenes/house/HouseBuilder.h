// A small house for tests, benchmarks and scene builders: the main camera carrying the game
// manager, the storeys (two by default) with their grids and slots, the furniture root and
// manager, the light manager, a video manager, optionally the persistence manager, the sprite
// store and a small interface (labels and a panel on the "UI" layer). Everything is wired the way
// docs/house.md says a builder must wire it.
//
//   engine::TestGame game;
//   house::House house;
//   game.load([&](engine::Scene& s) { house = house::buildHouse(s); });
//   game.step();                       // Start: the wall grids lay out, the house is rebuilt
//   house::placePiece(house, "树桩茶几33", house::floorCellCentre(house, 0, 3, 3));
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/HouseTemplates.h"

#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Scene;
namespace ui {
class Text;
}
} // namespace engine

namespace game {
class DataPersistenceManager;
class FloorsManager;
class FurnitureManager;
class GameManager;
class LightManager;
class PictureManager;
class VideoManager;
class furnitureSize;
} // namespace game

namespace game::house {

struct HouseOptions {
    int storeys = 2;
    float gridNum = 8;
    // A persistence manager reading and writing the private data folder ("SavedFileName" etc.).
    bool persistence = true;
    // The sprite store, and where its pictures come from: a source given here (tests that want
    // the build's generated picture folder), or none, so that the stored setting
    // "FurnitureSprites" and the platform choose (the folder on the desktop, the bundle on a phone).
    bool pictures = false;
    std::optional<PictureSource> pictureSource = PictureSource::Folder;
    // Labels (clock, frame rate, resolution, fish coins) and a panel on the "UI" layer.
    bool interface = true;
    std::string state = "normal";
    bool skipTutorial = true;
};

struct House {
    HouseTemplates templates;
    TemplatePtr storeyTemplate;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GameManager> gm;
    engine::Ref<FurnitureManager> fm;
    engine::Ref<FloorsManager> floors;
    engine::Ref<LightManager> lights;
    engine::Ref<VideoManager> videos;
    engine::Ref<DataPersistenceManager> persistence;
    engine::Ref<PictureManager> pictures;
    engine::Ref<engine::GameObject> furnitureRoot;
    engine::Ref<engine::GameObject> panel; // an interface panel at the bottom of the screen
    engine::Ref<engine::ui::Text> timeText, textFPS, textResolution, textXiaoyugan;
};

House buildHouse(engine::Scene& scene, const HouseOptions& options = {});

// World position of the centre of floor cell (row a, column c) of storey `storey`'s floor grid,
// and of wall cell (row a, column c) of its left or right wall.
engine::Vec3 floorCellCentre(const House& house, int storey, int row, int column);
engine::Vec3 wallCellCentre(const House& house, int storey, bool right, int row, int column);

// Builds piece `key` (number: the next free one) and sets it down with its placement object at
// `world`: the placement check snaps it, and a valid piece is confirmed where it landed. A
// mirrored floor piece has its root turned first. Returns the piece, or null when the spot was
// not valid (the piece is then taken away again, nothing enters the inventory).
furnitureSize* placePiece(House& house, const std::string& key, engine::Vec3 world, bool mirrored = false);

} // namespace game::house
