// Internal to the SDL backend: the state its passes share (renderer, caches, scratch
// render targets) and the passes themselves, one file each.
#pragma once

#include "engine/render/sdl/SdlDraw.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/render/sdl/SdlTextures.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <vector>

namespace engine {

struct SdlRenderBackend::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // offscreen only: what the software renderer draws into
    bool window = false;
    bool software = false; // SDL's software renderer: prefer blits to its slow paths
    Log* log = nullptr;
    std::string name;
    std::unique_ptr<sdl::Textures> textures;
    std::unique_ptr<sdl::Text> text;

    PixelSize size{};                   // output size of the frame being drawn
    CameraView view;                    // of the frame being drawn
    SDL_Texture* worldTarget = nullptr; // where world items go now (null: the output)

    // Scratch targets, made on first use and remade when the output size changes.
    SDL_Texture* world = nullptr;
    SDL_Texture* light = nullptr;
    SDL_Texture* maskLayer = nullptr;
    SDL_Texture* maskCoverage = nullptr;
    SDL_Texture* maskResult = nullptr; // streaming
    std::vector<SDL_Texture*> blurLevels;
    PixelSize scratchSize{};
    std::vector<Uint32> layerPixels, coveragePixels;

    std::map<int, SDL_Texture*> lightGradients; // by inner/outer radius ratio, in 1/16
    SDL_Texture* disc = nullptr;                // soft-edged white disc (figures)

    SdlFrameStats stats;
    RenderList last; // window: redrawn for a screenshot, as a presented frame is gone
    bool hasFrame = false;

    ~Impl();
    void releaseScratch();
    void ensureScratch();
    SDL_Texture* makeTarget(PixelSize s, bool streaming = false) const;
    void drawFrame(const RenderList& frame);

    Vec2 toScreen(Vec2 world) const { return view.worldToScreenPoint({world, 0}).xy(); }
};

namespace sdl {
using Impl = SdlRenderBackend::Impl;

void drawWorld(Impl& impl, const RenderList& frame);
void applyLighting(Impl& impl, const RenderList& frame);
void applyBlur(Impl& impl, float strength);
void drawInterface(Impl& impl, const std::vector<DrawCommand>& commands);
// One world item into `batch` (sprites, tiles, figures); text of figures goes straight out.
void emitWorldItem(Impl& impl, const WorldItem& item, TriangleBatch& batch);
void emitFigure(Impl& impl, const WorldItem& item, TriangleBatch& batch);
SDL_Texture* lightGradient(Impl& impl, float innerOverOuter);
SDL_Texture* softDisc(Impl& impl);
} // namespace sdl

} // namespace engine
