/*
 * Supplies the pieces that the story book's screens are assembled from: placed children, pictures,
 * labels, buttons with a click sound, and small animations. The Kit passed around carries the
 * scene and the art, from which pictures and sounds are fetched, while layout is largely left to
 * uikit. Animations are gathered in a Moves, which collects states and triggers in a controller
 * until attach() turns them into an Animator on an object. closingMask() shows the whole path,
 * from an image and a canvas group to a bound animator.
 */
#include "game/scenes/story/StoryBookKit.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/widgets/UiKit.h"

#include <algorithm>

namespace game::story_scene::kit {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Wraps a button's action so that the click sounds first. The source sits on the button itself, so
// an action that destroys the button could take the sound with it if it ran earlier. An empty
// onClick is allowed and gives a button that only clicks.
std::function<void()> withClick(Kit& k, GameObject& o, std::function<void()> onClick) {
    auto* click = o.addComponent<engine::AudioSource>(k.art.sound("Sounds/click"));
    // The source is there for presses only; it must not sound by itself when the button first
    // appears.
    click->setPlayOnAwake(false);
    engine::Ref<engine::AudioSource> sound = click;
    return [sound, onClick = std::move(onClick)] {
        if (auto* a = sound.get()) a->PlayOneShot(a->clip());
        if (onClick) onClick();
    };
}
} // namespace

void place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    uikit::place(o, anchor, pivot, size, at);
}

GameObject* child(Kit&, GameObject& parent, const std::string& name) {
    return uikit::uiChild(parent, name);
}

// Stretches a tiny plain sprite over the whole parent and tints it. It takes presses at any alpha,
// so whatever lies beneath it is out of reach while it is active.
GameObject* veil(Kit& k, GameObject& parent, const std::string& name, float alpha) {
    GameObject* o = child(k, parent, name);
    uikit::stretch(*o);
    ui::Image* img =
        uikit::addImage(*o, engine::Sprite::solid({4, 4}), {.raycast = true, .standIn = std::nullopt});
    // The clamp keeps the product within a byte before the cast: 0.5 gives 127 after truncation,
    // while an unclamped 1.2 would give 306 and not fit.
    img->setColor(Color::rgba8(60, 36, 24, uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255)));
    return o;
}

