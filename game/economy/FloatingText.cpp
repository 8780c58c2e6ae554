/*
 * Runs a small state machine for one label. ShowText sets text, colour and position and starts the
 * fade-in; Update then moves through the phases on one timer and hides the label at the end.
 * Without a label ShowText does nothing, and a run in progress ends.
 */
#include "game/economy/FloatingText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void FloatingText::Awake() {
    if (!floatingText) floatingText = gameObject().getComponent<engine::ui::Text>();
    if (engine::ui::Text* t = label()) startPosition = t->transform().localPosition();
    started_ = true;
}

void FloatingText::remapRefs(const engine::RefRemap& map) {
    map.apply(floatingText);
}

engine::ui::Text* FloatingText::label() {
    return floatingText.get();
}

std::string FloatingText::textFor(int64_t amount) {
    if (amount > 0) return "+" + std::to_string(amount);
    // 0 reads "-0": a purchase of nothing still says that it took.
    return "-" + std::to_string(amount == INT64_MIN ? amount : -amount);
}

void FloatingText::setOpacity(float alpha) {
    engine::ui::Text* t = label();
    if (!t) return;
    // Only the alpha is replaced, so the tint set by ShowText survives the fades.
    engine::Color c = t->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    t->setColor(c);
}

void FloatingText::ShowText(int64_t amount) {
    engine::ui::Text* t = label();
    if (!t) return;
    if (!started_) {
        startPosition = t->transform().localPosition();
        started_ = true;
    }
    t->gameObject().SetActive(true);
    t->setText(textFor(amount));
    if (const auto& tint = amount > 0 ? gainColor : spendColor) t->setColor(*tint);
    t->transform().setLocalPosition(startPosition);
    // Comes after the tint, because setColor would bring the tint's own alpha back.
    setOpacity(0);
    timer_ = 0;
    phase_ = Phase::FadeIn;
}

void FloatingText::Update() {
    if (phase_ == Phase::Done) return;
    engine::ui::Text* t = label();
    if (!t) {
        phase_ = Phase::Done;
        return;
    }
    float dt = engine().time().unscaledDeltaTime;
    timer_ += dt;
    // Each frame handles one phase, and time beyond a phase's end is dropped. With the default
    // settings and frames of 0.25 s, opacity goes 0.5, 1; then the label rises 2.5 three times,
    // and the fourth rise frame only switches to the fade-out. A duration of 0 fails the `<` test,
    // so nothing is divided by 0.
    switch (phase_) {
    case Phase::FadeIn:
        if (timer_ < fadeInDuration) {
            setOpacity(timer_ / fadeInDuration);
        } else {
            setOpacity(1);
            timer_ = 0;
            phase_ = Phase::Rise;
        }
        break;
    case Phase::Rise:
        if (timer_ < displayDuration) {
            t->transform().setLocalPosition(t->transform().localPosition() +
                                            engine::Vec3{0, floatSpeed * dt, 0});
        } else {
            timer_ = 0;
            phase_ = Phase::FadeOut;
        }
        break;
    case Phase::FadeOut:
        if (timer_ < fadeOutDuration) {
            setOpacity(1 - timer_ / fadeOutDuration);
        } else {
            setOpacity(0);
            t->gameObject().SetActive(false);
            phase_ = Phase::Done;
        }
        break;
    case Phase::Done:
        break;
    }
}

} // namespace game
