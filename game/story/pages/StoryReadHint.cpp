/*
 * Times how long the page's y has rested, decides from that and the controller's state whether the
 * hint is wanted, and moves the group's alpha one step that way each frame.
 */
#include "game/story/pages/StoryReadHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/story/pages/StoryController.h"

#include <algorithm>
#include <cmath>

namespace game {

void StoryReadHint::Update() {
    auto* group = gameObject().getComponent<engine::ui::CanvasGroup>();
    StoryController* page = story.get();
    if (!group || !page) return;
    float dt = time().unscaledDeltaTime;
    float y = page->pageY();
    // A change of 0.5 units or more in one frame restarts the count.
    still_ = std::abs(y - lastY_) < 0.5f ? still_ + dt : 0;
    lastY_ = y;
    showing_ = still_ >= kIdleSeconds && y < endY - 1 && !page->movingByItself() && !page->pullingBack() &&
               !page->isHeld();
    // A full fade takes 0.25 s.
    float step = kFadePerSecond * dt;
    group->setAlpha(std::clamp(group->alpha() + (showing_ ? step : -step), 0.0f, 1.0f));
}

} // namespace game
