/*
 * Turns polled pointer input into handler calls once per frame, from preUpdate. Layout runs first,
 * then a ray cast whose front hit goes into current_; hover, press, release and wheel work from
 * that hit. pointer_ is the state they share: press() records who took the press and who would
 * take a drag, drag() may take the press away, and release() or cancelPress() clears it. Objects
 * kept between frames are held in Refs, which read null once the object is gone.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

EventSystem* EventSystem::of(const Engine& engine) {
    return engine.findModule<EventSystem>();
}

EventSystem& installInterface(Engine& engine) {
    if (!engine.findModule<UiSystem>()) engine.addModule<UiSystem>();
    if (auto* es = engine.findModule<EventSystem>()) return *es;
    return engine.addModule<EventSystem>();
}

float EventSystem::pixelDragThreshold() const {
    // engine_ is null until the first preUpdate, and the reference screen is used until then. On a
    // screen where the canvas scale is 2, a reference threshold of 10 gives 20 pixels.
    PixelSize px = engine_ ? Graphics::screenSizeOf(*engine_) : Graphics::kReferenceScreen;
    Vec2 screen{static_cast<float>(px.width), static_cast<float>(px.height)};
    return thresholdReference_ * canvasScaleFor(screen, Canvas::kReferenceResolution, 0);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen) const {
    return ui_ ? ui_->raycastAll(screen) : std::vector<RaycastResult>{};
}

void EventSystem::sceneUnloading(Engine&, Scene&) {
    // Handles read null once the scene's objects are gone; nothing held needs freeing.
}

void EventSystem::setEnabled(bool on) {
    if (enabled_ == on) return;
    if (!on) {
        cancelPress();
        updateHover(nullptr);
        current_ = {};
    }
    enabled_ = on;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Stored before any handler runs, so OnDeselect already sees the new selection. If OnDeselect
    // selects yet another object, the check below fails and the superseded object gets no
    // OnSelect.
    selected_ = object;
    if (old) executeOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object && selected_.get() == object)
        executeOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::preUpdate(Engine& engine) {
    engine_ = &engine;
    ui_ = engine.findModule<UiSystem>();
    if (!ui_) {
        if (!warnedNoUi_) engine.log().error("[ui] EventSystem needs a UiSystem module; no pointer events");
        warnedNoUi_ = true;
        return;
    }
    ui_->updateLayout();
    if (!enabled_) return;

    updateSelected();

    Input& in = engine.input();
    Vec2 pos = in.pointerPosition();
    // The first frame has no earlier position; without the flag a pointer starting at (500, 900)
    // would report a jump of that size from the origin.
    pointer_.delta = hadPosition_ ? pos - pointer_.position : Vec2{};
    pointer_.position = pos;
    hadPosition_ = true;

    auto hits = ui_->raycastAll(pos);
    current_ = hits.empty() ? RaycastResult{} : hits.front();
    pointer_.pointerCurrentRaycast = current_;

    const bool mobile = engine.platform().isMobile();
    const bool touching = in.pointerHeld() || in.pointerDown();
    GameObject* over = current_.gameObject.get();
    // With no finger down on mobile nothing is hovered. The release frame still keeps its hover,
    // so the exit comes after Up and Click.
    updateHover(mobile && !touching && !in.pointerUp() ? nullptr : over);

    if (in.pointerDown()) press();
    // The release frame drags too, so its last movement reaches OnDrag before release() ends the
    // drag. On the press frame press() has zeroed the delta, so drag() returns early.
    if (in.pointerHeld() || in.pointerUp()) drag();
    if (in.pointerUp()) {
        release();
        if (mobile) updateHover(nullptr);
    }
    if (in.wheel() != 0) scroll(in.wheel());
}

void EventSystem::updateSelected() {
    if (GameObject* s = selected_.get())
        executeOn<IUpdateSelectedHandler>(s, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Compares the old and new parent chains and notifies only where they differ. Moving from button A
// to button B inside the same panel sends Exit to A and Enter to B, while the panel hears nothing.
void EventSystem::updateHover(GameObject* newEnter) {
    auto chainContains = [](GameObject* from, GameObject* target) {
        for (GameObject* o = from; o; o = o->parent())
            if (o == target) return true;
        return false;
    };
    GameObject* oldEnter = pointer_.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        // Leave everything still marked as hovered, nearest first: up the old chain, then
        // whatever was hovered and has since been moved out of it.
        auto list = hovered_;
        // Emptied before the exits are sent: an exit handler that disables the event system comes
        // back into this method, and must find nothing left to exit a second time.
        hovered_.clear();
        auto exit = [&](GameObject* o) {
            executeOn<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
        };
        for (GameObject* o = oldEnter; o; o = o->parent()) {
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const Ref<GameObject>& r) { return r.get() == o; });
            if (it == list.end()) continue;
            list.erase(it);
            exit(o);
        }
        for (auto& h : list)
            if (GameObject* o = h.get()) exit(o);
        pointer_.pointerEnter = nullptr;
        oldEnter = nullptr;
        if (!newEnter) return;
    }
    if (oldEnter == newEnter) return;
    // The nearest object both chains share stays hovered.
    GameObject* common = nullptr;
    if (oldEnter)
        for (GameObject* o = newEnter; o && !common; o = o->parent())
            if (chainContains(oldEnter, o)) common = o;
    for (GameObject* o = oldEnter; o && o != common; o = o->parent()) {
        executeOn<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
        std::erase_if(hovered_, [&](const Ref<GameObject>& r) { return !r || r.get() == o; });
    }
    pointer_.pointerEnter = newEnter;
    std::vector<GameObject*> entering;
    for (GameObject* o = newEnter; o && o != common; o = o->parent())
        entering.push_back(o);
    for (GameObject* o : entering) {
        hovered_.emplace_back(o);
        executeOn<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(pointer_); });
    }
}

void EventSystem::press() {
    GameObject* hit = current_.gameObject.get();
    pointer_.eligibleForClick = true;
    pointer_.delta = {};
    pointer_.dragging = false;
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = current_;
    pointer_.used = false;

    // Pressing outside the selected object deselects it; pressing a selectable one
    // selects it.
    GameObject* selectable = eventHandlerFor<ISelectHandler>(hit);
    if (selectable != selected_.get()) setSelectedGameObject(selectable);

    GameObject* pressed = executeHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // An object that handles only clicks still takes the press. A down handler nearer the hit
    // takes it instead, and release() then sends no click to a button above it, since the two
    // objects differ.
    if (!pressed) pressed = eventHandlerFor<IPointerClickHandler>(hit);

    // Every press stamps clickTime, so the window runs from press to press: on one object, presses
    // at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1.
    double now = engine_->time().unscaledTime;
    // Presses on the same object within 0.3 s count up (double taps).
    if (pressed && pressed == lastPress_.get() && now - pointer_.clickTime < 0.3)
        ++pointer_.clickCount;
    else
        pointer_.clickCount = 1;
    pointer_.clickTime = now;
    lastPress_ = pressed;

    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = hit;
    GameObject* dragTarget = eventHandlerFor<IDragHandler>(hit);
    pointer_.pointerDrag = dragTarget;
    if (dragTarget)
        executeOn<IInitializePotentialDragHandler>(
            dragTarget, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::drag() {
    GameObject* target = pointer_.pointerDrag.get();
    if (!target || !pointer_.isPointerMoving()) return;
    if (!pointer_.dragging) {
        float t = pixelDragThreshold();
        // Measured from the press position, so slow movement adds up. With a threshold of 10, two
        // steps of 6 pixels in one direction give 36, then 144 against 100, and the drag begins on
        // the second.
        bool far = (pointer_.pressPosition - pointer_.position).sqrLength() >= t * t;
        if (pointer_.useDragThreshold && !far) return;
        executeOn<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
    }
    // The drag takes the press away from whatever else had it (a button in a scroll view).
    GameObject* pressed = pointer_.pointerPress.get();
    // A drag target that holds the press itself keeps it and, if it handles clicks, still gets one
    // when the pointer is released over it.
    if (pressed && pressed != target) {
        executeOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    // Read again, because the handlers called above may have destroyed the target or ended the
    // press.
    if (GameObject* t2 = pointer_.pointerDrag.get())
        executeOn<IDragHandler>(t2, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

// Up comes first, then Click or Drop but never both, then EndDrag. The press fields are cleared
// last, so these handlers can still read pointerDrag and dragging.
void EventSystem::release() {
    GameObject* over = current_.gameObject.get();
    GameObject* pressed = pointer_.pointerPress.get();
    if (pressed)
        executeOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* clickHandler = eventHandlerFor<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && pointer_.eligibleForClick)
        executeOn<IPointerClickHandler>(pressed,
                                        [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    else if (pointer_.dragging && pointer_.pointerDrag)
        executeHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(pointer_); });
    if (pointer_.dragging)
        if (GameObject* d = pointer_.pointerDrag.get())
            executeOn<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
}

// Ends the press as release() does, but with no Click and no Drop. Hover is untouched here;
// setEnabled() clears it next.
void EventSystem::cancelPress() {
    if (GameObject* p = pointer_.pointerPress.get())
        executeOn<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    if (pointer_.dragging)
        if (GameObject* d = pointer_.pointerDrag.get())
            executeOn<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
}

void EventSystem::scroll(float amount) {
    pointer_.scrollDelta = {0, amount};
    executeHierarchy<IScrollHandler>(current_.gameObject.get(),
                                     [&](IScrollHandler& h) { h.OnScroll(pointer_); });
    pointer_.scrollDelta = {};
}

} // namespace engine::ui
