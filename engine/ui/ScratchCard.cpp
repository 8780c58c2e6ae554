/*
 * Lets the pointer rub away a cover drawn over a picture. A screen point is converted to mask
 * pixels, the brush is stamped into the mask, and afterRub repaints the changed area of the cover
 * texture and reports progress or completion. The mask and cover are built by ensureMask when
 * first needed, because the rect may have no size earlier. Once completed, the card ignores
 * rubbing until reset().
 */
#include "engine/ui/ScratchCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Masks larger than this on a side are capped: the cover is drawn smoothed anyway, and a
// full-screen card at full density would cost 8 MB and slow every stamp for no visible gain.
constexpr int kMaxMaskSide = 2048;

// The half-pixel shift puts samples at pixel centres: in an image 4 wide, u = 0.5 gives x = 1.5,
// an equal mix of pixels 1 and 2. Clamping repeats the border pixels. The image must not be empty,
// which setCoverImage ensures.
Rgba8 sampleBilinear(const engine::Image& image, float u, float v) {
    float x = std::clamp(u * image.width - 0.5f, 0.0f, float(image.width - 1));
    float y = std::clamp(v * image.height - 0.5f, 0.0f, float(image.height - 1));
    int x0 = int(x), y0 = int(y);
    int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
    float fx = x - x0, fy = y - y0;
    Rgba8 a = image.pixel(x0, y0), b = image.pixel(x1, y0), c = image.pixel(x0, y1), d = image.pixel(x1, y1);
    auto mix = [&](uint8_t p, uint8_t q, uint8_t r, uint8_t s) {
        float top = p + (q - p) * fx, bottom = r + (s - r) * fx;
        return uint8_t(std::lround(top + (bottom - top) * fy));
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}
} // namespace

// Copies settings and handlers, but not the mask, cover texture or progress. The copy starts
// covered and builds its own; a shared texture would show one card's rubbing on the other.
ScratchCard::ScratchCard(const ScratchCard& other)
    : Graphic(other)
    , IInitializePotentialDragHandler(other)
    , IPointerDownHandler(other)
    , IDragHandler(other)
    , IEndDragHandler(other)
    , IPointerUpHandler(other)
    , onProgress(other.onProgress)
    , onCompleted(other.onCompleted)
    , picture_(other.picture_)
    , coverColor_(other.coverColor_)
    , coverImage_(other.coverImage_)
    , resolution_(other.resolution_)
    , brushSize_(other.brushSize_)
    , brushShape_(other.brushShape_)
    , threshold_(other.threshold_)
    , revealRest_(other.revealRest_)
    , interactable_(other.interactable_) {}

// The colour is baked in when the mask is built, so on a card already built it shows after
// reset(). The same holds for a cover image and the resolution.
void ScratchCard::setCoverColor(const Color& c) {
    coverColor_ = c;
    coverImage_.reset();
}

void ScratchCard::setCoverImage(engine::Image image) {
    if (image.empty())
        coverImage_.reset();
    else
        coverImage_ = std::move(image);
}

// The finite check is needed because clamp would let NaN through.
void ScratchCard::setResolution(float r) {
    resolution_ = std::isfinite(r) ? std::clamp(r, 0.05f, 4.0f) : 0.5f;
}

void ScratchCard::setBrushSize(float s) {
    brushSize_ = std::isfinite(s) ? std::clamp(s, 1.0f, 4096.0f) : 90.0f;
    // Marks the cached brush as stale; real diameters are at least 1, so -1 matches none.
    brushFor_ = -1;
}

void ScratchCard::setBrushShape(ScratchBrush shape) {
    brushShape_ = std::move(shape);
    brushFor_ = -1;
}

void ScratchCard::setCompletionThreshold(float f) {
    threshold_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.97f;
}

float ScratchCard::uncoveredFraction() const {
    return mask_.empty() ? 0 : mask_.uncoveredFraction();
}

void ScratchCard::Start() {
    ensureMask();
}

// Returns false while the rect has no area, and later calls try again. A 300 by 200 rect at
// resolution 0.5 gets a 150 by 100 mask.
bool ScratchCard::ensureMask() const {
    if (!mask_.empty()) return true;
    Rect r = rectTransform().rect();
    if (!(r.width > 0 && r.height > 0)) return false;
    int w = std::clamp(int(std::ceil(r.width * resolution_)), 1, kMaxMaskSide);
    int h = std::clamp(int(std::ceil(r.height * resolution_)), 1, kMaxMaskSide);
    mask_ = ScratchMask(w, h);
    if (coverImage_) {
        coverBase_ = engine::Image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                coverBase_.setPixel(x, y, sampleBilinear(*coverImage_, (x + 0.5f) / w, (y + 0.5f) / h));
    } else {
        auto byte = [](float v) { return uint8_t(std::lround(clamp01(v) * 255)); };
        coverBase_ = engine::Image(
            w, h, {byte(coverColor_.r), byte(coverColor_.g), byte(coverColor_.b), byte(coverColor_.a)});
    }
    coverTexture_ = std::make_shared<PixelTexture>(coverBase_);
    coverSprite_ = Sprite::fromPixels(coverTexture_, gameObject().name() + " cover");
    brushFor_ = -1;
    return true;
}

// The brush size is in rect units and is scaled by the mask's density along the width: a size of
// 90 on a 300 wide rect with a 150 wide mask becomes 45 pixels. The reference points to the cache,
// which a later call may rebuild.
const ScratchBrush& ScratchCard::sizedBrush() const {
    float perUnit = float(mask_.width()) / std::max(1e-3f, rectTransform().rect().width);
    float diameter = std::max(1.0f, brushSize_ * perUnit);
    if (brushFor_ != diameter) {
        brush_ = brushShape_.empty() ? ScratchBrush::round(diameter) : brushShape_.scaledTo(diameter);
        brushFor_ = diameter;
    }
    return brush_;
}

