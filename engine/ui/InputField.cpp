/*
 * Edits one line of text, keeping the string, its display and the focus state in step. Selection
 * drives focus: OnSelect starts it, OnUpdateSelected feeds in typed text and keys, and OnDeselect,
 * disabling or a finishing key leads to finish. Changes go through assign, typeText, the Backspace
 * branch or a cancelled finish, which store the text, refresh the display and then invoke
 * onValueChanged, except where assign is told to be silent.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8Text.h"

#include <cmath>

namespace engine::ui {

void InputField::OnEnable() {
    Selectable::OnEnable();
    refreshDisplay();
}

void InputField::OnDisable() {
    // Ends the edit while the component is being disabled, so text entry stops and onEndEdit still
    // fires with the current text.
    if (focused_) finish(false);
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    Text* t = textComponent_.get();
    if (!t) return;
    if (!focused_) {
        t->setCaretVisible(false);
        return;
    }
    caretClock_ += time().unscaledDeltaTime;
    // The caret is lit for the first half of each second; refreshDisplay resets the clock, so it
    // is lit right after an edit.
    t->setCaretVisible(std::fmod(caretClock_, 1.0f) < 0.5f);
}

void InputField::setCharacterLimit(int codePoints) {
    characterLimit_ = codePoints < 0 ? 0 : codePoints;
    // Running the current text through assign again cuts it to the new limit and notifies if that
    // shortened it.
    assign(text_, true);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->setSupportRichText(false);
    refreshDisplay();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refreshDisplay();
}

// Rebuilds the text one code point at a time. Rejected characters do not count towards the limit:
// "12a45" as an integer with limit 3 becomes "124". When the filtered result equals the current
// text, nothing is refreshed or notified.
void InputField::assign(const std::string& text, bool notify) {
    std::string clean;
    for (char32_t cp : toUtf32(text)) {
        if (characterLimit_ > 0 && codePointCount(clean) >= static_cast<size_t>(characterLimit_)) break;
        if (accepts(cp, clean)) appendCodePoint(clean, cp);
    }
    if (clean == text_) return;
    text_ = std::move(clean);
    refreshDisplay();
    if (notify) onValueChanged.invoke(text_);
}

bool InputField::accepts(char32_t cp, const std::string& current) const {
    if (cp < 0x20 || cp == 0x7F) return false; // one line: no control characters, no breaks
    switch (contentType_) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        // A minus is accepted only as the first character, so callers must pass the text built so
        // far.
        return (cp >= U'0' && cp <= U'9') || (cp == U'-' && current.empty());
    case ContentType::Alphanumeric:
        return (cp >= U'0' && cp <= U'9') || (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
    }
    return true;
}

// Appends to the end of the text, and notifies once for the whole input, not once per character.
void InputField::typeText(const std::string& utf8) {
    std::string next = text_;
    size_t count = codePointCount(next);
    for (char32_t cp : toUtf32(utf8)) {
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!accepts(cp, next)) continue;
        appendCodePoint(next, cp);
        ++count;
    }
    if (next == text_) return;
    text_ = std::move(next);
    refreshDisplay();
    onValueChanged.invoke(text_);
}

void InputField::refreshDisplay() {
    caretClock_ = 0; // an edit shows the caret at once
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    EventSystem* es = gameObject().scene() ? EventSystem::of(engine()) : nullptr;
    // Selecting the object reaches focus through OnSelect. If it is already selected, or there is
    // no event system, focus is called directly.
    if (es && es->currentSelectedGameObject() != &gameObject())
        es->setSelectedGameObject(&gameObject()); // calls OnSelect
    else
        focus();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    EventSystem* es = EventSystem::of(engine());
    if (es && es->currentSelectedGameObject() == &gameObject())
        es->setSelectedGameObject(nullptr); // calls OnDeselect
    else
        finish(false);
}

void InputField::focus() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    // Kept so that Escape can bring this text back.
    textWhenFocused_ = text_;
    caretClock_ = 0;
    if (UiSystem* ui = uiSystemOf(gameObject()))
        ui->startTextInput(rectTransformOf(gameObject()).screenRect());
}

void InputField::finish(bool cancelled) {
    if (!focused_) return;
    // Cleared before any callback runs, so a nested call to finish returns at once and onEndEdit
    // fires once per edit.
    focused_ = false;
    if (Text* t = textComponent_.get()) t->setCaretVisible(false);
    if (UiSystem* ui = uiSystemOf(gameObject())) ui->stopTextInput();
    // If "ab" was edited to "abc", cancelling sends onValueChanged("ab") and then onEndEdit("ab").
    if (cancelled && text_ != textWhenFocused_) {
        text_ = textWhenFocused_;
        refreshDisplay();
        onValueChanged.invoke(text_);
    }
    onEndEdit.invoke(text_);
}

void InputField::OnSelect() {
    focus();
}

void InputField::OnDeselect() {
    finish(false);
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    Input& in = input();
    if (!in.textEntered().empty()) typeText(in.textEntered());
    // Handled after typed text, so when both arrive in one frame it removes the last character
    // just typed.
    if (in.keyDown("Backspace")) {
        std::string next = text_;
        if (popLastCodePoint(next)) {
            text_ = std::move(next);
            refreshDisplay();
            onValueChanged.invoke(text_);
        }
    }
    bool done = in.keyDown("Return"), cancel = in.keyDown("Escape");
    if (!done && !cancel) return;
    EventSystem* es = EventSystem::of(engine());
    bool selected = es && es->currentSelectedGameObject() == &gameObject();
    // Return wins when both keys go down in the same frame.
    finish(cancel && !done);
    if (selected) es->setSelectedGameObject(nullptr); // already finished: OnDeselect does nothing
}

void InputField::remapRefs(const RefRemap& map) {
    // A new Ref member of this class needs its own apply call here.
    Selectable::remapRefs(map);
    map.apply(textComponent_);
    map.apply(placeholder_);
}

} // namespace engine::ui
