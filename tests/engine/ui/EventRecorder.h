// A component that writes every pointer event it receives into a journal ("name:Down").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace uitest {

using Journal = std::vector<std::string>;

// Takes part in every pointer event tested here, so it can be the receiver of any of them.
// Handlers append in the order they are called, and recorders that share a journal therefore show
// the order across objects, such as "list:BeginDrag" before "row:Up".
class EventRecorder : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler,
                      public engine::ui::IScrollHandler {
    ENGINE_COMPONENT(EventRecorder)
public:
    // The journal is borrowed and must stay alive while events can still arrive. With null the
    // events are accepted but not written down.
    explicit EventRecorder(Journal* journal = nullptr)
        : journal_(journal) {}
    void OnPointerEnter(engine::ui::PointerEventData&) override { note("Enter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { note("Exit"); }
    void OnPointerDown(engine::ui::PointerEventData&) override { note("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { note("Up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { note("Click"); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { note("BeginDrag"); }
    void OnDrag(engine::ui::PointerEventData& e) override {
        note("Drag");
        // Overwritten by each drag event, so a test reads the movement of the latest one and not
        // the total.
        lastDragDelta = e.delta;
    }
    void OnEndDrag(engine::ui::PointerEventData&) override { note("EndDrag"); }
    void OnScroll(engine::ui::PointerEventData& e) override {
        note("Scroll");
        lastScroll = e.scrollDelta;
    }
    engine::Vec2 lastDragDelta{}, lastScroll{};

private:
    // Uses the object's name at the time of the event, so objects sharing a journal need different
    // names to be told apart.
    void note(const char* what) {
        if (journal_) journal_->push_back(gameObject().name() + ":" + what);
    }
    // Not owned; may be null.
    Journal* journal_;
};

// Handles only clicks (a plain button-like object without drag handlers).
class ClickRecorder : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler {
    // Without the enter, drag and scroll interfaces those events can go to a parent instead: a
    // press on a row lands here while the list around it gets the drag.
    ENGINE_COMPONENT(ClickRecorder)
public:
    explicit ClickRecorder(Journal* journal = nullptr)
        : journal_(journal) {}
    void OnPointerDown(engine::ui::PointerEventData&) override { note("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { note("Up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { note("Click"); }

private:
    // Same format as EventRecorder, so both kinds can write to one journal.
    void note(const char* what) {
        if (journal_) journal_->push_back(gameObject().name() + ":" + what);
    }
    Journal* journal_;
};

} // namespace uitest
