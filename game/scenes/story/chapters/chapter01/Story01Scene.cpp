// "Story_01": chapter 1 of 小樱's diary, for now a "coming soon" page and the way back to
// the house.
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"

namespace game {

void buildStory01Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    story_scene::buildComingSoonChapter(scene, "第一章", "小樱醒来");
}

} // namespace game
