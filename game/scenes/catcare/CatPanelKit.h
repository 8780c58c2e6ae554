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
class AttitudeBarController;
class HungerBarController;
class ProgressBarController;
} // namespace game
namespace game::decorate {
class DecorationArt;
}

namespace game::catpanels {

using uikit::kInk;
using uikit::kSoftInk;
inline constexpr engine::Color kCream = engine::Color::rgba8(255, 246, 232);
// The card of both cat panels.
inline constexpr engine::Vec2 kPanelCard{1000, 1580};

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
// The two needs rows of a cat on `bars`: the caption 饱腹 with the hunger bar (gold), and 好感
// with the attitude bar (pink), each bar at `barAt` from its caption's top left corner.
struct NeedsRows {
    engine::Vec2 caption;
    engine::Vec2 bar;
    engine::Vec2 barAt;
    float hungerTop = 0, attitudeTop = 0; // each row's top, from the top of `bars`
};
struct NeedsBars {
    HungerBarController* hunger = nullptr;
    AttitudeBarController* attitude = nullptr;
};
NeedsBars needsBars(const decorate::DecorationArt& art, engine::GameObject& bars, const NeedsRows& rows);
// A full-screen veil that dims the house and takes every tap.
engine::GameObject* veil(engine::GameObject& parent, float alpha);
// A cat panel's root over the whole canvas, with its veil (hidden until the panel opens).
engine::GameObject* panelRoot(engine::GameObject& canvas, const std::string& name, float veilAlpha);
// The sound a cat panel opens with, and the cat menu's controller that plays it, on its root.
void panelOpening(engine::GameObject& root, const decorate::DecorationArt& art, const std::string& sound);
// A cat panel's card (the peach card, `y` below the centre) and the ribbon of its title at the top.
struct PanelCard {
    engine::GameObject* card = nullptr;
    engine::GameObject* title = nullptr;
};
PanelCard panelCard(engine::GameObject& root, const decorate::DecorationArt& art, float y);
// The clicking sound of the cat menu on a button.
void clickSound(engine::ui::Button& button, const decorate::DecorationArt& art);

} // namespace game::catpanels
