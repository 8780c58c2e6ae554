// A running clock label, "yy-MM-dd HH:mm:ss" (25-03-07 14:05:09), started from the network
// clock's time and advanced by real (unscaled) time since that time arrived, once a second. It
// keeps running under time scale 0 and is never off by how long the fetch took.
//
// Where the time comes from, at Start:
//   `timeSource` set, or a live component implementing NetworkTimeSource found
//       label "正在获取时间…" until the first notification; a source that already has a
//       time shows it at once
//   no network clock in the game at all
//       the device clock at once, which is what the network clock itself falls back to
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/time/NetworkTimeSource.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class GameClockUI final : public engine::Component {
    ENGINE_COMPONENT(GameClockUI)
public:
    static constexpr const char* kWaitingText = "正在获取时间…";

    engine::Ref<engine::ui::Text> timeText;
    engine::DateTime currentTime;              // the time shown last
    engine::Ref<engine::Component> timeSource; // must implement NetworkTimeSource; empty: look for one

    void Start() override;
    // Coroutines stop when the label's object is hidden: showing it again resumes the clock.
    void OnEnable() override;
    void OnDestroy() override;
    void remapRefs(const engine::RefRemap& map) override;

    // A new base time: shown at once, then advanced once a second from now on.
    void UpdateClockDisplay(const engine::DateTime& time);
    bool usesDeviceClock() const { return deviceFallback_; }

    static std::string format(const engine::DateTime& time);

private:
    engine::Coroutine tick(uint64_t generation);
    void show();
    NetworkTimeSource* source() const;

    engine::DateTime base_;
    double baseAt_ = 0; // unscaled seconds when base_ arrived
    uint64_t generation_ = 0;
    uint64_t tickId_ = 0;
    NetworkTimeSource::ListenerId listener_ = 0;
    bool subscribed_ = false;
    bool deviceFallback_ = false;
};

} // namespace game
