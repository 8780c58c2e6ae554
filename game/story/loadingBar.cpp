/*
 * Fills a loading bar in random steps, using one number, `progress`, both as the value shown and
 * as the moment on `timer` when the next step is due.
 */
#include "game/story/loadingBar.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kFullValue = 5;
}

void loadingBar::Update() {
    if (!start) return;
    timer += time().deltaTime;
    if (timer > progress) load();
}

// From the initial 0.5, a step of 0.75 gives 1.25: the fill is 0.25, the label reads "25%", and
// the next step waits until `timer` passes 1.25.
void loadingBar::load() {
    progress += random().range(0.5f, 1.5f);
    float fill = std::clamp(progress / kFullValue, 0.0f, 1.0f);
    if (auto* image = bar.get()) image->setFillAmount(fill);
    if (auto* label = barText.get()) label->setText(std::to_string(int(fill * 100)) + "%");
    if (fill >= 1.0f)
        if (auto* animator = ani.get()) animator->SetTrigger("close");
}

void gameMask::loadstart() {
    if (auto* bar = loadingbar.get()) bar->start = true;
}

} // namespace game
