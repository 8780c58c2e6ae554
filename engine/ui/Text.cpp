/*
 * Turns a label's string into draw commands: text and style become runs, runs become laid-out
 * lines, and populate places those lines in the rect and emits one command per visible run, plus
 * the caret. Setters only store values; layout() compares them with what its cache was built from
 * and lays out again on a difference. A new setting that affects line breaks, sizes or run styles
 * therefore has to join both the comparison and the copy in layout().
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8Text.h"

namespace engine::ui {

// The caret and the cached layout are left out, so a copy starts with the caret hidden and lays
// its text out on first use.
Text::Text(const Text& other)
    : Graphic(other)
    , text_(other.text_)
    , fontSize_(other.fontSize_)
    , fontStyle_(other.fontStyle_)
    , alignment_(other.alignment_)
    , richText_(other.richText_)
    , hOverflow_(other.hOverflow_)
    , vOverflow_(other.vOverflow_)
    , lineSpacing_(other.lineSpacing_) {}

void Text::setText(std::string text) {
    // Whatever arrives (saved names, typed input) is drawn; broken bytes show as U+FFFD.
    text_ = sanitizeUtf8(text);
}

TextStyle Text::baseStyle() const {
    TextStyle s;
    s.color = color();
    s.fontSize = fontSize_;
    s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    s.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return s;
}

TextMetrics& Text::metrics() const {
    static thread_local ApproximateTextMetrics fallback; // objects outside any engine (templates)
    if (UiSystem* ui = uiSystemOf(gameObject())) return ui->textMetrics();
    return fallback;
}

TextLayout Text::computeLayout(float width, bool wrap) const {
    TextStyle base = baseStyle();
    std::vector<StyledRun> runs =
        richText_ ? parseRichText(text_, base) : std::vector<StyledRun>{{text_, base}};
    return layoutText(runs, base, {width, wrap, lineSpacing_}, metrics());
}

const TextLayout& Text::layout() const {
    float width = rectTransform().size().x;
    bool wrap = hOverflow_ == HorizontalWrapMode::Wrap;
    const TextMetrics* m = &metrics();
    Cache& c = cache_;
    // The cache starts with null metrics, which never equals m, so the first call always lays out.
    // Colour is compared because each run stores its own, and metrics because another object can
    // measure the same text differently.
    if (c.width != width || c.wrap != wrap || c.text != text_ || c.fontSize != fontSize_ ||
        c.lineSpacing != lineSpacing_ || c.rich != richText_ || c.style != fontStyle_ || c.color != color() ||
        c.metrics != m) {
        c.layout = computeLayout(width, wrap);
        c.text = text_;
        c.width = width;
        c.wrap = wrap;
        c.fontSize = fontSize_;
        c.lineSpacing = lineSpacing_;
        c.rich = richText_;
        c.style = fontStyle_;
        c.color = color();
        c.metrics = m;
    }
    return c.layout;
}

float Text::preferredWidth() const {
    // Laid out afresh, bypassing the cache, which holds the lines at the rect's width.
    return computeLayout(0, false).width;
}
float Text::preferredHeight() const {
    return layout().height;
}
float Text::preferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? preferredWidth() : preferredHeight();
}

void Text::populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const {
    const TextLayout& lay = layout();
    if (lay.lines.empty() && !caret_) return;
    const RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    const int a = static_cast<int>(alignment_);
    // Relies on the order of TextAnchor: MiddleRight is 5, giving column 2 and row 1.
    const int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    // An empty text still has a line for the caret to stand in.
    TextMetrics& m = metrics();
    const float emptyHeight = m.lineHeight(fontSize_) * lineSpacing_;
    const float blockHeight = lay.lines.empty() ? emptyHeight : lay.height;
    // y grows upwards. For a rect from 0 to 100 and a block of 40, top is 100, 70 or 40.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + r.height / 2 + blockHeight / 2 : r.y + blockHeight;
    ScreenQuad q = screenQuadOf(rt, r, ctx.rootCanvas);
    float lineTop = top;
    float caretX = column == 0 ? r.x : column == 1 ? r.x + r.width / 2 : r.xMax();
    float caretTop = top, caretHeight = emptyHeight;
    // Lines are placed from the top down, and the first is drawn even when it is taller than the
    // rect.
    for (const LaidOutLine& line : lay.lines) {
        float baseline = lineTop - line.ascent;
        float bottom = lineTop - line.height;
        // Truncate: a line that does not fit inside the rect is not drawn.
        if (vOverflow_ == VerticalWrapMode::Truncate && &line != &lay.lines.front() && bottom < r.y - 0.5f)
            break;
        float left = column == 0   ? r.x
                     : column == 1 ? r.x + (r.width - line.width) / 2
                                   : r.xMax() - line.width;
        // Overwritten for each line placed, so after the loop the caret stands at the end of the
        // last one, even when its runs are transparent and skipped.
        caretX = left + line.width;
        caretTop = lineTop;
        caretHeight = line.height;
        for (const LaidOutRun& run : line.runs) {
            DrawCommand cmd = baseCommand(DrawKind::Text, ctx);
            // A run's colour is the label's or its markup's; the tint and fading apply to all.
            cmd.color = run.style.color * tint();
            cmd.color.a *= ctx.groupAlpha;
            if (cmd.color.a <= 0) continue;
            float x = left + run.x;
            cmd.rect = {q.pivot.x + x * q.scale.x, q.pivot.y + bottom * q.scale.y, run.width * q.scale.x,
                        line.height * q.scale.y};
            cmd.baselineY = q.pivot.y + baseline * q.scale.y;
            cmd.rotation = q.rotation;
            cmd.pivot = q.pivot;
            cmd.text = run.text;
            cmd.fontSize = run.style.fontSize * q.scale.y;
            cmd.bold = run.style.bold;
            out.push_back(std::move(cmd));
        }
        lineTop = bottom;
    }
    if (caret_) {
        DrawCommand cmd = baseCommand(DrawKind::FilledRect, ctx);
        if (cmd.color.a <= 0) return;
        // Two canvas pixels wide, the line's height less a little air above and below.
        const float inset = caretHeight * 0.1f;
        cmd.rect = {q.pivot.x + caretX * q.scale.x, q.pivot.y + (caretTop - caretHeight + inset) * q.scale.y,
                    2 * q.scale.x, (caretHeight - 2 * inset) * q.scale.y};
        cmd.rotation = q.rotation;
        cmd.pivot = q.pivot;
        out.push_back(std::move(cmd));
    }
}

} // namespace engine::ui
