// The rules of chapters 3 and 4 as a player meets them in the real scenes: the page's limits and
// stops, the report, the photo, the dead leaves, the clock, the dialogue and bad input.
#include "ComicChapters.h"

#include "engine/ui/ScratchCard.h"
#include "engine/ui/Text.h"
#include "game/story/comic/Dear31ErasureDemo.h"
#include "game/story/comic/deadLeaf.h"
#include "game/story/comic/plant.h"

#include <cmath>

namespace {

using comic_test::chapterOf;
using comic_test::openChapter;
using comic_test::shown;
using game::ComicChapterController;
using game::Story03Controller;
using game::Story04Controller;

// The tests open a chapter's real scene and call the controllers directly where an exact number
// matters, or use simulated pointer input where the way from the finger to the controller is what
// is tested. The page's height grows towards `endY`, and these two stops hold it on the way. In
// chapter 3 `reportRead` releases the first and `drawComplete` the second; chapter 4 uses the
// plants' talk and the clock. Tests of later parts therefore have to release the earlier stop
// before they move the page.
constexpr float kStop1 = ComicChapterController::kFirstStopY, kStop2 = ComicChapterController::kSecondStopY;

TEST(ComicPage, KeepsBetweenItsEndsAndWaitsAtEachStopUntilReleased) {
    auto game = openChapter("Story_03");
    auto* c = chapterOf<Story03Controller>(*game);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->pageY(), -2959);

    // Both rules show in one call: the page starts at its lower end, so -500 is refused, and the
    // 40 sideways is dropped.
    c->onPageDrag({40, -500}); // below the top, and sideways
    EXPECT_FLOAT_EQ(c->pageY(), -2959);
    EXPECT_FLOAT_EQ(c->transform->anchoredPosition().x, 0);

    // One large step could jump over the stop; the page is put exactly on it instead of landing
    // beyond.
    c->onPageDrag({0, 5000}); // far past the report
    EXPECT_FLOAT_EQ(c->pageY(), kStop1);
    EXPECT_FALSE(c->pageDrag->enabled()) << "the page takes no drags at the report";
    // The same again with a real drag, since the calls above go straight to the controller and do
    // not pass through the disabled component.
    game->drag({540, 500}, {540, 1500}, 0.5);
    EXPECT_FLOAT_EQ(c->pageY(), kStop1);

    c->reportRead();
    c->onPageDrag({0, 5000});
    EXPECT_FLOAT_EQ(c->pageY(), kStop2);
    EXPECT_FALSE(c->dragable);
    c->onPageDrag({0, -300}); // not even back: the photo waits
    EXPECT_FLOAT_EQ(c->pageY(), kStop2);

    c->drawComplete();
    c->onPageDrag({0, 1e9f});
    EXPECT_FLOAT_EQ(c->pageY(), c->endY) << "never past the last panel";
    // Comparisons with NaN are false, so limits alone need not catch it, and a NaN position would
    // spoil all later sums. The page has to stay where it was.
    c->onPageDrag({0, std::nanf("")});
    EXPECT_FLOAT_EQ(c->pageY(), c->endY);
}

TEST(ComicPage, TheReportIsReadThroughItsSheetAndTheFingerDragsThePageOn) {
    auto game = openChapter("Story_03");
    auto* c = chapterOf<Story03Controller>(*game);
    game->drag({540, 500}, {540, 1500}, 0.5);
    EXPECT_FLOAT_EQ(c->pageY(), kStop1);
    ASSERT_TRUE(game->click("Canvas/Page/ReportTable/Report"));
    game->stepSeconds(0.5);
    EXPECT_TRUE(shown(*game, "Canvas/ReportSheet"));
    ASSERT_TRUE(game->click("Canvas/ReportSheet/Paper/DoneButton"));
    game->stepSeconds(0.6);
    EXPECT_FALSE(shown(*game, "Canvas/ReportSheet")) << "closed and put away";
    EXPECT_TRUE(c->switch0);
    game->drag({540, 500}, {540, 1300}, 0.5);
    // The finger moved 800 units; the bound of 700 leaves room for the part of a drag that is
    // spent before the page begins to follow.
    EXPECT_GT(c->pageY(), kStop1 + 700);
}

