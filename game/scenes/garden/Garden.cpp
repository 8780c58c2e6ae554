/*
 * Builds the garden's object tree in code: the lawn, the pond with its pier and fish, the six
 * plots and the tree. A host made of callbacks stands between the minigames and the game manager,
 * so they ask it for the state and the inventory. The build order carries meaning: host and seed
 * pointer come first, then the interface, because the farm takes the seed bag's animator and the
 * crop lookup from it, and the interface's callbacks are hooked up last, when the components they
 * attach to exist.
 */
#include "game/scenes/garden/Garden.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/WaterSurface.h"
#include "engine/render/standins/SkeletonFigureRenderer.h"
#include "engine/storage/StorageModule.h"
#include "game/cats/MouseController.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/view/CameraDrag.h"
#include "game/manager/GameManager.h"
#include "game/minigames/MinigameData.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/PoseSway.h"
#include "game/minigames/WorldTap.h"
#include "game/minigames/farming/Chop.h"
#include "game/minigames/farming/FarmMode.h"
#include "game/minigames/farming/FarmPoint.h"
#include "game/minigames/farming/branch.h"
#include "game/minigames/farming/farmLand.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/WaterWaveController.h"
#include "game/minigames/fishing/fish.h"
#include "game/minigames/fishing/fishAni.h"
#include "game/minigames/fishing/wave.h"
#include "game/scenes/garden/GardenInterface.h"

#include <cmath>

namespace game::garden {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace mg = minigames;

// Everything of the garden draws over the house's layer: it lies in front of the house.
constexpr int kGardenLayer = 1;
// Where things stand (world units). The lawn lies under the ground floor; the pond is on its
// left, the farm on its right, the tree behind the farm's right end.
constexpr Vec3 kLawn{1.5f, -7.9f, 0};
constexpr Vec3 kPond{-3.4f, -8.4f, 0};
constexpr Vec3 kFarm{5.4f, -8.6f, 0};
constexpr Vec3 kTree{10.6f, -6.1f, 0};
// The pond's fish area is 12.54 x 6.27 in its own units; at half scale it fills the water.
constexpr float kPoolScale = 0.5f;
// The marker, the figures and the buttons draw over every plot and crop.
constexpr int kFarmTopOrder = 300;
// The pier stands on the rim's lower right, its rod leaning out over the water; the rod tip is
// where the pier picture draws it (from the picture's centre).
constexpr Vec3 kPierFromPond{3.2f, -1.7f, 0};
constexpr Vec2 kRodTip{-1.48f, 1.28f};
// The float lies straight below the rod tip: 3.2 - 1.48 gives the same x of 1.72. Move the pier or
// the tip and this x has to follow if the line is to hang upright.
constexpr Vec3 kFloatFromPond{1.72f, -1.3f, 0};
// The farm's plots: three along one iso axis, two along the other, a little apart.
constexpr Vec2 kPlotAlong{1.4f, 0.82f}, kPlotAcross{1.4f, -0.82f};
// The camera in farm mode: the farm a little below the middle, above the seed bag.
constexpr Vec3 kFarmView{5.2f, -3.8f, 0};

// References only. The data object is a local of buildGarden, so a Kit must not be captured by a
// callback that runs after the build.
struct Kit {
    engine::Scene& scene;
    const decorate::DecorationArt& art;
    const mg::MinigameData& data;
};

engine::SpriteRenderer* sprite(GameObject& o, const decorate::DecorationArt& art, const std::string& name,
                               int order, engine::PixelSize standIn = {100, 100}) {
    auto* sr = o.addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture("Images/minigames/" + name, standIn));
    sr->setSortingLayer(kGardenLayer);
    sr->setSortingOrder(order);
    return sr;
}

GameObject* child(GameObject& parent, const std::string& name, Vec3 local = {}) {
    GameObject* o = parent.createChild(name);
    o->transform().setLocalPosition(local);
    return o;
}

engine::Animator* animator(GameObject& o, const mg::MinigameData& data, const char* controller) {
    return o.addComponent<engine::Animator>(data.controller(controller));
}

engine::SkeletonAnimation* skeleton(GameObject& o, const mg::MinigameData& data, const char* name) {
    return o.addComponent<engine::SkeletonAnimation>(data.skeleton(name));
}

