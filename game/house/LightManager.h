// The house's lights: the global light, the lamp lights of placed pieces and each storey's
// light. This is the part the furniture and the storeys need now: the lamp register (one entry
// per lamp piece, dropped when the piece goes) and applying the look the clock calls for. The
// per-frame day/night switch, the clock event, the manual toggle and lamp taps come with the
// lighting work and build on these lists.
//
// Day is local hours 6 to 17: white main light, lamps and storey lights off. Night: the main
// light takes the `daylight` tint, lamps and storey lights on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Light2D;
} // namespace engine

namespace game {

class FloorsManager;

class LightManager final : public engine::Component {
    ENGINE_COMPONENT(LightManager)
public:
    engine::Ref<engine::Light2D> mainLight;
    std::vector<engine::Ref<engine::GameObject>> lights; // lamp lights, in registration order
    std::vector<bool> lightOn;                           // parallel to `lights`
    std::vector<engine::Ref<engine::GameObject>> lightsInshop;
    std::vector<bool> lightOnInshop;
    engine::Ref<FloorsManager> floorsManager;
    bool isDay = true;
    std::string daylight = "7F88B3"; // RRGGBB of the night tint
    bool dayOrNightShift = false;

    // A lamp piece's light joins the register, switched off (false in lightOn). Registering the
    // same light twice keeps one entry.
    void registerLight(engine::GameObject& light);
    // Drops the light's entry (and any entry whose light is gone). Called whenever a lamp piece is
    // destroyed, deleted or returned to the inventory, so no switch ever reaches a dead light.
    void unregisterLight(const engine::GameObject* light);
    // Drops the entries whose light object no longer exists.
    void pruneMissing();
    size_t registeredCount() const { return lights.size(); }

    static bool isDayHour(int hour) { return hour >= 6 && hour <= 17; }
    // Applies the look of the device clock's current hour to the main light, the lamps, lightOn
    // and every storey's light; sets isDay.
    void dayOrNightMainScene();
    // The look for `day`, without touching isDay.
    void applyLook(bool day);
};

} // namespace game
