#include "game/story/chapter01/Eyelids.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void Eyelids::SetFloat(const std::string& name, float value) {
    if (name != "_RadiusY") return;
    radiusY_ = std::clamp(value, 0.0f, 1.0f);
    engine::GameObject& o = gameObject();
    if (o.childCount() < 2) return;
    float h = engine::ui::rectTransformOf(o).rect().height;
    // Shut, each lid covers its half; open, each has slid its own height away.
    float shift = radiusY_ * h * 0.5f;
    engine::ui::rectTransformOf(*o.child(0)).setAnchoredPosition({0, h * 0.25f + shift});
    engine::ui::rectTransformOf(*o.child(1)).setAnchoredPosition({0, -h * 0.25f - shift});
}

float Eyelids::GetFloat(const std::string& name) const {
    return name == "_RadiusY" ? radiusY_ : 0;
}

} // namespace game