// Who may tap the garden's things: the plain house view and farm mode, not decorating or a panel.
std::function<bool()> gardenOpen(std::shared_ptr<const mg::MinigameHost> host) {
    // The state is asked for at each call, so one closure serves for the whole life of the object;
    // the captured shared pointer keeps the host alive with it. States other than these two refuse
    // the tap.
    return [host] {
        std::string s = host->currentState();
        return s == "normal" || s == "farm";
    };
}

mg::WorldTap* tapTarget(GameObject& o, const std::shared_ptr<const mg::MinigameHost>& host, Vec2 size,
                        Vec2 offset, std::function<void()> onTap) {
    o.addComponent<engine::physics::BoxCollider2D>(size, offset);
    auto* tap = o.addComponent<mg::WorldTap>();
    tap->accepts = gardenOpen(host);
    tap->overInterface = [host] { return host->overUi(); };
    tap->onTap = std::move(onTap);
    return tap;
}

std::shared_ptr<GameObject> rippleTemplate(const Kit& s) {
    std::shared_ptr<GameObject> t = GameObject::createTemplate("Ripple");
    auto* skel = skeleton(*t, s.data, "wave");
    skel->setStartingAnimation("ripple", false);
    auto* ripple = t->addComponent<mg::wave>();
    ripple->skeletonAnimation = skel;
    GameObject* ring = t->createChild("Ring");
    ripple->ring = sprite(*ring, s.art, "ripple", 6, {220, 220});
    return t;
}

void buildPond(const Kit& s, GameObject& root, Garden& g) {
    GameObject* pond = child(root, "Pond", kPond);
    g.pond = pond;
    GameObject* water = child(*pond, "Water");
    auto* surface = water->addComponent<engine::WaterSurfaceRenderer>();
    surface->setSprite(s.art.picture("Images/minigames/pond_water", {800, 440}));
    surface->setSortingLayer(kGardenLayer);
    surface->setSortingOrder(0);
    g.water = surface;
    auto* waves = water->addComponent<mg::WaterWaveController>();
    // A gentle swell: about one and a half waves across the pond, a few pixels of sway.
    waves->waveSpeed = 1.6f;
    waves->waveAmount = 0.01f;
    waves->waveFrequency = 9;
    sprite(*child(*pond, "Rim"), s.art, "pond_rim", 10, {880, 500});

    std::shared_ptr<GameObject> ripple = rippleTemplate(s);

    // The fishing spot: the pier with its rod, the line and the float.
    GameObject* pier = child(*pond, "Pier", kPierFromPond);
    sprite(*pier, s.art, "pier", 20, {340, 300});
    auto* spot = pier->addComponent<mg::Fishing>();
    g.fishing = spot;
    spot->waterWave = ripple;
    tapTarget(*pier, g.host, {3.0f, 2.6f}, {0, 0}, [spot] { spot->fishing(); });

    GameObject* anchor = child(*pond, "HookAnchor", kFloatFromPond);
    GameObject* hook = child(*anchor, "FishHook");
    sprite(*hook, s.art, "float", 8, {48, 72});
    auto* hookAni = animator(*hook, s.data, "fishHook");
    spot->fishHook = hook;

    // Both ends are in the pond's own units. The tip comes out at (1.72, -0.42) and the top of the
    // float at (1.72, -0.95), 0.35 above its anchor, so the line's middle is at (1.72, -0.685).
    Vec3 tip{kPierFromPond.x + kRodTip.x, kPierFromPond.y + kRodTip.y, 0};
    Vec3 floatTop{kFloatFromPond.x, kFloatFromPond.y + 0.35f, 0};
    GameObject* line = child(*pond, "FishLine", {(tip.x + floatTop.x) / 2, (tip.y + floatTop.y) / 2, 0});
    float dx = floatTop.x - tip.x, dy = floatTop.y - tip.y;
    // atan2 gives radians, hence the division; the added 90 is there because the line's picture is
    // drawn upright and not along x. Here dx is about 0 and dy -0.53, so the angle is -90 + 90 = 0
    // degrees.
    line->transform().setLocalRotation(std::atan2(dy, dx) / engine::kDegToRad + 90);
    // The picture counts as 0.64 long unscaled, so a distance of 0.53 scales it by about 0.83; the
    // width is simply halved.
    line->transform().setLocalScale({0.5f, std::sqrt(dx * dx + dy * dy) / 0.64f, 1});
    sprite(*line, s.art, "line", 21, {8, 64});
    spot->fishLine = line;

    // The cue hangs on the anchor, not on the hook, so it stays put when the hook's own transform
    // moves.
    GameObject* cue = child(*anchor, "BiteCue", {-0.3f, 0.45f, 0});
    sprite(*cue, s.art, "bite", 30, {110, 120});
    spot->biteCue = cue;

    // The fish: it swims in the pool's own units; its body nibbles, its figure sways.
    GameObject* pool = child(*pond, "Pool", {0, -mg::fish::kCentreY * kPoolScale, 0});
    // The scale reaches everything inside: the fish that starts at (3, 1.2) stands 1.5 and 0.6
    // from the pool's origin. The pool's offset is multiplied by the same scale, which brings the
    // height kCentreY in pool units onto the pond's origin.
    pool->transform().setLocalScale({kPoolScale, kPoolScale, 1});
    GameObject* target = child(*pool, "FishTarget");
    GameObject* carrier = child(*pool, "Mouth1");
    GameObject* fishObject = child(*pool, "Fish", {3, 1.2f, 0});
    // Fish, Body and Figure are nested so that swimming, nibbling and swaying each have a
    // transform of their own and add up. On one object the last writer of a frame would wipe out
    // the others.
    GameObject* body = child(*fishObject, "Body");
    auto* nibbles = animator(*body, s.data, "fishNibble");
    GameObject* figure = child(*body, "Figure");
    auto* skel = skeleton(*figure, s.data, "fish");
    skel->setStartingAnimation("idle", true);
    auto* look = figure->addComponent<engine::SkeletonFigureRenderer>();
    look->setSize({1.6f, 2.7f}); // a koi big enough to follow at a glance
    look->setPivot({0.5f, 0.58f});
    look->setSortingLayer(kGardenLayer);
    look->setSortingOrder(5);
    if (s.art.has("Images/minigames/fish"))
        look->setSkinPicture("default", s.art.picture("Images/minigames/fish", {}));
    auto* sway = figure->addComponent<mg::PoseSway>();
    sway->skeleton = skel;
    sway->motions = {{.animation = "idle", .swayDegrees = 9, .cycles = 1},
                     {.animation = "zhi", .swayDegrees = 3, .cycles = 1},
                     {.animation = "round", .spinDegrees = 360}};
    GameObject* mouth = child(*fishObject, "Mouth", {0, 0.8f, 0});

    auto* f = fishObject->addComponent<mg::fish>();
    g.fish = f;
    f->skeletonAnimation = skel;
    f->target = target;
    f->moveSpeed = 0.03f;
    f->fishHook = hook;
    f->mouth = mouth;
    f->mouth1 = carrier;
    f->pool = pool;
    f->ani = nibbles;
    f->hookAni = hookAni;
    spot->m_fish = f;

    auto* relay = figure->addComponent<mg::fishAni>();
    relay->skeletonAnimation = skel;
    relay->eventName = "ripple";
    relay->fishing = spot;
    relay->m_fish = f;
    relay->waterWave = ripple;
    relay->fish_ = fishObject;
}

