// "mainScene": the cat house. Two storeys with their floor and wall grids and picture slots,
// the furniture and the cats restored from the save, the camera that pans and zooms, day and
// night from the device clock, and the house screen's interface.
#pragma once

#include "game/scenes/house/BookPanel.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/scenes/house/HouseProgression.h"
#include "game/scenes/house/QuestPanel.h"
#include "game/scenes/house/StoreySelector.h"
#include "game/scenes/litter/LitterScene.h"
#include "game/scenes/phone/PhoneScene.h"
#include "game/scenes/shop/EconomyScene.h"
#include "game/scenes/story/StoryBook.h"
#include "game/scenes/story/TutorialScene.h"

namespace engine {
class Scene;
struct LaunchOptions;
} // namespace engine

namespace game {

class CatInfosController;
class CatManager;
class FeedingController;

// What the builder made, for tests and tools that furnish or inspect the house.
struct MainSceneParts {
    house::House house;
    house_scene::HouseInterface ui;
    engine::Ref<CatManager> cats;
    economy_scene::EconomyParts economy;
    house_scene::HouseProgression progression; // experience, levels and the video button
    house_scene::QuestPanel quests;            // the cats' quests, opened by 任务
    house_scene::BookPanel book;               // the diary and the achievements, opened by 手账
    litter_scene::LitterParts litter;
    house_scene::StoreySelector storeys; // opened by decoration mode's 楼层
    engine::Ref<CatInfosController> catPanel;
    engine::Ref<FeedingController> feedingPanel;
    phone_scene::PhoneParts phone;          // opened by 手机
    story_scene::StoryBookParts story;      // the pop-up photo, the story picture book, the diary
    tutorial_scene::TutorialParts tutorial; // the shopkeeper's tutorial and selling counter
};

MainSceneParts buildMainSceneParts(engine::Scene& scene, const engine::LaunchOptions& options);
void buildMainScene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game
