// The story table and the small story components that need no house: the pieces and their
// look-ups, the furniture and pictures every piece needs, the diary's chapter scenes and the comic
// strip's drag rule.
#include "game/story/StoryLibrary.h"

#include "StoryTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/scenes/story/StoryPictures.h"
#include "game/story/DiaryController.h"
#include "game/story/comicBook.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using story_test::sourceDir;

using game::StoryLibrary;

// Holds the table to its order and its exact texts, since the other tests and the picture book
// rely on both.
TEST(StoryLibrary, FourteenPiecesOfXiaoyingInOrder) {
    EXPECT_EQ(StoryLibrary::storyLibrary().size(), 14u);
    // A cat that has no pieces gives 0, not an error.
    EXPECT_EQ(StoryLibrary::returnNum("小樱"), 14);
    EXPECT_EQ(StoryLibrary::returnNum("大招"), 0);
    EXPECT_EQ(StoryLibrary::catNames(), std::vector<std::string>{"小樱"});
    // IDs start at 1 and the list at 0, so piece 13 is at index 12.
    for (int32_t id = 1; id <= 14; ++id)
        EXPECT_EQ(StoryLibrary::storyLibrary()[size_t(id - 1)].ID, id) << "numbered from 1 without gaps";

    EXPECT_EQ(StoryLibrary::returnText(4, "小樱"), "“早上好！小樱。”");
    EXPECT_EQ(StoryLibrary::returnText(9, "小樱"), "我把春天整理的...还算整齐吧?")
        << "punctuation kept as written";
    EXPECT_EQ(StoryLibrary::returnPicName(6, "小樱"), "小樱日记_0000s_0008_6");
    EXPECT_EQ(StoryLibrary::returnItemName(13, "小樱"), "nmxz木地板");
    // The look-up in the other direction: the lamp's name leads to the same photo that
    // returnPicName gives for piece 6.
    EXPECT_EQ(StoryLibrary::furnitureToPhoto("小樱_0022_11台灯"), "小樱日记_0000s_0008_6");
    EXPECT_TRUE(StoryLibrary::check("小樱_0033_萤火虫壁纸"));
}

// Each look-up answers an unknown name or number with an empty string, so callers can ask without
// checking first.
TEST(StoryLibrary, NamesThatBelongToNoPieceGiveNothing) {
    struct Case {
        int32_t id;
        const char* cat;
    };
    // 0 and 15 lie just outside the valid 1 to 14. The cases with ID 1 have a valid number but a
    // cat without pieces, so both parts must match.
    for (Case c : {Case{0, "小樱"}, Case{15, "小樱"}, Case{1, "大招"}, Case{1, ""}, Case{-1, "小樱"}}) {
        EXPECT_EQ(StoryLibrary::returnText(c.id, c.cat), "") << c.id << c.cat;
        EXPECT_EQ(StoryLibrary::returnPicName(c.id, c.cat), "");
        EXPECT_EQ(StoryLibrary::returnItemName(c.id, c.cat), "");
    }
    // Names must match in full: the photo's own name is not a furniture name, and the last case is
    // the lamp's name with one space added at the end.
    for (const char* name : {"树桩茶几33", "", "小樱日记_0000s_0008_6", "小樱_0022_11台灯 "}) {
        EXPECT_FALSE(StoryLibrary::check(name)) << name;
        EXPECT_EQ(StoryLibrary::furnitureToPhoto(name), "") << name;
    }
}

// Ties the table to the real data, so a misspelled furniture or picture name is found here and not
// as a missing photo in the game.
TEST(StoryLibrary, EveryPieceHasItsFurnitureInTheCatalogueAndItsPhotoDrawn) {
    std::ifstream in(sourceDir() / "data/furniture_catalogue.json");
    ASSERT_TRUE(in) << "the furniture catalogue";
    // Gathers the names first, so each piece can be looked up without going through the catalogue
    // again.
    std::set<std::string> keys;
    for (const auto& entry : nlohmann::json::parse(in))
        keys.insert(entry.at("picName").get<std::string>());
    engine::TestGame game;
    const game::decorate::DecorationArt art(game.engine());
    for (const game::storyInfo& s : StoryLibrary::storyLibrary()) {
        // EXPECT keeps the loop going, so one run lists each piece that lacks its furniture or its
        // picture.
        EXPECT_TRUE(keys.count(s.itemName)) << s.itemName << " is not in the catalogue";
        EXPECT_TRUE(art.has(game::story_scene::kStoryPictureFolder + s.storyPicName)) << s.storyPicName;
    }
    // Fourteen entries here mean that no piece was dropped when the pictures were gathered for the
    // game.
    EXPECT_EQ(game::story_scene::storyPictures(art, game.log()).size(), 14u);
}

