#include "game/scenes/TimeCheckScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/time/network/TestScript.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kCream{0.99f, 0.93f, 0.86f, 1};
const Color kInk{0.36f, 0.24f, 0.2f, 1};
const Color kButton{0.96f, 0.6f, 0.45f, 1};

GameObject& placed(engine::Scene& scene, GameObject& parent, const char* name, Vec2 size, Vec2 at) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    auto& rect = ui::rectTransformOf(*o);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return *o;
}

ui::Text& label(GameObject& o, const std::string& text, float size, Color color) {
    auto* t = o.addComponent<ui::Text>(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return *t;
}

} // namespace

void buildTimeCheckScene(engine::Scene& scene, const engine::LaunchOptions&) {
    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();
    GameObject* back = ui::createUiObject(scene, "Background", canvas);
    ui::rectTransformOf(*back).stretchToParent();
    back->addComponent<ui::Image>()->setColor(kCream);

    label(placed(scene, *canvas, "Title", {900, 100}, {0, 560}), "网络时间检查", 64, kInk);
    auto* check = canvas->addComponent<TestScript>();
    check->handOverAtNextFrame = !scene.engine().time().realTimeFrames;
    check->NetworkTimeText =
        &label(placed(scene, *canvas, "NetworkTimeText", {960, 420}, {0, 160}), "", 44, kInk);

    GameObject& button = placed(scene, *canvas, "CheckButton", {560, 140}, {-0.0f, -260});
    auto* face = button.addComponent<ui::Image>();
    face->setColor(kButton);
    label(placed(scene, button, "Text", {560, 140}, {0, 0}), "查询网络时间", 50, Color{1, 1, 1, 1});
    auto* b = button.addComponent<ui::Button>();
    b->setTargetGraphic(face);
    engine::Ref<TestScript> target(check);
    b->onClick.addListener([target] {
        if (TestScript* t = target.get()) t->GetNetworkTime();
    });
    layers::putOnLayer(*canvas, layers::kUI);
}

} // namespace game
