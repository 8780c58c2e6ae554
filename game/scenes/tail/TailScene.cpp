/*
 * Builds the tail game's scene and wires its components together; the play itself runs in those
 * components. The camera, garden, overlay and music are added in that order, and the first three
 * share one TailSceneParts: the garden hands its phantoms to the camera's dream, and the overlay
 * connects its bar to the tail and itself to the director. Changing the order would leave those
 * links empty, since they are made only when the earlier part is present.
 */
#include "game/scenes/tail/TailScene.h"

#include "engine/anim/PathAnimator.h"
#include "engine/anim/SplinePath.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cats/tail/CatTailAndButterfly.h"
#include "game/cats/tail/GrandmaCameraController.h"
#include "game/cats/tail/TailController.h"
#include "game/cats/tail/TailUIController.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/catcare/CatPanelKit.h"
#include "game/widgets/ProgressBarController.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using Art = decorate::DecorationArt;

// The camera shows 10.8 x 19.2 units: 100 screen pixels to a unit.
constexpr float kOrthoSize = 9.6f;
// How far the pointer travels on the screen, in pixels, to fill the bar: a few good wags.
constexpr float kWagDistance = 1600;
// The tail's origin. The glow, the paw and the paw's movement are all offset from it, so they
// follow when the tail is moved.
constexpr Vec3 kTailBase{1.5f, -4.6f, 0};
// Ends the butterfly's way in and begins its way out, so it does not jump when it changes paths.
constexpr Vec3 kButterflyRest{2.9f, -0.9f, 0};

// Position and scale are local, so with a parent they are relative to it. A higher order draws in
// front.
engine::SpriteRenderer* sprite(Scene& scene, const Art& art, const std::string& name, const std::string& path,
                               Vec3 at, float scale, int order, GameObject* parent = nullptr) {
    GameObject* o = scene.createGameObject(name, parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale({scale, scale, 1});
    auto* sr = o->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.picture(path, {100, 100}));
    sr->setSortingOrder(order);
    return sr;
}

engine::SplinePath* path(Scene& scene, const std::string& name, std::vector<Vec3> points) {
    return scene.createGameObject(name)->addComponent<engine::SplinePath>(engine::Spline(std::move(points)));
}

// Runs first because addGarden fills in the dream's phantoms and points through parts.dream.
void addCamera(Scene& scene, TailSceneParts& parts) {
    GameObject* camera = scene.createGameObject("Main Camera");
    camera->setTag("MainCamera");
    auto* cam = camera->addComponent<engine::Camera>();
    cam->setOrthographicSize(kOrthoSize);
    cam->setBackgroundColor(Color::rgba8(255, 214, 190));
    camera->transform().setPosition({0, 0, -10});
    auto* dream = camera->addComponent<GrandmaCameraController>();
    dream->radius = 1.2f;
    dream->speed = 0.6f;
    dream->blurSize = 3;
    dream->setEnabled(false); // the dream comes with the grandmother's shadow
    parts.dream = dream;
}

