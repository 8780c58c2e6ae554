// The menu a story chapter's scene adds over its page: a round 菜单 button at the top right opens
// a small card with 回到小屋 (back to the house, behind a closing screen mask) and 继续看.
//
//   story_scene::addStoryMenu(scene, *canvas);   // canvas: the chapter's full-screen canvas
#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine
namespace game {
class storyMenu;
}

namespace game::story_scene {

// Builds the button, the menu and the mask as the last children of `canvas` (so they lie over the
// page) and returns the menu's component.
storyMenu* addStoryMenu(engine::Scene& scene, engine::GameObject& canvas);

} // namespace game::story_scene
