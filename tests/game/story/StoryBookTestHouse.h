// The house scene from the prepared save docs/scripts/story-start.json (1000 fish coins, the
// story lamp on the shop's first plinth, the grass carpet and the lemon floorboard in the bag),
// loaded through the game's scene table, and a count of how often each scene was built. The
// chapter scenes are plain stand-in pages with the chapter menu: what the diary and the menu do
// does not depend on what a chapter holds (each chapter is tested with its own scene).
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/RunServices.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/story/StoryMenuScreen.h"
#include "game/scenes/story/StoryScreen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace story_book_test {

inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const char* kChapterScenes[] = {"Story_01", "Story_02", "Story_03",
                                       "Story_04", "Story_05", "Story_07"};

// A chapter page standing in for one this build lacks: a line and the chapter menu.
inline void buildStandInChapter(engine::Scene& scene) {
    game::story_scene::Screen s = game::story_scene::openScreen(scene, "Images/story/sky_bg");
    game::story_scene::label(s, *s.canvas, "Title", scene.name(), 60, {900, 100}, {0, 200});
    game::story_scene::addStoryMenu(scene, *s.canvas);
}

struct HouseRun {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::TestGame> game;
    std::shared_ptr<std::map<std::string, int>> builds = std::make_shared<std::map<std::string, int>>();

    explicit HouseRun(const char* save = "story-start.json") {
        std::string error;
        EXPECT_TRUE(folder.create("story-book", &error)) << error;
        std::filesystem::create_directories(folder.path() / "saveSlots");
        if (save)
            std::filesystem::copy_file(sourceDir() / "docs/scripts" / save,
                                       folder.path() / "saveSlots" / "2024-05-01_11-00-00");
        engine::TestGameConfig config;
        config.dataFolder = folder.path();
        auto counts = builds;
        config.registerScenes = [counts](engine::SceneManager& scenes, const engine::LaunchOptions& options) {
            auto isChapter = [](std::string_view name) {
                return std::find(std::begin(kChapterScenes), std::end(kChapterScenes), name) !=
                       std::end(kChapterScenes);
            };
            for (const game::SceneEntry& entry : game::sceneTable()) {
                if (isChapter(entry.name)) continue;
                game::SceneBuilder build = entry.build;
                std::string name(entry.name);
                scenes.add(name, [build, options, counts, name](engine::Scene& s) {
                    ++(*counts)[name];
                    build(s, options);
                    game::addRunServices(s, options);
                });
            }
            for (const char* chapter : kChapterScenes)
                scenes.add(chapter, [counts, options, name = std::string(chapter)](engine::Scene& s) {
                    ++(*counts)[name];
                    buildStandInChapter(s);
                    game::addRunServices(s, options);
                });
        };
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load("mainScene");
        game->step(30);
    }
    engine::Scene& scene() { return game->scene(); }
    template <class T> T* find(const char* path) {
        engine::GameObject* o = game->scene().find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    size_t slotCount() { return game::listSlotFiles(game::slotFolderIn(folder.path())).size(); }
    engine::ScriptOutcome play(const std::string& name) {
        return game->runScript(readText(sourceDir() / "docs/scripts" / name));
    }
};

} // namespace story_book_test
