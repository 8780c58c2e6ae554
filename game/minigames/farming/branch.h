// A branch the tree dropped: it falls to the ground under the tree, and a tap on it (a WorldTap
// on its object) picks it up into the inventory as "branch" (once: the branch goes as it is
// taken). Without an inventory to take it, it stays on the ground.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace game::minigames {

struct MinigameHost;

class branch final : public engine::Component {
    ENGINE_COMPONENT(branch)
public:
    std::shared_ptr<const MinigameHost> gameManager;
    float fallHeight = 2.2f;        // world units above the ground it starts from
    float fallSeconds = 0.45f;      // the drop to the ground
    std::function<void()> onPicked; // a word of feedback

    void Start() override;
    void recieveBranch();

private:
    bool taken_ = false;
};

} // namespace game::minigames
