// Page snapping driven by the finger: swipes of different lengths, the last and first page, and
// the lists that have no range to scroll.
#include "ScrollFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using phonetest::PageList;

TEST(PageSnapping, MeasuresFivePagesAndOne) {
    PageList five(5);
    EXPECT_EQ(five.pages->totalItemNum, 5);
    EXPECT_FLOAT_EQ(five.pages->contentLength, 1280);
    EXPECT_FLOAT_EQ(five.pages->oneItemProportion, 0.25f);
    EXPECT_FLOAT_EQ(five.pages->firstItemLength, 150);
    // The content is the viewport plus the range wide, so a page is a quarter of the scroll.
    EXPECT_FLOAT_EQ(five.scroll->content()->size().x, 300 + 1280);
    EXPECT_EQ(five.pages->currentIndex, 1);
    EXPECT_FLOAT_EQ(five.position(), 0);

    PageList one(1);
    EXPECT_FLOAT_EQ(one.pages->contentLength, 0);
    EXPECT_FALSE(std::isnan(one.pages->oneItemProportion));
    EXPECT_FALSE(std::isnan(one.pages->upperLimit));
    EXPECT_FALSE(std::isnan(one.pages->lowerLimit));
    EXPECT_FLOAT_EQ(one.scroll->content()->size().x, 300);
}

TEST(PageSnapping, SwipesTurnAsManyPagesAsTheyCover) {
    struct Case {
        float from, to;
        int page;
        float position;
    };
    // dx = (begin - end) x 2, the drag beginning 20 px into the swipe; a page needs dx > 150.
    for (Case c : {Case{650, 600, 1, 0},     // dx 60: snaps back
                   Case{650, 550, 2, 0.25f}, // dx 160: one page
                   Case{650, 350, 3, 0.5f},  // dx 560: trunc(410 / 320) + 1 = 2 pages
                   Case{680, 0, 5, 1}}) {    // dx 1320: four pages, the last is exactly 1
        PageList list(5);
        list.swipe(c.from, c.to);
        EXPECT_EQ(list.pages->currentIndex, c.page) << c.from << " -> " << c.to;
        EXPECT_NEAR(list.position(), c.position, 1e-3) << c.from << " -> " << c.to;
        EXPECT_FALSE(list.pages->isSnapping());
    }
}

TEST(PageSnapping, ALongSwipeNeverPassesTheLastPage) {
    PageList list(5);
    list.swipe(650, 350); // page 3
    list.swipe(680, 0);   // four more pages asked for, two exist
    EXPECT_EQ(list.pages->currentIndex, 5);
    EXPECT_FLOAT_EQ(list.pages->lastProportion, 1);
    EXPECT_NEAR(list.position(), 1, 1e-3);
}

TEST(PageSnapping, SwipingBackGoesToEarlierPagesAndNotBeforeTheFirst) {
    PageList list(5);
    list.swipe(650, 350); // page 3 at 0.5
    list.swipe(400, 560); // dx -280: trunc((150 - 280) / 320) - 1 = -1 page
    EXPECT_EQ(list.pages->currentIndex, 2);
    EXPECT_NEAR(list.position(), 0.25f, 1e-3);
    list.swipe(400, 1000); // far more than one page back
    EXPECT_EQ(list.pages->currentIndex, 1);
    EXPECT_NEAR(list.position(), 0, 1e-3);
}

TEST(PageSnapping, TheSnapAnimatesOverHalfASecond) {
    PageList list(5);
    list.game.press({650, PageList::kY});
    list.game.move({630, PageList::kY});
    list.game.move({350, PageList::kY});
    list.game.release({350, PageList::kY});
    float start = list.position();
    list.game.stepSeconds(0.1);
    float early = list.position();
    EXPECT_TRUE(list.pages->isSnapping());
    EXPECT_GT(early, start);
    EXPECT_LT(early, 0.5f);
    list.game.stepSeconds(0.45);
    EXPECT_NEAR(list.position(), 0.5f, 1e-3);
}

