#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void ContentSizeFitter::fitSelf() {
    RectTransform& rt = rectTransformOf(gameObject());
    // Width first: a label's or a flexible grid's height depends on it.
    if (fit_[0] == FitMode::PreferredSize)
        rt.setSizeWithCurrentAnchors(Axis::Horizontal, preferredSizeOf(rt, Axis::Horizontal));
    if (fit_[1] == FitMode::PreferredSize)
        rt.setSizeWithCurrentAnchors(Axis::Vertical, preferredSizeOf(rt, Axis::Vertical));
}

} // namespace engine::ui
