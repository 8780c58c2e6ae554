// 2D lights, the way the world is lit at night. While any light is enabled, the world's
// colour is multiplied by the light reaching it: the sum of the global lights' colour x
// intensity plus each point light's colour x intensity x falloff. A point light is full
// inside innerRadius and fades smoothly to nothing at outerRadius (world units), and also
// adds a faint glow of its colour so a lamp reads as lit even over dark pixels.
// With no enabled light at all the world is drawn unlit (as if a white global light).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Global, Point };

class Light2D : public Component {
    ENGINE_COMPONENT(Light2D)

public:
    Light2D() = default;
    explicit Light2D(LightType type)
        : type_(type) {}

    LightType lightType() const { return type_; }
    void setLightType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = std::max(0.0f, intensity); }
    float innerRadius() const { return innerRadius_; }
    float outerRadius() const { return outerRadius_; }
    void setRadii(float inner, float outer) {
        outerRadius_ = std::max(0.0f, outer);
        innerRadius_ = std::clamp(inner, 0.0f, outerRadius_);
    }

protected:
    void joinRegistries() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float innerRadius_ = 0;
    float outerRadius_ = 1;
};

// How much of a point light reaches `distance` (0..1): 1 inside inner, smooth to 0 at outer.
float pointLightFalloff(float distance, float innerRadius, float outerRadius);

} // namespace engine
