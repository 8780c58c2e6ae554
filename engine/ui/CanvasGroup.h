// A fading group: its alpha multiplies the alpha of everything below it, down through
// nested groups (a panel at 0.5 holding a badge group at 0.5 draws the badge at 0.25).
// interactable = false makes every widget below it non-interactable (drawn disabled);
// blocksRaycasts = false lets the pointer pass through its graphics to what is behind.
// ignoreParentGroups starts a fresh chain at this group.
#pragma once

#include "engine/core/Component.h"

#include <algorithm>

namespace engine::ui {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the enabled groups above (and on) an object say together.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& object);

} // namespace engine::ui
