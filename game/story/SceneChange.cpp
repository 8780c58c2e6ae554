/*
 * Latches LoadScene's answer in pending_: an accepted request blocks the later ones, while a
 * refused one leaves the flag false, so another scene can still be asked for.
 */
#include "game/story/SceneChange.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game::story {

bool SceneChange::to(engine::Component& from, const std::string& name) {
    if (pending_) return false;
    pending_ = from.engine().scenes().LoadScene(name);
    return pending_;
}

bool SceneChange::toIndex(engine::Component& from, int buildIndex) {
    if (pending_) return false;
    pending_ = from.engine().scenes().LoadScene(buildIndex);
    return pending_;
}

} // namespace game::story
