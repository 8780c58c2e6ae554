// The litter tray in the world: backdrop, tray (back with the sand, front lip), the clump
// template with its grains, the shovel in its box, the sparkle of a clean clump and the night lamp.
//
// Local layout (world units, the camera's view is 10 high and 5.6 wide around the root):
//   y  -2.0   the sand's surface: the tray's floor collider, the pictures' pivot line
//   y  -1.55  the clumps' centres, at x -1.55, 0, 1.55
//   y  -1.45  the shovel box's bottom: its blade reaches the clumps' upper halves
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/litter/CatShit.h"
#include "game/litter/CleanShit.h"
#include "game/litter/LitterKinds.h"
#include "game/litter/shovel.h"
#include "game/scenes/litter/LitterBuild.h"
#include "game/scenes/litter/LitterScene.h"

#include <cmath>
#include <string>

namespace game::litter_scene {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kSandY = -2.0f;
constexpr float kClumpsY = -1.55f;
constexpr float kShovelBoxY = -1.45f;
constexpr int kGrainsPerClump = 18;

// Sorting orders inside the tray, back to front.
enum Order {
    Backdrop = -100,
    TrayBack = 10,
    Clump = 20,
    Grain = 30,
    TrayFront = 40,
    Shovel = 50,
    Sparkle = 60
};

engine::SpriteRenderer* sprite(GameObject& o, engine::SpritePtr s, int order) {
    auto* sr = o.addComponent<engine::SpriteRenderer>();
    sr->setSprite(std::move(s));
    sr->setSortingOrder(order);
    return sr;
}

void wall(engine::Scene& scene, GameObject& root, const std::string& name, Vec3 at, Vec2 size) {
    GameObject* o = scene.createGameObject(name, &root);
    o->transform().setLocalPosition(at);
    o->addComponent<engine::physics::BoxCollider2D>(size);
}

// Grains along the top of the clump's three tiers (the clump picture's shape, in its own units).
std::vector<Vec2> grainSpots() {
    // Angles (radians, 0 to the right) around each tier's outline: the top tier's crown, the sides
    // of the two below, so the face stays in view under the sand.
    struct Arc {
        float y, rx, ry, from, to;
        int grains;
    };
    const Arc arcs[] = {{0.2f, 0.26f, 0.15f, 0.2f, 2.94f, 6},
                        {-0.05f, 0.4f, 0.2f, -0.2f, 0.7f, 3},
                        {-0.05f, 0.4f, 0.2f, 2.44f, 3.34f, 3},
                        {-0.34f, 0.52f, 0.23f, -0.5f, 0.45f, 3},
                        {-0.34f, 0.52f, 0.23f, 2.69f, 3.64f, 3}};
    std::vector<Vec2> spots;
    for (const Arc& a : arcs)
        for (int i = 0; i < a.grains; ++i) {
            float t = a.from + (a.to - a.from) * float(i) / float(a.grains - 1);
            spots.push_back({std::cos(t) * a.rx, a.y + std::sin(t) * a.ry});
        }
    return spots;
}

std::shared_ptr<GameObject> clumpTemplate(const decorate::DecorationArt& art) {
    auto t = GameObject::createTemplate("CatShit");
    auto* clump = t->addComponent<CatShit>();
    clump->shit =
        sprite(*t, art.picture(std::string(litter::kClumpPictureFolder) + "嘿咻三连团1", {130, 120}), Clump);
    t->addComponent<engine::physics::CircleCollider2D>(0.45f, Vec2{0, -0.12f});
    int n = 0;
    for (Vec2 spot : grainSpots()) {
        if (n >= kGrainsPerClump) break;
        GameObject* g = t->createChild("maosha" + std::to_string(n));
        g->transform().setLocalPosition({spot.x, spot.y, -0.01f});
        sprite(*g, art.picture("Images/litter/grain" + std::to_string(n % 3), {18, 18}), Grain);
        clump->maoshas.emplace_back(g);
        ++n;
    }
    return t;
}

GameObject* buildShovel(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& root,
                        CleanShit& cleaning) {
    GameObject* box = scene.createGameObject("ShovelBox", &root);
    box->transform().setLocalPosition({0, kShovelBoxY, 0});
    GameObject* s = scene.createGameObject("shovel", box);
    s->setTag("shovel");
    sprite(*s, art.picture("Images/litter/shovel", {130, 250}), Shovel);
    // The blade strikes; the generous trigger over blade and handle is what a finger grabs.
    s->addComponent<engine::physics::BoxCollider2D>(Vec2{1.0f, 0.42f});
    auto* grab = s->addComponent<engine::physics::BoxCollider2D>(Vec2{1.5f, 2.9f}, Vec2{0, 1.0f});
    grab->setIsTrigger(true);
    auto* body = s->addComponent<engine::physics::Rigidbody2D>();
    body->setGravityScale(0);
    body->setFreezeRotation(true);
    auto* swing = s->addComponent<shovel>();
    swing->cleanShit = &cleaning;
    swing->restPosition = {1.6f, CleanShit::kShovelTop, 0};
    s->transform().setLocalPosition(swing->restPosition);
    cleaning.shovel = s;
    return s;
}

} // namespace

