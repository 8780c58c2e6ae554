// 小樱's eyelids over what she sees: a top and a bottom lid that part as the material value
// "_RadiusY" grows from 0 (shut) to 1 (wide open). The lids are the first two children of the
// object, top first; they slide apart by half the object's height at 1.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class Eyelids final : public engine::Component {
    ENGINE_COMPONENT(Eyelids)
public:
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

private:
    float radiusY_ = 0;
};

} // namespace game
