// The photo that greets the player when a purchase unlocks a story piece. The shop calls check()
// with a piece of furniture new to the inventory; when it belongs to a story piece and its picture
// is among `storyPics`, the photo pops up at the picture's own size through the trigger "appear"
// of `photoAppearAnimator`; its close button calls photoDisappear() ("disappear"). A piece whose
// picture is missing shows no pop-up at all (logged), rather than an empty frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class StoryManager final : public engine::Component {
    ENGINE_COMPONENT(StoryManager)
public:
    // --- scene settings
    engine::Ref<engine::Animator> photoAppearAnimator;
    engine::Ref<engine::ui::Image> photo;
    std::vector<engine::SpritePtr> storyPics; // the story pictures, found by sprite name
    // The pop-up's root: shown for "appear", hidden again once "disappear" has played (the
    // animator's event "photoHidden"). Optional: without it only the triggers are set.
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::ui::Text> caption; // optional: the piece's line under the photo

    // A purchase of `m_name` that was new to the inventory.
    void check(const std::string& m_name);
    engine::SpritePtr returnStoryPic(const std::string& m_name) const;
    void photoAppear();
    void photoDisappear();
    // The pop-up is up (between "appear" and the end of "disappear").
    bool photoShown() const;

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
