/*
 * Drives sliders, toggles and input fields as a player would, with pointer, key and text events
 * pushed through a UiWorld that runs a frame for each step. SliderRig and FieldRig build the
 * object trees the widgets need and collect their events in vectors, so tests can check the order
 * and number of notifications as well as the final values. A rig is built on an existing world,
 * and its listeners hold a pointer to the rig, so it has to stay where it was made. Taps use
 * screen pixels, with (540, 960) as the centre.
 */
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <optional>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::UiWorld;

namespace {

// A slider 1000 px wide centred on the screen (x 40..1040), range 0..10, with a fill area
// and a handle slide area both covering the track, and a 40 px handle.
struct SliderRig {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;

    explicit SliderRig(UiWorld& w) {
        GameObject* root = w.element("slider", {1000, 60});
        root->addComponent<Image>();
        GameObject* fillArea = w.element("fillArea", {0, 0}, {}, root);
        // The fill is placed by anchors relative to its area, so the area must span the whole
        // track for value 4 of 10 to mean 400 of 1000 px. The slide area below does the same for
        // the handle.
        fillArea->getComponent<RectTransform>()->stretchToParent();
        GameObject* fillGo = w.element("fill", {0, 0}, {}, fillArea);
        fillGo->addComponent<Image>();
        fill = fillGo->getComponent<RectTransform>();
        GameObject* slideArea = w.element("slideArea", {0, 0}, {}, root);
        slideArea->getComponent<RectTransform>()->stretchToParent();
        GameObject* handleGo = w.element("handle", {40, 0}, {}, slideArea);
        handleGo->addComponent<Image>();
        handle = handleGo->getComponent<RectTransform>();
        // The anchors meet in x and span the parent in y: the handle keeps its own width and takes
        // its height from the track.
        handle->setAnchors({0, 0}, {0, 1});
        slider = root->addComponent<Slider>();
        slider->setFillRect(fill);
        slider->setHandleRect(handle);
        slider->setMaxValue(10);
        // Added last, so nothing done during the setup above can land in changes.
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
    }
};

} // namespace

TEST(Slider, ValueFollowsADragFrameByFrame) {
    // The table of Slider.h, replayed.
    UiWorld w;
    SliderRig rig(w);
    const float y = 960;
    // 250 of 1000 px along a range of 0..10 is 2.5. The handle is still at the left end, so this
    // press hits the track and not the handle.
    w.press({40 + 250, y});
    EXPECT_FLOAT_EQ(rig.slider->value(), 2.5f) << "going down on the track jumps there";
    w.move({40 + 600, y});
    EXPECT_FLOAT_EQ(rig.slider->value(), 6) << "dragging follows from the first pixel";
    w.move({40 + 1400, y});
    EXPECT_FLOAT_EQ(rig.slider->value(), 10) << "clamped at the end";
    w.release({40 + 1400, y});
    // The release happens where the last move ended and adds no fourth event.
    EXPECT_EQ(rig.changes, (std::vector<float>{2.5f, 6, 10}));
    // The fill covers the track up to the value, the handle sits at it.
    EXPECT_FLOAT_EQ(rig.fill->anchorMax().x, 1);
    rig.slider->setValue(4);
    EXPECT_NEAR(rig.fill->screenRect().width, 400, 0.01f);
    EXPECT_NEAR(rig.handle->screenRect().center().x, 40 + 400, 0.01f);
}

TEST(Slider, GrabbingTheHandleKeepsTheGripOffset) {
    UiWorld w;
    SliderRig rig(w);
    rig.slider->setValue(5); // handle centred at x 540
    rig.changes.clear();
    w.press({550, 960}); // 10 px right of the handle's centre
    EXPECT_FLOAT_EQ(rig.slider->value(), 5) << "no jump when the handle is grabbed";
    // The 10 px grip is taken off first: 640 lies 600 px along the track, which is 6. Without the
    // offset it would be 6.1.
    w.move({650, 960});
    EXPECT_FLOAT_EQ(rig.slider->value(), 6);
    w.release({650, 960});
}

