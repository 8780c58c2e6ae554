/*
 * Passes the report button's press on to chapter 3's controller, doing nothing when none is set.
 */
#include "game/story/chapter03/hospitalReport.h"

#include "game/story/chapter03/Story03Controller.h"

namespace game {

void hospitalReport::remapRefs(const engine::RefRemap& map) {
    map.apply(story03Controller);
}

void hospitalReport::report() {
    if (Story03Controller* c = story03Controller.get()) c->reportRead();
}

} // namespace game
