// A rectangle centred on the object's origin plus offset, `size` in local units (a negative
// size counts as its magnitude). Rotation and scale come from the transform.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine::physics {

class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildLocalShape(ColliderShape& shape) const override;

private:
    Vec2 size_;
};

} // namespace engine::physics
