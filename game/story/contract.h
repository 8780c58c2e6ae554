// The signed contract's panel: its "leave" animation ends by hiding it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class contract final : public engine::Component {
    ENGINE_COMPONENT(contract)
public:
    void disappare();
};

} // namespace game
