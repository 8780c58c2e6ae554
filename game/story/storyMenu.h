// The menu of a story chapter's scene: showMenu()/hideMenu() open and close the menu panel, and
// closeScene() leads back to the house: the screen mask plays "close" and 1.5 s later (interface
// time) "mainScene" loads. Once closeScene() has been pressed, later presses do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/story/SceneChange.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class storyMenu final : public engine::Component {
    ENGINE_COMPONENT(storyMenu)
public:
    static constexpr float kCloseSeconds = 1.5f;
    static constexpr const char* kHouseScene = "mainScene";

    // --- scene settings
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::Animator> maskAnimator; // with "close"

    void showMenu();
    void hideMenu();
    void closeScene();
    bool leaving() const { return change_.pending(); }

    void remapRefs(const engine::RefRemap& map) override;

private:
    engine::Coroutine leave();
    story::SceneChange change_;
};

} // namespace game
