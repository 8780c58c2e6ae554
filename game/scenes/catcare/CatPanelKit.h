// Small builders shared by the cat panels of the house scene: pictures sized by their object,
// pills, the close button and the progress bar, in the warm browns-on-cream look of the interface.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/widgets/UiKit.h"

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

using uikit::kInk;
using uikit::kSoftInk;
inline constexpr engine::Color kCream = engine::Color::rgba8(255, 246, 232);

// The general pieces come from the interface kit.
using uikit::box;
using uikit::label;
using uikit::place;
using uikit::uiChild;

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
