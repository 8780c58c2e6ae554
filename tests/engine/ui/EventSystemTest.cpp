/*
 * Checks how pointer input becomes interface events: which object is hit, who receives press,
 * click, drag, hover and wheel, and when the world behind may have the tap. Each test lays out
 * raycastable images in a UiWorld, moves the pointer through the fixture's press, move, release
 * and tap, and then reads a click counter, a button state or a journal. Recorder components
 * sharing one journal make the order of events across objects visible. Coordinates are screen
 * pixels on a 1080 x 1920 screen, so centred elements lie around (540, 960). Journals are often
 * cleared halfway, to leave just the events of the step being checked.
 */
#include "EventRecorder.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>
#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::ClickRecorder;
using uitest::EventRecorder;
using uitest::Journal;
using uitest::UiWorld;

namespace {

// Stands in for the house: in its Update it asks whether a tap belongs to the interface.
class WorldTapProbe : public Component {
    ENGINE_COMPONENT(WorldTapProbe)
public:
    void Update() override {
        // Asks in the frame of the press, when a game would decide what the tap means.
        if (!input().pointerDown()) return;
        // With no event system at all, the tap counts as one for the world.
        auto* es = EventSystem::of(engine());
        (es && es->isPointerOverGameObject() ? blocked : reachedWorld) += 1;
    }
    int blocked = 0, reachedWorld = 0;
};

Image* addImage(GameObject* go) {
    return go->addComponent<Image>();
}

} // namespace

TEST(EventSystem, APanelUnderThePointerBlocksTheWorldInTheFrameItGoesDown) {
    UiWorld w;
    auto* probe = w.scene().createGameObject("house")->addComponent<WorldTapProbe>();
    addImage(w.element("panel", {400, 400})); // centred: x 340..740, y 760..1160
    w.frame();

    // The pointer was not over the panel in an earlier frame, so the answer cannot come from an
    // old hover result: the hit test has to be done before Update runs.
    w.press({540, 960});
    EXPECT_EQ(probe->blocked, 1) << "already over the panel during Update of the down frame";
    EXPECT_EQ(probe->reachedWorld, 0);
    w.release({540, 960});

    w.press({100, 100});
    EXPECT_EQ(probe->reachedWorld, 1) << "off the panel the tap reaches the world";
    w.release({100, 100});
}

TEST(EventSystem, OnlyRaycastTargetsThatBlockRaycastsCount) {
    struct Case {
        const char* name;
        // Changes the panel or its image before the pointer arrives; over is the answer expected
        // afterwards.
        std::function<void(GameObject&, Image&)> setUp;
        bool over;
    };
    std::vector<Case> cases = {
        {"plain image", [](GameObject&, Image&) {}, true},
        {"not a ray-cast target", [](GameObject&, Image& i) { i.setRaycastTarget(false); }, false},
        {"group lets rays through",
         [](GameObject& g, Image&) { g.addComponent<CanvasGroup>()->setBlocksRaycasts(false); }, false},
        {"transparent still blocks",
         [](GameObject&, Image& i) {
             // Alpha 0 keeps the image out of the draw list but not out of the hit test.
             i.setColor({1, 1, 1, 0});
         },
         true},
        {"inactive", [](GameObject& g, Image&) { g.SetActive(false); }, false},
        {"disabled image", [](GameObject&, Image& i) { i.setEnabled(false); }, false},
        {"disabled canvas",
         [](GameObject& g, Image&) { g.parent()->getComponent<Canvas>()->setEnabled(false); }, false},
    };
    for (auto& c : cases) {
        // A new world for each case, so a disabled canvas or inactive panel does not affect the
        // next one.
        UiWorld w;
        GameObject* panel = w.element("panel", {400, 400});
        // The image is added first and then changed, so each case differs from the plain one by a
        // single setting.
        c.setUp(*panel, *addImage(panel));
        w.move({540, 960});
        EXPECT_EQ(w.events->isPointerOverGameObject(), c.over) << c.name;
    }
}

