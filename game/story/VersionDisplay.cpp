/*
 * Writes the version label once, at Start; without a label it does nothing.
 */
#include "game/story/VersionDisplay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

void VersionDisplay::Start() {
    if (auto* t = versionText.get()) t->setText("版本：" + engine().version());
}

} // namespace game
