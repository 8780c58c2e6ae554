/*
 * Asks the engine to quit when the Escape key is reported down in Update.
 */
#include "game/scenes/demo/QuitOnEscape.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace game::demo {

void QuitOnEscape::Update() {
    if (!input().keyDown("Escape")) return;
    log().info("Demo: Escape pressed, quitting");
    engine().quit();
}

} // namespace game::demo
