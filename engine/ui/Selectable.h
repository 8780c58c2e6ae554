// Base of the widgets the player presses (buttons, toggles, sliders, text inputs): the
// interactable flag, which fading groups can also switch off, and the colour tint of the
// target graphic for each state. States follow the pointer:
//
//   disabled     not interactable (itself or a CanvasGroup above with interactable off)
//   pressed      the press that went down on it is held and the pointer is inside
//   highlighted  the pointer is over it without pressing it
//   normal       otherwise
//
//   frame  pointer                        state        (a Button's onClick)
//   0      moves onto the button          highlighted
//   1      goes down on it                pressed
//   2      slides off it, still held      normal
//   3      slides back on, still held     pressed
//   4      released on it                 highlighted  fires
//   5      moves away                     normal
//
// The tint moves to the state's colour x colorMultiplier over fadeDuration seconds of
// unscaled time (0: at once); enabling a widget shows its state at once.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
const char* toString(SelectionState s);

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::rgba8(245, 245, 245);
    Color pressedColor = Color::rgba8(200, 200, 200);
    Color disabledColor = Color::rgba8(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void remapRefs(const RefRemap& map) override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable and allowed by every fading group above.
    bool isInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; }

    SelectionState currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    // Applies the current state's look, animated or at once.
    void refreshState(bool instant);
    // Whether a pointer event may act on this widget now (active, interactable, left button).
    bool accepts(const PointerEventData& e) const;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

} // namespace engine::ui
