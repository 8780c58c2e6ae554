/*
 * Counts a plant's leaves down and, with the last one, plays its animation and may send
 * "clickToTalk" upwards.
 */
#include "game/story/comic/plant.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace game {

void plant::remapRefs(const engine::RefRemap& map) {
    for (auto& l : leaves)
        map.apply(l);
    map.apply(animator);
}

void plant::leafGone(engine::GameObject& leaf) {
    auto before = leaves.size();
    // Also drops references whose object no longer exists, so a leaf destroyed elsewhere does not
    // keep the plant waiting.
    std::erase_if(leaves,
                  [&leaf](const engine::Ref<engine::GameObject>& l) { return !l || l.get() == &leaf; });
    if (leaves.empty() && before > 0) finished();
}

bool plant::groupDone() const {
    engine::GameObject* group = gameObject().parent();
    while (group && !group->getComponent<plants>())
        group = group->parent();
    // A plant outside a group has nobody to wait for.
    if (!group) return true;
    for (plant* p : group->getComponentsInChildren<plant>())
        if (!p->done()) return false;
    return true;
}

void plant::finished() {
    if (done_) return;
    // Set before groupDone() runs, because its search of the group covers this plant too.
    done_ = true;
    log().info("finished");
    if (engine::Animator* a = animator.get()) a->SetTrigger("a");
    if (last && groupDone()) SendMessageUpwards("clickToTalk");
}

} // namespace game
