// What the story book's screens share, over the interface kit (game/widgets/UiKit.h): pictures from
// the art store, pill and round buttons that click, a dim veil, the closing screen mask, and
// animators made of a resting state and triggered ones.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Log;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
namespace game::decorate {
class DecorationArt;
}

namespace game::story_scene::kit {

inline constexpr engine::Color kInk = engine::Color::rgba8(110, 72, 52);
inline constexpr engine::Color kSoftInk = engine::Color::rgba8(150, 118, 96);

struct Kit {
    engine::Scene& scene;
    const decorate::DecorationArt& art;
};

void place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 size,
           engine::Vec2 at);
engine::GameObject* child(Kit& k, engine::GameObject& parent, const std::string& name);
// A full-screen child that dims what lies under it and takes every tap meant for it.
engine::GameObject* veil(Kit& k, engine::GameObject& parent, const std::string& name, float alpha);
engine::ui::Image* picture(Kit& k, engine::GameObject& parent, const std::string& name,
                           const std::string& path, engine::Vec2 size, bool sliced = false);
engine::ui::Text* label(Kit& k, engine::GameObject& parent, const std::string& name, const std::string& text,
                        int fontSize, engine::Color color = kInk);
// A pill button with a white caption over the button art `colour`.
engine::ui::Button* pill(Kit& k, engine::GameObject& parent, const std::string& name,
                         const std::string& caption, const std::string& colour, engine::Vec2 size,
                         std::function<void()> onClick);
// A round button with an icon over a caption, as the house screen's buttons.
engine::ui::Button* round(Kit& k, engine::GameObject& parent, const std::string& name,
                          const std::string& caption, const std::string& colour, const std::string& icon,
                          std::function<void()> onClick);

// An animator playing "idle" until one of `triggers` sends it to the state of the same name.
struct Moves {
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    Moves& idle(float seconds = 1);
    Moves& on(const std::string& trigger, float seconds, std::vector<engine::AnimatorCurve> curves,
              std::vector<engine::AnimatorEvent> events = {}, const std::string& next = {});
    Moves& hold(const std::string& name);
    engine::Animator* attach(engine::GameObject& o, engine::Log& log);
};
engine::AnimatorCurve curve(engine::AnimatedProperty property, std::vector<std::pair<float, float>> keys,
                            engine::Ease ease);
engine::AnimatorEvent event(float time, const std::string& function);

// A full-screen cream mask over `parent` that fades in on "close" (in `seconds`, interface time);
// hidden until then.
engine::Animator* closingMask(Kit& k, engine::GameObject& parent, float seconds);

} // namespace game::story_scene::kit