std::shared_ptr<GameObject> branchTemplate(const Kit& s,
                                           const std::shared_ptr<const mg::MinigameHost>& host) {
    std::shared_ptr<GameObject> t = GameObject::createTemplate("Branch");
    sprite(*t, s.art, "branch", 95, {170, 90});
    auto* b = t->addComponent<mg::branch>();
    b->gameManager = host;
    t->addComponent<engine::physics::BoxCollider2D>(Vec2{1.6f, 0.9f}, Vec2{0, 0.25f});
    auto* tap = t->addComponent<mg::WorldTap>();
    tap->accepts = gardenOpen(host);
    tap->overInterface = [host] { return host->overUi(); };
    return t;
}

// These buttons stand in the world with the plots, not on the canvas, so they need a collider to
// be hit. They start switched off, and order 320 draws them over the figures (310) and the marker
// (300).
GameObject* farmButtonObject(const Kit& s, GameObject& farm, const std::string& name, const char* tag,
                             const char* picture) {
    GameObject* o = child(farm, name, {0, 0, -1});
    o->setTag(tag);
    sprite(*o, s.art, picture, kFarmTopOrder + 20, {150, 150});
    o->addComponent<engine::physics::BoxCollider2D>(Vec2{1.3f, 1.3f});
    o->SetActive(false);
    return o;
}

