// The small pieces every interface builder is made of: child objects with a rect transform,
// placing them by one anchor point or stretching them over their parent, pictures, labels and
// the two kinds of button the interface art has (round ones with an icon and a caption under
// them, and captioned pills). All of it in the warm browns on cream of the interface art.
//
// The kit takes pictures as sprites, so it needs no art store: a builder asks its own
// (`art.picture(path, standIn)`) and hands the sprite over. A stand-in picture (a plain solid
// sprite, when the art is missing) is tinted cream, so a missing picture shows as a card.
//
// Everything builds under templates as well as in a scene (children are made with
// `GameObject::createChild`), and nothing here takes taps unless asked to.
//
//   GameObject* card = uikit::box(*canvas, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {880, 600}, {0, 0});
//   uikit::addImage(*card, art.picture("Images/ui/panel", {880, 600}), {.sliced = true, .raycast = true});
//   uikit::place(uikit::label(*card, "Title", "你好", 52)->gameObject(), {0.5f, 1}, {0.5f, 1},
//                {800, 90}, {0, -30});
//   ui::Button* ok = uikit::textButton(*card, "OkButton", art.picture("Images/ui/button_green",
//                                      {360, 130}), "好的", 48, {360, 130});
//   uikit::place(ok->gameObject(), {0.5f, 0}, {0.5f, 0}, {360, 130}, {0, 40});
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

namespace game::uikit {

// The palette of the interface art.
inline constexpr engine::Color kInk = engine::Color::rgba8(110, 72, 52);
inline constexpr engine::Color kSoftInk = engine::Color::rgba8(150, 118, 96);
// The cream a stand-in picture is tinted with.
inline constexpr engine::Color kStandInCream = engine::Color::rgba8(255, 243, 226);

// A child of `parent` with a rect transform (at the parent's centre, 100 x 100).
engine::GameObject* uiChild(engine::GameObject& parent, const std::string& name);

// Pins `o` to one point of its parent: `anchor` (fractions of the parent's rect) is the
// reference point, `pivot` (fractions of o's own rect) sits `at` pixels from it, `size` is
// o's size.
engine::ui::RectTransform& place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 pivot,
                                 engine::Vec2 size, engine::Vec2 at);
// Fills the parent's rect, the edges moved in by the offsets (offsetMax is usually negative).
engine::ui::RectTransform& stretch(engine::GameObject& o, engine::Vec2 offsetMin = {},
                                   engine::Vec2 offsetMax = {});
// uiChild, then place.
engine::GameObject* box(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 at);

struct ImageLook {
    // Nine-sliced: the corners keep their size (panels, pills, frames).
    bool sliced = false;
    // Takes taps (a button's face, a panel that keeps taps from what lies under it).
    bool raycast = false;
    // The colour of a stand-in picture; none leaves it white.
    std::optional<engine::Color> standIn = kStandInCream;
};

// An Image of `sprite` on `o` itself.
engine::ui::Image* addImage(engine::GameObject& o, engine::SpritePtr sprite, const ImageLook& look = {});
// A new child of `parent` showing `sprite` (size and place it with `place` or `stretch`).
engine::ui::Image* image(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                         const ImageLook& look = {});

// The same with the picture looked up in an art store: anything with
// `picture(path, standIn)`, such as the interface's DecorationArt. `standIn` is the size of the
// stand-in picture used when the art has none.
template <class Art>
engine::ui::Image* picture(const Art& art, engine::GameObject& parent, const std::string& name,
                           const std::string& path, engine::PixelSize standIn, const ImageLook& look = {}) {
    return image(parent, name, art.picture(path, standIn), look);
}

// A Text on `o` itself; text never takes taps.
engine::ui::Text* addText(engine::GameObject& o, const std::string& text, float size,
                          engine::Color color = kInk,
                          engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A new child of `parent`, stretched over it, with a Text (place it afterwards to give it a box).
engine::ui::Text* label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float size, engine::Color color = kInk,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);

// A Button on the object of `face`, pressed through it.
engine::ui::Button* makeButton(engine::ui::Image& face);

// The house's round buttons: a round face at the top of the button's box, an icon on the face
// and a caption under it. Only the face takes taps.
struct RoundButtonLook {
    engine::Vec2 size{176, 210};
    float face = 160;
    float icon = 92;
    engine::Vec2 iconAt{0, 4};
    float captionWidth = 176;
    float captionHeight = 52;
    float captionSize = 38;
};
// `face` is the round face picture ("Images/ui/button_round_green"), `icon` the picture on it.
// The button's object is sized, not placed: place it in its row.
engine::ui::Button* roundButton(engine::GameObject& parent, const std::string& name, engine::SpritePtr face,
                                engine::SpritePtr icon, const std::string& caption,
                                const RoundButtonLook& look = {});

// A captioned pill: the sliced `face` picture takes taps; the white caption (when there is one)
// fills the button with its edges moved by the offsets (by default lifted 4 pixels, to sit
// on the pill's face above its shadow). The button's object is sized, not placed.
engine::ui::Button* textButton(engine::GameObject& parent, const std::string& name, engine::SpritePtr face,
                               const std::string& caption, float captionSize, engine::Vec2 size,
                               engine::Vec2 captionMin = {0, 4}, engine::Vec2 captionMax = {0, 4});

} // namespace game::uikit
