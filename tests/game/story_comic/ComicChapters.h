// A game with every scene registered, opened on chapter 3 or 4, and the chapter's pieces by name.
#pragma once

#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/chapter03/Story03Controller.h"
#include "game/story/chapter04/Story04Controller.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace comic_test {

// Opens a chapter through the game's own scene registry and runs two frames, so that the
// controller `chapterOf` looks up has started before a test touches it.
inline std::unique_ptr<engine::TestGame> openChapter(const std::string& scene) {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    auto game = std::make_unique<engine::TestGame>(std::move(config));
    game->load(scene);
    game->step(2);
    return game;
}

// Null when there is no page or it carries another controller.
template <class Controller> Controller* chapterOf(engine::TestGame& game) {
    engine::GameObject* page = game.scene().find("Canvas/Page");
    return page ? page->getComponent<Controller>() : nullptr;
}

// An unknown path counts as not shown, so false does not prove that the object exists.
inline bool shown(engine::TestGame& game, const std::string& path) {
    engine::GameObject* o = game.scene().find(path);
    return o && o->activeInHierarchy();
}

} // namespace comic_test
