// Clips the drawing and the ray casts of everything below it to its own rectangle (on the
// screen, as an axis-aligned box): a scroll view's viewport hides rows scrolled out of it,
// and a hidden row cannot be tapped.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
};

} // namespace engine::ui
