// Chapter 3: 小樱 waits at home while her girl is in hospital. The page stops first at the
// hospital report (hospitalReport's report() lets it on), then at the dusty photo that the player
// rubs clean (Dear31ErasureDemo): once more than 90 % of the dust is gone its done button shows,
// and drawComplete() lets the page on and starts the dialogue. The dialogue waits for the
// windowsill's plants to be rid of their dead leaves, then ends with the end button.
//
// When the photo cannot be set up (its template is missing or broken) the done button shows as
// soon as the page is at the photo's stop, so the chapter can always be finished.
#pragma once

#include "game/story/comic/ComicChapterController.h"
#include "game/story/comic/Dear31ErasureDemo.h"

namespace game {

class Story03Controller final : public ComicChapterController {
    ENGINE_COMPONENT(Story03Controller)
public:
    // Uncovered fraction above which the photo counts as clean.
    static constexpr float kCleanEnough = 0.9f;

    engine::Ref<engine::GameObject> button; // the photo's done button
    engine::Ref<Dear31ErasureDemo> dear31ErasureDemo;

    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // The report has been read: the first stop lets the page on.
    void reportRead();
    // The photo's done button.
    void drawComplete();
};

} // namespace game
