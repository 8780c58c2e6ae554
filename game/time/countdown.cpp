#include "game/time/countdown.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/time/CountdownText.h"
#include "game/time/NetworkTimeSource.h"

#include <cmath>
#include <string>

namespace game {

namespace {
// Frame times add up in single precision; a second that is a hair short still counts as whole.
constexpr double kSlack = 1e-3;
} // namespace

void countdown::Start() {
    if (!countdownText) return;
    if (!timeSource) timeSource = findNetworkTimeSource(engine());
    networked_ = dynamic_cast<NetworkTimeSource*>(timeSource.get()) != nullptr;
    running_ = true;
    show();
}

void countdown::remapRefs(const engine::RefRemap& map) {
    map.apply(countdownText);
    map.apply(countdownImage);
    map.apply(timeSource);
}

std::optional<double> countdown::nowSeconds() const {
    if (networked_) {
        auto* source = dynamic_cast<NetworkTimeSource*>(timeSource.get());
        if (!source) return last_; // the clock is gone: time stands still rather than jumping
        auto now = source->currentTime();
        if (!now) return std::nullopt;
        return double(now->utcMillis()) / 1000.0;
    }
    return unscaledTime ? time().unscaledTime : time().time;
}

void countdown::Update() {
    if (!running_) return;
    std::optional<double> now = nowSeconds();
    if (!now) return; // the network clock has no time yet
    if (!counting_) {
        end_ = *now + countdownTime;
        last_ = *now;
        counting_ = true;
    }
    if (*now < last_) end_ -= last_ - *now;
    last_ = *now;
    double shown = std::ceil(end_ - *now - kSlack);
    if (shown < 0) {
        finish();
        return;
    }
    if (float(shown) != countdownTime) {
        countdownTime = float(shown);
        show();
    }
}

void countdown::show() {
    if (auto* text = countdownText.get()) text->setText(countdown_text::minutesSeconds(countdownTime));
    // A count-down without a length draws its fill full rather than dividing by zero.
    if (auto* image = countdownImage.get())
        image->setFillAmount(maxTime > 0 ? 1 - countdownTime / maxTime : 1);
}

void countdown::finish() {
    running_ = false;
    finished_ = true;
    countdownTime = -1;
    log().info("countdown: " + std::to_string(int(countdownTime)));
    if (auto* text = countdownText.get()) text->setText("0");
    if (onFinished) onFinished();
}

} // namespace game
