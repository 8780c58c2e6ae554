// The back key at the top of the demo: Escape ends the game, as leaving the home screen
// would on a phone. (The house will replace this with its own back handling.)
#pragma once

#include "engine/core/Component.h"

namespace game::demo {

class QuitOnEscape : public engine::Component {
    ENGINE_COMPONENT(QuitOnEscape)
public:
    void Update() override;
};

} // namespace game::demo