// The skeleton has to stay on the outer object, because buildFarm fetches it from the returned
// object with getComponent. The picture is a child, so the sway leaves the outer transform free
// for placing the figure. Digging uses a sway of 16 and filling -16, which mirrors the motion.
GameObject* figureObject(const Kit& s, GameObject& farm, const std::string& name, const char* data,
                         const char* picture, float sway) {
    GameObject* o = child(farm, name);
    auto* skel = skeleton(*o, s.data, data);
    GameObject* pic = child(*o, "Picture");
    sprite(*pic, s.art, picture, kFarmTopOrder + 10, {200, 240});
    auto* motion = pic->addComponent<mg::PoseSway>();
    motion->skeleton = skel;
    motion->motions = {{.animation = "watu", .swayDegrees = sway, .cycles = 2, .lift = 0.18f}};
    return o;
}

// Expects ui to be filled in already: the seed bag's animator and the crop lookup are handed to
// farmLand and FarmMode below. When there was no main UI they are still at their defaults.
void buildFarm(const Kit& s, GameObject& root, Garden& g, GardenInterface& ui) {
    GameObject* farm = child(root, "Farm", kFarm);
    g.farm = farm;
    auto* land = farm->addComponent<mg::farmLand>();
    g.land = land;
    land->gameManager = g.host;
    land->pointer = g.pointer;

    // Six plots, nearer ones drawn later.
    for (int across = 0; across < 2; ++across)
        for (int along = 0; along < 3; ++along) {
            // a runs over -1, 0, 1 and c over -0.5, 0.5, which centres the six plots on the farm's
            // origin. The first plot lands at x = -1.4 - 0.7 = -2.1, y = -0.82 + 0.41 = -0.41.
            float a = float(along) - 1, c = float(across) - 0.5f;
            Vec3 at{kPlotAlong.x * a + kPlotAcross.x * c, kPlotAlong.y * a + kPlotAcross.y * c, 0};
            // Nearer plots (lower on the screen) draw later; each plot has four orders of its own.
            int depthRank = int(std::lround((2 - at.y) * 10));
            // The farthest plot, at y = 1.23, gets rank 8 and order 132; the nearest, at y =
            // -1.23, rank 32 and order 228. Plot, soil and crop take order, order + 1 and order +
            // 2, so a nearer plot does not slip between a farther one and its crop.
            int order = 100 + depthRank * 4;
            // The check assumes a rank of at most 40, which holds while every plot's y stays at -2
            // or above. Spread the plots wider than that and the 40 has to grow with them.
            static_assert(100 + 40 * 4 < kFarmTopOrder, "the farm's tools draw over every plot");
            GameObject* plot = child(*farm, "Plot" + std::to_string(across * 3 + along + 1), at);
            plot->setTag("farm");
            sprite(*plot, s.art, "plot", order, {240, 140});
            plot->addComponent<engine::physics::BoxCollider2D>(Vec2{1.7f, 0.8f});
            animator(*plot, s.data, "farmPlot");
            auto* point = plot->addComponent<mg::FarmPoint>();
            GameObject* soil = child(*plot, "Soil");
            soil->setTag("soil");
            auto* soilLook = sprite(*soil, s.art, "soil", order + 1, {240, 140});
            soilLook->setColor({1, 1, 1, 0}); // clear until a dig has ended
            auto* soilCollider = soil->addComponent<engine::physics::BoxCollider2D>(Vec2{1.7f, 0.8f});
            // The soil's box is as large as the plot's, so it is kept out of the way until needed;
            // both the object and its collider have to be switched on before a tap can hit it.
            soilCollider->setEnabled(false);
            soil->SetActive(false);
            GameObject* crop = child(*plot, "Crop", {0, -0.15f, 0});
            sprite(*crop, s.art, "crop_carrot", order + 2, {130, 160});
            crop->SetActive(false);
            point->soil = soil;
            point->soilCollider = soilCollider;
            point->plant = crop->getComponent<engine::SpriteRenderer>();
            g.plots.push_back(point);
        }

    GameObject* marker = child(*farm, "Marker");
    sprite(*marker, s.art, "marker", kFarmTopOrder, {260, 154});
    marker->SetActive(false);
    land->cursor = marker;
    GameObject* dig = farmButtonObject(s, *farm, "DigButton", "wadi", "dig_button");
    land->digButton = dig;
    land->buttonAni = animator(*dig, s.data, "farmButton");
    GameObject* fillB = farmButtonObject(s, *farm, "FillButton", "tianping", "fill_button");
    land->fillButton = fillB;
    land->buttonAni1 = animator(*fillB, s.data, "farmButton");
    GameObject* digging = figureObject(s, *farm, "DigFigure", "farmDig", "dig_figure", 16);
    land->spineFarm = digging;
    land->skeletonAnimation = digging->getComponent<engine::SkeletonAnimation>();
    GameObject* filling = figureObject(s, *farm, "FillFigure", "farmFill", "fill_figure", -16);
    land->spineFarm1 = filling;
    land->skeletonAnimation1 = filling->getComponent<engine::SkeletonAnimation>();
    land->seedBag = ui.seedBagAni;
    land->cropFor = ui.cropFor;

    auto* mode = farm->addComponent<mg::FarmMode>();
    g.farmMode = mode;
    mode->gameManager = g.host;
    mode->grids = g.plots;
    mode->FarmingAni = ui.seedBagAni;

    // The tree, behind the farm's right end: taps shake it, some shake a branch loose.
    GameObject* treeObject = child(root, "Tree", kTree);
    auto* treeSkeleton = skeleton(*treeObject, s.data, "tree");
    GameObject* crown = child(*treeObject, "Picture");
    sprite(*crown, s.art, "tree", 90, {460, 600});
    auto* shake = crown->addComponent<mg::PoseSway>();
    shake->skeleton = treeSkeleton;
    shake->motions = {{.animation = "idle", .swayDegrees = 0.8f, .cycles = 1},
                      {.animation = "shake", .swayDegrees = 5, .cycles = 3, .settle = true}};
    auto* chop = treeObject->addComponent<mg::Chop>();
    g.tree = chop;
    chop->skeletonAnimation = treeSkeleton;
    chop->eventName = "end";
    chop->branch = branchTemplate(s, g.host);
    // The box is lifted by 3.2, so it spans heights 0.8 to 5.6 above the tree's origin: the crown
    // takes taps, the foot does not.
    tapTarget(*treeObject, g.host, {3.6f, 4.8f}, {0, 3.2f}, [chop] { chop->chopping(); });
}

} // namespace

