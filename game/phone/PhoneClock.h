// The phone's status-bar and home-screen clock: the device's local time, "HH:mm", and the date
// under it ("5月1日 星期三"). The house's own clock label is the game manager's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class PhoneClock final : public engine::Component {
    ENGINE_COMPONENT(PhoneClock)
public:
    engine::Ref<engine::ui::Text> time, date; // either may be unset
    void OnEnable() override { Update(); }
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
