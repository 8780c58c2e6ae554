// "SampleScene", the introductory story: the long comic page from the office to the cat house
// (intro/IntroPage.h), and the scene's way out: 走进小屋 at the page's end, or 跳过 at any time,
// ends the opening (the progress moves on and is saved) and leads on to the house.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/DataPersistenceManager.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/OpeningCutscene.h"
#include "game/story/loadNextScene.h"

namespace game {

namespace {
using engine::GameObject;
using namespace story_scene;
} // namespace

void buildIntroScene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    IntroPage intro = buildIntroPage(s);
    auto* next = scene.createGameObject("loadNextScene")->addComponent<loadNextScene>();
    next->name = "mainScene";
    auto* dpm = scene.createGameObject("DataPersistenceManager")->addComponent<DataPersistenceManager>();
    auto* opening = scene.createGameObject("OpeningCutscene")->addComponent<OpeningCutscene>();
    opening->dataPersistenceManager = dpm;
    engine::Ref<loadNextScene> n = next;
    auto leave = [n] {
        loadNextScene* l = n.get();
        if (!l || l->pending()) return;
        l->loadNext();
    };
    button(s, *intro.lastPanel, "NextButton", "走进小屋", "green", {460, 150}, {0, -300}, leave);
    button(s, *s.canvas, "SkipButton", "跳过", "grey", {200, 100}, {420, 875}, leave);
}

} // namespace game
