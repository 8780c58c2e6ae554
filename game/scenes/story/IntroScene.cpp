// "SampleScene", the introductory story: for now one page that tells how the job seeker came to
// the cat house, and a button that leads on to the house, where the shopkeeper's tutorial waits.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/loadNextScene.h"

namespace game {

namespace {
using engine::GameObject;
using namespace story_scene;

constexpr const char* kPage = "投了那么多份简历，只有一家回信了。\n\n"
                              "“猫咪小屋招聘铲屎官，包吃包住，天天撸猫。”\n\n"
                              "按照信上的地址，你来到了一条安静的小巷。"
                              "巷子尽头有一栋小小的房子，门口挂着一块木牌，"
                              "一位老爷爷正笑眯眯地等着你……";
} // namespace

void buildIntroScene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    GameObject* page = panel(s, *s.canvas, "Page", {940, 1140}, {0, 40});
    label(s, *page, "Title", "来到猫咪小屋", 64, {860, 110}, {0, 450});
    auto* text = label(s, *page, "Text", kPage, 46, {800, 720}, {0, 10});
    text->setAlignment(engine::ui::TextAnchor::UpperLeft);
    auto* next = scene.createGameObject("loadNextScene")->addComponent<loadNextScene>();
    next->name = "mainScene";
    engine::Ref<loadNextScene> n = next;
    button(s, *page, "NextButton", "走进小屋", "green", {460, 150}, {0, -440}, [n] {
        if (loadNextScene* l = n.get()) l->loadNext();
    });
}

} // namespace game
