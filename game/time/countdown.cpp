#include "game/time/countdown.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/time/CountdownText.h"

#include <string>

namespace game {

void countdown::Start() {
    if (countdownText) StartCoroutine(run());
}

void countdown::remapRefs(const engine::RefRemap& map) {
    map.apply(countdownText);
    map.apply(countdownImage);
}

void countdown::show() {
    if (auto* text = countdownText.get()) text->setText(countdown_text::minutesSeconds(countdownTime));
    // A count-down without a length draws its fill full rather than dividing by zero.
    if (auto* image = countdownImage.get())
        image->setFillAmount(maxTime > 0 ? 1 - countdownTime / maxTime : 1);
}

engine::Coroutine countdown::run() {
    while (countdownTime >= 0) {
        show();
        if (unscaledTime)
            co_await engine::WaitForSecondsRealtime{1.0f};
        else
            co_await engine::WaitForSeconds{1.0f};
        countdownTime -= 1;
    }
    log().info("countdown: " + std::to_string(countdownTime));
    if (auto* text = countdownText.get()) text->setText("0");
    finished_ = true;
}

} // namespace game
