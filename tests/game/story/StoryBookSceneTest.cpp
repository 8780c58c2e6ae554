// The story book in the real house scene: the pop-up photo of a story piece, the story picture
// book worked out from what the player owns, the diary that opens the chapter scenes (saving the
// house first) and the chapter menu that leads back, with every second press ignored.
#include "StoryBookTestHouse.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/litter/ShitPicBook.h"
#include "game/litter/shitButton.h"
#include "game/manager/GameManager.h"
#include "game/story/DiaryController.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPicBook.h"
#include "game/story/storyButton.h"
#include "game/story/storyMenu.h"

#include <gtest/gtest.h>

namespace {

using story_book_test::HouseRun;

// Uses EXPECT because the ASSERT macros return without a value, which a function returning a
// reference can't do. The failure is still recorded before the pointer is used.
game::StoryManager& photoOf(HouseRun& run) {
    auto* m = run.find<game::StoryManager>("StoryPhotoCanvas/StoryManager");
    EXPECT_NE(m, nullptr);
    return *m;
}

game::StoryPicBook& bookOf(HouseRun& run) {
    auto* b = run.find<game::StoryPicBook>("StoryBookCanvas/StoryPicBook");
    EXPECT_NE(b, nullptr);
    return *b;
}

// Goes through check, the call that decides by the furniture's name whether there is a photo to
// show.
TEST(StoryPhoto, AStoryPieceShowsItsPhotoAtItsOwnSizeAndOtherFurnitureNothing) {
    HouseRun run;
    game::StoryManager& m = photoOf(run);
    // Ordinary furniture that belongs to no story piece, so the pop-up must stay away.
    m.check("树桩茶几33");
    run.game->step(2);
    EXPECT_FALSE(m.photoShown());

    // The lamp is the furniture of piece 6, so its photo and its line of text are expected below.
    m.check("小樱_0022_11台灯");
    run.game->stepSeconds(0.6);
    ASSERT_TRUE(m.photoShown());
    // Has to stop the test when there is no sprite, because the next line reads the sprite's name.
    ASSERT_TRUE(m.photo->sprite());
    EXPECT_EQ(m.photo->sprite()->name, "小樱日记_0000s_0008_6");
    // Its own size: 840 x 630 pixels drawn at 200 pixels a unit.
    EXPECT_EQ(engine::ui::rectTransformOf(m.photo->gameObject()).sizeDelta(), (engine::Vec2{420, 315}));
    EXPECT_EQ(m.caption->text(), "笔尖沙沙行走，就像春虫咀嚼着所剩不多的春光。");

    // The click only starts the closing. The photo counts as shown until its fade is over, hence
    // the half second before the next check.
    ASSERT_TRUE(run.game->click("StoryPhotoCanvas/StoryPhoto/Card/CloseButton"));
    run.game->stepSeconds(0.5);
    EXPECT_FALSE(m.photoShown()) << "gone once it has faded";
}

// The lamp is still a story piece, but with the pictures cleared there is nothing to draw. The
// pop-up must stay closed and leave a warning in the log, not open with an empty frame.
TEST(StoryPhoto, NoPopUpWithoutItsPicture) {
    HouseRun run;
    game::StoryManager& m = photoOf(run);
    m.storyPics.clear();
    m.check("小樱_0022_11台灯");
    run.game->step(2);
    EXPECT_FALSE(m.photoShown());
    EXPECT_TRUE(run.game->logged(engine::LogLevel::Warning, "no photo shown"));
}

// What a player can see of one piece, read from the live objects so the test can compare a whole
// row at once.
struct Piece {
    bool right;
    float photoAlpha, itemAlpha, textAlpha;
    bool hint;
};

Piece pieceAt(game::StoryPicBook& book, size_t i) {
    // Uses at(), so an index past the last piece throws instead of reading outside the list.
    game::storyButton& b = *book.storyButtons.at(i);
    // The side is taken from the sign of the picture's x position: above 0 means the right.
    return {engine::ui::rectTransformOf(b.storyImage->gameObject()).anchoredPosition().x > 0,
            b.storyImage->color().a, b.itemImage->color().a, b.text->color().a,
            b.hint->gameObject().activeSelf()};
}

// An owned piece shows photo, item and text in full and hides its hint. A locked one dims both
// pictures to a quarter, hides the text and shows the hint.
TEST(StoryPicBook, PiecesAreLockedOrUnlockedByWhatThePlayerOwnsNow) {
    HouseRun run; // the grass carpet (piece 2) and the lemon floorboard (piece 13) are in the bag
    game::StoryPicBook& book = bookOf(run);
    book.open();
    run.game->step(2);
    ASSERT_TRUE(run.game->click("StoryBookCanvas/StoryPicBook/Cats/Card/Cat_小樱"));
    run.game->step(2);
    // Checked before the loop, which reads pieces 0 to 13 by index.
    ASSERT_EQ(book.storyButtons.size(), 14u);
    EXPECT_TRUE(book.stories->activeSelf());
    EXPECT_FALSE(book.cats->activeSelf());
    for (size_t i = 0; i < 14; ++i) {
        Piece p = pieceAt(book, i);
        // Indexes count from 0, so pieces 2 and 13 are 1 and 12 here.
        const bool owned = i == 1 || i == 12;
        // Even indexes sit on the left and odd ones on the right, so piece 1 is left and piece 2
        // is right, owned or not.
        EXPECT_EQ(p.right, i % 2 == 1) << "left, right, left ... starting on the left; piece " << i + 1;
        EXPECT_FLOAT_EQ(p.photoAlpha, owned ? 1.0f : 0.25f) << i + 1;
        EXPECT_FLOAT_EQ(p.itemAlpha, owned ? 1.0f : 0.25f) << i + 1;
        EXPECT_FLOAT_EQ(p.textAlpha, owned ? 1.0f : 0.0f) << i + 1;
        EXPECT_EQ(p.hint, !owned) << i + 1;
    }
    EXPECT_EQ(book.storiesCount->text(), "已找回 2 / 14");
    game::storyButton& carpet = *book.storyButtons[1];
    engine::Vec2 item = engine::ui::rectTransformOf(carpet.itemImage->gameObject()).sizeDelta();
    // Only the longer side is compared: the item picture is fitted to kItemSide by its larger
    // dimension, whichever of the two that is.
    EXPECT_FLOAT_EQ(std::max(item.x, item.y), game::StoryPicBook::kItemSide);

    // Nothing is remembered: what the player owns decides at every laying out.
    run.find<game::GameManager>("Main Camera")->recieveItem("小樱_0022_11台灯", 1);
    // Takes away the floorboard of piece 13 just after the lamp of piece 6 was added, so one new
    // layout has to show a change in both directions.
    run.find<game::GameManager>("Main Camera")->loseItemBackground("nmxz木地板", 1);
    // Choosing the cat again is what lays the pieces out anew. The alphas read below come from
    // this second layout.
    book.clickShit("小樱");
    run.game->step(1);
    EXPECT_FLOAT_EQ(pieceAt(book, 5).textAlpha, 1.0f) << "the lamp's piece";
    EXPECT_FLOAT_EQ(pieceAt(book, 12).textAlpha, 0.0f) << "the floorboard left the bag";
}

// Switches from a cat with fourteen pieces to one with none and back, to show that a layout
// replaces the previous pieces and does not add to them.
TEST(StoryPicBook, ACatWithoutPiecesEmptiesThePageAndTheFourteenComeBack) {
    HouseRun run;
    game::StoryPicBook& book = bookOf(run);
    book.open();
    book.clickShit("小樱");
    run.game->step(1);
    ASSERT_EQ(book.storyButtons.size(), 14u);
    // Kept so that the objects themselves can be counted, apart from the book's own list, which
    // could be empty while old pieces were still in the scene.
    engine::GameObject* root = book.storyPieceRoot.get();
    book.clickShit("大招");
    // The children are counted after a frame has passed, by which time the old pieces must be
    // gone.
    run.game->step(1);
    EXPECT_TRUE(book.storyButtons.empty());
    EXPECT_EQ(root->childCount(), 0u) << "all fourteen destroyed";
    book.clickShit("小樱");
    run.game->step(1);
    EXPECT_EQ(book.storyButtons.size(), 14u);
    // Leftovers from the first layout would make this 28.
    EXPECT_EQ(root->childCount(), 14u);
}

// The litter book's tiles send a message with the same name as the story book's clickShit. It
// travels up from the tile through its parents, and the story book must not be among those that
// answer it.
TEST(StoryPicBook, TheLitterBooksTilesNeverReachIt) {
    HouseRun run;
    game::StoryPicBook& book = bookOf(run);
    book.open();
    run.game->step(2);
    auto* litter = run.find<game::ShitPicBook>("Canvas/LitterBook");
    ASSERT_NE(litter, nullptr);
    // The litter book is switched on and given two frames, so it has tiles to send from.
    litter->gameObject().SetActive(true);
    run.game->step(2);
    // front() on an empty list is undefined, so the test must stop here if no tile was made.
    ASSERT_FALSE(litter->shitButtons.empty());
    // Sends the one cat that has story pieces. If the message did reach the story book, fourteen
    // pieces would appear and the check below would fail.
    litter->shitButtons.front()->gameObject().SendMessageUpwards("clickShit", std::string("小樱"));
    run.game->step(1);
    EXPECT_TRUE(book.storyButtons.empty());
    EXPECT_TRUE(book.cats->activeSelf());
}

// The camera's dragging and zooming stay off as long as either screen is open, so closing the book
// on top of the diary must not turn them back on.
TEST(Diary, TheHouseHoldsStillWhileTheDiaryOrTheBookIsUp) {
    HouseRun run;
    engine::GameObject* camera = run.game->scene().find("Main Camera");
    auto* pan = camera->getComponent<game::CameraDrag>();
    auto* zoom = camera->getComponent<game::CameraZoomController>();
    // Both must be on to begin with, or finding them off later would prove nothing.
    ASSERT_TRUE(pan && zoom && pan->enabled() && zoom->enabled());
    ASSERT_TRUE(run.game->click("Canvas/mainUI/DiaryButton"));
    run.game->step(2);
    EXPECT_FALSE(pan->enabled());
    EXPECT_FALSE(zoom->enabled());
    // Opens the picture book from the diary, which stays open underneath.
    ASSERT_TRUE(run.game->click("StoryBookCanvas/Diary/Card/AlbumButton"));
    run.game->step(2);
    ASSERT_TRUE(run.game->click("StoryBookCanvas/StoryPicBook/Cats/Card/CloseButton"));
    run.game->step(2);
    EXPECT_FALSE(pan->enabled()) << "the diary is still open";
    ASSERT_TRUE(run.game->click("StoryBookCanvas/Diary/Card/CloseButton"));
    run.game->step(2);
    EXPECT_TRUE(pan->enabled());
    EXPECT_TRUE(zoom->enabled());
}

// Follows the change of scene in order: the save happens at the press, then the mask comes up, and
// only after a wait is the chapter built. Further presses in between must change nothing.
TEST(Diary, AnEntrySavesTheHouseClosesTheScreenAndOpensItsChapter) {
    HouseRun run;
    ASSERT_TRUE(run.game->click("Canvas/mainUI/DiaryButton"));
    run.game->step(2);
    auto* diary = run.find<game::DiaryController>("StoryBookCanvas/Diary");
    ASSERT_TRUE(diary && diary->gameObject().activeSelf());
    // Counted after the house has loaded, so only saves made by the press add to it.
    const size_t before = run.slotCount();
    ASSERT_TRUE(run.game->click("StoryBookCanvas/Diary/Card/Entry2"));
    run.game->step(1);
    // Just one frame after the click, so the save can't have been put off until the scene changes.
    EXPECT_EQ(run.slotCount(), before + 1) << "the house saved before it is left";
    EXPECT_TRUE(diary->leaving());
    EXPECT_TRUE(run.game->scene().find("StoryBookCanvas/ScreenMask")->activeSelf());
    // Every press while the change is pending does nothing.
    (void)run.game->click("StoryBookCanvas/Diary/Card/Entry3"); // the mask takes it, if anything
    // These two calls go past the mask and straight to the diary, which shows that the diary
    // itself refuses while it is leaving.
    diary->loadScene(4);
    diary->closeDiary();
    EXPECT_TRUE(diary->gameObject().activeSelf());
    // Brackets the delay: the house is still there about 1.3 s after the press, and the chapter is
    // open by about 1.8 s.
    run.game->stepSeconds(1.3);
    EXPECT_EQ(run.game->scene().name(), "mainScene") << "still waiting for the mask";
    run.game->stepSeconds(0.5);
    EXPECT_EQ(run.game->scene().name(), "Story_02");
    EXPECT_EQ((*run.builds)["Story_02"], 1);
    // Indexing the map gives 0 for a scene that was never built. A sum of 0 therefore means that
    // neither of the extra requests, for chapters 3 and 4, was carried out.
    EXPECT_EQ((*run.builds)["Story_03"] + (*run.builds)["Story_04"], 0);
    EXPECT_EQ(run.slotCount(), before + 1) << "saved once";
}

// Opens the menu, stays, opens it again and leaves. The two extra calls after the home button must
// not start a second change of scene.
TEST(ChapterMenu, LeadsBackToTheHouseOnceHoweverOftenItIsPressed) {
    HouseRun run;
    // Goes to the chapter by a direct call, since the click on a diary entry has its own test.
    run.find<game::DiaryController>("StoryBookCanvas/Diary")->loadScene(1);
    run.game->stepSeconds(2);
    ASSERT_EQ(run.game->scene().name(), "Story_01");
    auto* menu = run.find<game::storyMenu>("Canvas/StoryMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(run.game->click("Canvas/StoryMenu/MenuButton"));
    run.game->step(2);
    EXPECT_TRUE(menu->menu->activeSelf());
    ASSERT_TRUE(run.game->click("Canvas/StoryMenu/Menu/Card/StayButton"));
    run.game->step(2);
    EXPECT_FALSE(menu->menu->activeSelf()) << "继续看 closes the menu";
    // Opened by a direct call this time, so the home button is there to be clicked right away.
    menu->showMenu();
    ASSERT_TRUE(run.game->click("Canvas/StoryMenu/Menu/Card/HomeButton"));
    menu->closeScene();
    menu->closeScene();
    run.game->stepSeconds(2);
    EXPECT_EQ(run.game->scene().name(), "mainScene");
    // HouseRun built the house once at the start. Three requests to leave must add just one more
    // build.
    EXPECT_EQ((*run.builds)["mainScene"], 2) << "the first house and one return";
}

// Covers two different refusals: chapter 7 has a scene name that this game never registered, while
// chapter 6 has no scene name at all.
TEST(Diary, AChapterThisBuildLacksKeepsTheDiaryOpenAndSaysSo) {
    engine::TestGame game; // no chapter scenes at all
    game::DiaryController* diary = nullptr;
    // told adds up chapter numbers instead of counting calls. A total of 7 means that chapter 7
    // was reported once and chapter 6 not at all; reporting both would give 13.
    int saves = 0, told = 0;
    game.load([&](engine::Scene& s) {
        diary = s.createGameObject("Diary")->addComponent<game::DiaryController>();
        diary->saveBeforeLeaving = [&] { ++saves; };
        diary->unavailable = [&](int chapter) { told += chapter; };
    });
    game.step();
    diary->loadScene(7);
    diary->loadScene(6);
    game.stepSeconds(2);
    EXPECT_EQ(told, 7);
    // The house is saved only when there is a scene to go to, so a refused chapter must not write
    // a save.
    EXPECT_EQ(saves, 0);
    // Had a refusal left the diary in its leaving state, it would ignore later presses, as the
    // test above shows.
    EXPECT_FALSE(diary->leaving());
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "no chapter 6"));
}

} // namespace
