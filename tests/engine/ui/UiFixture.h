// A small interface world for tests: an engine with the interface modules and a Graphics
// module of a chosen screen size, one live scene, an overlay canvas at the 1080 x 1920
// reference, and text measured with whole numbers so expected widths are easy to work out.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8Text.h"

#include <string>
#include <vector>

namespace uitest {

// Chinese characters one em wide, everything else half an em; lines 1.25 em apart with
// the baseline one em below the line's top.
class GridMetrics final : public engine::TextMetrics {
public:
    float advance(std::string_view utf8, float fontSize, bool bold = false) override {
        float w = 0;
        for (char32_t c : engine::ui::toUtf32(utf8))
            w += engine::ui::isCjk(c) ? 1.0f : 0.5f;
        return w * fontSize * (bold ? 1.5f : 1.0f);
    }
    float lineHeight(float fontSize) override { return fontSize * 1.25f; }
    float ascent(float fontSize) override { return fontSize; }
};

struct UiWorld {
    engine::Engine engine;
    engine::ui::UiSystem* ui = nullptr;
    engine::ui::EventSystem* events = nullptr;
    engine::Graphics* graphics = nullptr;
    GridMetrics metrics;
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    explicit UiWorld(engine::PixelSize screen = {1080, 1920}) {
        engine.log().setStderr(false);
        events = &engine::ui::installInterface(engine);
        ui = engine.findModule<engine::ui::UiSystem>();
        graphics = &engine.addModule<engine::Graphics>(screen);
        ui->setTextMetrics(&metrics);
        engine.scenes().add("test", [](engine::Scene&) {});
        engine.scenes().loadNow("test");
        canvasObject = engine::ui::createUiObject(scene(), "Canvas");
        canvas = canvasObject->addComponent<engine::ui::Canvas>();
    }
    engine::Scene& scene() { return *engine.scenes().activeScene(); }

    // An element under `parent` (the canvas by default): centred anchors, given size and
    // anchored position.
    engine::GameObject* element(const std::string& name, engine::Vec2 size, engine::Vec2 position = {},
                                engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::ui::createUiObject(scene(), name, parent ? parent : canvasObject);
        auto* rt = go->getComponent<engine::ui::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(position);
        return go;
    }

    void frame() { engine.frame(1.0f / 60.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Screen positions: pixels, origin bottom-left. Each runs one frame.
    void press(engine::Vec2 p) {
        engine.input().pushPointerDown(p);
        frame();
    }
    void move(engine::Vec2 p) {
        engine.input().pushPointerMove(p);
        frame();
    }
    void release(engine::Vec2 p) {
        engine.input().pushPointerUp(p);
        frame();
    }
    void tap(engine::Vec2 p) {
        press(p);
        release(p);
    }
    void key(const std::string& name) {
        engine.input().pushKey(name, true);
        frame();
        engine.input().pushKey(name, false);
    }
    void type(const std::string& utf8) {
        engine.input().pushText(utf8);
        frame();
    }

    std::vector<engine::DrawCommand> draw() {
        std::vector<engine::DrawCommand> out;
        ui->updateLayout();
        ui->buildDrawList(out);
        return out;
    }
};

} // namespace uitest
