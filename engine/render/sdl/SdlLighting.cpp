// The light pass. A light map the size of the screen starts as the ambient colour (the
// global lights); each point light adds a disc of its colour x intensity that is full
// inside its inner radius and fades smoothly to its outer radius. The world image is then
// multiplied by the map, and each point light adds a faint glow of its own colour on top,
// so a lamp at night reads as a lamp even where the world under it is dark.
#include "engine/render/Light2D.h"
#include "engine/render/sdl/SdlBackendImpl.h"

#include <cmath>

namespace engine::sdl {

namespace {
// How strongly a point light's glow adds its colour at its centre, relative to its
// intensity: enough to tint the air around a lamp, little enough to keep art readable.
constexpr float kGlow = 0.22f;
constexpr int kGradientSize = 256;
constexpr int kRatioSteps = 16;
} // namespace

SDL_Texture* lightGradient(Impl& impl, float innerOverOuter) {
    int key = std::clamp(int(std::lround(innerOverOuter * kRatioSteps)), 0, kRatioSteps);
    auto it = impl.lightGradients.find(key);
    if (it != impl.lightGradients.end()) return it->second;
    Image img(kGradientSize, kGradientSize);
    float half = kGradientSize / 2.0f, inner = float(key) / kRatioSteps;
    for (int y = 0; y < kGradientSize; ++y)
        for (int x = 0; x < kGradientSize; ++x) {
            float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            float f = pointLightFalloff(d, inner, 1);
            img.setPixel(x, y, {255, 255, 255, uint8_t(std::lround(f * 255))});
        }
    SDL_Texture* t = textureFromImage(impl.renderer, img);
    impl.lightGradients[key] = t;
    return t;
}

namespace {
void drawLightDisc(Impl& impl, const LightItem& light, SDL_Texture* gradient, Color tint, float alpha) {
    Vec2 c = impl.toScreen(light.position);
    float radius = light.outerRadius * impl.view.pixelsPerUnit();
    SDL_FRect dst{c.x - radius, impl.size.height - c.y - radius, 2 * radius, 2 * radius};
    SDL_Color k = toSdlColor(tint);
    SDL_SetTextureColorMod(gradient, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(gradient, Uint8(std::lround(clamp01(alpha) * 255)));
    SDL_SetTextureBlendMode(gradient, SDL_BLENDMODE_ADD);
    SDL_RenderCopyF(impl.renderer, gradient, nullptr, &dst);
    SDL_SetTextureColorMod(gradient, 255, 255, 255);
    SDL_SetTextureAlphaMod(gradient, 255);
}
} // namespace

void applyLighting(Impl& impl, const RenderList& frame) {
    SDL_Renderer* r = impl.renderer;
    if (!impl.light) impl.light = impl.makeTarget(impl.size);
    if (!impl.light) return;

    SDL_SetRenderTarget(r, impl.light);
    SDL_Color ambient = toSdlColor(frame.ambient);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, ambient.r, ambient.g, ambient.b, 255);
    SDL_RenderClear(r);
    for (const LightItem& light : frame.lights) {
        SDL_Texture* g =
            lightGradient(impl, light.outerRadius > 0 ? light.innerRadius / light.outerRadius : 0);
        // A bright light saturates the map; intensity above 1 is drawn in several layers.
        for (float left = light.intensity; left > 0; left -= 1) {
            float k = std::min(left, 1.0f);
            drawLightDisc(impl, light, g, {light.color.r * k, light.color.g * k, light.color.b * k, 1}, 1);
        }
    }

    SDL_SetRenderTarget(r, impl.worldTarget);
    SDL_SetTextureBlendMode(impl.light, SDL_BLENDMODE_MOD);
    SDL_RenderCopy(r, impl.light, nullptr, nullptr);
    SDL_SetTextureBlendMode(impl.light, SDL_BLENDMODE_BLEND);

    for (const LightItem& light : frame.lights) {
        SDL_Texture* g = lightGradient(impl, 0);
        drawLightDisc(impl, light, g, light.color, kGlow * std::min(light.intensity, 2.0f));
    }
}

} // namespace engine::sdl
