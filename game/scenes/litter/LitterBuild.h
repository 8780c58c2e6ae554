// The pieces the litter builder puts together (LitterScene.cpp): the tray in the world and the
// screens over it. Internal to the builder.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class CleanShit;
class ShitManager;
class ShitPicBook;
} // namespace game
namespace game::decorate {
class DecorationArt;
}

namespace game::litter_scene {

// The tray, the clump template, the shovel, the sparkle and the night lamp, under a new root that
// carries `cleaning`'s component; returns the root.
engine::GameObject* buildTray(engine::Scene& scene, const decorate::DecorationArt& art, CleanShit*& cleaning);

struct ScoopButton {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Text> label;
};
// The scoop button in the house's interface, bottom right above the row of buttons.
ScoopButton buildScoopButton(engine::Scene& scene, const decorate::DecorationArt& art,
                             engine::GameObject& mainUI);

struct CleaningScreen {
    engine::Ref<engine::GameObject> root, hint;
    engine::Ref<engine::ui::Button> close, book, card;
};
// The cleaning game's interface over the whole screen (hidden); fills the results fields of
// `cleaning`.
CleaningScreen buildCleaningScreen(engine::Scene& scene, const decorate::DecorationArt& art,
                                   engine::GameObject& canvas, CleanShit& cleaning);

// The picture book overlay (hidden): a ShitPicBook with its tiles' template and card.
ShitPicBook* buildBook(engine::Scene& scene, const decorate::DecorationArt& art, engine::GameObject& canvas);

// The screens' pictures, captions and pills, in the look of the interface art (game/widgets/UiKit.h
// for anything else).
// A picture of `size` pixels at the centre of `parent` (place it to move it).
engine::GameObject* picture(const decorate::DecorationArt& art, engine::GameObject& parent,
                            const std::string& name, const std::string& path, engine::Vec2 size,
                            bool sliced = false);
// A line of brown text in a `box` at `at` from the centre of `parent`.
engine::ui::Text* textBox(engine::GameObject& parent, const std::string& name, const std::string& words,
                          int size, engine::Vec2 at, engine::Vec2 box);
// A captioned pill of the `colour` button art, placed by its `anchor` corner.
engine::ui::Button* pill(const decorate::DecorationArt& art, engine::GameObject& parent,
                         const std::string& name, const std::string& colour, const std::string& caption,
                         engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size);

} // namespace game::litter_scene
