/*
 * Keeps a path in local space and rebuilds its world-space copy on demand, when a setter marked it
 * stale or the transform's version changed.
 */
#include "engine/anim/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SplinePath::setLocalSpline(Spline spline) {
    local_ = std::move(spline);
    stale_ = true;
}

void SplinePath::setPoints(std::vector<Vec3> localPoints) {
    local_.setPoints(std::move(localPoints));
    stale_ = true;
}

const Spline& SplinePath::worldSpline() const {
    const Transform& t = transform();
    if (stale_ || worldVersion_ != t.worldVersion()) {
        std::vector<Vec3> points;
        points.reserve(local_.points().size());
        for (const Vec3& p : local_.points())
            points.push_back(t.transformPoint(p));
        // The new Spline starts without a length table, so distances are measured again in world
        // units.
        world_ = Spline(std::move(points), local_.kind(), local_.closed());
        worldVersion_ = t.worldVersion();
        stale_ = false;
    }
    return world_;
}

} // namespace engine
