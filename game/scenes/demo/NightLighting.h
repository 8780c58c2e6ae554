// Day and night of the demo, read from the device clock: from 18:00 to 06:00 the world is
// dimmed by a blue global light and the lamp's point light glows; by day no light is on
// and the world is drawn unlit. It checks every frame, so a clock set by a script or by a
// test shows at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light2D;
}

namespace game::demo {

class NightLighting : public engine::Component {
    ENGINE_COMPONENT(NightLighting)
public:
    NightLighting() = default;
    NightLighting(engine::Light2D* ambient, engine::Light2D* lamp)
        : ambient_(ambient)
        , lamp_(lamp) {}

    void Awake() override { apply(); }
    void Update() override { apply(); }
    void remapRefs(const engine::RefRemap& remap) override {
        remap.apply(ambient_);
        remap.apply(lamp_);
    }

    bool night() const { return night_; }

private:
    void apply();

    engine::Ref<engine::Light2D> ambient_;
    engine::Ref<engine::Light2D> lamp_;
    bool night_ = false;
    bool applied_ = false;
};

} // namespace game::demo
