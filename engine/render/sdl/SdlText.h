// Internal to the SDL backend: text in the interface font with SDL_ttf. One font object
// per pixel size (and weight), glyphs rasterised once in white and tinted when drawn, and
// the measurements the interface lays its labels out with.
#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/sdl/SdlDraw.h"

#include <filesystem>
#include <map>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {
class Log;
}

namespace engine::sdl {

class Text final : public TextMetrics {
public:
    Text(SDL_Renderer* renderer, std::filesystem::path fontFile, int face, std::filesystem::path boldFile,
         Log* log);
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    bool available() const { return available_; }

    float advance(std::string_view utf8, float fontSize, bool bold = false) override;
    float lineHeight(float fontSize) override;
    float ascent(float fontSize) override;

    // Draws a Text command's run; returns the number of glyphs drawn.
    int draw(const DrawCommand& cmd, TriangleBatch& batch);

private:
    struct Glyph {
        SDL_Texture* texture = nullptr; // null: nothing visible (a space)
        int width = 0, height = 0;      // of the texture
        int offsetX = 0;                // texture's left edge from the pen position
        int advance = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int ascent = 0, lineSkip = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
    };
    Face* face(float fontSize, bool bold);
    const Glyph& glyph(Face& face, char32_t cp);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_, boldFile_;
    int faceIndex_;
    bool boldFileExists_ = false;
    Log* log_;
    bool available_ = false;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, Face> faces_;
    ApproximateTextMetrics fallback_;
};

} // namespace engine::sdl
