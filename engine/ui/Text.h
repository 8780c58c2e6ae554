// A label: UTF-8 text in the interface font (Noto Sans CJK SC, drawn by the renderer),
// with a size, colour, alignment and optional rich-text markup (RichText.h). Lines wrap at
// the rect's width (TextLayout.h) with the renderer's text measurement, so lineCount() is
// the number of lines drawn. Vertically, lines that do not fit are cut off (Truncate) or
// drawn past the rect (Overflow); lineCount() counts them all either way.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)
public:
    Text() = default;
    explicit Text(std::string text)
        : text_(std::move(text)) {}
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float px) { fontSize_ = px > 0 ? px : 1; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on) { richText_ = on; }
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode m) { hOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void setVerticalOverflow(VerticalWrapMode m) { vOverflow_ = m; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }

    // A text input's caret: a thin bar after the last character, in the label's colour.
    bool caretVisible() const { return caret_; }
    void setCaretVisible(bool on) { caret_ = on; }

    // The lines at the rect's current width (laid out on demand and cached).
    const TextLayout& layout() const;
    int lineCount() const { return layout().lineCount(); }
    // Unwrapped width of the widest line, and the height of all lines at the rect's width.
    float preferredWidth() const;
    float preferredHeight() const;
    float preferredSize(Axis axis) const override;

    void populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const override;

private:
    TextStyle baseStyle() const;
    TextLayout computeLayout(float width, bool wrap) const;
    TextMetrics& metrics() const;

    std::string text_;
    float fontSize_ = 32;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool caret_ = false;

    struct Cache {
        std::string text;
        float width = -1, fontSize = 0, lineSpacing = 0;
        bool wrap = true, rich = true;
        FontStyle style = FontStyle::Normal;
        Color color;
        const TextMetrics* metrics = nullptr;
        TextLayout layout;
    };
    mutable Cache cache_;
};

} // namespace engine::ui
