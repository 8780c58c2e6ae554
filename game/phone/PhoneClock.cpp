/*
 * Writes the device's local time and date into two optional labels, on enabling and on each
 * update, setting a label when its text differs.
 */
#include "game/phone/PhoneClock.h"

#include "engine/core/DeviceClock.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace game {

void PhoneClock::Update() {
    engine::DateTime now = clock().now();
    if (auto* t = time.get()) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d:%02d", now.hour, now.minute);
        if (t->text() != buf) t->setText(buf);
    }
    if (auto* d = date.get()) {
        static const char* const kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
        // The double remainder keeps the index within 0 to 6 even for a negative day: -1 gives 6.
        std::string text = std::to_string(now.month) + "月" + std::to_string(now.day) + "日 星期" +
                           kDays[((now.dayOfWeek() % 7) + 7) % 7];
        if (d->text() != text) d->setText(text);
    }
}

void PhoneClock::remapRefs(const engine::RefRemap& map) {
    map.apply(time);
    map.apply(date);
}

} // namespace game
