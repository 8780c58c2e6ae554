// The house's lights: the global light, the lamp lights of placed pieces, each storey's light
// and the shop display's lamps. Day is local hours 6 to 17 of the device clock (game/time/
// DayRule.h):
//
//   look    main light          lamps (`lights`)   lightOn      storey lights
//   day     white               all off            all false    all off
//   night   `daylight` tint     all on             all true     all on
//
// What changes the look:
//   0.1 s after Start               the look of the hour (DelayDayOrNight), the restored lamps
//                                   included
//   every frame                     isDay against the hour: 18:00 turns every lamp on, also
//                                   those switched off by hand during the day; 06:00 off
//   the time-of-day clock's event   setDay: the same, plus the shop display's lamps
//   shiftDayNight (a scene control) flips day and night by hand; from then on the clock no
//                                   longer switches anything (neither the frame check nor the
//                                   clock's event), until the scene is loaded again
//   a lamp registered               it takes the current look (LateUpdate of that frame), so a
//                                   lamp placed or restored at night glows at once
//   a tap on a lamp piece           flips that lamp and plays the switch sound; only while the
//                                   game manager's state is "normal", never on the interface
//
// A lamp tap, frame by frame (the press must not start a pan of the house):
//   frame  pointer                                 lamp
//   0      down on a lamp piece                    -      the press point is kept
//   1..k   held (moving less than 10 px or more)   -
//   k+1    up within 10 px of the press            flips  (state "normal", not over the interface)
//   k+1    up farther away (a pan)                 -
//
// The register never holds a dead lamp: pieces leave it when destroyed, deleted or returned,
// and every switch skips and drops entries whose light has gone.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Light2D;
} // namespace engine
namespace engine::physics {
class Collider2D;
}

namespace game {

class FloorsManager;
class HouseHub;
class timeManager;

class LightManager final : public engine::Component {
    ENGINE_COMPONENT(LightManager)
public:
    static constexpr float kDelaySeconds = 0.1f;
    // How far (reference-screen pixels) a press may move and still be a tap on a lamp.
    static constexpr float kTapSlop = 10;

    engine::Ref<engine::Light2D> mainLight;
    std::vector<engine::Ref<engine::GameObject>> lights; // lamp lights, in registration order
    std::vector<bool> lightOn;                           // parallel to `lights`: meant to be on
    std::vector<engine::Ref<engine::GameObject>> lightsInshop;
    std::vector<bool> lightOnInshop;
    engine::Ref<HouseHub> gameManager; // empty: the scene's game manager, found at Start
    engine::Ref<FloorsManager> floorsManager;
    bool isDay = true;
    std::string daylight = "7F88B3";              // RRGGBB of the night tint
    engine::Ref<engine::GameObject> m_light;      // the lamp light tapped last
    engine::Ref<engine::AudioSource> audioSource; // plays the switch sound
    bool dayOrNightShift = false;
    // The time-of-day clock whose OnTimeChanged drives setDay; empty: the scene's, found at Start.
    engine::Ref<timeManager> clockSource;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void remapRefs(const engine::RefRemap& map) override;

    // --- the lamp register (the furniture manager's side)
    // A lamp piece's light joins the register, switched off (false in lightOn); it takes the
    // current look at the end of the frame. Registering the same light twice keeps one entry.
    void registerLight(engine::GameObject& light);
    // Drops the light's entry (and any entry whose light is gone). Called whenever a lamp piece is
    // destroyed, deleted or returned to the inventory, so no switch ever reaches a dead light.
    void unregisterLight(const engine::GameObject* light);
    // Drops the entries whose light object no longer exists.
    void pruneMissing();
    size_t registeredCount() const { return lights.size(); }
    // Whether `light` is registered, and whether it is meant to be on.
    bool isRegistered(const engine::GameObject& light) const;
    bool isMeantOn(const engine::GameObject& light) const;

    // --- day and night
    static bool isDayHour(int hour);
    // Applies the look of the device clock's current hour to the main light, the lamps, lightOn
    // and every storey's light; sets isDay. After the manual toggle it keeps the toggled look.
    void dayOrNightMainScene();
    // The same rule for the shop display's lamps (and the main light); the house lamps stay.
    void dayOrNightShop();
    // dayOrNightMainScene in 0.1 s (at Start, and after a storey was added).
    void DelayDayOrNight();
    // The clock's event: true applies the day look, false the night look, to the house and the
    // shop display. isDay is left as it is. Does nothing once the manual toggle was used.
    void setDay(bool isDay);
    // The manual day/night toggle.
    void shiftDayNight();
    // The house look for `day` (main light, lamps, lightOn, storey lights), without touching isDay.
    void applyLook(bool day);
    // The shop display's look for `day` (main light, lightsInshop, lightOnInshop).
    void applyShopLook(bool day);
    // The night tint, or opaque white when `daylight` is no colour.
    engine::Color nightColor() const;

    // --- lamps by hand
    // The registered lamp light of the piece that `hit` (an eye or tap collider) belongs to.
    engine::GameObject* lampOf(const engine::physics::Collider2D& hit) const;
    // The registered lamp light of the piece under the world point, if any (the tap's query).
    engine::GameObject* lampAt(engine::Vec2 world) const;
    // Flips a registered lamp and plays the switch sound; false for an unknown light.
    bool toggleLamp(engine::GameObject& light);
    // The cleaning game hides every lamp while it is open and brings back those meant to be on.
    void switchLampsOff();
    void restoreLamps();

    // Creates "2D Light" at (x, y, 0) with the main light's type, colour and intensity.
    engine::GameObject* Add2DLightAtPosition(float position_x, float position_y);

private:
    void followTheClock();
    void handleLampTap();
    bool lampsRespond();
    int indexOf(const engine::GameObject& light) const;

    uint32_t clockListener_ = 0;
    bool subscribed_ = false;
    std::vector<engine::Ref<engine::GameObject>> unlit_; // registered this frame, look not given yet
    bool pressOnHouse_ = false;
    engine::Vec2 pressAt_{};
};

} // namespace game
