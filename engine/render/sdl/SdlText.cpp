/*
 * Measures and draws UTF-8 text with glyph textures cached per pixel size, weight and code point.
 * Both advance() and draw() fetch a face, then walk the code points through glyph(), which
 * rasterises on first use, so labels are laid out with the same advances they are drawn with. When
 * a face cannot be opened, measuring falls back to approximate metrics and drawing does nothing.
 */
#include "engine/render/sdl/SdlText.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

namespace {
// Sizes are whole pixels; absurd sizes from bad layout data are clamped, not obeyed.
int pixelSize(float fontSize) {
    // 15.5 becomes 16, 0 becomes 4 and 1000 becomes 400. Fractional sizes that round alike share
    // one face.
    return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 400);
}
} // namespace

Text::Text(SDL_Renderer* renderer, std::filesystem::path fontFile, int faceIndex,
           std::filesystem::path boldFile, Log* log)
    : renderer_(renderer)
    , fontFile_(std::move(fontFile))
    , boldFile_(std::move(boldFile))
    , faceIndex_(faceIndex)
    , log_(log) {
    // SDL_ttf counts its users: each Text starts and stops it once.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        if (log_) log_->error(std::string("render: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as a missing bold file
    // instead of throwing.
    boldFileExists_ = !boldFile_.empty() && std::filesystem::exists(boldFile_, ec);
    available_ = true;
    // Opening one face tests the font file. available_ has to be true beforehand, because face()
    // returns null while it is false.
    if (!face(32, false)) {
        available_ = false;
        std::string line = "render: no interface font at " + fontFile_.string() + " (face " +
                           std::to_string(faceIndex_) + "): " + TTF_GetError() +
                           "; text is not drawn (install fonts-noto-cjk)";
        if (log_)
            log_->error(line);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    }
}

Text::~Text() {
    // Fonts must be closed before TTF_Quit, and the renderer must still exist while its glyph
    // textures are destroyed.
    for (auto& [key, f] : faces_) {
        for (auto& [cp, g] : f.glyphs)
            if (g.texture) SDL_DestroyTexture(g.texture);
        if (f.font) TTF_CloseFont(f.font);
    }
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

Text::Face* Text::face(float fontSize, bool bold) {
    if (!available_) return nullptr;
    auto key = std::make_pair(pixelSize(fontSize), bold);
    auto it = faces_.find(key);
    // A failed open leaves an entry with a null font, so that size is not tried again. Map entries
    // do not move, so a returned Face pointer survives later insertions.
    if (it != faces_.end()) return it->second.font ? &it->second : nullptr;
    Face& f = faces_[key];
    const std::filesystem::path& file = bold && boldFileExists_ ? boldFile_ : fontFile_;
    f.font = TTF_OpenFontIndex(file.c_str(), key.first, faceIndex_);
    if (!f.font) return nullptr;
    // Without a bold file, the regular font is opened and SDL_ttf thickens its strokes.
    if (bold && !boldFileExists_) TTF_SetFontStyle(f.font, TTF_STYLE_BOLD);
    f.ascent = TTF_FontAscent(f.font);
    f.lineSkip = TTF_FontLineSkip(f.font);
    return &f;
}

const Text::Glyph& Text::glyph(Face& f, char32_t cp) {
    auto it = f.glyphs.find(cp);
    if (it != f.glyphs.end()) return it->second;
    // The entry is filed under the code point asked for, before any swap to U+FFFD, so a character
    // the font lacks is also found in the cache next time.
    Glyph& g = f.glyphs[cp];
    if (!TTF_GlyphIsProvided32(f.font, cp)) cp = U'\uFFFD';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    // SDL_ttf draws a glyph on a line-high surface with the baseline `ascent` from its top,
    // shifted right when the glyph reaches left of its pen position.
    g.offsetX = std::min(0, minx);
    // A glyph returned here has no texture but keeps its advance, so draw() still moves the pen
    // past it.
    if (cp == U' ' || maxx <= minx) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, s);
    g.width = s->w;
    g.height = s->h;
    SDL_FreeSurface(s);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    return g;
}

float Text::advance(std::string_view utf8, float fontSize, bool bold) {
    Face* f = face(fontSize, bold);
    if (!f) return fallback_.advance(utf8, fontSize, bold);
    float width = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, pos);
        // Control characters take no width. draw() skips the same ones, or measured and drawn
        // widths would differ.
        if (cp < 0x20) continue;
        width += float(glyph(*f, cp).advance);
    }
    return width;
}

float Text::lineHeight(float fontSize) {
    Face* f = face(fontSize, false);
    return f ? float(f->lineSkip) : fallback_.lineHeight(fontSize);
}

float Text::ascent(float fontSize) {
    Face* f = face(fontSize, false);
    return f ? float(f->ascent) : fallback_.ascent(fontSize);
}

int Text::draw(const DrawCommand& cmd, TriangleBatch& batch) {
    Face* f = face(cmd.fontSize, cmd.bold);
    if (!f || cmd.text.empty() || cmd.color.a <= 0) return 0;
    SDL_Color color = toSdlColor(cmd.color);
    float pen = cmd.rect.x;
    // y grows upwards here and a rect starts at its bottom edge. With baseline 100, ascent 20 and
    // a surface 26 high, top is 120 and the glyph's rect starts at 94.
    float top = cmd.baselineY + float(f->ascent);
    int drawn = 0;
    for (size_t pos = 0; pos < cmd.text.size();) {
        char32_t cp = nextCodePoint(cmd.text, pos);
        if (cp < 0x20) continue;
        const Glyph& g = glyph(*f, cp);
        if (g.texture) {
            Rect r{pen + float(g.offsetX), top - float(g.height), float(g.width), float(g.height)};
            // Turned text (rare) turns each glyph about its own turned centre.
            if (cmd.rotation != 0) {
                // The pen advances along the unturned line; the turn about the command's pivot is
                // applied to each glyph's rect afterwards.
                Vec2 c = turnedCentre(r, cmd.rotation, cmd.pivot);
                r = {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height};
            }
            batch.copy(g.texture, {0, 0, g.width, g.height}, r, cmd.rotation, false, false, color);
            ++drawn;
        }
        pen += float(g.advance);
    }
    return drawn;
}

} // namespace engine::sdl
