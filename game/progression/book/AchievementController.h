// One card of the achievement book: the achievement's picture, a cover (`mask`) while it is not
// achieved, and for an achieved one with stages the stage strip with a tick per reached stage.
// The card is built once, at its start, from the record it was given: a record changed later
// shows after the next scene load.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Achievement.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
}

namespace game {

class AchievementController final : public engine::Component {
    ENGINE_COMPONENT(AchievementController)
public:
    std::string imagePathPrefix = "Images/achievements/"; // resource folder of the pictures
    Achievement achievement;
    engine::Ref<engine::ui::Image> image; // the card's own picture
    engine::Ref<engine::GameObject> mask; // the cover while not achieved
    engine::Ref<engine::GameObject> stages;
    engine::Ref<engine::GameObject> stageCheck1GO, stageCheck2GO, stageCheck3GO;
    // The picture at a resource path; null when there is none (the card then keeps its own).
    std::function<engine::SpritePtr(const std::string& path)> picture;

    void Start() override;
    // What Start does: picture, cover, stages and ticks from `achievement`.
    void build();
    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
