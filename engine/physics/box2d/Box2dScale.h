// The one place where world units become Box2D metres and back.
//
// Box2D is tuned for moving things between 0.1 and 10 metres (its contact slop is 5 mm). A
// world unit is 100 pixels of art, so the game's furniture, cats and litter are 0.3 to 3
// units: one unit per metre keeps them in Box2D's comfortable range. Velocities, forces,
// impulses and gravity scale by the same factor; angles and seconds do not change.
#pragma once

#include "engine/base/Math.h"

#include <box2d/b2_math.h>

namespace engine::physics {

constexpr float kMetresPerUnit = 1.0f;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x / kMetresPerUnit, v.y / kMetresPerUnit};
}
inline float toMetres(float units) {
    return units * kMetresPerUnit;
}
inline float toUnits(float metres) {
    return metres / kMetresPerUnit;
}

} // namespace engine::physics
