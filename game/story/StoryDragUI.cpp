/*
 * Turns a pointer drag into a downward pull of the picture. The handlers convert the screen
 * position to a world point and pass it on; beginAt must run first, because dragTo and end both
 * work from the start position it records.
 */
#include "game/story/StoryDragUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void StoryDragUI::remapRefs(const engine::RefRemap& map) {
    map.apply(animator);
}

engine::Vec3 StoryDragUI::pointerWorld(const engine::ui::PointerEventData& e) const {
    engine::Vec3 world{e.position.x, e.position.y, 0};
    // Without a canvas the raw screen position, with z 0, serves as the world point.
    if (auto* rt = gameObject().getComponent<engine::ui::RectTransform>())
        if (engine::ui::Canvas* canvas = rt->rootCanvas()) canvas->screenToWorld(e.position, world);
    return world;
}

void StoryDragUI::OnBeginDrag(engine::ui::PointerEventData& e) {
    beginAt(pointerWorld(e));
}

void StoryDragUI::OnDrag(engine::ui::PointerEventData& e) {
    dragTo(pointerWorld(e));
}

void StoryDragUI::OnEndDrag(engine::ui::PointerEventData&) {
    end();
}

void StoryDragUI::beginAt(engine::Vec3 pointer) {
    startPosition_ = transform().position();
    offset_ = startPosition_ - pointer;
}

void StoryDragUI::dragTo(engine::Vec3 pointer) {
    const float y = pointer.y + offset_.y;
    if (y < startPosition_.y) {
        // The bracket equals startPosition_.y - y. Start y 100 grabbed at 90 gives offset 10;
        // pointer at 50 gives y 60 and a shift right of 20.
        const float x = startPosition_.x + (startPosition_.y - offset_.y - pointer.y) * 0.5f;
        transform().setPosition({x, y, startPosition_.z});
    }
    // Movement is in world units, but this threshold is in the parent's local units.
    if (transform().localPosition().y >= openBelowY) return;
    if (engine::Animator* zoom = animator.get()) {
        // Placed and activated before the trigger, so the zoom starts where the picture was let
        // go.
        zoom->gameObject().transform().setPosition(transform().position());
        zoom->gameObject().SetActive(true);
        zoom->SetTrigger("zoomout");
    }
    gameObject().SetActive(false);
}

void StoryDragUI::end() {
    transform().setPosition(startPosition_);
}

} // namespace game
