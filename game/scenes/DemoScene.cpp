/*
 * Builds a small scene in code: a camera, a floor of diamond cells, a draggable cat bed, a lamp
 * with evening light, a title, a button and looping music. buildDemoScene calls one helper per
 * part; the helpers share nothing but the scene, and most behaviour while it runs lies in the
 * components they attach. Where pictureOr yields a solid sprite, the code colours it itself; a
 * real picture keeps its own colours.
 */
#include "game/scenes/DemoScene.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/demo/DemoLayout.h"
#include "game/scenes/demo/DraggablePiece.h"
#include "game/scenes/demo/NightLighting.h"
#include "game/scenes/demo/QuitOnEscape.h"

#include <string>

namespace game {

using namespace demo;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using scene_art::clipOf;
using scene_art::pictureOr;

namespace {

void addCamera(Scene& scene) {
    GameObject* camera = scene.createGameObject("Main Camera");
    camera->setTag("MainCamera");
    auto* cam = camera->addComponent<engine::Camera>();
    // The size is half the visible height: 2 x 9.6 = 19.2 units for 1920 pixels, so the 1080-pixel
    // width shows 10.8 units.
    cam->setOrthographicSize(9.6f); // 100 screen pixels per unit on the 1080 x 1920 screen
    cam->setBackgroundColor(Color::rgba8(250, 236, 214));
    camera->transform().setPosition({0, 0, -10});
}

void addGrid(Scene& scene) {
    GameObject* grid = scene.createGameObject("Grid");
    const float hw = kCellSize.x / 2, hh = kCellSize.y / 2;
    engine::SpritePtr tile = pictureOr(scene, "Images/scene/floor_cell", {200, 100});
    // Solid means there is no picture, and the diamond has to be built from a square below.
    bool art = !tile->isSolid();
    for (int i = 0; i < kGridSize; ++i) {
        for (int j = 0; j < kGridSize; ++j) {
            GameObject* cell =
                scene.createGameObject("Cell " + std::to_string(i) + "," + std::to_string(j), grid);
            cell->setLayer(kCellLayer);
            cell->transform().setPosition({cellCentre(i, j), 0});
            // The corners run left, bottom, right, top around the cell's own centre, so the
            // collider is the diamond itself and not its bounding box, whose corners would reach
            // into neighbouring cells.
            cell->addComponent<engine::physics::PolygonCollider2D>(
                std::vector<Vec2>{{-hw, 0}, {0, -hh}, {hw, 0}, {0, hh}});
            // The look is a child so that the squash below scales only the drawing; on the cell it
            // would flatten the collider too.
            GameObject* look = scene.createGameObject("Tile", cell);
            // Neighbours differ by one in i or j, so their shades alternate: 0,0 is light, 0,1 and
            // 1,0 dark, 1,1 light again.
            Color shade = (i + j) % 2 ? Color::rgba8(236, 214, 178) : Color::rgba8(244, 226, 196);
            if (art) {
                auto* sprite = look->addComponent<engine::SpriteRenderer>();
                sprite->setSprite(tile);
            } else {
                // A square turned 45 degrees inside a half-height parent is the 2:1 diamond.
                look->transform().setLocalScale({1, 0.5f, 1});
                // The turn must happen inside the squash: both on one object would scale first and
                // then turn, giving a tilted rectangle. The 136-pixel square has a diagonal of
                // about 192, so the diamond is 192 x 96, just inside the picture's 200 x 100.
                GameObject* square = scene.createGameObject("Square", look);
                square->transform().setLocalRotation(45);
                auto* sq = square->addComponent<engine::SpriteRenderer>();
                sq->setSprite(engine::Sprite::solid({136, 136}));
                sq->setColor(shade);
            }
        }
    }
}

void addCatBed(Scene& scene) {
    GameObject* bed = scene.createGameObject("CatBed");
    bed->setLayer(kPieceLayer);
    bed->transform().setPosition({kPieceStart, -1});
    auto* sprite = bed->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(pictureOr(scene, "Images/scene/cat_bed", {120, 100}));
    // White leaves a picture's own colours as they are; only a solid block gets the tint.
    sprite->setColor(sprite->sprite()->isSolid() ? Color::rgba8(232, 128, 96) : Color::white());
    // Above the lamp's 5, so the bed is drawn over the lamp when they overlap.
    sprite->setSortingOrder(10);
    bed->addComponent<engine::physics::BoxCollider2D>(kPieceSize);
    auto* sound = bed->addComponent<engine::AudioSource>(clipOf(scene, "Sounds/settle"));
    sound->setPlayOnAwake(false);
    bed->addComponent<DraggablePiece>();
}

void addMusic(Scene& scene) {
    auto* music =
        scene.createGameObject("Music")->addComponent<engine::AudioSource>(clipOf(scene, "Music/bgm_loop"));
    music->setGroup(engine::AudioGroup::Music);
    music->setLoop(true);
    music->setVolume(0.6f);
    music->setPlayOnAwake(true);
}

void addLampAndLights(Scene& scene) {
    GameObject* lamp = scene.createGameObject("Lamp");
    lamp->transform().setPosition({kLampPosition, 0});
    auto* sprite = lamp->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(pictureOr(scene, "Images/scene/lamp", {60, 160}));
    sprite->setColor(sprite->sprite()->isSolid() ? Color::rgba8(255, 214, 120) : Color::white());
    sprite->setSortingOrder(5);

    GameObject* glow = scene.createGameObject("Glow", lamp);
    glow->transform().setLocalPosition({0, 0.6f, 0});
    auto* bulb = glow->addComponent<engine::Light2D>(engine::LightType::Point);
    bulb->setColor(Color::rgba8(255, 200, 120));
    bulb->setIntensity(0.9f);
    bulb->setRadii(0.4f, 2.8f);

    GameObject* lighting = scene.createGameObject("Lighting");
    auto* ambient = lighting->addComponent<engine::Light2D>(engine::LightType::Global);
    // Evening blue: dark enough that the lamp matters, light enough to see the room.
    ambient->setColor(Color::rgba8(120, 140, 205));
    ambient->setIntensity(0.75f);
    // Comes last because it is handed both lights, which must exist by then.
    lighting->addComponent<NightLighting>(ambient, bulb);
}

void addInterface(Scene& scene) {
    namespace ui = engine::ui;
    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();

    GameObject* title = ui::createUiObject(scene, "Title", canvas);
    auto& titleRect = ui::rectTransformOf(*title);
    // Both anchors are the top centre, so the size is taken as given, and the position counts from
    // the top edge: -220 is 220 below it.
    titleRect.setAnchors({0.5f, 1}, {0.5f, 1});
    titleRect.setSizeDelta({960, 120});
    titleRect.setAnchoredPosition({0, -220});
    auto* text = title->addComponent<ui::Text>("拖动小猫窝到格子上");
    text->setFontSize(64);
    text->setAlignment(ui::TextAnchor::MiddleCenter);
    text->setColor(Color::rgba8(110, 72, 52));
    // Without this the title could catch touches meant for the pieces behind it.
    text->setRaycastTarget(false);

    GameObject* button = ui::createUiObject(scene, "HelloButton", canvas);
    auto& buttonRect = ui::rectTransformOf(*button);
    buttonRect.setAnchors({0.5f, 0}, {0.5f, 0});
    buttonRect.setSizeDelta({420, 140});
    buttonRect.setAnchoredPosition({0, 250});
    auto* image = button->addComponent<ui::Image>();
    image->setSprite(pictureOr(scene, "Images/ui/button_orange", {420, 140}));
    image->setType(ui::ImageType::Sliced);
    if (image->sprite()->isSolid()) image->setColor(Color::rgba8(246, 150, 84));
    auto* click = button->addComponent<engine::AudioSource>(clipOf(scene, "Sounds/click"));
    click->setPlayOnAwake(false);
    engine::Ref<engine::AudioSource> clickSound = click;
    // The listener keeps this plain pointer, so the scene must outlive the button; the sound goes
    // through a Ref and is checked at each press.
    Scene* owner = &scene;
    button->addComponent<ui::Button>()->onClick.addListener([owner, clickSound] {
        owner->engine().log().info("Demo: the button says hello");
        if (auto* s = clickSound.get()) s->PlayOneShot(s->clip());
    });

    GameObject* label = ui::createUiObject(scene, "Label", button);
    ui::rectTransformOf(*label).stretchToParent();
    auto* caption = label->addComponent<ui::Text>("打个招呼");
    caption->setFontSize(52);
    caption->setAlignment(ui::TextAnchor::MiddleCenter);
    caption->setColor(Color::white());
    // The label covers the whole button, so it steps aside to let presses reach the image beneath.
    caption->setRaycastTarget(false);
}

} // namespace

void buildDemoScene(Scene& scene, const engine::LaunchOptions&) {
    addCamera(scene);
    addGrid(scene);
    addCatBed(scene);
    addLampAndLights(scene);
    addInterface(scene);
    addMusic(scene);
    scene.createGameObject("Keys")->addComponent<QuitOnEscape>();
}

} // namespace game
