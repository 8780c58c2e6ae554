// Builds the level display of the house screen: the level bar (a star with the level, the bar,
// the points into the level) under `barParent`, and the level-up panel on a canvas of its own
// over every other screen (a purchase in the shop may bring a level). Both on the "UI" layer.
//
//   game::LevelWidgets w = game::buildLevelWidgets(scene, {.picture = ..., .barParent = mainUI,
//                                                          .house = {...}});
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/progression/LevelUpHouse.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Log;
class Scene;
class SkeletonData;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class ExperienceUI;
class PlayerExperience;

struct LevelWidgetsOptions {
    // The picture at a resource path, or a plain stand-in of the given size.
    std::function<engine::SpritePtr(const std::string& path, engine::PixelSize standIn)> picture;
    engine::GameObject* barParent = nullptr; // null: the bar goes on the panel's canvas
    std::vector<std::string> catSkins;       // the cats' names: one skin each on the panel's cat
    LevelUpHouse house;
    engine::Ref<PlayerExperience> experience; // found in the scene when unset
};

struct LevelWidgets {
    engine::Ref<ExperienceUI> ui;
    engine::Ref<engine::GameObject> bar, panel;
    engine::Ref<engine::ui::Button> closeButton;
};

// The panel's figures: "animation1" (0.9 s), "animation2" (2.4 s, loops) and "2循环" (2 s,
// loops), with the given skins.
std::shared_ptr<engine::SkeletonData> levelUpSkeleton(const std::vector<std::string>& skins,
                                                      engine::Log& log);

LevelWidgets buildLevelWidgets(engine::Scene& scene, const LevelWidgetsOptions& options);

} // namespace game
