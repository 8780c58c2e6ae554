// The label that rises and fades whenever a balance changes: "+25", "-30", and "-0" for a change
// of nothing. One run takes fadeIn + display + fadeOut seconds of real (unscaled) time, so it
// also plays under the paused cat panels; a new ShowText restarts it from the start position.
//
//   phase     lasts              opacity                 position
//   fade in   fadeInDuration     0 -> 1                  startPosition
//   rise      displayDuration    1                       up by floatSpeed per second
//   fade out  fadeOutDuration    1 -> 0                  stays where it rose to
//   done      -                  0, the label hidden     -
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class FloatingText final : public engine::Component {
    ENGINE_COMPONENT(FloatingText)
public:
    engine::Ref<engine::ui::Text> floatingText; // empty: the Text on this object
    float fadeInDuration = 0.5f;
    float displayDuration = 1;
    float fadeOutDuration = 0.5f;
    float floatSpeed = 10; // local units per second
    engine::Vec3 startPosition{};
    // Colours of a gain and of a spending; empty: the label keeps its own colour.
    std::optional<engine::Color> gainColor, spendColor;

    void Awake() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void ShowText(int64_t amount);
    // The text ShowText puts up for `amount`.
    static std::string textFor(int64_t amount);
    bool running() const { return phase_ != Phase::Done; }

private:
    enum class Phase { Done, FadeIn, Rise, FadeOut };
    engine::ui::Text* label();
    void setOpacity(float alpha);
    Phase phase_ = Phase::Done;
    float timer_ = 0;
    bool started_ = false; // startPosition taken
};

} // namespace game
