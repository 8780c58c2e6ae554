// Developer keys for trying the levels without shopping: with the setting "DeveloperKeys" = 1,
// F9 adds 100 experience (Add100Experience) and F10 logs the level (PrintLevelInfo). Players
// never have the setting, so the keys do nothing for them. Input scripts use it:
//   cathouse --headless --set DeveloperKeys=1 --script docs/scripts/level-up.txt
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerExperience;

class DeveloperExperienceKeys final : public engine::Component {
    ENGINE_COMPONENT(DeveloperExperienceKeys)
public:
    static constexpr const char* kSetting = "DeveloperKeys";
    engine::Ref<PlayerExperience> experience;

    void Start() override;
    void Update() override;

private:
    bool enabled_ = false;
};

} // namespace game
