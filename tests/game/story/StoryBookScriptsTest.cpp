// The story book's input scripts (docs/scripts/story-*.txt) played in the house from
// docs/scripts/story-start.json; their screenshots land in build/screenshots/story/.
#include "StoryBookTestHouse.h"
#include "engine/ui/Image.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPicBook.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using story_book_test::HouseRun;

std::shared_ptr<game::GameData> newestSave(HouseRun& run) {
    // The files are sorted by name because the names begin with the year and run down to the
    // second, as in the start save's 2024-05-01_11-00-00. The last one is then the newest.
    auto files = game::listSlotFiles(game::slotFolderIn(run.folder.path()));
    std::sort(files.begin(), files.end());
    // Gives null when there are no files. If the script made no save, the result is the start save
    // itself.
    return files.empty()
               ? nullptr
               : game::FileDataHandler::fromFileBytes(story_book_test::readText(files.back()), false, "", 0);
}

// Plays the purchase through the script, then checks both what was shown and what was written to
// the save.
TEST(StoryScripts, BuyingAStoryPieceShowsItsPhoto) {
    HouseRun run;
    engine::ScriptOutcome outcome = run.play("story-photo.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_TRUE(run.game->logged("checkTrue"));
    auto* photo = run.find<game::StoryManager>("StoryPhotoCanvas/StoryManager");
    // The photo's sprite is still set after the pop-up has been put away, so it can be read at the
    // end of the script.
    ASSERT_TRUE(photo && photo->photo->sprite());
    EXPECT_EQ(photo->photo->sprite()->name, "小樱日记_0000s_0008_6");
    EXPECT_FALSE(photo->photoShown()) << "put away at the end";
    auto saved = newestSave(run);
    ASSERT_TRUE(saved && saved->itemsData);
    // In the start save the lamp is still in the shop, so finding it among the items shows that a
    // newer save holds the purchase.
    EXPECT_NE(std::find(saved->itemsData->begin(), saved->itemsData->end(), "小樱_0022_11台灯"),
              saved->itemsData->end());
    EXPECT_TRUE(run.game->errors().empty());
}

// The script opens the book, visits the cat's pieces and closes it again, which must lead back to
// the diary.
TEST(StoryScripts, OpeningThePictureBook) {
    HouseRun run;
    engine::ScriptOutcome outcome = run.play("story-book.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    auto* book = run.find<game::StoryPicBook>("StoryBookCanvas/StoryPicBook");
    ASSERT_NE(book, nullptr);
    // Closing only switches the book off. The pieces laid out earlier stay in its list and can
    // still be counted.
    EXPECT_EQ(book->storyButtons.size(), 14u);
    EXPECT_FALSE(book->gameObject().activeSelf()) << "closed again";
    EXPECT_TRUE(run.game->scene().find("StoryBookCanvas/Diary")->activeSelf()) << "back on the diary";
    EXPECT_TRUE(run.game->errors().empty());
}

// Goes from the house to chapter 1 and back, so the house is built twice and the chapter once.
TEST(StoryScripts, TheDiaryToAChapterAndBack) {
    HouseRun run;
    const size_t before = run.slotCount();
    engine::ScriptOutcome outcome = run.play("story-diary.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(run.game->scene().name(), "mainScene");
    EXPECT_EQ((*run.builds)["Story_01"], 1);
    EXPECT_EQ((*run.builds)["mainScene"], 2);
    // At least one more, not exactly one, since the whole round trip leaves room for further
    // saves. The test that presses a diary entry directly checks for exactly one.
    EXPECT_GE(run.slotCount(), before + 1) << "the house saved before it was left";
    EXPECT_TRUE(run.game->errors().empty());
}

} // namespace
