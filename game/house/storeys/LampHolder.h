// A placed piece that may carry a lamp. The light manager asks the piece under a tap for its light
// object through this, so that the storeys need not know how pieces are built.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LampHolder {
public:
    virtual ~LampHolder() = default;
    // The piece's light object (a lamp's Light2D copy), null when it has none.
    virtual engine::GameObject* lampLight() const = 0;
};

} // namespace game
