/*
 * Combines local position, rotation and scale into a cached world matrix. Setters store a local
 * value and call markDirty, which flags the subtree and raises its versions; world() rebuilds the
 * matrix on the next read. The world-space setters convert through the parent and then use the
 * local ones.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace engine {

// The right operand applies first, so a world matrix is parent * local: a parent at x 10 with
// scale 2 puts a child at x 3 at 2 * 3 + 10 = 16.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2D Affine2D::inverse() const {
    float det = a * d - b * c;
    // A zero scale leaves nothing to invert, so only the translation is undone, without dividing
    // by zero.
    if (std::abs(det) < 1e-12f) return Affine2D{1, 0, 0, 1, -tx, -ty, -tz};
    float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2D Affine2D::trs(Vec3 t, float degrees, Vec3 s) {
    float rad = degrees * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scales, then rotates, then moves: with scale (2, 1) and 90 degrees, (1, 0) becomes (0, 2).
    return Affine2D{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::markDirty() {
    ++version_;
    if (Scene* s = owner_->scene()) s->noteTransformChanged();
    if (dirty_) {
        // Descendants of a dirty node are dirty already; only versions need bumping.
        for (auto& child : owner_->children_)
            child->transform_.markDirty();
        return;
    }
    dirty_ = true;
    for (auto& child : owner_->children_)
        child->transform_.markDirty();
}

const Affine2D& Transform::world() const {
    if (dirty_) {
        Affine2D local = Affine2D::trs(localPosition_, localRotation_, localScale_);
        Transform* p = parent();
        // Asking the parent cleans dirty ancestors first.
        world_ = p ? p->world() * local : local;
        dirty_ = false;
    }
    return world_;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::setPosition(Vec3 worldPosition) {
    Transform* p = parent();
    setLocalPosition(p ? p->world().inverse().apply(worldPosition) : worldPosition);
}

float Transform::rotation() const {
    Transform* p = parent();
    // Angles add up without wrapping: 350 under 20 gives 370.
    return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float worldDegrees) {
    Transform* p = parent();
    setLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

} // namespace engine