Garden buildGarden(engine::Scene& scene, GameManager* gm, const house_scene::HouseInterface& houseUi,
                   const decorate::DecorationArt& art, CameraDrag* pan) {
    Garden g;
    auto host = std::make_shared<mg::MinigameHost>();
    if (gm) {
        // The closures hold a Ref instead of gm itself and look it up on every call, because the
        // host may outlive the manager. Once the manager is gone the state reads normal, setting
        // it does nothing, no item is taken and the pointer counts as off the interface.
        engine::Ref<GameManager> manager(gm);
        host->state = [manager] { return manager ? manager->state : std::string("normal"); };
        host->setState = [manager](const std::string& s) {
            if (GameManager* m = manager.get()) m->state = s;
        };
        host->recieveItem = [manager](const std::string& name, int32_t num) {
            GameManager* m = manager.get();
            return m && m->recieveItem(name, num);
        };
        host->pointerOverUi = [manager] {
            GameManager* m = manager.get();
            return m && m->IsPointerOverUIObject();
        };
    }
    g.host = host;

    auto* storage = engine::StorageModule::of(scene.engine());
    mg::MinigameData data(storage ? &storage->resources() : nullptr, scene.engine().log());
    Kit s{scene, art, data};

    GameObject* root = scene.createGameObject("Garden");
    g.root = root;
    auto* lawn = child(*root, "Lawn", kLawn)->addComponent<engine::SpriteRenderer>();
    lawn->setSprite(art.picture("Images/minigames/lawn", {3000, 1000}));
    lawn->setSortingLayer(-1); // over the backdrop, under the house
    lawn->setSortingOrder(1);

    // The pointer that carries a seed; it is on only while one is held.
    GameObject* pointerObject = scene.createGameObject("SeedPointer");
    auto* pointer = pointerObject->addComponent<MouseController>();
    pointer->setEnabled(false);
    g.pointer = pointer;

    GardenInterface ui = buildGardenInterface(scene, houseUi, art, data, g);
    buildPond(s, *root, g);
    buildFarm(s, *root, g, ui);
    if (gm) gm->farmMode = g.farmMode;
    // The callbacks made here capture Refs and shared pointers out of g, not g itself, so
    // returning g by value leaves them valid.
    connectGardenInterface(ui, g, gm, pan, kFarmView);
    return g;
}

} // namespace game::garden