TEST(Slider, WholeNumbersRangeAndDirection) {
    UiWorld w;
    SliderRig rig(w);
    rig.slider->setWholeNumbers(true);
    w.press({40 + 260, 960});
    EXPECT_FLOAT_EQ(rig.slider->value(), 3) << "2.6 rounds to 3";
    // 2.7 also rounds to 3, the value already set.
    w.move({40 + 270, 960});
    w.release({40 + 270, 960});
    EXPECT_EQ(rig.changes, (std::vector<float>{3})) << "no event while the whole value stays";

    rig.slider->setDirection(SliderDirection::RightToLeft);
    // Counted from the right end, 200 of 1000 px from the left is 0.8 of the range, so 8.
    w.tap({40 + 200, 960});
    EXPECT_FLOAT_EQ(rig.slider->value(), 8);

    rig.slider->setInteractable(false);
    // An accepted tap here would give 1, so a value still at 8 shows that it was ignored.
    w.tap({40 + 900, 960});
    EXPECT_FLOAT_EQ(rig.slider->value(), 8) << "a slider that is not interactable keeps its value";

    rig.slider->setValueWithoutNotify(1e9f);
    EXPECT_FLOAT_EQ(rig.slider->value(), 10);
    // The minimum of 20 now lies above the maximum of 10, and the value stays at the maximum.
    rig.slider->setMinValue(20);
    EXPECT_FLOAT_EQ(rig.slider->value(), 10) << "an upside-down range still clamps";
}

TEST(Toggle, TapsSwitchItAndItsCheckMarkFollows) {
    UiWorld w;
    GameObject* go = w.element("toggle", {100, 100});
    go->addComponent<Image>();
    GameObject* check = w.element("check", {80, 80}, {}, go);
    auto* mark = check->addComponent<Image>();
    auto* toggle = go->addComponent<Toggle>();
    // Without a fade the tint's alpha is 0 or 1 right after a tap, so the test can compare exact
    // values.
    toggle->setFadeDuration(0);
    toggle->setGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.addListener([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(mark->tint().a, 0) << "off: the check mark is hidden";
    // The check mark, a child of the toggle, lies over this point, and the tap must still switch
    // the toggle.
    w.tap({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->tint().a, 1);
    w.tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(Toggle, AGroupKeepsOneOn) {
    UiWorld w;
    GameObject* groupGo = w.element("tabs", {600, 100});
    auto* group = groupGo->addComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at x 340, 540 and 740.
        GameObject* t = w.element("tab" + std::to_string(i), {100, 100}, {-200.0f + 200 * i, 0}, groupGo);
        t->addComponent<Image>();
        auto* tg = t->addComponent<Toggle>();
        tg->setGroup(group);
        // All three toggles write to one log, which shows the order of events across the group and
        // not just within one toggle.
        tg->onValueChanged.addListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(tg);
    }
    tabs[0]->setIsOn(true);
    w.tap({540 + 200, 960}); // tab 2
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    w.tap({540 + 200, 960}); // again: the group does not allow none
    EXPECT_TRUE(tabs[2]->isOn());
    // The old tab reports off before the new one reports on, and the repeated tap on tab 2 adds no
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));

    // Once switching off is allowed, the same tap that did nothing before leaves the group with
    // none on.
    group->setAllowSwitchOff(true);
    w.tap({540 + 200, 960});
    EXPECT_FALSE(group->anyTogglesOn());
}

namespace {
// An input field with its label and placeholder as children, plus records of its change events,
// its end-of-edit events and the calls that turn text input on or off.
struct FieldRig {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
    std::vector<bool> textInput;
    // Kept for the destructor, which has to reach the UiSystem again.
    UiWorld& world;

    explicit FieldRig(UiWorld& w)
        : world(w) {
        GameObject* go = w.element("field", {600, 100});
        go->addComponent<Image>();
        GameObject* textGo = w.element("text", {580, 80}, {}, go);
        label = textGo->addComponent<Text>();
        GameObject* phGo = w.element("placeholder", {580, 80}, {}, go);
        placeholder = phGo->addComponent<Text>("请输入兑换码");
        field = go->addComponent<InputField>();
        field->setTextComponent(label);
        field->setPlaceholder(placeholder);
        field->onValueChanged.addListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.addListener([this](const std::string& s) { ends.push_back(s); });
        w.ui->setTextInputHandler([this](bool on, Rect) { textInput.push_back(on); });
    }
    // The world outlives the rig: a field still focused at shutdown finishes its edit.
    ~FieldRig() {
        // The listeners capture this, so a late end of edit would write into vectors that are
        // already destroyed.
        field->onValueChanged.removeAllListeners();
        field->onEndEdit.removeAllListeners();
        // This handler is held by the world's UiSystem and not by the field, so clearing the
        // field's listeners does not remove it.
        world.ui->setTextInputHandler(nullptr);
    }
};
} // namespace

TEST(InputField, TypesChineseAndDeletesWholeCharacters) {
    // The table of InputField.h, replayed.
    UiWorld w;
    FieldRig rig(w);
    w.type("ignored"); // not focused yet
    EXPECT_EQ(rig.field->text(), "");

    w.tap({540, 960});
    EXPECT_TRUE(rig.field->isFocused());
    EXPECT_TRUE(w.ui->textInputActive());
    EXPECT_EQ(rig.textInput, (std::vector<bool>{true}));

    w.type("你好");
    EXPECT_EQ(rig.field->text(), "你好");
    EXPECT_EQ(rig.label->text(), "你好");
    EXPECT_FALSE(rig.placeholder->enabled());

    w.key("Backspace");
    EXPECT_EQ(rig.field->text(), "你") << "one code point, all three bytes";
    w.type("🐱");
    w.key("Backspace");
    EXPECT_EQ(rig.field->text(), "你") << "a four-byte character goes in one step";

    w.key("Return");
    EXPECT_FALSE(rig.field->isFocused());
    EXPECT_EQ(rig.ends, (std::vector<std::string>{"你"}));
    // Each edit reports the whole new text once; pressing Return ends the edit without a further
    // change event.
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"你好", "你", "你🐱", "你"}));
    EXPECT_EQ(rig.textInput, (std::vector<bool>{true, false}));
    w.type("不再输入");
    EXPECT_EQ(rig.field->text(), "你");

    w.tap({540, 960});
    // Only one character is left, so the second and third Backspace act on an empty field and must
    // do nothing.
    for (int i = 0; i < 3; ++i)
        w.key("Backspace");
    EXPECT_EQ(rig.field->text(), "");
    EXPECT_TRUE(rig.placeholder->enabled()) << "empty again: the placeholder shows";
}

