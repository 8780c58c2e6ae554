// The hospital report's button: reading the report lets chapter 3's page past its first stop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Story03Controller;

class hospitalReport final : public engine::Component {
    ENGINE_COMPONENT(hospitalReport)
public:
    engine::Ref<Story03Controller> story03Controller;

    void remapRefs(const engine::RefRemap& map) override;
    void report();
};

} // namespace game
