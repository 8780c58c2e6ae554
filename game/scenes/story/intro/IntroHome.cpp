// The introductory story at home: the fridge with mum's dumplings, and eating them one by one.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/intro/IntroSotryController.h"
#include "game/story/pages/StoryFigure.h"
#include "game/widgets/ProgressBarController.h"

namespace game::story_scene {

using engine::GameObject;
using engine::Vec2;

namespace {

// Both fridges have the same size and place, so swapping which one is active looks like the door
// opening. The task hangs on the closed fridge and the bubble on the open one, so each appears and
// goes with its own picture.
void fridge(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Kitchen", "Images/story/intro/p06_kitchen", story.Y_06);
    comicCaption(s, *p, "Caption", "肚子咕咕叫了，冰箱里还有什么呢？", {0, 372});
    engine::Ref<IntroSotryController> ref = &story;
    auto* closed =
        tapTarget(s, *p, "FridgeClosed", "Images/story/intro/fridge_closed", {360, 640}, {-230, -110}, [ref] {
            if (auto* st = ref.get()) st->OnRefrigeratorClicked();
        });
    // Relative to the fridge at -230, -110, which puts the task at 0, 282, centred across the
    // panel.
    comicTask(s, closed->gameObject(), "Task", "点冰箱，打开看看", {230, 392});
    GameObject* open =
        comicPicture(s, *p, "FridgeOpen", "Images/story/intro/fridge_open", {360, 640}, {-230, -110});
    comicBubble(s, *open, "Bubble", "是妈妈包的饺子！", {400, 170}, {420, 170}, false);
    open->SetActive(false);
    story.closedRefrigeratorGO = &closed->gameObject();
    story.openedRefrigeratorGO = open;
}

// Taps on the dumplings go to the story one by one, while the end of the meal comes from the
// progress bar reaching its maximum.
void dumplings(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Dinner", "Images/story/intro/p07_table", story.Y_07);
    comicCaption(s, *p, "Caption", "一个、两个……还是妈妈的味道。", {0, 372});
    engine::SkeletonAnimation* eater =
        comicFigure(s, *p, "Eater",
                    {{"", {"Images/story/intro/eater_idle"}},
                     {"01buchi", {"Images/story/intro/eater_idle"}},
                     {"02chi", {"Images/story/intro/eater_chew", "Images/story/intro/eater_idle"}}},
                    {600, 560}, {0, -150}, {{"01buchi", 1.0f}, {"02chi", 0.5f}});
    // At 6 frames a second each picture lasts about 0.17 s, so the half-second "02chi" has time to
    // show both of its pictures.
    eater->gameObject().getComponent<StoryFigure>()->framesPerSecond = 6;
    story.eatDumplingsSG = eater;
    GameObject* task = comicTask(s, *p, "Task", "点饺子，一个一个吃掉", {0, 290});
    engine::Ref<IntroSotryController> ref = &story;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, 120 apart: i = 5 gives x = -180 + 1 * 120 = -60 and y = -346, in the
        // lower row.
        Vec2 at{-180.0f + float(i % 4) * 120, i < 4 ? -296.0f : -346.0f};
        // Made without a handler, because the handler needs a reference to the button's own
        // object, which exists only after this call.
        auto* d = tapTarget(s, *p, "Dumpling" + std::to_string(i + 1), "Images/story/intro/dumpling",
                            {100, 76}, at, {});
        engine::Ref<GameObject> self = &d->gameObject();
        d->onClick.addListener([ref, self] {
            if (ref.get() && self.get()) ref->OnDumplingClicked(*self);
        });
    }
    ProgressBarController* bar = taskBar(s, *p, "DumplingBar", {0, 212}, 520);
    engine::Ref<GameObject> hint = task;
    // The bar's value is not needed here. Story and hint are tested separately, so the hint is
    // hidden even if the story is gone.
    bar->maximumEvent.addListener([ref, hint](float) {
        if (auto* st = ref.get()) st->OnDumplingProgressBarMax();
        if (GameObject* h = hint.get()) h->SetActive(false);
    });
    story.eatDumplingsProgressBar = bar;
}

} // namespace

// Also fills the story's fields for the fridges, the eater and the bar, so it has to run before
// the story uses them.
void buildIntroHome(Screen& s, StoryPage& page, IntroSotryController& story) {
    fridge(s, page, story);
    dumplings(s, page, story);
}

} // namespace game::story_scene
