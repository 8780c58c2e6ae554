// Small builders shared by the cat panels of the house scene: placed rectangles, labels,
// pictures, buttons and the progress bar, in the warm browns-on-cream look of the interface.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

namespace game {
class ProgressBarController;
}
namespace game::decorate {
class DecorationArt;
}

namespace game::catpanels {

inline constexpr engine::Color kInk = engine::Color::rgba8(110, 72, 52);
inline constexpr engine::Color kSoftInk = engine::Color::rgba8(150, 118, 96);
inline constexpr engine::Color kCream = engine::Color::rgba8(255, 246, 232);

// A child with a rect transform; works under templates as well as in a scene.
engine::GameObject* uiChild(engine::GameObject& parent, const std::string& name);
engine::ui::RectTransform& place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 pivot,
                                 engine::Vec2 size, engine::Vec2 at);
engine::GameObject* box(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 at);
engine::ui::Text* label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float size, engine::Color color,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A picture filling `o`; sliced pictures keep their corners. A missing picture is a cream card.
engine::ui::Image* picture(engine::GameObject& o, const decorate::DecorationArt& art, const std::string& path,
                           bool sliced = false, bool raycast = false);
// A coloured pill button with a caption (and an optional icon on its left).
engine::ui::Button* pillButton(const decorate::DecorationArt& art, engine::GameObject& parent,
                               const std::string& name, const std::string& colour, const std::string& caption,
                               const std::string& icon, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 at);
// A round close button (the red cross) at the top right of `parent`.
engine::ui::Button* closeButton(const decorate::DecorationArt& art, engine::GameObject& parent);
// A progress bar: the frame, an invisible filled mask and the striped fill, a centred label.
ProgressBarController* progressBar(const decorate::DecorationArt& art, engine::GameObject& parent,
                                   const std::string& name, const std::string& fill, engine::Vec2 size);
// A full-screen veil that dims the house and takes every tap.
engine::GameObject* veil(engine::GameObject& parent, float alpha);
// The clicking sound of the cat menu on a button.
void clickSound(engine::ui::Button& button, const decorate::DecorationArt& art);

} // namespace game::catpanels