TEST(EventSystem, ClickNeedsTheReleaseOnThePressedObject) {
    struct Case {
        const char* name;
        // down and up are the points of press and release; clicks is the number expected
        // afterwards.
        Vec2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"tap inside", {540, 960}, {540, 960}, 1},
        {"released outside", {540, 960}, {100, 100}, 0},
        {"pressed outside, released inside", {100, 100}, {540, 960}, 0},
        {"released on its label", {540, 960}, {545, 965}, 1},
    };
    for (const Case& c : cases) {
        UiWorld w;
        GameObject* go = w.element("button", {200, 100});
        addImage(go);
        auto* button = go->addComponent<Button>();
        // The label is a hit target of its own, covering x 515 to 565 and y 935 to 985. A press or
        // release there lands on the label, and the click must still find its way up to the
        // button.
        GameObject* label = w.element("label", {50, 50}, {}, go);
        addImage(label);
        int clicks = 0;
        button->onClick.addListener([&] { ++clicks; });
        w.press(c.down);
        // Moves first when the points differ, so the pointer arrives at its new place in a frame
        // before the release.
        if (c.up != c.down) w.move(c.up);
        w.release(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(EventSystem, APressAndReleaseInOneFrameStillClicks) {
    UiWorld w;
    GameObject* go = w.element("button", {200, 100});
    addImage(go);
    int clicks = 0;
    go->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    // Both events are queued before a single frame runs, as on a slow frame. Looking just at
    // whether the pointer is held at the end of the frame would miss this tap.
    w.engine.input().pushPointerDown({540, 960});
    w.engine.input().pushPointerUp({540, 960});
    w.frame();
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ButtonStatesFollowThePointerFrameByFrame) {
    // The table of Selectable.h, replayed.
    UiWorld w;
    GameObject* go = w.element("button", {200, 100});
    addImage(go);
    auto* button = go->addComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint reaches its target at once and can be compared exactly below.
    colors.fadeDuration = 0;
    button->setColors(colors);
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    // Starts off the button, so the first step is a real change from Normal to Highlighted.
    w.move({100, 100});

    // The steps run in order on one button, each starting from the state the last one left. clicks
    // is the running total, not the count for that step.
    struct Step {
        const char* what;
        std::function<void()> act;
        SelectionState state;
        int clicks;
    };
    // Same height, but x 100 lies left of the button, which covers 440 to 640.
    const Vec2 on{540, 960}, off{100, 960};
    const Step steps[] = {
        {"moves onto it", [&] { w.move(on); }, SelectionState::Highlighted, 0},
        {"goes down", [&] { w.press(on); }, SelectionState::Pressed, 0},
        {"slides off, held", [&] { w.move(off); }, SelectionState::Normal, 0},
        {"slides back, held", [&] { w.move(on); }, SelectionState::Pressed, 0},
        {"released on it", [&] { w.release(on); }, SelectionState::Highlighted, 1},
        {"moves away", [&] { w.move(off); }, SelectionState::Normal, 1},
    };
    for (const Step& s : steps) {
        s.act();
        // Compares the names of the states, so a failure prints words rather than numbers.
        EXPECT_EQ(toString(button->currentState()), std::string(toString(s.state))) << s.what;
        EXPECT_EQ(clicks, s.clicks) << s.what;
    }
    // The tint follows: pressed colour while pressed.
    w.move(on);
    w.press(on);
    EXPECT_EQ(go->getComponent<Image>()->tint(), colors.pressedColor);
    // Disabled while still pressed: the release that follows has to leave the total at 1.
    button->setInteractable(false);
    w.frame();
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    EXPECT_EQ(go->getComponent<Image>()->tint(), colors.disabledColor);
    w.release(on);
    EXPECT_EQ(clicks, 1) << "a disabled button never clicks";
}

TEST(EventSystem, TintFadesOverUnscaledTime) {
    UiWorld w;
    w.engine.time().timeScale = 0; // a modal panel froze the game
    GameObject* go = w.element("button", {200, 100});
    auto* image = addImage(go);
    auto* button = go->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    // Hovers first, so the press begins from the highlighted colour as it would with a mouse.
    w.move({540, 960});
    w.press({540, 960});
    Color target = button->colors().pressedColor;
    // The default colours have a fade, unlike the previous test, so one frame after the press the
    // tint is still on its way.
    EXPECT_NE(image->tint(), target) << "fading, not there yet";
    w.frames(6); // 0.1 s
    // The fade has to finish although scaled time stands still; if it ran on scaled time the tint
    // would stay where it was.
    EXPECT_NEAR(image->tint().r, target.r, 1e-3f);
    w.release({540, 960});
    EXPECT_EQ(clicks, 1) << "time scale 0 does not stop the interface";
}

TEST(EventSystem, DragEventsArriveInOrderAfterTheThreshold) {
    // The first table of EventSystem.h: a click-only child inside a dragged parent.
    UiWorld w;
    Journal j;
    GameObject* list = w.element("list", {600, 600});
    addImage(list);
    // The list can take drags and hover, the row inside it just presses and clicks, so one gesture
    // is shared between two receivers.
    list->addComponent<EventRecorder>(&j);
    GameObject* row = w.element("row", {200, 100}, {}, list);
    addImage(row);
    row->addComponent<ClickRecorder>(&j);

    // Runs one action and returns a copy of the events it caused, without those of earlier steps.
    auto frame = [&](std::function<void()> act) {
        j.clear();
        act();
        return j;
    };
    EXPECT_EQ(frame([&] {
                  w.press({540, 960});
              }),
              (Journal{"list:Enter", "row:Down"}))
        << "the row takes no enter";
    EXPECT_EQ(frame([&] { w.move({540, 965}); }), (Journal{})) << "5 px: under the threshold";
    // 12 px from the press point, past the threshold. The drag begins on the list, the row is
    // released without a click, and the first Drag follows in the same frame.
    EXPECT_EQ(frame([&] { w.move({540, 972}); }), (Journal{"list:BeginDrag", "row:Up", "list:Drag"}));
    EXPECT_EQ(frame([&] { w.move({540, 990}); }), (Journal{"list:Drag"}));
    // The delta is the movement since the last frame, 990 - 972 = 18, not the 30 px since the
    // press.
    EXPECT_EQ(list->getComponent<EventRecorder>()->lastDragDelta, (Vec2{0, 18}));
    EXPECT_EQ(frame([&] {
                  w.release({540, 990});
              }),
              (Journal{"list:EndDrag"}))
        << "the drag took the press: no click";
    // A further frame brings no late events.
    EXPECT_EQ(frame([&] { w.frame(); }), (Journal{}));
}

TEST(EventSystem, ADragThatStaysUnderTheThresholdStillClicks) {
    UiWorld w;
    Journal j;
    GameObject* list = w.element("list", {600, 600});
    addImage(list);
    list->addComponent<EventRecorder>(&j);
    w.press({540, 960});
    // 6 px across and 4 px up is about 7.2 px, still under the threshold.
    w.move({546, 964});
    // Drops the enter and the press, leaving the events of the release.
    j.clear();
    w.release({546, 964});
    // The object handles drags too, yet it gets the click and no EndDrag, since no drag began.
    EXPECT_EQ(j, (Journal{"list:Up", "list:Click"}));
}

TEST(EventSystem, EnterAndExitFollowTheHoveredChain) {
    UiWorld w;
    Journal j;
    GameObject* panel = w.element("panel", {600, 600});
    addImage(panel);
    panel->addComponent<EventRecorder>(&j);
    // Centred at (740, 1160), it covers x 690 to 790 and y 1110 to 1210, well inside the panel.
    GameObject* icon = w.element("icon", {100, 100}, {200, 200}, panel);
    addImage(icon);
    icon->addComponent<EventRecorder>(&j);

    w.move({540, 960});
    EXPECT_EQ(j, (Journal{"panel:Enter"}));
    j.clear();
    w.move({740, 1160}); // onto the icon: the panel stays entered
    EXPECT_EQ(j, (Journal{"icon:Enter"}));
    j.clear();
    w.move({100, 100}); // off everything
    // Leaving goes from the inside out: the child is told before its parent.
    EXPECT_EQ(j, (Journal{"icon:Exit", "panel:Exit"}));
}

TEST(EventSystem, TopmostCanvasAndLaterSiblingsWin) {
    UiWorld w;
    Journal j;
    // back and front cover the same area, so just the drawing order can decide between them.
    GameObject* back = w.element("back", {400, 400});
    addImage(back);
    back->addComponent<ClickRecorder>(&j);
    GameObject* front = w.element("front", {400, 400});
    addImage(front);
    front->addComponent<ClickRecorder>(&j);
    w.tap({540, 960});
    // The covered sibling gets nothing; events do not fall through to what lies behind.
    EXPECT_EQ(j, (Journal{"front:Down", "front:Up", "front:Click"})) << "the later sibling is on top";

    // A second canvas with a higher sorting order covers the first.
    GameObject* popupCanvas = createUiObject(w.scene(), "Popup");
    // 5 is above the main canvas, whose order is lower without being set here.
    popupCanvas->addComponent<Canvas>()->setSortingOrder(5);
    GameObject* popup = w.element("popup", {400, 400}, {}, popupCanvas);
    addImage(popup);
    popup->addComponent<ClickRecorder>(&j);
    j.clear();
    w.tap({540, 960});
    EXPECT_EQ(j, (Journal{"popup:Down", "popup:Up", "popup:Click"}));

    // raycastAll lists every hit, topmost first.
    auto hits = w.events->raycastAll({540, 960});
    // Canvas order comes first, then the later sibling within a canvas. The size is asserted
    // because the next lines index the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "popup");
    EXPECT_EQ(hits[1].gameObject->name(), "front");
    EXPECT_EQ(hits[2].gameObject->name(), "back");

    // Lower the popup's canvas under the main one: the main canvas is on top again.
    popupCanvas->getComponent<Canvas>()->setSortingOrder(-1);
    j.clear();
    w.tap({540, 960});
    EXPECT_EQ(j, (Journal{"front:Down", "front:Up", "front:Click"}));
}

TEST(EventSystem, WheelGoesToTheScrollHandlerUnderThePointer) {
    UiWorld w;
    Journal j;
    GameObject* list = w.element("list", {600, 600});
    addImage(list);
    auto* rec = list->addComponent<EventRecorder>(&j);
    // The wheel goes to whatever lies under the pointer, so the pointer has to be over the list
    // first. The clear then drops the enter event.
    w.move({540, 960});
    j.clear();
    w.engine.input().pushWheel(2);
    w.frame();
    EXPECT_EQ(j, (Journal{"list:Scroll"}));
    // The wheel's single number arrives as the y part of the scroll.
    EXPECT_EQ(rec->lastScroll, (Vec2{0, 2}));
}

TEST(EventSystem, ADisabledEventSystemSendsNothingAndLetsTheWorldHaveTheTap) {
    UiWorld w;
    Journal j;
    GameObject* b = w.element("button", {400, 400});
    addImage(b);
    b->addComponent<ClickRecorder>(&j);
    w.press({540, 960});
    // Takes effect inside the call, since the journal is checked before another frame. The held
    // button gets its Up but no Click, so it is not left pressed.
    w.events->setEnabled(false);
    EXPECT_EQ(j, (Journal{"button:Down", "button:Up"})) << "the press in progress is let go";
    w.release({540, 960});
    w.tap({540, 960});
    EXPECT_FALSE(w.events->isPointerOverGameObject());
    // Still the two entries from before: neither the late release nor the new tap was delivered.
    EXPECT_EQ(j.size(), 2u);
}

TEST(EventSystem, DestroyingThePressedObjectMidPressIsSafe) {
    UiWorld w;
    Journal j;
    GameObject* b = w.element("button", {400, 400});
    addImage(b);
    b->addComponent<EventRecorder>(&j);
    w.press({540, 960});
    // The frame after this lets the destruction take effect while the pointer is still held down.
    Destroy(b);
    w.frame();
    w.move({540, 1000});
    w.release({540, 1000});
    // No Exit, Up or Click is recorded for the destroyed object, though the pointer moves and is
    // released where it used to be.
    EXPECT_EQ(j, (Journal{"button:Enter", "button:Down"}));
    EXPECT_FALSE(w.events->isPointerOverGameObject());
}

TEST(EventSystem, AGroupSwitchedOffDisablesItsWidgetsOrLetsTapsThrough) {
    UiWorld w;
    Journal j;
    GameObject* back = w.element("back", {800, 800});
    addImage(back);
    back->addComponent<ClickRecorder>(&j);
    // Has no image of its own, so inside it just the button can be hit. back is larger and lies
    // behind it.
    GameObject* panel = w.element("panel", {400, 400});
    auto* group = panel->addComponent<CanvasGroup>();
    GameObject* b = w.element("button", {200, 100}, {}, panel);
    addImage(b);
    auto* button = b->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });

    // Not interactable still blocks rays: the button is hit and ignores the tap, so back hears
    // nothing.
    group->setInteractable(false);
    w.tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    EXPECT_TRUE(j.empty()) << "still hit: the disabled button covers what is behind";

    group->setInteractable(true);
    // The opposite pairing: the button would react, but rays no longer see it.
    group->setBlocksRaycasts(false);
    w.tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(j, (Journal{"back:Down", "back:Up", "back:Click"})) << "the tap passes through the panel";

    // With both settings restored the button gets its first click, so neither change left a
    // lasting mark on it.
    group->setBlocksRaycasts(true);
    w.tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(button->currentState(), SelectionState::Disabled);
}

} // namespace engine::ui
