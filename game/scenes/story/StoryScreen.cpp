/*
 * Builds the common interface parts on top of the uikit helpers. openScreen comes first: it fills
 * a Screen with the scene, the art source and the canvas, and the other builders hang their
 * objects under whatever parent the caller gives, with pictures and the click sound coming from
 * that Screen's art. Panels, pictures, labels and buttons are centred on their parent and moved by
 * `at`, while the backdrop and the shade stretch instead.
 */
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
#include "game/widgets/UiKit.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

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
    // 540 by 960 is only the size asked of the art; stretch then lays the picture over the whole
    // canvas.
    ui::Image* back = uikit::picture(*s.art, *s.canvas, "Backdrop", backdrop, {540, 960});
    uikit::stretch(back->gameObject());
    return s;
}

void place(GameObject& o, Vec2 anchor, Vec2 size, Vec2 at) {
    uikit::place(o, anchor, {0.5f, 0.5f}, size, at);
}

// Takes taps simply by having an Image, which is a raycast target unless told otherwise; the
// sprite is a plain block tinted to a see-through brown.
GameObject* shade(Screen& /*s*/, GameObject& parent, const std::string& name) {
    GameObject* o = uikit::uiChild(parent, name);
    uikit::stretch(*o);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(Color::rgba8(92, 58, 40, 120));
    return o;
}

GameObject* picture(Screen& s, GameObject& parent, const std::string& name, const std::string& path,
                    Vec2 size, Vec2 at) {
    // The art is asked for in whole pixels, so a fractional size is cut down here, while the
    // layout below keeps the exact value.
    GameObject* o = &uikit::picture(*s.art, parent, name, path, {int(size.x), int(size.y)})->gameObject();
    place(*o, {0.5f, 0.5f}, size, at);
    return o;
}

GameObject* panel(Screen& s, GameObject& parent, const std::string& name, Vec2 size, Vec2 at,
                  const std::string& path) {
    // A panel keeps taps from reaching what lies under it.
    ui::Image* img = uikit::picture(*s.art, parent, name, path, {int(size.x), int(size.y)},
                                    {.sliced = true, .raycast = true});
    place(img->gameObject(), {0.5f, 0.5f}, size, at);
    return &img->gameObject();
}

ui::Text* label(Screen& /*s*/, GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, Vec2 size, Vec2 at, Color color) {
    ui::Text* t = uikit::label(parent, name, text, float(fontSize), color);
    place(t->gameObject(), {0.5f, 0.5f}, size, at);
    return t;
}

ui::Button* button(Screen& s, GameObject& parent, const std::string& name, const std::string& caption,
                   const std::string& colour, Vec2 size, Vec2 at, std::function<void()> onClick) {
    // A missing button picture is a plain orange pill, so it still reads as a button.
    ui::Image* img =
        uikit::picture(*s.art, parent, name, "Images/ui/button_" + colour, {int(size.x), int(size.y)},
                       {.sliced = true, .raycast = true, .standIn = Color::rgba8(246, 150, 84)});
    GameObject* o = &img->gameObject();
    place(*o, {0.5f, 0.5f}, size, at);
    auto* click = o->addComponent<engine::AudioSource>(s.art->sound("Sounds/click"));
    // Without this the click would sound as soon as the button appears.
    click->setPlayOnAwake(false);
    engine::Ref<engine::AudioSource> sound = click;
    ui::Button* b = uikit::makeButton(*img);
    b->onClick.addListener([sound, onClick = std::move(onClick)] {
        // The sound starts before the caller's action, since that action may hide this button or
        // leave the scene. An empty action is allowed and leaves just the click.
        if (auto* a = sound.get()) a->PlayOneShot(a->clip());
        if (onClick) onClick();
    });
    // The caption grows with the button up to 60: a height of 130 gives 54, and from about 143 on
    // the cap holds.
    label(s, *o, "Caption", caption, int(std::min(size.y * 0.42f, 60.0f)), size, {0, 4}, Color::white());
    return b;
}

} // namespace game::story_scene