TEST(ComicPhoto, ShowsItsPercentageAndTheDoneButtonPastNinetyPercent) {
    EXPECT_EQ(game::Dear31ErasureDemo::percentText(0.456f), "45.60%");
    auto game = openChapter("Story_03");
    auto* c = chapterOf<Story03Controller>(*game);
    game::Dear31ErasureDemo* demo = c->dear31ErasureDemo.get();
    ASSERT_TRUE(demo && demo->available());
    // The progress is handed in directly, because rubbing could not hit an exact fraction.
    demo->OnScratchProgress(0.456f);
    EXPECT_FLOAT_EQ(demo->m_progress, 0.456f);
    EXPECT_EQ(demo->progressText->text(), "45.60%");

    // The page has to stand at the photo's stop before the done button is tested; `reportRead`
    // comes first, or the drag would end at the report.
    c->reportRead();
    c->onPageDrag({0, 5000});
    ASSERT_FALSE(c->dragable);
    // The limit itself is tested, then a value just above it. A frame follows each call before the
    // button is read.
    demo->OnScratchProgress(0.9f);
    game->step();
    EXPECT_FALSE(shown(*game, "Canvas/Page/PhotoShelf/DoneButton")) << "0.9 is not above 0.9";
    demo->OnScratchProgress(0.91f);
    game->step();
    EXPECT_TRUE(shown(*game, "Canvas/Page/PhotoShelf/DoneButton"));

    // Pressing it frees the page, puts the button away and starts the dialogue.
    ASSERT_TRUE(game->click("Canvas/Page/PhotoShelf/DoneButton"));
    game->stepSeconds(0.5);
    EXPECT_TRUE(c->dragable);
    EXPECT_FALSE(shown(*game, "Canvas/Page/PhotoShelf/DoneButton"));
    EXPECT_TRUE(c->animator->enabled());
    EXPECT_TRUE(shown(*game, "Canvas/ScreenButton")) << "the dialogue's first line waits for a tap";
}

TEST(ComicPhoto, RubbingBeforeThePhotosStopMovesThePageInstead) {
    auto game = openChapter("Story_03");
    auto* c = chapterOf<Story03Controller>(*game);
    c->reportRead();
    // Whatever the page's height is now, this sum puts it 200 units below the second stop.
    c->onPageDrag({0, kStop2 - 200 - c->pageY()}); // the photo is on the screen, the page not yet at it
    game->step();
    auto* card = c->dear31ErasureDemo->cardManager.get();
    ASSERT_NE(card, nullptr);
    float before = c->pageY();
    game->drag({300, 700}, {300, 900}, 0.3);
    EXPECT_FLOAT_EQ(card->uncoveredFraction(), 0);
    EXPECT_GT(c->pageY(), before);
}

TEST(ComicPhoto, WithoutItsTemplateTheChapterCanStillBeFinished) {
    // Set up by hand and not through `openChapter`, because the path has to be changed after the
    // load and before the first frame.
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    auto game = std::make_unique<engine::TestGame>(std::move(config));
    engine::Scene& scene = game->load("Story_03");
    auto* demo = scene.find("PhotoSetup")->getComponent<game::Dear31ErasureDemo>();
    demo->templatePath = "Erasure/NoSuchTemplate.json";
    game->step(2);
    EXPECT_FALSE(demo->available());
    EXPECT_TRUE(game->logged(engine::LogLevel::Error, "erase-to-reveal: no template"));

    auto* c = chapterOf<Story03Controller>(*game);
    c->reportRead();
    c->onPageDrag({0, 5000});
    game->step();
    // With no photo to rub there is no progress to wait for, so the button appears at once and the
    // chapter does not get stuck.
    EXPECT_TRUE(shown(*game, "Canvas/Page/PhotoShelf/DoneButton"));
}

