// Sizes its own rect to its content's preferred size (a list's content growing with its
// rows, a label's background growing with its lines), during the layout pass. Each axis
// is left alone (Unconstrained) or set to the preferred size of the object's layout
// element: its layout group or label.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void setHorizontalFit(FitMode m) { fit_[0] = m; }
    void setVerticalFit(FitMode m) { fit_[1] = m; }

    void fitSelf() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine::ui
