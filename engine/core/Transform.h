// Position, z rotation and scale of a game object, local to its parent, with the world
// values derived lazily. z is a depth-like coordinate: it adds up the hierarchy but is not
// rotated. Owned by its GameObject; the hierarchy itself lives on GameObject.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

class GameObject;

// 2D affine matrix [a c tx; b d ty] plus a depth offset.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D inverse() const;
    static Affine2D trs(Vec3 t, float degrees, Vec3 s);
};

class Transform {
public:
    explicit Transform(GameObject& owner)
        : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; } // degrees about z
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    Vec3 position() const { return world().apply({0, 0, 0}); }
    void setPosition(Vec3 worldPosition);
    float rotation() const;
    void setRotation(float worldDegrees);
    // Scale as seen in the world (ignores skew from rotated, non-uniformly scaled parents).
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const { return world().apply(local); }
    Vec3 inverseTransformPoint(Vec3 worldPoint) const { return world().inverse().apply(worldPoint); }
    Vec2 transformVector(Vec2 local) const { return world().applyVector(local); }

    const Affine2D& localToWorld() const { return world(); }

    // Increases whenever the world transform may have changed: consumers (colliders,
    // renderers) compare it with the value they saw last instead of re-reading every frame.
    uint32_t worldVersion() const { return version_; }

    Transform* parent() const;

private:
    friend class GameObject;
    friend class Scene;
    void markDirty();
    const Affine2D& world() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Affine2D world_{};
    mutable bool dirty_ = true;
    uint32_t version_ = 1;
};

} // namespace engine
