// A one-line text input. Tapping it focuses it: the platform is asked to start text entry
// (the on-screen keyboard, input methods) and, while focused, every frame it takes the
// frame's typed text (Input::textEntered, UTF-8, Chinese from an input method included) and
// the keys Backspace (removes the last code point, never half a character), Return
// (finishes: onEndEdit) and Escape (finishes with the text it had when focused). Tapping
// anything else finishes too. characterLimit counts code points (0: no limit).
//
//   frame  input                         text       events
//   0      tap on the field              ""         focused, text entry starts
//   1      typed "你好"                   "你好"     onValueChanged("你好")
//   2      Backspace                     "你"       onValueChanged("你")
//   3      Return                        "你"       onEndEdit("你"), text entry stops
//
// The placeholder graphic shows while the text is empty; the text component shows the text
// (never parsed as markup, so typed "<b>" stays as typed) and, while focused, a caret after
// it that blinks every half second and stays lit for a moment after each edit.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber, Alphanumeric };

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
    ENGINE_COMPONENT(InputField)
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void remapRefs(const RefRemap& map) override;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and tells onValueChanged if it changed.
    void setText(const std::string& text) { assign(text, true); }
    void setTextWithoutNotify(const std::string& text) { assign(text, false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int codePoints);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType t) { contentType_ = t; }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    // Focuses it as a tap would (selects it in the event system when there is one).
    void activateInputField();
    void deactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

private:
    void assign(const std::string& text, bool notify);
    bool accepts(char32_t cp, const std::string& current) const;
    void typeText(const std::string& utf8);
    void refreshDisplay();
    void focus();
    void finish(bool cancelled);

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::string textWhenFocused_;
    float caretClock_ = 0; // unscaled seconds since the caret last restarted its blink
};

} // namespace engine::ui