// Six chapters have a scene, and the numbers skip 6. That number and those outside 1 to 7 must
// give an empty name, which the diary treats as no chapter.
TEST(DiaryController, SixEntriesEachWithItsChapterScene) {
    struct Case {
        int chapter;
        const char* scene;
    };
    for (Case c :
         {Case{1, "Story_01"}, Case{2, "Story_02"}, Case{3, "Story_03"}, Case{4, "Story_04"},
          Case{5, "Story_05"}, Case{7, "Story_07"}, Case{6, ""}, Case{0, ""}, Case{8, ""}, Case{-1, ""}})
        EXPECT_EQ(game::DiaryController::chapterScene(c.chapter), c.scene) << c.chapter;
}

// A comic strip on a canvas, with an animator that counts its "color" triggers.
struct Comic {
    engine::TestGame game;
    game::comicBook* comic = nullptr;
    // Goes up each time the animator enters "color", so it shows repeated triggers that a simple
    // flag would hide.
    int colours = 0;

    Comic() {
        game.load([this](engine::Scene& s) {
            engine::GameObject* canvas = engine::ui::createUiObject(s, "Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            engine::GameObject* strip = engine::ui::createUiObject(s, "Comic", canvas);
            engine::ui::rectTransformOf(*strip).setSizeDelta({1000, 4000});
            comic = strip->addComponent<game::comicBook>();
            // A minimal animator with an idle state and a half-second "color" state. It moves
            // nothing and serves only to show that the trigger arrived.
            game::story_scene::kit::Moves moves;
            moves.idle().on("color", 0.5f, {});
            engine::Animator* grandpa =
                moves.attach(*engine::ui::createUiObject(s, "Grandpa", canvas), s.engine().log());
            // The listener hears each state that is entered, idle too, so it adds 1 only for
            // "color".
            grandpa->onStateEntered(
                [this](const std::string& state) { colours += state == "color" ? 1 : 0; });
            comic->colorGrandpa = grandpa;
        });
        game.step();
    }
    // Hands the movement straight to OnDrag without a pointer or a hit test, then runs one frame
    // so that the result can be read.
    void drag(float dx, float dy) {
        engine::ui::PointerEventData e;
        e.delta = {dx, dy};
        comic->OnDrag(e);
        game.step();
    }
    engine::Vec3 at() const { return comic->gameObject().transform().localPosition(); }
};

// A drag moves the strip by its vertical part alone: the 40 sideways are dropped and the 300 are
// taken in full.
TEST(ComicBook, MovesOnlyUpAndDownBetweenTheTopAndTheEnd) {
    Comic c;
    c.drag(40, 300);
    EXPECT_EQ(c.at().x, 0) << "only vertical";
    EXPECT_FLOAT_EQ(c.at().y, 300);
    // From 300 this would lead to -200, so the strip has to stop at 0, its upper limit.
    c.drag(0, -500);
    EXPECT_EQ(c.at().y, 0) << "snaps back to the top";
    EXPECT_FALSE(c.comic->switch0);
}

// Reaching the end is final: the strip rests at kEnd, switch0 is set, Grandpa gets his colour
// once, and drags after that are ignored.
TEST(ComicBook, TheEndStopsItColoursGrandpaOnceAndIgnoresLaterDrags) {
    Comic c;
    c.drag(0, 2000);
    // The two drags ask for 3000 units together, but the strip must stand at exactly kEnd.
    c.drag(0, 1000);
    EXPECT_FLOAT_EQ(c.at().y, game::comicBook::kEnd);
    EXPECT_TRUE(c.comic->switch0);
    // Gives the animator frames to act on the trigger before the entries are counted.
    c.game.step(2);
    EXPECT_EQ(c.colours, 1);
    // Drags away from the end and back to it. If they were obeyed, the strip would arrive a second
    // time and could set off the colouring again, so the count must stay at 1.
    c.drag(0, -800);
    c.drag(0, 800);
    c.game.step(2);
    EXPECT_FLOAT_EQ(c.at().y, game::comicBook::kEnd);
    EXPECT_EQ(c.colours, 1);
}

} // namespace
