// "Story_03": chapter 3 of 小樱's diary. Not drawn yet: a "coming soon" page and the way
// back to the house.
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"

namespace game {

void buildStory03Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    story_scene::buildComingSoonChapter(scene, "第三章", "小樱的日记");
}

} // namespace game
