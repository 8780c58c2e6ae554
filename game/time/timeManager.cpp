/*
 * Polls the device clock's hour each frame and raises one event per switch of day or night.
 */
#include "game/time/timeManager.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "game/time/DayRule.h"

namespace game {

void timeManager::Start() {
    // Adopts the scene's choice silently, so the first Update raises an event only if the clock
    // disagrees with it.
    _lastIsDay = IsDay;
}

void timeManager::Update() {
    bool day = isDayHour(clock().now().hour);
    if (day == _lastIsDay) return;
    IsDay = _lastIsDay = day;
    OnTimeChanged.invoke(day);
    log().info(std::string("时间切换: ") + (day ? "白天" : "夜晚"));
}

void timeManager::ToggleTimeOfDay() {
    IsDay = !IsDay;
    _lastIsDay = IsDay;
    OnTimeChanged.invoke(IsDay);
}

void timeManager::SetTimeOfDay(bool isDay) {
    if (isDay == IsDay) return;
    IsDay = _lastIsDay = isDay;
    OnTimeChanged.invoke(isDay);
}

} // namespace game