// The point may lie outside the mask, as when a stroke leaves the card; only values that are not
// finite are refused.
bool ScratchCard::toMask(Vec2 screen, Vec2& point) const {
    Vec2 local;
    if (!rectTransform().screenPointToLocal(screen, local)) return false;
    Rect r = rectTransform().rect();
    if (!(r.width > 0 && r.height > 0)) return false;
    point = {(local.x - r.x) / r.width * mask_.width(), (local.y - r.y) / r.height * mask_.height()};
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Alpha is computed from the untouched coverBase_, not from the texture, so painting an area again
// does not fade it further. A base alpha of 200 with a cover of 128 gives 100.
void ScratchCard::repaint(PixelRect area) const {
    area = area.clippedTo(mask_.width(), mask_.height());
    if (area.empty() || !coverTexture_) return;
    engine::Image& out = coverTexture_->edit();
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            Rgba8 p = coverBase_.pixel(x, y);
            p.a = uint8_t(unsigned(p.a) * mask_.coverAt(x, y) / 255u);
            out.setPixel(x, y, p);
        }
    coverTexture_->markChanged(area);
}

void ScratchCard::rubAt(Vec2 screen) {
    if (completed_ || !ensureMask()) return;
    Vec2 p;
    if (!toMask(screen, p)) return;
    afterRub(mask_.stamp(sizedBrush(), p));
}

void ScratchCard::rubAlong(Vec2 fromScreen, Vec2 toScreen) {
    if (completed_ || !ensureMask()) return;
    Vec2 a, b;
    // The end point is converted first, as it is needed either way; if only the start fails, a
    // single stamp is made at the end.
    if (!toMask(toScreen, b)) return;
    if (!toMask(fromScreen, a)) {
        afterRub(mask_.stamp(sizedBrush(), b));
        return;
    }
    const ScratchBrush& brush = sizedBrush();
    // A quarter of the brush between stamps: the band's edge stays round, not beaded.
    float spacing = std::max(1.0f, std::min(brush.width, brush.height) / 4.0f);
    afterRub(mask_.stroke(brush, a, b, spacing));
}

// State is stored before each handler is invoked and nothing is written afterwards, so a handler
// may call reset() without its effect being overwritten. A rub that completes the card fires
// onCompleted and not onProgress.
void ScratchCard::afterRub(PixelRect changed) {
    if (changed.empty()) return;
    repaint(changed);
    float f = mask_.uncoveredFraction();
    if (f >= threshold_) {
        completed_ = true;
        strokeAt_.reset();
        if (revealRest_) {
            mask_.clearAll();
            repaint({0, 0, mask_.width(), mask_.height()});
            f = 1;
        }
        lastReported_ = f;
        onCompleted.invoke(f);
        return;
    }
    if (f != lastReported_) {
        lastReported_ = f;
        onProgress.invoke(f);
    }
}

// Emptying the mask is what makes ensureMask rebuild everything from the current settings. No
// handler is called.
void ScratchCard::reset() {
    completed_ = false;
    lastReported_ = 0;
    strokeAt_.reset();
    mask_ = ScratchMask();
    coverTexture_.reset();
    coverSprite_.reset();
    ensureMask();
}

// A completed or disabled card reports no hit, so it does not take the pointer.
bool ScratchCard::raycastHit(Vec2 screen, const Canvas* root) const {
    if (!interactable_ || completed_) return false;
    return Graphic::raycastHit(screen, root);
}

// The picture goes out first and the cover on top of it. The same command is reused: the picture's
// copy is already in the list when the sprite is replaced.
void ScratchCard::populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const {
    DrawCommand cmd = baseCommand(DrawKind::Quad, ctx);
    if (cmd.color.a <= 0) return;
    Rect local = rectTransform().rect();
    if (!(local.width > 0 && local.height > 0)) return;
    ScreenQuad q = screenQuadOf(rectTransform(), local, ctx.rootCanvas);
    cmd.rect = q.rect;
    cmd.rotation = q.rotation;
    cmd.pivot = q.pivot;
    if (picture_) {
        cmd.sprite = picture_;
        out.push_back(cmd);
    }
    if (!ensureMask() || mask_.uncoveredFraction() >= 1) return;
    cmd.sprite = coverSprite_;
    cmd.source += " cover";
    out.push_back(std::move(cmd));
}

void ScratchCard::OnInitializePotentialDrag(PointerEventData& e) {
    // Without the threshold, the first small movement already rubs.
    e.useDragThreshold = false;
}

void ScratchCard::OnPointerDown(PointerEventData& e) {
    if (!interactable_ || completed_) return;
    strokeAt_ = e.position;
    rubAt(e.position);
}

void ScratchCard::OnDrag(PointerEventData& e) {
    if (!interactable_ || completed_) return;
    if (strokeAt_)
        rubAlong(*strokeAt_, e.position);
    else
        rubAt(e.position);
    // The rub may have completed the card and cleared the stroke start, which must not be set
    // again.
    if (!completed_) strokeAt_ = e.position;
}

void ScratchCard::OnEndDrag(PointerEventData&) {
    strokeAt_.reset();
}

void ScratchCard::OnPointerUp(PointerEventData&) {
    strokeAt_.reset();
}

} // namespace engine::ui
