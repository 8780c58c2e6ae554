// Anything with an opacity a fade can drive: sprite renderers, interface images, fading
// groups. Implement it on the component itself; for a type that cannot inherit it, fade
// through its getter and setter instead (TweenManager::fade with functions). A Fadeable that
// is also an engine Object (a component) becomes the fade's target, so the fade dies quietly
// with it.
#pragma once

namespace engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0; // 0 transparent .. 1 opaque
    virtual void setAlpha(float alpha) = 0;
};

} // namespace engine
