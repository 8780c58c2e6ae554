// A cat of the panels drawn in the interface: the picture of its skin, moved by the animation
// playing on track 0 of the SkeletonAnimation on the same object, with the dish shown on the
// plate slot "料理" in front of it. The panels' figures have no bones; this is their renderer, as
// SkeletonFigureRenderer is for the cats in the house.
//
// Children it drives (made by makeCatPortrait): "Body" (the cat's picture, moved by the
// animation) and "Plate" (the attachment of the plate slot; hidden while the slot is empty).
//   表情5饥饿  a slow sway          表情2开心  a little bounce
//   进食没盘子  nods over the plate  循环       slow breathing
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
class SkeletonAnimation;
class SkeletonData;
namespace ui {
class Image;
}
} // namespace engine

namespace game {

// A picture by resource path ("Images/cats/portrait_orange"), or null when there is none.
using PictureLookup = std::function<engine::SpritePtr(const std::string& path)>;

class CatPortrait final : public engine::Component {
    ENGINE_COMPONENT(CatPortrait)
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::ui::Image> body, plate;
    // The picture of a skin (a cat's name) and of a plate attachment ("料理/蛤仔煎").
    std::function<engine::SpritePtr(const std::string& skin)> skinPicture;
    std::function<engine::SpritePtr(const std::string& attachment)> attachmentPicture;

    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    std::string shownSkin_, shownAttachment_;
};

// A portrait object of `size` pixels under `parent` (a scene object or a template's): a SkeletonAnimation on
// unscaled time (the panels stop game time) with `data`, and the CatPortrait that draws it.
engine::GameObject* makeCatPortrait(engine::GameObject& parent, const std::string& name,
                                    std::shared_ptr<const engine::SkeletonData> data, float size);

} // namespace game
