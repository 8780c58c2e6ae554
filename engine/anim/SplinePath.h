// A spline placed in the scene: its points are in the local space of its object, so moving,
// rotating or scaling the object moves the whole path. Path animators and code that samples
// a path read it in world space.
#pragma once

#include "engine/anim/Spline.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class SplinePath final : public Component {
    ENGINE_COMPONENT(SplinePath)
public:
    SplinePath() = default;
    explicit SplinePath(Spline local)
        : local_(std::move(local)) {}
    SplinePath(const SplinePath& other)
        : Component(other)
        , local_(other.local_) {}

    const Spline& localSpline() const { return local_; }
    void setLocalSpline(Spline spline);
    void setPoints(std::vector<Vec3> localPoints);

    // The path in world space, rebuilt when the object or the points moved.
    const Spline& worldSpline() const;
    Vec3 evaluate(float t) const { return worldSpline().evaluate(t); }
    Vec3 evaluateAtDistance(float d) const { return worldSpline().evaluateAtDistance(d); }
    float length() const { return worldSpline().length(); }

private:
    Spline local_;
    mutable Spline world_;
    mutable uint32_t worldVersion_ = 0; // the transform version world_ was built for
    mutable bool stale_ = true;
};

} // namespace engine
