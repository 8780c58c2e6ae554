// Pointer events of the interface, in Unity's shapes. A component receives an event by
// deriving from the handler interface; the EventSystem finds handlers by dynamic_cast on
// the object under the pointer and, when it has none, on its parents, nearest first (a
// label inside a button lets the button take the click). Every active, enabled handler
// component of the object that answers gets the event.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

// The state of one pointer as events see it. Positions are screen pixels, origin at the
// bottom left.
struct PointerEventData {
    int pointerId = -1; // the primary pointer (mouse or first finger)
    PointerButton button = PointerButton::Left;
    Vec2 position{};
    Vec2 delta{};                        // movement since the last frame
    Vec2 pressPosition{};                // where the current press went down
    Vec2 scrollDelta{};                  // wheel: y > 0 scrolls up
    RaycastResult pointerCurrentRaycast; // what is under the pointer now
    RaycastResult pointerPressRaycast;   // what was under it when it went down
    Ref<GameObject> pointerEnter;        // the object the pointer is over (the one entered)
    Ref<GameObject> pointerPress;        // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;     // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;         // the object that takes drag events for this press
    bool eligibleForClick = false;
    bool dragging = false;
    // Set false by OnInitializePotentialDrag to start dragging without the threshold
    // (sliders follow the finger from the first pixel).
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0; // unscaled seconds of the last click
    bool used = false;    // a handler may mark the event as consumed

    bool isPointerMoving() const { return delta.sqrLength() > 0; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection: the object a press lands on becomes selected when it has a select handler
// (a text input); pressing anything else deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Called every frame (before the game's Update) on the selected object.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

} // namespace engine::ui
