#include "game/story/chapter01/FlowerDragSource.h"

#include "game/story/chapter01/Story01Controller.h"

namespace game {

void FlowerDragSource::OnBeginDrag(engine::ui::PointerEventData&) {
    if (auto* page = story.get()) page->OnFlowerBeginDrag(gameObject());
}

void OpenEyesButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (auto* page = story.get()) page->OnOpenEyePointerDown();
}

void OpenEyesButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (auto* page = story.get()) page->OnOpenEyePointerUp();
}

void OpenEyesButton::OnDisable() {
    // A button that goes away while held lets go of the eyes.
    if (auto* page = story.get()) page->OnOpenEyePointerUp();
}

} // namespace game
