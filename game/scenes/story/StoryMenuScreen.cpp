/*
 * Builds the chapter menu once and wires it to a storyMenu component on an object that stays
 * active. The button opens a veiled card, and the card's two buttons either leave the scene or
 * hide the card. Each press reaches the component through a checked Ref, so a press after it is
 * gone does nothing.
 */
#include "game/scenes/story/StoryMenuScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/story/storyMenu.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using namespace kit;

storyMenu* addStoryMenu(engine::Scene& scene, GameObject& canvas) {
    // `art` and `k` live only until this function returns, so the click handlers must capture
    // `self` and neither of these.
    const decorate::DecorationArt art(scene.engine());
    Kit k{scene, art};
    // The component sits on an object that stays active, so its wait survives the menu closing.
    GameObject* root = child(k, canvas, "StoryMenu");
    ui::rectTransformOf(*root).stretchToParent();
    auto* menu = root->addComponent<storyMenu>();
    engine::Ref<storyMenu> self = menu;

    ui::Button* open = round(k, *root, "MenuButton", "菜单", "purple", "Images/icons/house", [self] {
        if (storyMenu* m = self.get()) m->showMenu();
    });
    place(open->gameObject(), {1, 1}, {1, 1}, {176, 210}, {-30, -40});

    GameObject* panel = veil(k, *root, "Menu", 0.45f);
    ui::Image* card = picture(k, *panel, "Card", "Images/ui/panel_peach", {820, 560}, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {820, 560}, {0, 0});
    GameObject& c = card->gameObject();
    GameObject* title = child(k, c, "Title");
    place(*title, {0.5f, 1}, {0.5f, 1}, {680, 90}, {0, -60});
    label(k, *title, "Text", "要回小屋了吗？", 54)->setFontStyle(ui::FontStyle::Bold);
    GameObject* sub = child(k, c, "Subtitle");
    place(*sub, {0.5f, 1}, {0.5f, 1}, {680, 60}, {0, -160});
    label(k, *sub, "Text", "日记随时可以再翻开", 36, kSoftInk);
    ui::Button* home = pill(k, c, "HomeButton", "回到小屋", "green", {300, 120}, [self] {
        if (storyMenu* m = self.get()) m->closeScene();
    });
    // The pair sits evenly about the card's middle: 300 wide at -180 and 180, they span -330 to
    // -30 and 30 to 330, leaving a gap of 60.
    place(home->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 120}, {-180, 80});
    ui::Button* stay = pill(k, c, "StayButton", "继续看", "grey", {300, 120}, [self] {
        if (storyMenu* m = self.get()) m->hideMenu();
    });
    place(stay->gameObject(), {0.5f, 0}, {0.5f, 0}, {300, 120}, {180, 80});
    panel->SetActive(false);
    menu->menu = panel;
    // Made after the button and the menu, so that as the later sibling it draws over both.
    menu->maskAnimator = closingMask(k, *root, 1.2f);
    layers::putOnLayer(*root, layers::kUI);
    return menu;
}

} // namespace game::story_scene
