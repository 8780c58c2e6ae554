// A live scene with a Graphics module and a main camera, for render-list tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace engine::test {

struct RenderFixture {
    Engine engine;
    Graphics& graphics;
    Scene* scene = nullptr;
    Camera* camera = nullptr;

    explicit RenderFixture(PixelSize screen = Graphics::kReferenceScreen)
        : graphics(engine.addModule<Graphics>(screen)) {
        engine.log().setStderr(false);
        engine.scenes().add("fixture", [this](Scene& s) {
            GameObject* cam = s.createGameObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setLocalPosition({0, 0, -10});
            camera = cam->addComponent<Camera>();
            // 100 pixels per unit on the 1920-high screen.
            camera->setOrthographicSize(9.6f);
        });
        engine.scenes().loadNow("fixture");
        scene = engine.scenes().activeScene();
    }

    // A renderer showing a solid sprite of `pixels` at (x, y).
    SpriteRenderer* sprite(const std::string& name, Vec3 position, int order = 0,
                           PixelSize pixels = {100, 100}, GameObject* parent = nullptr) {
        GameObject* o = scene->createGameObject(name, parent);
        o->transform().setLocalPosition(position);
        auto* r = o->addComponent<SpriteRenderer>();
        r->setSprite(Sprite::solid(pixels));
        r->setSortingOrder(order);
        return r;
    }

    const RenderList& frame() {
        engine.frame(1 / 60.f);
        graphics.renderFrame(engine);
        return graphics.lastFrame();
    }
};

} // namespace engine::test
