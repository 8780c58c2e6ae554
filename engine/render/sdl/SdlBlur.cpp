// The blur pass: the world image is halved in size a few times with linear filtering and
// scaled back up the same way. Each halving widens the blur by about a pixel of the level
// above, so the number of levels follows log2 of the wanted radius. Cheap on every
// renderer, the software one included, and smooth enough behind a panel.
#include "engine/render/sdl/SdlBackendImpl.h"

#include <cmath>

namespace engine::sdl {

void applyBlur(Impl& impl, float strength) {
    SDL_Renderer* r = impl.renderer;
    float radius = strength * float(impl.size.width) / 1080.0f;
    int levels = std::clamp(int(std::lround(std::log2(std::max(radius, 1.0f)))), 1, 6);
    if (int(impl.blurLevels.size()) < levels) {
        PixelSize s = impl.size;
        for (size_t i = 0; i < impl.blurLevels.size(); ++i)
            s = {std::max(1, s.width / 2), std::max(1, s.height / 2)};
        while (int(impl.blurLevels.size()) < levels) {
            s = {std::max(1, s.width / 2), std::max(1, s.height / 2)};
            SDL_Texture* t = impl.makeTarget(s);
            if (!t) return;
            impl.blurLevels.push_back(t);
        }
    }
    auto copy = [&](SDL_Texture* from, SDL_Texture* to) {
        SDL_SetRenderTarget(r, to);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, from, nullptr, nullptr);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    };
    SDL_Texture* source = impl.worldTarget;
    for (int i = 0; i < levels; ++i) {
        copy(source, impl.blurLevels[i]);
        source = impl.blurLevels[i];
    }
    for (int i = levels - 1; i > 0; --i)
        copy(impl.blurLevels[i], impl.blurLevels[i - 1]);
    copy(impl.blurLevels[0], impl.worldTarget);
}

} // namespace engine::sdl
