// "Story_02": chapter 2 of 小樱's diary, for now a "coming soon" page and the way back to
// the house.
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"

namespace game {

void buildStory02Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    story_scene::buildComingSoonChapter(scene, "第二章", "彩虹与时钟");
}

} // namespace game
