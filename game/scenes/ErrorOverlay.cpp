/*
 * Builds the canvas, panel, list and buttons and ties them to one ErrorDisplay component on the
 * canvas. The display is created first, because the buttons call its methods and its fields are
 * filled in as the parts appear. Presses reach it through a Ref that is tested at each press. The
 * helpers at the top hold the placement, text style and button wiring that the builder reuses.
 */
#include "game/scenes/ErrorOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/overlays/ErrorDisplay.h"

#include <functional>
#include <string>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Above every screen of the game, the level-up panels and the advert included.
constexpr int kOverlaySortingOrder = 1000;
const Color kPanel{0.10f, 0.07f, 0.12f, 0.86f};
const Color kButton{1, 1, 1, 0.18f};
const Color kLight{0.98f, 0.95f, 0.92f, 1};

// On an axis whose two anchors coincide, `size` is the real size; where they differ, it is added
// to the span between them. The panel's -48 across the full width thus leaves 24 px on each side,
// while its 760 is a true height.
ui::RectTransform& rectOf(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& rect = ui::rectTransformOf(o);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return rect;
}

// Returns the component so that a caller can override the centred alignment, as the title and the
// list do. Raycasts are off so that a press on a label reaches the button face behind it.
ui::Text& textOn(GameObject& o, const std::string& text, float size) {
    auto* t = o.addComponent<ui::Text>(text);
    t->setFontSize(size);
    t->setColor(kLight);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return *t;
}

// A flat button `width` wide whose top right corner is `right` px left of its parent's.
GameObject& button(engine::Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                   float right, float width, ErrorDisplay& display, void (ErrorDisplay::*action)()) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    rectOf(*o, {1, 1}, {1, 1}, {1, 1}, {width, 72}, {-right, -18});
    auto* face = o->addComponent<ui::Image>();
    face->setColor(kButton);
    GameObject* label = ui::createUiObject(scene, "Text", o);
    ui::rectTransformOf(*label).stretchToParent();
    textOn(*label, text, 32);
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(face);
    // A raw pointer would dangle if the display went before the button; with the Ref such a press
    // does nothing.
    engine::Ref<ErrorDisplay> target(&display);
    b->onClick.addListener([target, action] {
        if (ErrorDisplay* d = target.get()) (d->*action)();
    });
    return *o;
}

} // namespace

ErrorDisplay& addErrorOverlay(engine::Scene& scene) {
    GameObject* canvas = ui::createUiObject(scene, "ErrorOverlay");
    canvas->addComponent<ui::Canvas>()->setSortingOrder(kOverlaySortingOrder);
    auto* display = canvas->addComponent<ErrorDisplay>();
    auto* storage = engine::StorageModule::of(scene.engine());
    // Without a storage module there are no settings, and startsOn has to decide from a null
    // pointer.
    display->isEnabled =
        ErrorDisplay::startsOn(storage ? &storage->settings() : nullptr, scene.engine().log());

    GameObject* panel = ui::createUiObject(scene, "Panel", canvas);
    rectOf(*panel, {0, 1}, {1, 1}, {0.5f, 1}, {-48, 760}, {0, -384});
    panel->addComponent<ui::Image>()->setColor(kPanel);
    display->panel = panel;

    GameObject* title = ui::createUiObject(scene, "Title", panel);
    rectOf(*title, {0, 1}, {0, 1}, {0, 1}, {300, 72}, {28, -18});
    textOn(*title, "错误记录", 38).setAlignment(ui::TextAnchor::MiddleLeft);
    // Each `right` is the previous one plus its width and a gap of 16: 20 + 140 + 16 = 176, then
    // 176 + 140 + 16 = 332. Widening a button means moving those to its left.
    button(scene, *panel, "CloseButton", "关闭", 20, 140, *display, &ErrorDisplay::ToggleDisplay);
    button(scene, *panel, "ClearButton", "清空", 176, 140, *display, &ErrorDisplay::ClearErrors);
    GameObject& traces = button(scene, *panel, "StackTraceButton", "堆栈：开", 332, 200, *display,
                                &ErrorDisplay::ToggleStackTrace);
    // button() creates the label as its first child; a child added there before it would make this
    // find the wrong object.
    display->stackTraceLabel = traces.child(0)->getComponent<ui::Text>();

    GameObject* list = ui::createUiObject(scene, "List", panel);
    auto& listRect = ui::rectTransformOf(*list);
    listRect.stretchToParent();
    listRect.setOffsetMin({24, 20});
    // The buttons end 18 + 72 = 90 px below the panel's top, so the list begins 14 px under them.
    listRect.setOffsetMax({-24, -104});
    list->addComponent<ui::RectMask2D>();
    GameObject* content = ui::createUiObject(scene, "Text", list);
    // Hung from the top edge at the list's full width; the fitter takes the height from the text,
    // so more lines extend it downwards.
    rectOf(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* fitter = content->addComponent<ui::ContentSizeFitter>();
    fitter->setVerticalFit(ui::FitMode::PreferredSize);
    ui::Text& text = textOn(*content, "", 28);
    text.setAlignment(ui::TextAnchor::UpperLeft);
    text.setSupportRichText(true);
    display->errorText = &text;
    auto* scroll = list->addComponent<ui::ScrollRect>();
    scroll->setContent(&ui::rectTransformOf(*content));
    scroll->setHorizontal(false);
    scroll->setMovementType(ui::MovementType::Clamped);
    display->scrollRect = scroll;

    // Where the panel's title sits, so the way back is where the list was.
    GameObject* reopen = ui::createUiObject(scene, "ReopenButton", canvas);
    // A child of the canvas, not of the panel, so hiding the panel does not hide the way back.
    rectOf(*reopen, {0, 1}, {0, 1}, {0, 1}, {132, 72}, {36, -384});
    auto* face = reopen->addComponent<ui::Image>();
    face->setColor(kPanel);
    GameObject* label = ui::createUiObject(scene, "Text", reopen);
    ui::rectTransformOf(*label).stretchToParent();
    textOn(*label, "错误", 32);
    auto* b = reopen->addComponent<ui::Button>();
    b->setTargetGraphic(face);
    engine::Ref<ErrorDisplay> target(display);
    b->onClick.addListener([target] {
        if (ErrorDisplay* d = target.get()) d->ToggleDisplay();
    });
    display->reopenButton = reopen;

    layers::putOnLayer(*canvas, layers::kUI);
    return *display;
}

} // namespace game
