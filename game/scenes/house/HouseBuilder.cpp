/*
 * Assembles a playable house in one call and returns references to its parts in a House, which the
 * other functions use to find cells and set pieces down. Templates come first because the storeys
 * are copies of one, then the managers are made, and the game manager's links are filled in last,
 * when their targets exist. A part switched off in the options stays a null reference, both in the
 * House and in the managers that are given it. To place a piece, ask for a cell's centre and pass
 * that position to placePiece.
 */
#include "game/scenes/house/HouseBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/storeys/VideoManager.h"
#include "game/manager/GameManager.h"

#include <cmath>

namespace game::house {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Anchor and pivot are both the top left corner, so `at` is the offset from there with y negative
// downwards: {20, -90} is 20 in and 90 down. The label is no raycast target, so it does not catch
// taps.
engine::ui::Text* addLabel(engine::Scene& scene, GameObject* canvas, const std::string& name,
                           engine::Vec2 at) {
    GameObject* o = ui::createUiObject(scene, name, canvas);
    auto& rect = ui::rectTransformOf(*o);
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0, 1});
    rect.setSizeDelta({400, 60});
    rect.setAnchoredPosition(at);
    auto* text = o->addComponent<ui::Text>("");
    text->setFontSize(36);
    text->setRaycastTarget(false);
    return text;
}

} // namespace

House buildHouse(engine::Scene& scene, const HouseOptions& options) {
    // Comes before any object is made, since the interface is put on one of these layers further
    // down.
    layers::defineGameLayers(scene.engine());
    House h;
    h.templates = makeHouseTemplates(options.gridNum);
    // Made out of the piece templates, so it has to follow them.
    h.storeyTemplate = makeStoreyTemplate(h.templates);

    if (options.persistence)
        h.persistence =
            scene.createGameObject("DataPersistenceManager")->addComponent<DataPersistenceManager>();

    GameObject* cameraObject = scene.createGameObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0, 5, -10});
    h.camera = cameraObject->addComponent<engine::Camera>();
    h.camera->setOrthographicSize(14);
    // The manager shares the camera's object. Most of its fields are set near the end, after the
    // objects they point to have been made.
    GameManager* gm = cameraObject->addComponent<GameManager>();
    h.gm = gm;

    GameObject* house = scene.createGameObject("House");
    FloorsManager* floors = house->addComponent<FloorsManager>();
    h.floors = floors;
    GameObject* floorRoot = scene.createGameObject("floors", house);
    // Storeys are added from the ground up, so a place in floorManagers is the storey's number.
    // Storey i stands at i times the storey height and the roof at the next step: with two storeys
    // they are at 0 and 1 heights, and the roof at 2.
    for (int i = 0; i < options.storeys; ++i) {
        GameObject* storey = scene.Instantiate(*h.storeyTemplate, floorRoot);
        storey->transform().setLocalPosition({0, float(i) * FloorsManager::kStoreyHeight, 0});
        floors->floorManagers.emplace_back(storey->getComponent<FloorManager>());
    }
    GameObject* roof = scene.createGameObject("roof", house);
    roof->transform().setLocalPosition({0, float(options.storeys) * FloorsManager::kStoreyHeight, 0});
    floors->floorTemplate = h.storeyTemplate;
    floors->floorRoot = floorRoot;
    floors->floorRoof = roof;

    GameObject* lighting = scene.createGameObject("Lighting");
    auto* mainLight = lighting->addComponent<engine::Light2D>(engine::LightType::Global);
    LightManager* lights = lighting->addComponent<LightManager>();
    lights->mainLight = mainLight;
    // The light manager and the floors manager need each other, so the links are set here in both
    // directions once both exist.
    lights->floorsManager = floors;
    h.lights = lights;
    floors->lightManager = lights;

    h.videos = scene.createGameObject("VideoManager")->addComponent<VideoManager>();
    if (options.pictures) {
        auto* pictures = scene.createGameObject("PictureManager")->addComponent<PictureManager>();
        // Without a given source the manager is left to choose its own.
        if (options.pictureSource) pictures->setSource(*options.pictureSource);
        h.pictures = pictures;
    }

    GameObject* furnitureRoot = scene.createGameObject("Furnitures");
    h.furnitureRoot = furnitureRoot;
    GameObject* managerObject = scene.createGameObject("FurnitureManager");
    FurnitureManager* fm = managerObject->addComponent<FurnitureManager>();
    fm->audioSource = managerObject->addComponent<engine::AudioSource>();
    fm->gm = gm;
    // Despite its name, this field holds the common parent of the furniture and not a storey.
    fm->floor = furnitureRoot;
    fm->floorsManager = floors;
    // Null when the pictures are switched off; the game manager gets the same null below.
    fm->pictureManager = h.pictures;
    fm->videoManager = h.videos;
    fm->furnitureTemplate = h.templates.floorPiece;
    fm->furnitureOnWallTemplate = h.templates.wallPiece;
    fm->width = 0.72f;
    fm->height = 0.405f;
    h.fm = fm;

    // The other half of the link set above with fm->gm.
    gm->fm = fm;
    gm->pictureManager = h.pictures;
    gm->lightManager = lights;
    gm->dataPersistenceManager = h.persistence;
    gm->lightTemplate = h.templates.lampLight;
    gm->state = options.state;
    gm->skipTutorial = options.skipTutorial;
    // With no storeys, or a ground storey without a floor grid, the manager's current grid is left
    // unset.
    if (FloorManager* first = floors->storey(0); first && !first->floorGrids.empty())
        gm->m_floorGrid = first->floorGrids[0];

    // When this is off, the label references stay null and the game manager's label fields are not
    // touched.
    if (options.interface) {
        GameObject* canvas = ui::createUiObject(scene, "Canvas");
        canvas->addComponent<ui::Canvas>();
        h.timeText = addLabel(scene, canvas, "timeText", {20, -20});
        h.textFPS = addLabel(scene, canvas, "textFPS", {20, -90});
        h.textResolution = addLabel(scene, canvas, "textResolution", {20, -160});
        h.textXiaoyugan = addLabel(scene, canvas, "textXiaoyugan", {20, -230});
        GameObject* panel = ui::createUiObject(scene, "Panel", canvas);
        auto& rect = ui::rectTransformOf(*panel);
        // Anchored along the whole bottom edge, so the width of 0 below means no difference from
        // the canvas's width, and only the height of 300 is a real size.
        rect.setAnchors({0, 0}, {1, 0});
        rect.setPivot({0.5f, 0});
        rect.setSizeDelta({0, 300});
        rect.setAnchoredPosition({0, 0});
        panel->addComponent<ui::Image>()->setColor(engine::Color{0.95f, 0.9f, 0.8f, 0.9f});
        h.panel = panel;
        layers::putOnLayer(*canvas, layers::kUI);
        gm->timeText = h.timeText;
        gm->textFPS = h.textFPS;
        gm->textResolution = h.textResolution;
        gm->textXiaoyugan = h.textXiaoyugan;
    }
    return h;
}

