#include "game/scenes/story/StoryScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Color kCream = Color::rgba8(255, 243, 226);
}

Screen openScreen(engine::Scene& scene, const std::string& backdrop) {
    Screen s;
    s.scene = &scene;
    s.art = std::make_shared<const decorate::DecorationArt>(scene.engine());
    GameObject* camera = scene.createGameObject("Main Camera");
    camera->setTag("MainCamera");
    auto* cam = camera->addComponent<engine::Camera>();
    cam->setOrthographicSize(9.6f);
    cam->setBackgroundColor(Color::rgba8(253, 240, 222));
    camera->transform().setPosition({0, 0, -10});

    s.canvas = ui::createUiObject(scene, "Canvas");
    s.canvas->addComponent<ui::Canvas>();
    GameObject* back = ui::createUiObject(scene, "Backdrop", s.canvas);
    ui::rectTransformOf(*back).stretchToParent();
    auto* img = back->addComponent<ui::Image>();
    img->setSprite(s.art->picture(backdrop, {540, 960}));
    if (img->sprite()->isSolid()) img->setColor(kCream);
    img->setRaycastTarget(false);
    return s;
}

void place(GameObject& o, Vec2 anchor, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    r.setAnchors(anchor, anchor);
    r.setPivot({0.5f, 0.5f});
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
}

GameObject* shade(Screen& s, GameObject& parent, const std::string& name) {
    GameObject* o = ui::createUiObject(*s.scene, name, &parent);
    ui::rectTransformOf(*o).stretchToParent();
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(Color::rgba8(92, 58, 40, 120));
    return o;
}

GameObject* picture(Screen& s, GameObject& parent, const std::string& name, const std::string& path,
                    Vec2 size, Vec2 at) {
    GameObject* o = ui::createUiObject(*s.scene, name, &parent);
    place(*o, {0.5f, 0.5f}, size, at);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(s.art->picture(path, {int(size.x), int(size.y)}));
    if (img->sprite()->isSolid()) img->setColor(kCream);
    img->setRaycastTarget(false);
    return o;
}

GameObject* panel(Screen& s, GameObject& parent, const std::string& name, Vec2 size, Vec2 at,
                  const std::string& path) {
    GameObject* o = picture(s, parent, name, path, size, at);
    auto* img = o->getComponent<ui::Image>();
    img->setType(ui::ImageType::Sliced);
    img->setRaycastTarget(true); // a panel keeps taps from reaching what lies under it
    return o;
}

ui::Text* label(Screen& s, GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                Vec2 size, Vec2 at, Color color) {
    GameObject* o = ui::createUiObject(*s.scene, name, &parent);
    place(*o, {0.5f, 0.5f}, size, at);
    auto* t = o->addComponent<ui::Text>(text);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

ui::Button* button(Screen& s, GameObject& parent, const std::string& name, const std::string& caption,
                   const std::string& colour, Vec2 size, Vec2 at, std::function<void()> onClick) {
    GameObject* o = ui::createUiObject(*s.scene, name, &parent);
    place(*o, {0.5f, 0.5f}, size, at);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(s.art->picture("Images/ui/button_" + colour, {int(size.x), int(size.y)}));
    img->setType(ui::ImageType::Sliced);
    if (img->sprite()->isSolid()) img->setColor(Color::rgba8(246, 150, 84));
    auto* click = o->addComponent<engine::AudioSource>(s.art->sound("Sounds/click"));
    click->setPlayOnAwake(false);
    engine::Ref<engine::AudioSource> sound = click;
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(img);
    b->onClick.addListener([sound, onClick = std::move(onClick)] {
        if (auto* a = sound.get()) a->PlayOneShot(a->clip());
        if (onClick) onClick();
    });
    label(s, *o, "Caption", caption, int(std::min(size.y * 0.42f, 60.0f)), size, {0, 4}, Color::white());
    return b;
}

} // namespace game::story_scene