TEST(ComicPlants, TheDialogueGoesOnOnceEveryPlantIsRidOfItsLeaves) {
    auto game = openChapter("Story_03");
    auto* c = chapterOf<Story03Controller>(*game);
    auto plants = game->scene().find("Canvas/Page/Windowsill/Plants")->getComponentsInChildren<game::plant>();
    ASSERT_EQ(plants.size(), 3u);
    int talks = 0;
    // The dialogue has not been reached by playing, so its animator is switched on here, and the
    // handler counts each line it is told to show.
    c->animator->setEnabled(true);
    c->animator->addEventHandler("showLine", [&talks](const engine::AnimatorEvent&) { ++talks; });

    auto pickAll = [&](game::plant& p) {
        // Loops over a copy, because a click takes the leaf out of the plant's own list, which
        // would upset a loop running over it.
        for (auto& leaf : std::vector(p.leaves))
            if (auto* l = leaf->getComponent<game::deadLeaf>()) l->clicked();
        game->stepSeconds(1.0);
    };
    // The middle plant goes first, so the result cannot depend on the plants being finished in
    // order.
    pickAll(*plants[1]);
    EXPECT_TRUE(plants[1]->done());
    EXPECT_TRUE(game->logged("finished"));
    pickAll(*plants[0]);
    EXPECT_EQ(talks, 0) << "a plant finished while others still have leaves sends nothing";

    // A leaf tapped twice falls once.
    auto* leaf = plants[2]->leaves.front()->getComponent<game::deadLeaf>();
    leaf->clicked();
    leaf->clicked();
    // Read without a step in between: the leaf leaves the list at the click and not when its fall
    // ends, and the second click takes no other with it.
    EXPECT_EQ(plants[2]->leaves.size(), 3u);
    pickAll(*plants[2]);
    EXPECT_TRUE(plants[2]->leaves.empty());
    game->stepSeconds(0.2);
    EXPECT_EQ(talks, 1) << "the last plant moves the dialogue on";
}

TEST(ComicClock, WindsOnlyClockwiseAndNeedsMoreThanSixTurns) {
    // The step takes the short way across the half-turn: from 170 to -170 the plain difference is
    // -340, which becomes 20. Without this, one small move there would count as almost a full
    // turn.
    EXPECT_FLOAT_EQ(Story04Controller::angleStep(170, -170), 20);
    EXPECT_FLOAT_EQ(Story04Controller::angleStep(-170, 170), -20);
    EXPECT_FLOAT_EQ(Story04Controller::angleStep(10, -10), -20);

    auto game = openChapter("Story_04");
    auto* c = chapterOf<Story04Controller>(*game);
    ASSERT_NE(c, nullptr);
    c->switch0 = true; // as after the plants' talk
    // Lands exactly on the second stop; `switch0` must be set before, or the first stop would hold
    // the page.
    c->onPageDrag({0, kStop2 - c->pageY()});
    game->step();
    // The centre is taken from the hand itself, so the circle stays right if the clock is moved in
    // the scene.
    engine::Vec2 centre = engine::ui::rectTransformOf(*c->minuteGO).localToScreen({0, 0});
    // Angles are in degrees, counter-clockwise from the right, so a falling angle winds clockwise.
    // The calls below use moves of 15 degrees or less, far under the half-turn at which a
    // direction becomes unclear.
    auto around = [&](float fromDeg, float toDeg, int steps) {
        auto at = [&](float deg) {
            float a = deg * engine::kDegToRad;
            return centre + engine::Vec2{std::cos(a), std::sin(a)} * 180;
        };
        game->press(at(fromDeg));
        for (int i = 1; i <= steps; ++i)
            game->move(at(fromDeg + (toDeg - fromDeg) * i / steps));
        game->release(at(toDeg));
    };
    around(90, 90 + 720, 48); // two turns counter-clockwise
    EXPECT_FLOAT_EQ(c->minuteTotalAngle, 0);
    EXPECT_FALSE(shown(*game, "Canvas/Page/ClockWall/ClockButton"));

    // 6 * 360 = 2160 degrees in 144 moves. The clock asks for more than that, so here it must
    // still be unfinished.
    around(90, 90 - 6 * 360, 6 * 24); // exactly six clockwise
    EXPECT_NEAR(c->minuteTotalAngle, 6 * 360, 0.5f);
    EXPECT_FALSE(c->isDragClockComplete);
    EXPECT_FALSE(c->switch1);
    EXPECT_TRUE(c->animator01->isInState("New State 0")) << "the days run with the winding";

    // Another 30 degrees, from where the hand stands after whole turns, take the total past 2160
    // and finish the clock.
    around(90, 60, 4); // a little more
    EXPECT_TRUE(c->isDragClockComplete);
    EXPECT_TRUE(shown(*game, "Canvas/Page/ClockWall/ClockButton"));
    EXPECT_TRUE(c->switch1);
    EXPECT_TRUE(c->dragable);
    game->stepSeconds(1.2); // the bell's end comes back through clockend: nothing more happens
    EXPECT_TRUE(game->errors().empty());
}

