// The drawing module: the screen's size, the render backend, and the building of each
// frame's render list. Add one to the Engine (engine.addModule<Graphics>()); the runtime
// calls renderFrame() from the engine's draw hook, after LateUpdate.
//
// The interface joins the frame through interface sources: functions that append their
// canvases' draw commands, called in the order they were added, after the world is listed.
#pragma once

#include "engine/core/EngineModule.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Graphics final : public EngineModule {
public:
    // The virtual screen of headless runs and the interface's reference resolution.
    static constexpr PixelSize kReferenceScreen{1080, 1920};

    explicit Graphics(PixelSize screen = kReferenceScreen);
    ~Graphics() override;
    const char* moduleName() const override { return "graphics"; }

    // The screen's size in pixels (window or offscreen target).
    PixelSize screenSize() const { return screen_; }
    void setScreenSize(PixelSize size);
    // The Graphics module's screen size, or the reference screen when there is none.
    static PixelSize screenSizeOf(const Engine& engine);
    static Graphics* of(const Engine& engine);

    // Takes a backend (null by default). The previous one is destroyed.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The backend's texture sizes (null when it has none: sprites' stored sizes are used).
    TextureInfo* textureInfo() const { return backend_->textureInfo(); }
    // The backend's text measurement, or the approximate one.
    TextMetrics& textMetrics() const;

    using InterfaceSource = std::function<void(std::vector<DrawCommand>& out)>;
    int addInterfaceSource(InterfaceSource source);
    void removeInterfaceSource(int id);

    // World items wholly outside the main camera's view are left out of the frame (on by
    // default): nothing draws them, and their pictures are never decoded.
    bool culling() const { return culling_; }
    void setCulling(bool on) { culling_ = on; }

    // Lists what the live scenes would draw now.
    RenderList buildFrame(Engine& engine) const;
    // Builds the frame, keeps it as lastFrame() and hands it to the backend.
    void renderFrame(Engine& engine);
    const RenderList& lastFrame() const { return last_; }
    int framesRendered() const { return frames_; }

    // Writes the last rendered frame as a PNG; logs and returns false when it cannot.
    bool screenshot(Engine& engine, const std::string& path);

private:
    PixelSize screen_;
    std::unique_ptr<RenderBackend> backend_;
    mutable ApproximateTextMetrics approximate_;
    struct Source {
        int id;
        InterfaceSource fn;
    };
    std::vector<Source> sources_;
    int nextSourceId_ = 1;
    RenderList last_;
    int frames_ = 0;
    bool culling_ = true;
};

} // namespace engine
