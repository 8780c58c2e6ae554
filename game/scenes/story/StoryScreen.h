// The pieces every screen before the house is made of: a camera, a canvas over a full-screen
// picture, panels, labels and captioned buttons in the warm browns of the interface art.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "game/widgets/UiKit.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace game::decorate {
class DecorationArt;
}

namespace game::story_scene {

using uikit::kInk;
using uikit::kSoftInk;

struct Screen {
    engine::Scene* scene = nullptr;
    std::shared_ptr<const decorate::DecorationArt> art;
    engine::GameObject* canvas = nullptr;
};

// A camera, a canvas and the full-screen picture `backdrop` (a plain cream one when it is missing).
Screen openScreen(engine::Scene& scene, const std::string& backdrop);

// Places `o` by one anchor point of its parent, centred on it (uikit::place with a centred pivot).
void place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 at);
engine::GameObject* panel(Screen& s, engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 at, const std::string& picture = "Images/ui/panel");
// A full-screen soft shade that also keeps taps from what lies under it.
engine::GameObject* shade(Screen& s, engine::GameObject& parent, const std::string& name);
engine::GameObject* picture(Screen& s, engine::GameObject& parent, const std::string& name,
                            const std::string& path, engine::Vec2 size, engine::Vec2 at);
engine::ui::Text* label(Screen& s, engine::GameObject& parent, const std::string& name,
                        const std::string& text, int fontSize, engine::Vec2 size, engine::Vec2 at,
                        engine::Color color = kInk);
// A pill button with a caption; `colour` names the button art ("orange", "green", "grey", ...).
engine::ui::Button* button(Screen& s, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, const std::string& colour, engine::Vec2 size,
                           engine::Vec2 at, std::function<void()> onClick);

} // namespace game::story_scene
