#include "game/scenes/MainScene.h"

#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/cats/CatCoats.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatSetup.h"
#include "game/cats/care/CatInfosController.h"
#include "game/house/catalogue/FurnitureCatalogueFile.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/decorate/DecorationInterface.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/manager/GameManager.h"
#include "game/scenes/catcare/CatPanels.h"
#include "game/scenes/catcare/FishCoinPurse.h"
#include "game/scenes/garden/Garden.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/scenes/litter/LitterScene.h"
#include "game/scenes/phone/PhoneScene.h"
#include "game/scenes/shop/EconomyScene.h"
#include "game/scenes/story/TutorialScene.h"
#include "game/time/timeManager.h"
#include "game/widgets/ScrollRectDragChecker.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;

// The house camera starts showing both storeys; a pinch may come closer, never further.
constexpr float kStartOrthoSize = 14;
constexpr float kClosestOrthoSize = 6;
// The house's extent for the pan (world units): the eaves' half width, the front corner of the
// ground floor, the roof's height over the top storey.
constexpr float kHouseHalfWidth = 6.4f;
constexpr float kHouseBottom = -3.2f;
constexpr float kRoofHeight = 5.5f;

void dressCamera(house::House& h, const decorate::DecorationArt& art) {
    engine::Camera* cam = h.camera.get();
    GameObject& obj = cam->gameObject();
    cam->setBackgroundColor(Color::rgba8(253, 240, 222));
    cam->setOrthographicSize(kStartOrthoSize);
    obj.transform().setPosition(
        {0, 6.5f, -10}); // both storeys, the roof and the ground floor above the buttons

    auto* pan = obj.addComponent<CameraDrag>();
    // The pan keeps the house in view: at most a quarter of the screen beside it at any zoom, up
    // to the roof of its highest storey.
    pan->minX = -6;
    pan->maxX = 6;
    pan->minY = -100;
    pan->maxY = 1000;
    // The house from the ground floor's front corner to the top of the roof over its highest storey.
    engine::Ref<FloorsManager> floors = h.floors;
    pan->keepInView = [floors] {
        int storeys = floors ? std::max(1, floors->storeyCount()) : 2;
        float top = float(storeys) * FloorsManager::kStoreyHeight + kRoofHeight;
        return engine::Rect{-kHouseHalfWidth, kHouseBottom, 2 * kHouseHalfWidth, top - kHouseBottom};
    };

    auto* zoom = obj.addComponent<CameraZoomController>();
    zoom->minOrthoSize = kClosestOrthoSize;
    zoom->maxOrthoSize = kStartOrthoSize;
    zoom->initialOrthoSize = kStartOrthoSize;

    // A soft patterned wall paper behind everything, carried with the camera.
    GameObject* backdrop = h.camera->scene().createGameObject("Backdrop", &obj);
    backdrop->transform().setLocalPosition({0, 0, 50});
    auto* sr = backdrop->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture("Images/scene/house_pattern", {256, 256}));
    sr->setDrawMode(engine::SpriteDrawMode::Tiled);
    sr->setSize({40, 64});
    sr->setSortingLayer(-1); // under every band of the house
    if (sr->sprite()->isSolid()) sr->setColor(Color::rgba8(253, 236, 214));
}

void addRoof(const decorate::DecorationArt& art, house::House& h) {
    GameObject* roof = h.floors->floorRoof.get();
    const std::string picture = "Images/scene/roof";
    // The manifest's pivot is the storey origin above the top storey, so the eaves rest on the top
    // storey's walls. No roof at all reads better than a stand-in box over the top storey.
    if (!roof || !art.has(picture)) return;
    auto* sr = roof->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture(picture, {}));
    // Where the next storey's surfaces would go: over the rooms below, under nothing.
    sr->setSortingOrder(
        drawing::bandOrder(drawing::Band::StoreySurface, int(h.floors->floorManagers.size()), 0));
}

void addClockAndLights(Scene& scene, house::House& h) {
    auto* clock = scene.createGameObject("timeManager")->addComponent<timeManager>();
    if (LightManager* lights = h.lights.get()) lights->clockSource = clock;
}

void addMusic(Scene& scene, const decorate::DecorationArt& art) {
    auto* music =
        scene.createGameObject("Music")->addComponent<engine::AudioSource>(art.sound("Music/bgm_loop"));
    music->setGroup(engine::AudioGroup::Music);
    music->setLoop(true);
    music->setVolume(0.6f);
    music->setPlayOnAwake(true);
}

// Decoration mode: the panel of owned pieces over the bottom of the screen, opened by 装修.
// The camera holds still while either of the panel's lists is being scrolled.
void addDecoration(Scene& scene, GameManager& gm, const house_scene::HouseInterface& ui, house::House& h,
                   const house_scene::StoreySelector& storeys) {
    decorate::DecorationInterfaceOptions options;
    options.decorateButton = ui.decorateButton.get();
    options.storeySelector = storeys.root.get();
    decorate::DecorationInterface deco = decorate::buildDecorationInterface(scene, gm, options);
    CameraDrag* pan = h.camera ? h.camera->gameObject().getComponent<CameraDrag>() : nullptr;
    if (!pan) return;
    if (deco.itemsScroll)
        pan->scrollRectDragChecker = deco.itemsScroll->gameObject().getComponent<ScrollRectDragChecker>();
    if (deco.tabsScroll)
        pan->scrollRectDragChecker1 = deco.tabsScroll->gameObject().getComponent<ScrollRectDragChecker>();
}

