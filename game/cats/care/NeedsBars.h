// The two bars of a cat's needs, each driving one progress bar from the cat's record.
//
// HungerBarController: the bar (a scene setting) shows `hunger` out of the bar's maximum.
// AttitudeBarController: its bar is the child object "ProgressBar"; it shows `exp` within the
// range of the record's attitude level (CatLevelInfo.h; a level outside the table is clamped to
// it, so level 0 of the start-up data reads as level 1 and a full top level as a full bar), with
// the label "{level}级". Increase(exp) eases the bar up by `exp` over one second through the
// level steps; a step passed moves the range on and relabels the bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace game {

class ProgressBarController;
struct CatInfo;

class HungerBarController final : public engine::Component {
    ENGINE_COMPONENT(HungerBarController)
public:
    engine::Ref<ProgressBarController> progressBar;

    void SetUp(const CatInfo& catInfo);
    void remapRefs(const engine::RefRemap& map) override;
};

class AttitudeBarController final : public engine::Component {
    ENGINE_COMPONENT(AttitudeBarController)
public:
    engine::Ref<ProgressBarController> progressBar; // found in the child "ProgressBar" when unset

    void Awake() override;
    void SetUp(const CatInfo& catInfo);
    void Increase(int32_t exp);
    // True while a rise runs (a per-frame SetUp then leaves the bar alone).
    bool rising() const;
    void remapRefs(const engine::RefRemap& map) override;

    static std::string levelLabel(int32_t level);

private:
    ProgressBarController* bar();
    bool listening_ = false;
};

} // namespace game