TEST(InputField, LimitCountsCodePointsAndBadBytesAreReplaced) {
    UiWorld w;
    FieldRig rig(w);
    rig.field->setCharacterLimit(4);
    w.tap({540, 960});
    w.type("猫咪小屋装修");
    // Six characters are typed and the first four are kept.
    EXPECT_EQ(rig.field->text(), "猫咪小屋");
    w.key("Backspace");
    rig.field->setCharacterLimit(5);
    // Three characters remain before this. The newline goes, the bad byte becomes one replacement
    // character, and a, that character and ! would make six, so the limit of five cuts the !.
    w.type(std::string("a\n\xff!"));
    EXPECT_EQ(rig.field->text(), "猫咪小a\uFFFD")
        << "line breaks dropped, broken bytes replaced, then the limit";
    EXPECT_EQ(codePointCount(rig.field->text()), 5u);
}

TEST(InputField, TappingElsewhereFinishesAndEscapeRestores) {
    UiWorld w;
    FieldRig rig(w);
    rig.field->setText("旧名字");
    rig.changes.clear();
    w.tap({540, 960});
    w.type("新");
    // The field covers x 240..840 and y 910..1010, so this point misses it.
    w.tap({100, 100}); // outside
    EXPECT_FALSE(rig.field->isFocused());
    EXPECT_EQ(rig.ends, (std::vector<std::string>{"旧名字新"}));
    EXPECT_FALSE(w.ui->textInputActive());

    w.tap({540, 960});
    w.key("Backspace");
    w.key("Escape");
    // Restored is the text at the start of this second edit, not the 旧名字 set at first.
    EXPECT_EQ(rig.field->text(), "旧名字新") << "Escape gives back the text from before the edit";
    EXPECT_EQ(rig.ends.back(), "旧名字新");
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr);
}

TEST(InputField, NumbersOnly) {
    UiWorld w;
    FieldRig rig(w);
    rig.field->setContentType(ContentType::IntegerNumber);
    w.tap({540, 960});
    // The minus is kept only at the front; the letter and the trailing minus are dropped.
    w.type("-12a3-");
    EXPECT_EQ(rig.field->text(), "-123");
}

TEST(InputField, AFocusedFieldShowsABlinkingCaretAfterItsText) {
    UiWorld w;
    FieldRig rig(w);
    // Draws the interface anew on each call, so every check sees the current state. The caret is
    // recognised as a filled rectangle whose source is the label object, named "text", and is
    // returned as a copy because the command list ends with the loop.
    auto caret = [&]() -> std::optional<DrawCommand> {
        for (auto& c : w.draw())
            if (c.kind == DrawKind::FilledRect && c.source == "text") return c;
        return std::nullopt;
    };
    EXPECT_FALSE(caret()) << "no caret before the field is focused";
    w.tap({540, 960});
    ASSERT_TRUE(caret());
    // The label is 580 px wide around x 540, so its left edge is at 250.
    EXPECT_NEAR(caret()->rect.x, 250, 0.01f) << "at the start of an empty field";
    w.type("你好");
    ASSERT_TRUE(caret());
    EXPECT_NEAR(caret()->rect.x, 250 + 2 * 32, 0.01f) << "after two characters of 32 px";
    // Thirty frames of 1/60 s are half a second.
    w.frames(30);
    EXPECT_FALSE(caret()) << "half a second later it is dark";
    w.frames(30);
    EXPECT_TRUE(caret());
    // The caret was lit just before, so its absence afterwards comes from the field losing focus.
    w.key("Return");
    EXPECT_FALSE(caret());
}

} // namespace engine::ui
