/*
 * Passes the configured scene name to the scene change; an empty name is logged and changes
 * nothing.
 */
#include "game/story/loadNextScene.h"

#include "engine/base/Log.h"

namespace game {

void loadNextScene::loadNext() {
    if (name.empty()) {
        log().error("loadNextScene: no scene name set; staying here");
        return;
    }
    change_.to(*this, name);
}

} // namespace game
