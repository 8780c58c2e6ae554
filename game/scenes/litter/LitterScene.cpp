/*
 * Builds the scooping game's objects and then ties them to the house in two steps. buildLitter
 * makes the litter manager, the tray, the scoop button, the cleaning screen and the picture book,
 * and connects them to each other. connectLitter, which needs the parts from the first step, fills
 * callbacks through which the game reaches the state, inventory, save, purse, lamps and camera.
 * The callbacks hold Refs and test them when called, so a missing object turns the call into a
 * no-op or an empty answer.
 */
#include "game/scenes/litter/LitterScene.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/economy/FishCoinController.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/CleanShit.h"
#include "game/litter/LitterKinds.h"
#include "game/litter/ShitManager.h"
#include "game/litter/ShitPicBook.h"
#include "game/manager/GameManager.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/scenes/litter/LitterBuild.h"

namespace game::litter_scene {

namespace {

// Gives an empty string, not the key, when the library is not loaded or has no such item. The
// loaded test comes first so that no lookup is made before loading.
std::string catalogueName(const std::string& key) {
    if (!FurnitureLibrary::isLoaded() || !FurnitureLibrary::returnFurnitureItem(key)) return "";
    return FurnitureLibrary::returnNameCN(key);
}

// The same guard as catalogueName, so a kind without a catalogue entry gets an empty description.
std::string catalogueText(const std::string& key) {
    if (!FurnitureLibrary::isLoaded() || !FurnitureLibrary::returnFurnitureItem(key)) return "";
    return FurnitureLibrary::returnDiscribe(key);
}

// Where the camera was before the tray, so leaving puts the house back exactly as it was.
struct SavedView {
    // The whole position is kept, z included, because enterView reuses that z for the tray.
    engine::Vec3 position{};
    float halfHeight = 0;
    // True from entering the tray until leaving it; it tells whether the two values above hold a
    // house view.
    bool saved = false;
};

} // namespace

// The tray and the manager are built in any case. Without a main UI there is no scoop button or
// timer, and without a canvas no screen or book; the matching Refs in the result then stay empty.
LitterParts buildLitter(engine::Scene& scene, const decorate::DecorationArt& art,
                        const house_scene::HouseInterface& ui) {
    LitterParts parts;
    auto* manager = scene.createGameObject("ShitManager")->addComponent<ShitManager>();
    for (std::string_view kind : litter::kLitterPictures) {
        std::string name(kind);
        std::string path = std::string(litter::kClumpPictureFolder) + name;
        engine::SpritePtr picture = art.named(path, name);
        if (!picture) { // a build without the art: a named stand-in, so kinds still work
            // A copy, so that the name is set on this sprite alone and not on the one the art
            // returned.
            auto standIn = std::make_shared<engine::Sprite>(*art.picture(path, {130, 120}));
            standIn->name = name;
            picture = standIn;
        }
        manager->sprites.push_back(std::move(picture));
    }
    manager->isCatalogueKey = [](const std::string& key) {
        return FurnitureLibrary::isLoaded() && FurnitureLibrary::returnFurnitureItem(key) != nullptr;
    };
    parts.manager = manager;

    CleanShit* cleaning = nullptr;
    // buildTray sets `cleaning` through its reference parameter, and the lines below use it at
    // once.
    engine::GameObject* tray = buildTray(scene, art, cleaning);
    cleaning->shitManager = manager;
    cleaning->links.displayName = catalogueName;
    parts.cleaning = cleaning;

    if (engine::GameObject* mainUI = ui.mainUI.get()) {
        ScoopButton scoop = buildScoopButton(scene, art, *mainUI);
        // The timer lives on the button's own object and drives the fill and caption made with it.
        auto* timer = scoop.button->gameObject().addComponent<ChanshiTimer>();
        timer->chanshiButton = scoop.button;
        timer->fill = scoop.fill;
        timer->timeText = scoop.label;
        cleaning->chanshiTimer = timer;
        cleaning->mainUI = mainUI;
        parts.timer = timer;
        parts.scoopButton = scoop.button;
        engine::Ref<CleanShit> game = cleaning;
        scoop.button->onClick.addListener([game] {
            if (auto* g = game.get()) g->chanshiGame();
        });
    }
    if (engine::GameObject* canvas = ui.canvas.get()) {
        CleaningScreen screen = buildCleaningScreen(scene, art, *canvas, *cleaning);
        ShitPicBook* book = buildBook(scene, art, *canvas);
        book->shitManager = manager;
        book->displayName = catalogueName;
        book->description = catalogueText;
        parts.book = book;
        parts.bookPanel = &book->gameObject();
        parts.screen = screen.root;
        parts.closeButton = screen.close;
        parts.bookButton = screen.book;
        parts.resultCard = screen.card;
        engine::Ref<CleanShit> game = cleaning;
        engine::Ref<ShitPicBook> bookRef = book;
        screen.close->onClick.addListener([game] {
            if (auto* g = game.get()) g->close();
        });
        screen.card->onClick.addListener([game] {
            if (auto* g = game.get()) g->skipWait();
        });
        screen.book->onClick.addListener([bookRef] {
            if (auto* b = bookRef.get()) {
                // Shown first, then moved behind its siblings in the list so that it is drawn over
                // the cleaning screen, and then its tiles are brought up to date.
                b->gameObject().SetActive(true);
                b->gameObject().setAsLastSibling();
                b->updateShitbook();
            }
        });
    }
    // The tray is hidden only after all its links are set; the screen and the book were hidden by
    // their own builders.
    tray->SetActive(false);
    return parts;
}

// Does nothing if the cleaning game was not built. `fishCoins` may be null. The callbacks copy the
// Refs they need, so `parts` itself need not outlive this call.
void connectLitter(LitterParts& parts, GameManager& gm, const house::House& house,
                   FishCoinController* fishCoins) {
    CleanShit* cleaning = parts.cleaning.get();
    if (!cleaning) return;
    engine::Ref<GameManager> g = &gm;
    engine::Ref<ChanshiTimer> timer = parts.timer;
    // Without a timer the save reads a default DateTime, and a loaded time is dropped.
    gm.chanshiTimer.read = [timer] { return timer ? timer->chanshiTime : engine::DateTime{}; };
    gm.chanshiTimer.write = [timer](const engine::DateTime& t) {
        if (auto* ti = timer.get()) ti->setLoadedTime(t);
    };
    if (FurnitureManager* fm = house.fm.get()) {
        engine::Ref<ShitManager> manager = parts.manager;
        fm->litterPictureName = [manager](int32_t index) -> std::optional<std::string> {
            return manager ? manager->pictureName(index) : std::nullopt;
        };
    }

    CleaningLinks& l = cleaning->links;
    l.setState = [g](const std::string& s) {
        if (auto* m = g.get()) m->state = s;
    };
    l.recieveItem = [g](const std::string& name, int32_t n) {
        if (auto* m = g.get()) m->recieveItem(name, n);
    };
    engine::Ref<DataPersistenceManager> persistence = house.persistence;
    l.saveGame = [persistence] {
        if (auto* p = persistence.get()) p->SaveGame();
    };
    engine::Ref<FishCoinController> coins = fishCoins;
    // The return keeps the coins from being counted twice: the save's own total is raised only
    // when there is no purse. With neither purse nor money data the coins are lost.
    l.addFishCoins = [coins, persistence](int32_t n) {
        if (auto* c = coins.get()) return c->Add(n);
        GameData* data = persistence ? persistence->GetGameData() : nullptr; // a house without a purse
        if (data && data->money) data->money->fishCoin += n;
    };
    // The three pending kinds go by position: kinds[0] to quality, kinds[1] to quality1, kinds[2]
    // to quality2.
    if (ShitManager* manager = parts.manager.get())
        manager->onPendingChanged = [coins](const std::array<int32_t, ShitManager::kClumps>& kinds) {
            if (auto* c = coins.get()) {
                c->quality = kinds[0];
                c->quality1 = kinds[1];
                c->quality2 = kinds[2];
            }
        };
    engine::Ref<LightManager> lights = house.lights;
    // Only the lamp objects are switched off. lightOn is left alone, since lampsRestore reads from
    // it which ones to light again.
    l.lampsOff = [lights] {
        if (auto* lm = lights.get())
            for (auto& light : lm->lights)
                if (auto* o = light.get()) o->SetActive(false);
    };
    // With lightOn {true, false, true} the first and third lamps come back and the second is left
    // as it is. The loop ends with the shorter of the two lists.
    l.lampsRestore = [lights] {
        if (auto* lm = lights.get())
            for (size_t i = 0; i < lm->lights.size() && i < lm->lightOn.size(); ++i)
                if (auto* o = lm->lights[i].get(); o && lm->lightOn[i]) o->SetActive(true);
    };
    engine::Ref<engine::Camera> camera = house.camera;
    // Dragging and zooming go on or off together; either component may be absent.
    l.setCameraPanning = [camera](bool on) {
        engine::Camera* cam = camera.get();
        if (!cam) return;
        if (auto* pan = cam->gameObject().getComponent<CameraDrag>()) pan->setEnabled(on);
        if (auto* zoom = cam->gameObject().getComponent<CameraZoomController>()) zoom->setEnabled(on);
    };
    // Shared by enterView and leaveView, which both outlive this function.
    auto saved = std::make_shared<SavedView>();
    engine::Ref<engine::GameObject> screen = parts.screen;
    engine::Ref<engine::GameObject> bookPanel = parts.bookPanel;
    l.enterView = [camera, saved, screen](engine::Vec3 centre, float halfHeight) {
        if (auto* s = screen.get()) s->SetActive(true);
        engine::Camera* cam = camera.get();
        if (!cam) return;
        // A second enter without a leave keeps the first view; otherwise the tray's view would be
        // stored as the house's.
        if (!saved->saved) *saved = {cam->transform().position(), cam->orthographicSize(), true};
        cam->transform().setPosition({centre.x, centre.y, saved->position.z});
        cam->setOrthographicSize(halfHeight);
    };
    l.leaveView = [camera, saved, screen, bookPanel] {
        if (auto* s = screen.get()) s->SetActive(false);
        // The book is a sibling of the screen, not its child, so it has to be hidden separately.
        if (auto* b = bookPanel.get()) b->SetActive(false);
        engine::Camera* cam = camera.get();
        // Leaving without having entered does not move the camera.
        if (!cam || !saved->saved) return;
        cam->transform().setPosition(saved->position);
        cam->setOrthographicSize(saved->halfHeight);
        // Cleared so that the next enter records the view afresh.
        saved->saved = false;
    };
}

} // namespace game::litter_scene
