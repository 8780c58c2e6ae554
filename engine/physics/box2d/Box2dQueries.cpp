// Raw queries on the Box2D broad phase: candidates from QueryAABB or RayCast, then the exact
// test per fixture (TestPoint, b2TestOverlap). Filtering by layer and by "active and enabled"
// happens here; ordering is PhysicsWorld's job.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/box2d/Box2dBackend.h"
#include "engine/physics/box2d/Box2dScale.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>

namespace engine::physics {

namespace {

// Passes on each fixture whose broad-phase box overlaps the queried one. Boxes are looser than
// shapes, so the callable must run the exact test itself.
template <class Fn> class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(Fn fn)
        : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        fn_(fixture);
        return true; // keep going: we want every match
    }

private:
    Fn fn_;
};

// Passes on each hit as Box2D finds it, which is not in order of distance along the ray.
template <class Fn> class RayCallback final : public b2RayCastCallback {
public:
    explicit RayCallback(Fn fn)
        : fn_(std::move(fn)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        fn_(fixture, point, normal, fraction);
        return 1; // do not shorten the ray: we want every hit
    }

private:
    Fn fn_;
};

} // namespace

// Maps a fixture to its collider, or to null when it has no live entry, its collider is gone or
// inactive, or its layer is not in the mask.
Collider2D* Box2dBackend::queryable(b2Fixture* fixture, LayerMask mask) {
    ColliderEntry* e = entryOf(fixture);
    if (!e) return nullptr;
    Collider2D* c = e->collider.get();
    if (!c || !(mask & layerBit(c->gameObject().layer())) || !c->isActiveAndEnabled()) return nullptr;
    return c;
}

// Appends to `out` once per matching fixture, so a collider built of several pieces can appear
// more than once. Unlike contains and bounds, the query methods do not call sync() themselves.
void Box2dBackend::queryPoint(Vec2 point, LayerMask mask, std::vector<Collider2D*>& out) {
    b2Vec2 p = toB2(point);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    QueryCallback cb([&](b2Fixture* f) {
        if (Collider2D* c = queryable(f, mask); c && f->TestPoint(p)) out.push_back(c);
    });
    world_.QueryAABB(&cb, box);
}

void Box2dBackend::queryBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                            std::vector<Collider2D*>& out) {
    b2Vec2 c = toB2(center);
    // Half extents, as SetAsBox expects. The absolute value lets a negative size work: (-2, 4)
    // gives 1 and 2.
    float hx = toMetres(std::abs(size.x) / 2), hy = toMetres(std::abs(size.y) / 2);
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(hx) || !std::isfinite(hy) ||
        !std::isfinite(angleDegrees))
        return;
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    shape.m_radius = 0; // exact box; the fixtures keep Box2D's thin skin
    b2Transform xf(c, b2Rot(angleDegrees * kDegToRad));
    b2AABB box;
    // The broad phase needs an upright box around the turned one: a 2 x 2 box at 45 degrees gets
    // one about 2.83 wide. Fixtures found only in its corners are rejected by b2TestOverlap below.
    shape.ComputeAABB(&box, xf, 0);
    QueryCallback cb([&](b2Fixture* f) {
        Collider2D* col = queryable(f, mask);
        if (col && b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            out.push_back(col);
    });
    world_.QueryAABB(&cb, box);
}

void Box2dBackend::queryRay(Vec2 from, Vec2 to, LayerMask mask, std::vector<RaycastHit2D>& out) {
    b2Vec2 p1 = toB2(from), p2 = toB2(to);
    b2Vec2 d = p2 - p1;
    // Checking the difference covers both ends, since a NaN or infinite coordinate in either
    // leaves d non-finite.
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || d.LengthSquared() <= 0) return; // Box2D asserts on it
    float length = toUnits(d.Length());
    // `fraction` is the share of the way from p1 to p2: a hit at 0.25 on a ray 10 units long is
    // 2.5 units away. The normal is a unit direction, so it is not scaled.
    RayCallback cb([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (Collider2D* c = queryable(f, mask))
            out.push_back({c, fromB2(point), {normal.x, normal.y}, fraction * length});
    });
    world_.RayCast(&cb, p1, p2);
}

// True when at least one of the collider's fixtures holds the point. A negative slot has no entry
// to index and gives false; layer and enabled state are not checked.
bool Box2dBackend::contains(const Collider2D& c, Vec2 point) {
    if (c.slot_ < 0) return false;
    sync();
    b2Vec2 p = toB2(point);
    for (b2Fixture* f : colliders_[size_t(c.slot_)].fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

// Returns the low corner and size of the upright world box around the collider's fixtures. Without
// a slot or fixtures it is an empty rectangle at the object's position.
Rect Box2dBackend::bounds(const Collider2D& c) {
    Vec3 origin = c.transform().position();
    if (c.slot_ < 0) return {origin.x, origin.y, 0, 0};
    sync();
    const ColliderEntry& e = colliders_[size_t(c.slot_)];
    bool any = false;
    b2AABB all;
    for (b2Fixture* f : e.fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        b2AABB box;
        if (f->GetType() == b2Shape::e_polygon) {
            // From the corners: ComputeAABB would add Box2D's collision skin.
            auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            box.lowerBound = box.upperBound = b2Mul(xf, polygon->m_vertices[0]);
            for (int i = 1; i < polygon->m_count; ++i) {
                b2Vec2 v = b2Mul(xf, polygon->m_vertices[i]);
                box.lowerBound = b2Min(box.lowerBound, v);
                box.upperBound = b2Max(box.upperBound, v);
            }
        } else {
            f->GetShape()->ComputeAABB(&box, xf, 0);
        }
        // A new b2AABB holds unset values, so the first box is copied; combining with it would mix
        // them in.
        if (!any)
            all = box;
        else
            all.Combine(box);
        any = true;
    }
    if (!any) return {origin.x, origin.y, 0, 0};
    Vec2 lo = fromB2(all.lowerBound), hi = fromB2(all.upperBound);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace engine::physics
