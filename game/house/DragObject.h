// The drag handler of a placed piece, on its placement object. Moving, mirroring, confirming and
// deleting pieces is the decoration work's; the house keeps what it sets up when it builds a
// piece (the flip corner and the link to the placement component) and the flag the camera reads.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class furnitureSize;

class DragObject : public engine::Component {
    ENGINE_COMPONENT(DragObject)
public:
    engine::Ref<furnitureSize> m_furnitureSize;
    engine::Ref<engine::GameObject> flipTransform; // the flip corner eye (row 0, column W-1)
    bool isDragging = false;
    // Some piece is being dragged (the camera pan stops while it is).
    static inline bool isDraggingObject = false;

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
