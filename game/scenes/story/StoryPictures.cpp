/*
 * Walks the story table in order and gathers the pictures the art store has.
 */
#include "game/scenes/story/StoryPictures.h"

#include "engine/base/Log.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/story/StoryLibrary.h"

namespace game::story_scene {

std::vector<engine::SpritePtr> storyPictures(const decorate::DecorationArt& art, engine::Log& log) {
    std::vector<engine::SpritePtr> pictures;
    int missing = 0;
    for (const storyInfo& s : StoryLibrary::storyLibrary()) {
        const std::string path = kStoryPictureFolder + s.storyPicName;
        if (art.has(path))
            pictures.push_back(art.named(path, s.storyPicName));
        else
            ++missing;
    }
    // Absent pictures are skipped, not held as empty entries, so positions here can differ from
    // the table's; look pictures up by name. One warning gives the total.
    if (missing > 0)
        log.warning("Story book: " + std::to_string(missing) +
                    " story pictures are missing from this build; their pieces show no photo");
    return pictures;
}

} // namespace game::story_scene