// 猫咪 opens the cat information panel, over the house screen.
void addCatPanels(Scene& scene, std::shared_ptr<const decorate::DecorationArt> art, MainSceneParts& parts) {
    catpanels::CatPanelOptions options;
    options.canvas = parts.ui.canvas.get();
    options.cats = parts.cats.get();
    if (parts.economy.fishCoins)
        options.purse = std::make_shared<catpanels::FishCoinPurse>(parts.economy.fishCoins);
    catpanels::CatPanels panels = catpanels::buildCatPanels(scene, std::move(art), options);
    parts.catPanel = panels.info;
    parts.feedingPanel = panels.feeding;
    // The house holds still under the panel: no pan, no zoom.
    engine::Ref<engine::Camera> camera = parts.house.camera;
    if (CatInfosController* info = panels.info.get())
        info->openChanged = [camera](bool open) {
            engine::Camera* cam = camera.get();
            if (!cam) return;
            if (auto* pan = cam->gameObject().getComponent<CameraDrag>()) pan->setEnabled(!open);
            if (auto* zoom = cam->gameObject().getComponent<CameraZoomController>()) zoom->setEnabled(!open);
        };
    engine::ui::Button* button = parts.ui.catsButton.get();
    if (!button || !panels.info) return;
    engine::Ref<CatInfosController> panel = panels.info;
    button->onClick.addListener([panel] {
        if (CatInfosController* p = panel.get()) p->Open();
    });
}

// 手机 opens the phone, whose picture-book apps show the house's own books.
void addPhone(Scene& scene, const decorate::DecorationArt& art, MainSceneParts& parts) {
    parts.phone = phone_scene::buildPhone(scene, art, parts.ui);
    phone_scene::PhoneHouse house;
    house.gm = parts.house.gm.get();
    house.fishCoins = parts.economy.fishCoins.get();
    house.litterBook = parts.litter.book;
    house.litterBookPanel = parts.litter.bookPanel;
    house.storyBook = parts.story.book;
    phone_scene::connectPhone(parts.phone, house, parts.ui);
}

} // namespace

MainSceneParts buildMainSceneParts(Scene& scene, const engine::LaunchOptions& options) {
    // The game binary installs the catalogue before the first scene; a scene built on its own
    // (tests, tools) reads it here. A failure is logged, and the house then stays empty.
    if (auto* storage = engine::StorageModule::of(scene.engine()))
        (void)loadFurnitureLibrary(storage->resources(), &scene.engine().log());
    house::HouseOptions o;
    o.storeys = 2;
    o.persistence = true;
    o.pictures = true;
    o.pictureSource.reset(); // the setting "FurnitureSprites" and the platform choose
    o.interface = false;
    // The shopkeeper's tutorial decides for itself once the save is read (buildTutorial).
    o.skipTutorial = true;
    MainSceneParts parts;
    parts.house = house::buildHouse(scene, o);
    house::House& h = parts.house;

    // One picture source for the whole scene: manifest pivots, densities and nine-slice borders.
    auto art = std::make_shared<const decorate::DecorationArt>(scene.engine());
    dressCamera(h, *art);
    addRoof(*art, h);
    addClockAndLights(scene, h);
    CatSetup cats{.floors = h.floors, .furniture = h.fm};
    cats.cat.figureSize = {1.5f, 1.5f}; // big enough to find at a glance, small beside a bed
    // Each cat in the coat of its drawn picture, when this build has the pictures.
    cats.cat.skinPicture = [art](const std::string& skin) -> engine::SpritePtr {
        std::string path = catPicturePath(skin);
        return art->has(path) ? art->picture(path, {}) : nullptr;
    };
    parts.cats = addCatManager(scene, cats);

    parts.ui = house_scene::buildHouseInterface(scene, *art);
    const house_scene::HouseInterface& ui = parts.ui;
    if (GameManager* gm = h.gm.get()) {
        house_scene::connect(*gm, ui);
        gm->mainGame = h.floors ? &h.floors->gameObject() : nullptr;
        if (h.floors && h.fm) parts.storeys = house_scene::buildStoreySelector(scene, *art, *h.floors, *h.fm);
        addDecoration(scene, *gm, ui, h, parts.storeys);
        parts.economy = economy_scene::buildEconomy(scene, *art, h, ui);
        parts.litter = litter_scene::buildLitter(scene, *art, ui);
        litter_scene::connectLitter(parts.litter, *gm, h, parts.economy.fishCoins.get());
        garden::buildGarden(scene, gm, ui, *art,
                            h.camera ? h.camera->gameObject().getComponent<CameraDrag>() : nullptr);
    }
    addCatPanels(scene, art, parts);
    parts.story = story_scene::buildStoryBook(scene, *art, h, ui, parts.economy.shop.get());
    addPhone(scene, *art, parts);
    parts.progression = house_scene::addProgression(scene, parts, art);
    parts.quests = house_scene::addQuestPanel(scene, parts, art);
    parts.book = house_scene::addBookPanel(scene, parts, art);
    tutorial_scene::TutorialOptions tutorial{.skipTutorial = options.has("--skip-tutorial"),
                                             .fishCoins = parts.economy.fishCoins.get(),
                                             .litter = &parts.litter};
    parts.tutorial = tutorial_scene::buildTutorial(scene, art, h, ui, tutorial);
    addMusic(scene, *art);
    return parts;
}

void buildMainScene(Scene& scene, const engine::LaunchOptions& options) {
    buildMainSceneParts(scene, options);
}

} // namespace game
