// The interface module: knows the enabled canvases, lays them out, lists what they draw and
// answers which graphics lie under a screen point. Add it to the Engine before the
// EventSystem (engine.addModule<ui::UiSystem>()); with a Graphics module present it joins
// each rendered frame as an interface source.
//
// Layout runs at three points: before the EventSystem casts the pointer (preUpdate, so
// taps meet this frame's layout), after LateUpdate (so the frame is drawn as the game left
// it), and whenever a caller forces it (rebuildLayout).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/TextMetrics.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class TextureInfo;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic hit by a ray cast. Kept across frames (the press position's hit), so it
// holds weak handles: they read null once the object is destroyed.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas; // the sorted canvas it was found in
    int sortingOrder = 0;
    int depth = 0; // drawing position within its canvas; larger is on top
    Vec2 screenPosition{};
    bool isValid() const { return gameObject.get() != nullptr; }
};

class UiSystem final : public EngineModule {
public:
    UiSystem();
    ~UiSystem() override;
    const char* moduleName() const override { return "ui"; }
    void preUpdate(Engine& engine) override;
    void lateUpdate(Engine& engine) override;
    void sceneUnloading(Engine&, Scene& scene) override;

    // --- canvases (called by Canvas when it is enabled and disabled)
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    // Enabled, active canvases that sort on their own, bottom first.
    std::vector<Canvas*> sortedCanvases() const;

    // Fits root canvases to the screen and runs layout groups and size fitters.
    void updateLayout();

    // Every graphic under `screen` that takes ray casts, topmost first.
    std::vector<RaycastResult> raycastAll(Vec2 screen) const;

    // This frame's drawing, back to front.
    void buildDrawList(std::vector<DrawCommand>& out) const;

    // Text measurement: the one set here, else the renderer's, else an approximation.
    TextMetrics& textMetrics() const;
    void setTextMetrics(TextMetrics* metrics) { metricsOverride_ = metrics; }
    TextureInfo* textureInfo() const;

    // The platform's text entry (the on-screen keyboard, input methods). The runtime sets
    // the handler; focused text inputs ask for it with the rectangle being edited.
    using TextInputHandler = std::function<void(bool active, Rect screenArea)>;
    void setTextInputHandler(TextInputHandler handler) { textInputHandler_ = std::move(handler); }
    void startTextInput(Rect screenArea);
    void stopTextInput();
    bool textInputActive() const { return textInputActive_; }

    Engine* engine() const { return engine_; }

private:
    struct Entry {
        Ref<Canvas> canvas;
        uint64_t sequence = 0;
    };
    void attach(Engine& engine);

    std::vector<Entry> canvases_;
    uint64_t nextSequence_ = 1;
    Engine* engine_ = nullptr;
    TextMetrics* metricsOverride_ = nullptr;
    mutable ApproximateTextMetrics approximate_;
    TextInputHandler textInputHandler_;
    bool textInputActive_ = false;
    // Lets the renderer's interface source outlive this module safely.
    std::shared_ptr<UiSystem*> self_;
    bool sourceAdded_ = false;
};

// The UiSystem of the engine that runs this object's scene (null when there is none).
UiSystem* uiSystemOf(const GameObject& object);

} // namespace engine::ui