// Places the pictures and the director that links them. Sorting orders decide the depth: backdrop
// -100, shadow -50, cat 0, tail 2, phantoms 10, butterfly 20. The overlay's glow at -1 and paw at
// 30 fit into the same scale.
void addGarden(Scene& scene, const Art& art, TailSceneParts& parts) {
    sprite(scene, art, "Backdrop", "Images/tail/backdrop", {0, 0, 5}, 2, -100);
    sprite(scene, art, "Cat", "Images/tail/cat_back", {0, -5.8f, 0}, 1.5f, 0);

    engine::SpriteRenderer* tail = sprite(scene, art, "Tail", "Images/tail/tail", kTailBase, 1.2f, 2);
    GameObject& t = tail->gameObject();
    t.setTag(std::string(kCatTailTag));
    // The whole tail, a little fatter than drawn so a finger finds it.
    t.addComponent<engine::physics::BoxCollider2D>(engine::Vec2{3.0f, 1.3f}, engine::Vec2{1.5f, 0});
    parts.tail = t.addComponent<TailController>();

    // The shadow walks in from the left, behind the cat.
    engine::SpriteRenderer* shadow =
        sprite(scene, art, "GrandmaShadow", "Images/tail/grandma_shadow", {-7.5f, -6.4f, 1}, 1.15f, -50);
    auto* walk = shadow->gameObject().addComponent<engine::PathAnimator>();
    // The spline is in world coordinates and starts at the shadow's own position, so the walk
    // begins without a jump; change both together.
    walk->setWorldSpline(engine::Spline({{-7.5f, -6.4f, 1}, {-5.4f, -6.2f, 1}, {-3.2f, -6.4f, 1}}));
    walk->setDuration(3);
    walk->setEase(engine::Ease::OutQuad);
    walk->setUnscaledTime(true);

    // The points repeat the phantoms' starting positions as separate objects, so they stay where
    // they are when a phantom moves. Keep the coordinates in step with Phantom1 and Phantom2.
    GameObject* point1 = scene.createGameObject("Point1");
    point1->transform().setPosition({-2.4f, 4.2f, 0});
    GameObject* point2 = scene.createGameObject("Point2");
    point2->transform().setPosition({2.6f, 6.0f, 0});
    engine::SpriteRenderer* p1 =
        sprite(scene, art, "Phantom1", "Images/tail/phantom", {-2.4f, 4.2f, 0}, 1.4f, 10);
    engine::SpriteRenderer* p2 =
        sprite(scene, art, "Phantom2", "Images/tail/phantom", {2.6f, 6.0f, 0}, 1.1f, 10);
    p1->gameObject().SetActive(false);
    p2->gameObject().SetActive(false);
    if (GrandmaCameraController* dream = parts.dream.get()) {
        dream->phantom1 = &p1->gameObject();
        dream->phantom2 = &p2->gameObject();
        dream->point1 = point1;
        dream->point2 = point2;
    }

    auto* director = scene.createGameObject("Director")->addComponent<CatTailAndButterfly>();
    director->grandmaShadow = &shadow->gameObject();
    director->grandmaCamera = parts.dream;
    // The first point lies off the left edge of the view (x = -6.6 against -5.4), and SplineOut
    // ends off the right edge at 6.8, so the butterfly enters and leaves out of sight.
    director->splineIn =
        path(scene, "SplineIn", {{-6.6f, 7.5f, 0}, {-3.2f, 4.6f, 0}, {0.6f, 3.4f, 0}, kButterflyRest});
    director->splineOut =
        path(scene, "SplineOut", {kButterflyRest, {3.6f, 1.6f, 0}, {2.0f, 5.0f, 0}, {6.8f, 9.0f, 0}});
    parts.director = director;

    // Starts on the first point of SplineIn, the path its animator is given below.
    engine::SpriteRenderer* fly =
        sprite(scene, art, "Butterfly", "Images/tail/butterfly", {-6.6f, 7.5f, 0}, 0.9f, 20);
    auto* route = fly->gameObject().addComponent<engine::PathAnimator>();
    route->setPath(director->splineIn.get());
    route->setDuration(4);
    route->setEase(engine::Ease::InOutQuad);
    // The path animator moves the butterfly while the tween below changes only its scale, so the
    // two do not disturb each other. The width goes from 0.9 to 0.45 and back, 0.12 s each way.
    director->butterfly = route;
    // Wings that flutter all the while.
    engine::TweenManager::of(scene.engine())
        .scale(fly->transform(), Vec3{0.45f, 0.9f, 1}, 0.12f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setUpdate(true);
}

void addOverlay(Scene& scene, std::shared_ptr<const Art> art, TailSceneParts& parts) {
    using namespace catpanels;
    // The overlay's pictures: a warm glow round the tail and a paw that shows where to drag.
    engine::SpriteRenderer* glow =
        sprite(scene, *art, "TailGlow", "Images/scene/light_glow", kTailBase + Vec3{1.6f, 0.6f, 0}, 4, -1);
    // The glow, the paw and the TailUI group all start at alpha 0 and are handed to
    // TailUIController below.
    glow->setColor({1, 0.93f, 0.7f, 0});
    engine::SpriteRenderer* hint =
        sprite(scene, *art, "TailHint", "Images/cursor/paw", kTailBase + Vec3{2.4f, -1.0f, 0}, 1.4f, 30);
    // The paw starts at y = -4.6 - 1.0 = -5.6, and the tween takes it to -4.6 + 0.2 = -4.4 and
    // back, showing the up and down drag.
    hint->setColor({1, 1, 1, 0});
    engine::TweenManager::of(scene.engine())
        .moveY(hint->transform(), kTailBase.y + 0.2f, 0.6f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setEase(engine::Ease::InOutQuad)
        .setUpdate(true);

    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();
    GameObject* group = uiChild(*canvas, "TailUI");
    ui::rectTransformOf(*group).stretchToParent();
    // One alpha fades the card and the hint together. The group does not block raycasts, so its
    // pictures cannot take the drag meant for the tail. The home button sits on the canvas outside
    // the group, so it stays visible and clickable.
    auto* fade = group->addComponent<ui::CanvasGroup>();
    fade->setAlpha(0);
    fade->setBlocksRaycasts(false);

    GameObject* card = box(*group, "Card", {0.5f, 1}, {0.5f, 1}, {820, 250}, {0, -150});
    picture(*card, *art, "Images/ui/panel_small", true);
    GameObject* caption = box(*card, "Caption", {0.5f, 1}, {0.5f, 1}, {780, 80}, {0, -24});
    label(*caption, "Text", "摇摇尾巴，陪蝴蝶玩", 50, kInk)->setFontStyle(ui::FontStyle::Bold);
    ProgressBarController* bar = progressBar(*art, *card, "ProgressBar", "progress_fill_pink", {700, 70});
    place(bar->gameObject(), {0.5f, 0}, {0.5f, 0}, {700, 70}, {0, 36});
    bar->minimum = 0;
    // The bar counts in pixels of pointer travel, so a value of 400 fills a quarter of it. The
    // tail and the overlay share this one bar.
    bar->maximum = kWagDistance;
    parts.bar = bar;
    if (TailController* tail = parts.tail.get()) tail->progressBarController = bar;

    GameObject* tip = box(*group, "Hint", {0.5f, 0}, {0.5f, 0}, {620, 96}, {0, 110});
    picture(*tip, *art, "Images/ui/panel_small", true);
    label(*tip, "Text", "按住猫咪的尾巴，上下拖动", 40, kInk);

    // Home at any time.
    ui::Button* home = pillButton(*art, *canvas, "HomeButton", "green", "回家", "Images/icons/house", {0, 1},
                                  {230, 100}, {150, -60});
    engine::Engine* engine = &scene.engine();
    // Captures the engine rather than the scene, because the load leaves this scene behind.
    home->onClick.addListener([engine] { engine->scenes().LoadScene("mainScene"); });

    auto* overlay = scene.createGameObject("TailUIController")->addComponent<TailUIController>();
    overlay->bgGO = &glow->gameObject();
    overlay->tailGO = &hint->gameObject();
    overlay->UICanvas = fade;
    overlay->progressBarController = bar;
    overlay->tail = parts.tail;
    parts.overlay = overlay;
    // The director was made before the overlay existed, so this link can only be set here.
    if (CatTailAndButterfly* director = parts.director.get()) director->tailUI = overlay;
    layers::putOnLayer(*canvas, layers::kUI);
}

void addMusic(Scene& scene, const Art& art) {
    auto* music =
        scene.createGameObject("Music")->addComponent<engine::AudioSource>(art.sound("Music/bgm_loop"));
    music->setGroup(engine::AudioGroup::Music);
    music->setLoop(true);
    music->setVolume(0.5f);
    music->setPlayOnAwake(true);
}

} // namespace

// The returned Refs give a caller direct access to the parts that run the game.
TailSceneParts buildTailSceneParts(Scene& scene) {
    auto art = std::make_shared<const Art>(scene.engine());
    TailSceneParts parts;
    addCamera(scene, parts);
    addGarden(scene, *art, parts);
    addOverlay(scene, art, parts);
    addMusic(scene, *art);
    return parts;
}

// The scene's entry point: it drops the returned parts, since the components already hold the
// links they need.
void buildTailScene(Scene& scene, const engine::LaunchOptions&) {
    buildTailSceneParts(scene);
}

} // namespace game