GameObject* buildTray(engine::Scene& scene, const decorate::DecorationArt& art, CleanShit*& cleaning) {
    GameObject* root = scene.createGameObject("chanshi");
    root->transform().setPosition(kTrayOrigin);
    cleaning = root->addComponent<CleanShit>();
    cleaning->viewCentre = kTrayOrigin + Vec3{0, -0.8f, 0};
    cleaning->viewHalfHeight = 5;

    GameObject* back = scene.createGameObject("Backdrop", root);
    back->transform().setLocalPosition({0, 0, 30});
    auto* tiles = sprite(*back, art.picture("Images/litter/backdrop", {256, 256}), Backdrop);
    tiles->setDrawMode(engine::SpriteDrawMode::Tiled);
    tiles->setSize({14, 16});

    GameObject* trayBack = scene.createGameObject("TrayBack", root);
    trayBack->transform().setLocalPosition({0, kSandY, 1});
    sprite(*trayBack, art.picture("Images/litter/tray_back", {600, 220}), TrayBack);
    GameObject* trayFront = scene.createGameObject("TrayFront", root);
    trayFront->transform().setLocalPosition({0, kSandY - 0.03f, -1});
    sprite(*trayFront, art.picture("Images/litter/tray_front", {620, 90}), TrayFront);
    wall(scene, *root, "TrayFloor", {0, kSandY - 0.25f, 0}, {6.0f, 0.5f});
    wall(scene, *root, "TrayLeft", {-2.68f, -1.3f, 0}, {0.3f, 2.4f});
    wall(scene, *root, "TrayRight", {2.68f, -1.3f, 0}, {0.3f, 2.4f});

    GameObject* clumps = scene.createGameObject("Clumps", root);
    clumps->transform().setLocalPosition({0, kClumpsY, 0});
    cleaning->catshitParent = clumps;
    cleaning->catshit = clumpTemplate(art);

    buildShovel(scene, art, *root, *cleaning);

    GameObject* spark = scene.createGameObject("result", root);
    sprite(*spark, art.picture("Images/litter/sparkle", {140, 140}), Sparkle);
    spark->SetActive(false);
    cleaning->result = spark;

    GameObject* lamp = scene.createGameObject("NightLamp", root);
    lamp->transform().setLocalPosition({0, 1.5f, 0});
    auto* light = lamp->addComponent<engine::Light2D>(engine::LightType::Point);
    light->setColor(engine::Color::rgba8(255, 236, 200));
    light->setIntensity(1.1f);
    light->setRadii(2.0f, 7.0f);
    lamp->SetActive(false);
    cleaning->chanshiLight = lamp;

    constexpr auto rates = litter::litterRates();
    cleaning->shitRates.assign(rates.begin(), rates.end());
    cleaning->audioSource = root->addComponent<engine::AudioSource>();
    cleaning->cleanShitSound0 = art.sound("Sounds/pop");
    cleaning->cleanShitSound1 = art.sound("Sounds/scoop");
    cleaning->rewardSound = art.sound("Sounds/coin");
    return root;
}

} // namespace game::litter_scene
