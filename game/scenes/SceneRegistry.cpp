#include "game/scenes/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunServices.h"
#include "game/scenes/TimeCheckScene.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/tail/TailScene.h"

#include <string>

namespace game {

namespace {
// The first entry is where the game starts; the main menu's new game opens the scene after it.
constexpr SceneEntry kScenes[] = {
    {kConsentSceneName, &buildConsentScene},
    {kMenuSceneName, &buildMenuScene},
    {kOpeningSceneName, &buildOpeningScene},
    {kIntroSceneName, &buildIntroScene},
    {"mainScene", &buildMainScene},
    {"tailScene", &buildTailScene},
    // The story chapters, opened from the diary.
    {kStory01SceneName, &buildStory01Scene},
    {kStory02SceneName, &buildStory02Scene},
    {kStory03SceneName, &buildStory03Scene},
    {kStory04SceneName, &buildStory04Scene},
    {kStory05SceneName, &buildStory05Scene},
    {kStory07SceneName, &buildStory07Scene},
    // For developers: the time server, asked at a press.
    {kTimeCheckSceneName, &buildTimeCheckScene},
};
} // namespace

std::span<const SceneEntry> sceneTable() {
    return kScenes;
}

void registerScenes(engine::SceneManager& scenes, const engine::LaunchOptions& options) {
    for (const SceneEntry& entry : kScenes) {
        SceneBuilder build = entry.build;
        scenes.add(std::string(entry.name), [build, options](engine::Scene& scene) {
            build(scene, options);
            addRunServices(scene, options);
        });
    }
}

} // namespace game
