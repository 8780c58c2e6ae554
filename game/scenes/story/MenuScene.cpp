// "00 mainScene", the main menu: the title over the house picture, new game, continue (with the
// saved season and cat count, only when a save file was read) and quit, and the version.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/MainMenu.h"
#include "game/story/VersionDisplay.h"
#include "game/story/loadNextScene.h"

namespace game {

namespace {

using engine::GameObject;
using namespace story_scene;

// Puts a loadNextScene on the menu's own object with "mainScene" as its target, and lets the
// button run it. The number labels for season and cats start empty, and nothing in this function
// fills them.
void continueButton(Screen& s, GameObject& parent, MainMenu& menu) {
    auto* next = menu.gameObject().addComponent<loadNextScene>();
    next->name = "mainScene";
    engine::Ref<loadNextScene> go = next;
    engine::Ref<MainMenu> m = &menu;
    // Both pointers are held as Refs and looked up at press time, as either object may be gone by
    // then. A refused claim() leaves the press without effect, because loadNext() runs only after
    // it is granted.
    engine::ui::Button* b = button(s, parent, "ContinueButton", "", "orange", {600, 170}, {0, 100}, [go, m] {
        MainMenu* owner = m.get();
        if (owner && owner->sceneChange().claim())
            if (auto* n = go.get()) n->loadNext();
    });
    GameObject& o = b->gameObject();
    o.setTag("LoadGameButton");
    o.find("Caption")->getComponent<engine::ui::Text>()->setText("继续游戏");
    // Raised by 24 so that the season and cat plate, centred at -44, fits below it on the 170-high
    // button.
    story_scene::place(*o.find("Caption"), {0.5f, 0.5f}, {600, 90}, {0, 24});
    GameObject* wrap = picture(s, o, "WrapText", "Images/ui/panel_small", {360, 56}, {0, -44});
    label(s, *wrap, "SeasonText", "", 34, {80, 56}, {-120, 0});
    label(s, *wrap, "SeasonName", "季", 34, {60, 56}, {-76, 0}, kSoftInk);
    label(s, *wrap, "CatCountText", "", 34, {80, 56}, {30, 0});
    label(s, *wrap, "CatCountName", "只猫咪", 34, {140, 56}, {116, 0}, kSoftInk);
}

} // namespace

// Wires the save manager into the menu before the buttons that call the menu are made. Measured
// from their centres, the buttons leave equal gaps: new game ends at 300 - 85 = 215 and continue
// starts at 185, then continue ends at 15 and quit starts at -15, so 30 each time.
void buildMenuScene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/menu_bg");
    auto* dpm = scene.createGameObject("DataPersistenceManager")->addComponent<DataPersistenceManager>();
    auto* menu = scene.createGameObject("MainMenu")->addComponent<MainMenu>();
    menu->dataPersistenceManager = dpm;

    GameObject* title = picture(s, *s.canvas, "Title", "Images/story/title_plate", {900, 330}, {0, 600});
    label(s, *title, "Name", "猫咪小屋", 110, {860, 150}, {0, 30});
    label(s, *title, "Motto", "成为猫咪们的铲屎官", 46, {860, 70}, {0, -84}, kSoftInk);

    engine::Ref<MainMenu> m = menu;
    button(s, *s.canvas, "NewGameButton", "新的游戏", "green", {600, 170}, {0, 300}, [m] {
        if (auto* owner = m.get()) owner->NewGame();
    });
    continueButton(s, *s.canvas, *menu);
    button(s, *s.canvas, "QuitButton", "退出游戏", "grey", {600, 150}, {0, -90}, [m] {
        if (auto* owner = m.get()) owner->QuitGame();
    });

    // Built empty and handed to VersionDisplay, which holds the label as its versionText.
    engine::ui::Text* version = label(s, *s.canvas, "VersionText", "", 34, {600, 60}, {0, -900}, kSoftInk);
    scene.createGameObject("VersionDisplay")->addComponent<VersionDisplay>()->versionText = version;
}

} // namespace game
