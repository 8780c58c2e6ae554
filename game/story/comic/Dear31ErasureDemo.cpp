/*
 * Builds a scratch card over a picture from a JSON template and mirrors its progress into a text
 * and m_progress. Start() reads the template, puts the card on the board, paints a dust cover at
 * the mask's size and then subscribes to the card's two events. Progress events refresh the text
 * until the completion event unsubscribes both listeners and leaves the final figure standing.
 * Start() relies on the board having found its image already, which ImageErasure does in Awake().
 */
#include "game/story/comic/Dear31ErasureDemo.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace game {

namespace {
// These values stand in for members the template leaves out, so an empty JSON object still gives a
// usable card.
struct CardTemplate {
    float brushSize = 110;
    float brushHardness = 0.55f;
    float completionThreshold = 0.97f;
    float resolution = 0.5f;
    engine::Color coverColor = engine::Color::rgba8(201, 188, 166);
    int flecks = 900;
};

// A missing key falls back silently; a key with the wrong type also logs a warning. The caller
// passes the field's present value as the fallback, so the defaults live in CardTemplate alone.
float number(const nlohmann::json& j, const char* key, float fallback, engine::Log& log) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number() && std::isfinite(it->get<double>())) return it->get<float>();
    log.warning(std::string("erase-to-reveal: template member \"") + key +
                "\" is no number; using the default");
    return fallback;
}

std::optional<CardTemplate> readTemplate(engine::Engine& engine, const std::string& path, engine::Log& log) {
    engine::StorageModule* storage = engine::StorageModule::of(engine);
    std::optional<std::string> text = storage ? storage->resources().readText(path) : std::nullopt;
    if (!text) {
        log.error("erase-to-reveal: no template \"" + path + "\"; the picture cannot be rubbed");
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON gives a discarded value, which is no object
    // either, so the test below catches both cases.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        log.error("erase-to-reveal: the template \"" + path +
                  "\" is not a JSON object; the picture cannot be rubbed");
        return std::nullopt;
    }
    CardTemplate t;
    t.brushSize = number(j, "brushSize", t.brushSize, log);
    t.brushHardness = number(j, "brushHardness", t.brushHardness, log);
    t.completionThreshold = number(j, "completionThreshold", t.completionThreshold, log);
    t.resolution = number(j, "resolution", t.resolution, log);
    // Clamped while still a float, because converting a float outside int's range is undefined. A
    // negative count becomes 0 and draws no flecks.
    t.flecks = int(std::clamp(number(j, "flecks", float(t.flecks), log), 0.0f, 100000.0f));
    if (auto it = j.find("coverColor"); it != j.end()) {
        // Stays empty both for a value that is no string and for a string that does not parse, so
        // one warning covers the two. The type test comes first because get<std::string>() throws
        // on other types.
        std::optional<engine::Color> c;
        if (it->is_string()) c = engine::ui::parseHtmlColor(it->get<std::string>());
        if (c)
            t.coverColor = *c;
        else
            log.warning("erase-to-reveal: template member \"coverColor\" is no colour; using the default");
    }
    return t;
}

// Dust: the cover colour, a little lighter towards the middle, with darker flecks where dust
// lies thick. Drawn at the mask's size, from a fixed seed: the same picture on every run.
engine::Image dustCover(int w, int h, engine::Color base, int flecks) {
    // The clamp matters for the light middle: a channel of 250 times 1.06 would be 265 and would
    // not fit a byte.
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances run from the image's centre to the pixel's centre as shares of the width
            // and height, so the shading stretches with the image. The shade is about 1.06 in the
            // middle and falls to about 0.885 in the corners, where dx * dx + dy * dy nears 0.5.
            float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            float shade = 1.06f - 0.35f * (dx * dx + dy * dy);
            img.setPixel(x, y,
                         {byte(base.r * shade), byte(base.g * shade), byte(base.b * shade), byte(base.a)});
        }
    uint32_t seed = 20240601u;
    auto next = [&seed] {
        // The unsigned multiplication wraps modulo 2^32 by definition, so the sequence is the same
        // on every platform. The top 24 bits are used, which a float holds exactly, giving a value
        // from 0 up to but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < flecks; ++i) {
        // Each fleck draws four numbers in a fixed order: x, y, radius and darkness. Reordering
        // these calls changes the picture. The radius comes out as 1, 2 or 3 pixels.
        int cx = int(next() * w), cy = int(next() * h), r = 1 + int(next() * 2.5f);
        float dark = 0.72f + next() * 0.18f;
        // Walks the square around the centre and keeps the pixels within the radius. Flecks near
        // an edge reach outside the image, hence the contains() test before the pixel is read.
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (img.contains(x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    // Reads the pixel as it stands now, so overlapping flecks darken it twice: 200
                    // at 0.8 becomes 160, then 128. Alpha is left alone.
                    engine::Rgba8 p = img.pixel(x, y);
                    img.setPixel(x, y, {uint8_t(p.r * dark), uint8_t(p.g * dark), uint8_t(p.b * dark), p.a});
                }
    }
    return img;
}
} // namespace

