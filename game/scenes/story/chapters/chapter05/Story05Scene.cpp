// "Story_05": chapter 5 of 小樱's diary. Not drawn yet: a "coming soon" page and the way
// back to the house.
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"

namespace game {

void buildStory05Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    story_scene::buildComingSoonChapter(scene, "第五章", "小樱的日记");
}

} // namespace game