TEST(ComicChapter4, ThePlantsTalkReleasesTheFirstStop) {
    auto game = openChapter("Story_04");
    auto* c = chapterOf<Story04Controller>(*game);
    // Much further than the first stop, which has to hold the page while the plants still have
    // leaves.
    c->onPageDrag({0, 5000});
    EXPECT_FLOAT_EQ(c->pageY(), kStop1);
    for (auto* leaf : game->scene().find("Canvas/Page/WinterSill")->getComponentsInChildren<game::deadLeaf>())
        leaf->clicked();
    game->stepSeconds(1.5);
    EXPECT_TRUE(c->animator->enabled()) << "the last plant starts the talk";
    // Each line waits for its own tap, and the pause after it lets the next one appear before the
    // button is looked for again.
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(shown(*game, "Canvas/ScreenButton")) << "line " << line;
        game->tap({540, 1100});
        game->stepSeconds(0.6);
    }
    EXPECT_TRUE(c->switch0);
    EXPECT_TRUE(c->pageDrag->enabled());
    EXPECT_TRUE(shown(*game, "Canvas/Page/Door/EndButton"));
    c->onPageDrag({0, 500});
    EXPECT_GT(c->pageY(), kStop1);
}

TEST(ComicBadInput, TappingEverythingAtOnceAndLeavingMidwayLeaveNothingStuck) {
    auto game = openChapter("Story_03");
    // Taps all over the screen, many at once, before anything is ready.
    for (int i = 0; i < 30; ++i)
        game->tap({float(60 + (i * 97) % 960), float(100 + (i * 211) % 1700)});
    game->stepSeconds(0.5);
    auto* c = chapterOf<Story03Controller>(*game);
    // None of the taps may have begun to leave the chapter, or the calls below would not be the
    // first to do so.
    EXPECT_FALSE(c->closing());
    c->closeScene();
    c->closeScene(); // pressed twice: one change only
    game->stepSeconds(0.3);
    // The back button is pressed while the change is already under way, as a third request that
    // must not cause a second change.
    ASSERT_TRUE(game->click("Canvas/BackButton"));
    game->stepSeconds(2);
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());

    game->load("Story_03"); // and back again: a fresh page
    game->step(2);
    // Looked up again because `c` belonged to the scene that was left. The start height and the
    // unset switch show that nothing is carried over from the first visit.
    auto* again = chapterOf<Story03Controller>(*game);
    EXPECT_FLOAT_EQ(again->pageY(), -2959);
    EXPECT_FALSE(again->switch0);
}

} // namespace
