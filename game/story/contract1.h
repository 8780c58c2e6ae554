// Relays the end of the contract's unrolling: the panel with the name field comes up and the job
// seeker says what anyone would say on seeing it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

class scene2;

class contract1 final : public engine::Component {
    ENGINE_COMPONENT(contract1)
public:
    // The unrolling's event that calls appear().
    std::string eventName = "appear";
    bool logDebugMessage = false;
    engine::Ref<engine::GameObject> contract; // the panel with the name field
    engine::Ref<scene2> m_scene2;

    // Shows the panel, writes the job seeker's line and takes the unrolling scroll away.
    void appear();
    // The animation's event handler: appear() on the event named eventName.
    void onAnimationEvent(const std::string& name);
    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