TEST(PageSnapping, PageCallsStopAtTheEnds) {
    PageList list(3); // two pages of range: a page is 0.5
    list.pages->ToLastPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 1);
    EXPECT_FLOAT_EQ(list.position(), 0);

    list.pages->ToNextPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 2);
    EXPECT_NEAR(list.position(), 0.5f, 1e-3);
    list.pages->ToNextPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 3);
    EXPECT_NEAR(list.position(), 1, 1e-3);
    list.pages->ToNextPage(); // on the last page: nothing
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 3);

    // Back one page at a time, never below the first, the position landing on 0.
    list.pages->ToLastPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 2);
    EXPECT_NEAR(list.position(), 0.5f, 1e-3);
    list.pages->ToLastPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 1);
    EXPECT_FLOAT_EQ(list.pages->lastProportion, 0);
    EXPECT_NEAR(list.position(), 0, 1e-3);
}

TEST(PageSnapping, ASinglePageListIgnoresSwipesAndPageCalls) {
    PageList list(1);
    list.swipe(650, 350);
    list.swipe(400, 700);
    list.pages->ToNextPage();
    list.pages->ToLastPage();
    list.game.stepSeconds(0.6);
    EXPECT_EQ(list.pages->currentIndex, 1);
    EXPECT_FALSE(std::isnan(list.pages->lastProportion));
    EXPECT_FALSE(std::isnan(list.position()));
    EXPECT_THAT(list.game.errors(), testing::IsEmpty());
}

TEST(PageSnapping, ModifyingThePageCountRemeasures) {
    PageList list(5);
    list.pages->ModifyContentLength(3);
    EXPECT_EQ(list.pages->totalItemNum, 3);
    EXPECT_FLOAT_EQ(list.pages->contentLength, 640);
    EXPECT_FLOAT_EQ(list.pages->oneItemProportion, 0.5f);
    EXPECT_FLOAT_EQ(list.scroll->content()->size().x, 300 + 640);
    list.pages->InitContentLenght();
    EXPECT_FLOAT_EQ(list.scroll->content()->sizeDelta().x, 300); // the size it was built with
    EXPECT_FLOAT_EQ(game::ScrollViewMoreSlide::GetContentLength(5, 300, 20), 1280);
    EXPECT_FLOAT_EQ(game::ScrollViewMoreSlide::GetContentLength(1, 300, 20), 0);
    EXPECT_FLOAT_EQ(game::ScrollViewMoreSlide::GetContentLength(0, 300, 20), 0);
}

TEST(PageSnapping, TheLeftMarginLengthensTheSwipeThatTurnsAPage) {
    PageList list(5, /*leftMargin=*/40);
    EXPECT_FLOAT_EQ(list.pages->firstItemLength, 190);
    list.swipe(650, 560); // dx 140: short of 190
    EXPECT_EQ(list.pages->currentIndex, 1);
}

TEST(ScrollRectDragChecker, IsDraggingFromTheDragsBeginToItsEnd) {
    PageList list(5);
    auto* checker = list.checker;
    list.game.press({650, PageList::kY});
    EXPECT_FALSE(checker->isDragging);
    list.game.move({645, PageList::kY}); // under the drag threshold
    EXPECT_FALSE(checker->isDragging);
    list.game.move({620, PageList::kY});
    EXPECT_TRUE(checker->isDragging);
    list.game.move({500, PageList::kY});
    EXPECT_TRUE(checker->isDragging);
    list.game.release({500, PageList::kY});
    EXPECT_FALSE(checker->isDragging);
}

TEST(ScrollRectDragChecker, AListHiddenMidDragReadsAsNotDragged) {
    PageList list(5);
    list.game.press({650, PageList::kY});
    list.game.move({600, PageList::kY});
    ASSERT_TRUE(list.checker->isDragging);
    list.checker->gameObject().SetActive(false);
    EXPECT_FALSE(list.checker->isDragging);
    list.game.release({600, PageList::kY});
}
