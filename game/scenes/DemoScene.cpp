#include "game/scenes/DemoScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace game {

void buildDemoScene(engine::Scene& scene, const engine::LaunchOptions&) {
    auto* camera = scene.createGameObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
    camera->transform().setPosition({0, 0, -10});
}

} // namespace game