// The art is asked for in whole pixels, with fractions cut off, but the rectangle keeps the exact
// size. The picture lands in the middle of its parent; a caller that wants it elsewhere calls
// place() afterwards, as round() does.
ui::Image* picture(Kit& k, GameObject& parent, const std::string& name, const std::string& path, Vec2 size,
                   bool sliced) {
    ui::Image* img =
        uikit::picture(k.art, parent, name, path, {int(size.x), int(size.y)}, {.sliced = sliced});
    place(img->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    return img;
}

ui::Text* label(Kit&, GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                Color color) {
    return uikit::label(parent, name, text, float(fontSize), color);
}

// The caption grows with the button up to a limit: a height of 100 gives 42, while 150 would give
// 63 and is held at 52.
ui::Button* pill(Kit& k, GameObject& parent, const std::string& name, const std::string& caption,
                 const std::string& colour, Vec2 size, std::function<void()> onClick) {
    ui::Button* b = uikit::textButton(parent, name,
                                      k.art.picture("Images/ui/button_" + colour, {int(size.x), int(size.y)}),
                                      caption, std::min(size.y * 0.42f, 52.0f), size, {0, 6}, {0, 0});
    b->onClick.addListener(withClick(k, b->gameObject(), std::move(onClick)));
    return b;
}

ui::Button* round(Kit& k, GameObject& parent, const std::string& name, const std::string& caption,
                  const std::string& colour, const std::string& icon, std::function<void()> onClick) {
    ui::Button* b =
        uikit::roundButton(parent, name, k.art.picture("Images/ui/button_round_" + colour, {160, 160}),
                           k.art.picture(icon, {92, 92}), caption);
    GameObject& o = b->gameObject();
    // A cream backing under the caption keeps it readable over the house by day and by night.
    ui::Image* backing = picture(k, o, "CaptionBacking", "Images/ui/panel_small", {150, 52}, true);
    // picture() has centred the backing and added it as the newest child, so it needs both a move
    // to the bottom edge and a new place in the drawing order.
    place(backing->gameObject(), {0.5f, 0}, {0.5f, 0}, {150, 52}, {0, 0});
    backing->setColor(Color{1, 1, 1, 0.85f});
    backing->gameObject().setSiblingIndex(1); // after the face, under the caption
    b->onClick.addListener(withClick(k, o, std::move(onClick)));
    return b;
}

// Adds the resting state that the animator starts in. It has no curves, so it moves nothing. Call
// it once for each Moves, since a second call would add another state of the same name.
Moves& Moves::idle(float seconds) {
    engine::AnimatorState st;
    st.name = "idle";
    st.duration = seconds;
    st.loop = true;
    controller->states.push_back(st);
    controller->defaultState = "idle";
    return *this;
}

// Uses one name for the parameter, the state and the condition that leads to it, so firing the
// trigger plays the state of that name. Names must therefore be unique within a Moves. `next`
// names the state that follows, which has to be added too, by idle(), hold() or another on().
Moves& Moves::on(const std::string& trigger, float seconds, std::vector<engine::AnimatorCurve> curves,
                 std::vector<engine::AnimatorEvent> events, const std::string& next) {
    engine::AnimatorParameter p;
    p.name = trigger;
    controller->parameters.push_back(p);
    engine::AnimatorState st;
    st.name = trigger;
    st.duration = seconds;
    st.curves = std::move(curves);
    st.events = std::move(events);
    st.next = next;
    controller->states.push_back(st);
    engine::AnimatorTransition t;
    t.to = trigger;
    engine::AnimatorCondition c;
    c.parameter = trigger;
    t.conditions.push_back(c);
    controller->transitions.push_back(t);
    return *this;
}

// Adds a looping state without curves for an animation to rest in. No trigger is made for it, so
// it is reached by being named as the `next` of an on().
Moves& Moves::hold(const std::string& name) {
    engine::AnimatorState st;
    st.name = name;
    st.loop = true;
    controller->states.push_back(st);
    return *this;
}

// Finalizes the controller before the animator is built on it, so every idle(), on() and hold()
// belongs ahead of this call.
engine::Animator* Moves::attach(GameObject& o, engine::Log& log) {
    controller->finalize(log);
    auto* a = o.addComponent<engine::Animator>(controller);
    a->setUnscaledTime(true); // the interface's own clock: it plays over a paused game
    return a;
}

// Keys are pairs of time and value, with time as a fraction of the state: {0, 0}, {1, 1} rises
// over its whole length, however many seconds that is.
engine::AnimatorCurve curve(engine::AnimatedProperty property, std::vector<std::pair<float, float>> keys,
                            engine::Ease ease) {
    engine::AnimatorCurve c;
    c.property = property;
    c.keys = std::move(keys);
    c.ease = ease;
    return c;
}

engine::AnimatorEvent event(float time, const std::string& function) {
    engine::AnimatorEvent e;
    e.time = time;
    e.function = function;
    return e;
}

// Builds a cream sheet that fades in over `seconds` and then stays in "closed" instead of
// returning to idle. It covers only the siblings made before it, so build it after the screens it
// is to hide.
engine::Animator* closingMask(Kit& k, GameObject& parent, float seconds) {
    GameObject* o = child(k, parent, "ScreenMask");
    uikit::stretch(*o);
    // Nothing under a closing screen takes a press.
    ui::Image* img =
        uikit::addImage(*o, engine::Sprite::solid({4, 4}), {.raycast = true, .standIn = std::nullopt});
    img->setColor(Color::rgba8(253, 240, 222));
    auto* group = o->addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    Moves moves;
    moves.idle().on("close", seconds,
                    {curve(engine::AnimatedProperty::Alpha, {{0, 0}, {1, 1}}, engine::Ease::InOutQuad)}, {},
                    "closed");
    moves.hold("closed");
    engine::Animator* a = moves.attach(*o, k.scene.engine().log());
    a->bindAlpha(*group);
    // Left active, the transparent sheet would already catch presses. Whoever fires "close" has to
    // switch the object on first.
    o->SetActive(false);
    return a;
}

} // namespace game::story_scene::kit
