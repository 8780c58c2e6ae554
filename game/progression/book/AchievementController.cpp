/*
 * Dresses one card from its `achievement` record when it starts, finding the picture by the
 * record's id and switching the cover, strip and ticks on or off. Parts whose reference is empty
 * are skipped.
 */
#include "game/progression/book/AchievementController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <array>

namespace game {

void AchievementController::Start() {
    build();
}

void AchievementController::build() {
    if (engine::ui::Image* i = image.get(); i && picture)
        if (engine::SpritePtr sprite = picture(imagePathPrefix + achievement.id))
            i->setSprite(std::move(sprite));
    if (engine::GameObject* m = mask.get()) m->SetActive(!achievement.check);
    // Also guards stageChecks: the loop below dereferences it only when this is true.
    bool showStages = achievement.check && achievement.stageChecks.has_value();
    if (engine::GameObject* s = stages.get()) s->SetActive(showStages);
    std::array<engine::GameObject*, 3> ticks{stageCheck1GO.get(), stageCheck2GO.get(), stageCheck3GO.get()};
    for (size_t k = 0; k < ticks.size(); ++k) {
        if (!ticks[k]) continue;
        // A list of two stages leaves the third tick off, because the index is checked against the
        // size first.
        bool reached =
            showStages && k < achievement.stageChecks->size() && (*achievement.stageChecks)[k].check;
        ticks[k]->SetActive(reached);
    }
}

void AchievementController::remapRefs(const engine::RefRemap& map) {
    map.apply(image);
    map.apply(mask);
    map.apply(stages);
    map.apply(stageCheck1GO);
    map.apply(stageCheck2GO);
    map.apply(stageCheck3GO);
}

} // namespace game