std::string Dear31ErasureDemo::percentText(float fraction) {
    char buf[32];
    // The figure is rounded, not cut off, so 0.99996 already reads "100.00%".
    std::snprintf(buf, sizeof buf, "%.2f%%", double(fraction) * 100.0);
    return buf;
}

void Dear31ErasureDemo::remapRefs(const engine::RefRemap& map) {
    map.apply(progressText);
    map.apply(board);
    map.apply(cardManager);
}

void Dear31ErasureDemo::Start() {
    // A card that is already there, made earlier or wired in, is kept; a second one would cover
    // the same picture.
    if (cardManager) return;
    ImageErasure* b = board.get();
    if (!b || !b->drawingBoard) {
        log().error(
            "erase-to-reveal: no board with an image to draw the picture on; the picture cannot be rubbed");
        return;
    }
    std::optional<CardTemplate> t = readTemplate(gameObject().scene()->engine(), templatePath, log());
    if (!t) return;

    engine::GameObject* go =
        engine::ui::createUiObject(*gameObject().scene(), "ScratchCard", &b->gameObject());
    // The card must be stretched over the board before its rect is read below, since that rect
    // gives the cover's size.
    engine::ui::rectTransformOf(*go).stretchToParent();
    auto* card = go->addComponent<engine::ui::ScratchCard>();
    card->setPicture(maskImg);
    // Set before the cover is made, because the size below is worked out from the resolution read
    // back from the card.
    card->setResolution(t->resolution);
    card->setBrushSize(t->brushSize);
    card->setBrushShape(brush.empty() ? engine::ui::ScratchBrush::round(64, t->brushHardness) : brush);
    card->setCompletionThreshold(t->completionThreshold);
    engine::Rect r = engine::ui::rectTransformOf(*go).rect();
    // At resolution 0.5 a card of 900 by 640 units gets a cover of 450 by 320 pixels. A rect
    // without area still gives one pixel each way.
    int w = std::max(1, int(std::ceil(r.width * card->resolution())));
    int h = std::max(1, int(std::ceil(r.height * card->resolution())));
    // The template's fleck count is meant for a cover of 450 by 320 and is scaled by area to keep
    // the density: 900 flecks become 225 on a cover of 225 by 160.
    card->setCoverImage(dustCover(w, h, t->coverColor, t->flecks * w * h / (450 * 320)));
    // The listeners hold a Ref and test it on each call, rather than keeping a bare pointer to
    // this component.
    engine::Ref<Dear31ErasureDemo> self = this;
    progressId_ = card->onProgress.addListener([self](float p) {
        if (self) self->OnScratchProgress(p);
    });
    completedId_ = card->onCompleted.addListener([self](float p) {
        if (self) self->OnScratchCompleted(p);
    });
    // Set last, so available() turns true only once the card is fully set up and listened to.
    cardManager = card;
}

void Dear31ErasureDemo::OnScratchProgress(float progress) {
    if (engine::ui::Text* t = progressText.get()) t->setText(percentText(progress));
    m_progress = progress;
}

void Dear31ErasureDemo::OnScratchCompleted(float progress) {
    // Both listeners go, so later rubbing can no longer overwrite the final percentage.
    if (engine::ui::ScratchCard* card = cardManager.get()) {
        card->onProgress.removeListener(progressId_);
        card->onCompleted.removeListener(completedId_);
    }
    if (engine::ui::Text* t = progressText.get()) {
        t->setText(percentText(progress));
        t->setColor({0, 1, 0, 1});
    }
    m_progress = progress;
}

} // namespace game
