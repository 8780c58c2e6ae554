// A potted plant with dead leaves the player picks off (deadLeaf). When its last leaf has fallen
// the plant perks up (trigger "a" on its animator) and, when it may move the dialogue on (`last`)
// and every other plant of its group (the nearest `plants` above it) is done too, it sends
// "clickToTalk" upwards to the chapter. So the dialogue goes on once the whole windowsill is tidy,
// whichever plant the player finishes last.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// Marks the parent of a group of plants.
class plants final : public engine::Component {
    ENGINE_COMPONENT(plants)
};

class plant final : public engine::Component {
    ENGINE_COMPONENT(plant)
public:
    std::vector<engine::Ref<engine::GameObject>> leaves; // its dead leaves still on it
    engine::Ref<engine::Animator> animator;
    bool last = false;

    void remapRefs(const engine::RefRemap& map) override;

    // A leaf has fallen: `leaf` leaves the list; the last one finishes the plant.
    void leafGone(engine::GameObject& leaf);
    void finished();
    bool done() const { return done_; }

private:
    bool groupDone() const;
    bool done_ = false;
};

} // namespace game