namespace {

// Cells are stored row by row: on a grid of 8, row 3 and column 3 give 3 * 8 + 3 = 27. The column
// must be below the grid's size, because 8 in row 0 would name the first cell of row 1. A missing
// grid, a missing cell or an index outside the list gives the zero vector; a negative index
// becomes a huge unsigned one and ends there too.
engine::Vec3 cellOf(const PlacementGrid* grid, int row, int column) {
    if (!grid) return {};
    // gridNum is a float, so it is rounded: a value just under 8 still counts as 8 and not as 7.
    int n = int(std::lround(grid->gridNum));
    size_t index = size_t(row * n + column);
    if (index >= grid->grids.size() || !grid->grids[index]) return {};
    return grid->grids[index]->transform().position();
}

} // namespace

// Looks only at the storey's first floor grid. A missing storey or grid reaches cellOf as null and
// comes back as the zero vector.
engine::Vec3 floorCellCentre(const House& house, int storey, int row, int column) {
    FloorManager* f = house.floors ? house.floors->storey(storey) : nullptr;
    return cellOf(f && !f->floorGrids.empty() ? f->floorGrids[0].get() : nullptr, row, column);
}

engine::Vec3 wallCellCentre(const House& house, int storey, bool right, int row, int column) {
    FloorManager* f = house.floors ? house.floors->storey(storey) : nullptr;
    size_t which = right ? 1 : 0;
    if (f && which < f->wallGrids.size()) {
        PlacementGrid* grid = f->wallGrids[which].get();
        // Wall cells are laid out by build, so it is called here to let a caller ask for one
        // before the game's first step. The house is const, but its grid is still changed by this.
        if (grid) grid->build();
        return cellOf(grid, row, column);
    }
    return {};
}

// Null comes back when there is no furniture manager, when the key yields no object or no
// placement part, and when the spot is refused. The caller must test for it before using the
// piece.
furnitureSize* placePiece(House& house, const std::string& key, engine::Vec3 world, bool mirrored) {
    FurnitureManager* fm = house.fm.get();
    if (!fm) return nullptr;
    engine::GameObject* root = fm->LoadFurniture(key, 0, fm->nextFurnitureID());
    if (!root) return nullptr;
    furnitureSize* piece = root->getComponentInChildren<furnitureSize>(true);
    if (!piece) return nullptr;
    root->transform().setPosition({world.x, world.y, 0});
    // Only floor pieces are turned here; a wall piece takes its side from the wall in the
    // placement check.
    if (mirrored && !piece->isWallPiece()) root->transform().setLocalScale({-1, 1, 1});
    // Done after the turn, because mirroring the root moves a child that stands off its centre. A
    // child 0.5 to the right of a root at x = 2 would jump from 2.5 to 1.5; setting its world
    // position puts it at 2 either way. Its own z is kept.
    piece->transform().setPosition({world.x, world.y, piece->transform().position().z});
    // A wall piece first takes its wall's side, then its eyes are checked where they now are.
    piece->checkPlacement();
    if (piece->isWallPiece()) piece->checkPlacement();
    if (!piece->settled) {
        // The piece was already created in order to be tested, so a refused one has to be taken
        // out again.
        fm->removePiece(*piece, false);
        return nullptr;
    }
    // The sorting follows the confirmation, so the new piece is ordered by the place where it
    // ended up.
    piece->confirmPlacement();
    fm->layerSort();
    return piece;
}

} // namespace game::house
