// Anything with an opacity a fade can drive: sprite renderers, interface images, fading
// groups. Implement it on the component itself; for a type that cannot inherit it, fade
// through its getter and setter instead (TweenManager::fade with functions). A Fadeable that
// is also an engine Object (a component) becomes the fade's target, so the fade dies quietly
// with it.
#pragma once

#include "engine/base/Math.h"

#include <concepts>

namespace engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0; // 0 transparent .. 1 opaque
    virtual void setAlpha(float alpha) = 0;
};

// Types that are not Fadeable but have the usual accessors fade just as well: tweens and
// animator bindings accept any type with alpha()/setAlpha(float) (fading groups) or
// color()/setColor(Color) (sprite renderers, interface graphics), no adapter needed.
template <class T>
concept HasAlpha = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.setAlpha(a);
};
template <class T>
concept HasColor = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.setColor(c);
};

} // namespace engine
