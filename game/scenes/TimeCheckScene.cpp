/*
 * Builds a single canvas with a title, an answer text and a button, all placed around the screen's
 * centre. A TestScript on the canvas does the work: a press calls its GetNetworkTime, and it has
 * the text component to show the answer in. Nothing is asked while the scene is being built.
 */
#include "game/scenes/TimeCheckScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameLayers.h"
#include "game/time/network/TestScript.h"
#include "game/widgets/UiKit.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;

const Color kCream{0.99f, 0.93f, 0.86f, 1};
const Color kButton{0.96f, 0.6f, 0.45f, 1};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

} // namespace

void buildTimeCheckScene(engine::Scene& scene, const engine::LaunchOptions&) {
    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();
    GameObject* back = ui::createUiObject(scene, "Background", canvas);
    ui::rectTransformOf(*back).stretchToParent();
    back->addComponent<ui::Image>()->setColor(kCream);

    uikit::addText(*uikit::box(*canvas, "Title", kCentre, kCentre, {900, 100}, {0, 560}), "网络时间检查", 64);
    auto* check = canvas->addComponent<TestScript>();
    // Runs whose frames are not real time take the answer at a frame boundary, so that they can
    // repeat exactly.
    check->handOverAtNextFrame = !scene.engine().time().realTimeFrames;
    check->NetworkTimeText = uikit::addText(
        *uikit::box(*canvas, "NetworkTimeText", kCentre, kCentre, {960, 420}, {0, 160}), "", 44);

    GameObject* button = uikit::box(*canvas, "CheckButton", kCentre, kCentre, {560, 140}, {0, -260});
    auto* face = button->addComponent<ui::Image>();
    face->setColor(kButton);
    uikit::label(*button, "Text", "查询网络时间", 50, Color{1, 1, 1, 1});
    // The listener holds a Ref, so a press after the script is gone does nothing.
    engine::Ref<TestScript> target(check);
    uikit::makeButton(*face)->onClick.addListener([target] {
        if (TestScript* t = target.get()) t->GetNetworkTime();
    });
    // Done last, once every object under the canvas exists.
    layers::putOnLayer(*canvas, layers::kUI);
}

} // namespace game
