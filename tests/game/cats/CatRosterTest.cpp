// The cat roster in the fixture house: a new game's first cat, cats loaded and saved by name,
// three cats to a storey, storeys that are missing when a cat needs them, and the names running
// out.
#include "../HouseTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatNames.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using namespace game;
using house_test::CatRun;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A run without a save file: the cat manager is loaded by hand.
house_test::CatHouseOptions noSave() {
    house_test::CatHouseOptions o;
    o.house.persistence = false;
    return o;
}

GameData rosterRecord(std::vector<std::string> names) {
    GameData d;
    d.catNames = std::move(names);
    return d;
}

std::vector<std::string> objectNames(const CatManager& cats) {
    std::vector<std::string> out;
    for (auto& c : cats.cats)
        out.push_back(c ? c->name() : "<gone>");
    return out;
}

} // namespace

TEST(CatRoster, ANewGameHasOneCatDazhaoOnTheGroundStorey) {
    auto folder = house_test::makeDataFolder();
    CatRun run(folder->path());
    CatManager& cats = run.cats();
    ASSERT_EQ(cats.cats.size(), 1u);
    EXPECT_THAT(cats.catNames, ElementsAre("大招"));
    ASSERT_NE(run.record(), nullptr);
    EXPECT_THAT(*run.record()->catNames, ElementsAre("大招"));
    EXPECT_EQ(cats.cats[0]->name(), "大招") << "a new game's roster holds the first cat by name";

    CatController* cat = cats.cat(0);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->floorID, 0);
    EXPECT_TRUE(cat->placed());
    EXPECT_EQ(cat->placedStorey(), 0);
    EXPECT_EQ(cat->skeletonAnimationFront->skinName(), "大招");
    ASSERT_NE(cat->catInfo(), nullptr) << "the cat is linked to its own record";
    EXPECT_EQ(cat->catInfo()->name, "dazhao");
    EXPECT_EQ(cats.catNameList.size(), 28u) << "大招 is not among the drawable names";
    EXPECT_FALSE(run.game().logged("built-in skeleton")) << "the cats wear data/animations/cat.json";

    ASSERT_TRUE(run.save());
    EXPECT_THAT(*run.record()->catNames, ElementsAre("大招"));
    EXPECT_THAT(run.game().errors(), IsEmpty());
}

TEST(CatRoster, LoadingBuildsOneNamedCatPerNameAndTakesTheNamesOutOfTheDraw) {
    engine::TestGame game;
    house_test::loadCatalogue();
    house_test::CatHouse h;
    game.load([&](engine::Scene& s) { h = house_test::buildCatHouse(s, noSave()); });
    game.step();
    GameData d = rosterRecord({"大招", "比比"});
    h.cats->LoadData(d);
    game.step(3);

    EXPECT_THAT(objectNames(*h.cats), ElementsAre("大招", "比比"));
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(h.cats->cat(i), nullptr);
        EXPECT_EQ(h.cats->cat(i)->floorID, 0);
        EXPECT_EQ(h.cats->cat(i)->skeletonAnimationFront->skinName(), h.cats->catNames[i]);
    }
    EXPECT_EQ(h.cats->catNameList.size(), 27u);
    EXPECT_EQ(catnames::totalWeight(h.cats->catNameList, h.cats->catNameRates), 1445);

    GameData again = rosterRecord({"大招", "比比"});
    h.cats->LoadData(again);
    game.step();
    EXPECT_EQ(h.cats->cats.size(), 2u) << "a second load in the same scene builds no second set";
    EXPECT_THAT(game.errors(), IsEmpty());
}

// Cats live three to a storey by their place in the roster. The house starts with two storeys,
// so the seventh cat needs storey 2 at once.
TEST(CatRoster, ThreeCatsLiveOnEachStoreyAndTheHouseGrowsForTheSeventh) {
    engine::TestGame game;
    house_test::loadCatalogue();
    house_test::CatHouse h;
    game.load([&](engine::Scene& s) { h = house_test::buildCatHouse(s, noSave()); });
    game.step();
    ASSERT_EQ(h.house.floors->storeyCount(), 2);
    GameData d = rosterRecord({"大招", "比比", "一一", "柔柔", "禾禾", "墨墨", "花花"});
    h.cats->LoadData(d);
    game.step(3);

    const int expected[] = {0, 0, 0, 1, 1, 1, 2};
    for (size_t i = 0; i < 7; ++i) {
        CatController* cat = h.cats->cat(i);
        ASSERT_NE(cat, nullptr) << i;
        EXPECT_EQ(cat->floorID, expected[i]) << h.cats->catNames[i];
        EXPECT_EQ(cat->placedStorey(), expected[i]) << h.cats->catNames[i];
    }
    EXPECT_EQ(h.house.floors->storeyCount(), 3);
    EXPECT_THAT(game.errors(), IsEmpty());
}

// A house that cannot add the storey (no storey template) keeps the cat on its top storey, and
// the cat moves up as soon as its own storey is there.
TEST(CatRoster, ACatWhoseStoreyIsMissingWaitsOnTheTopStoreyAndMovesUpWhenItExists) {
    engine::TestGame game;
    house_test::loadCatalogue();
    house_test::CatHouse h;
    game.load([&](engine::Scene& s) { h = house_test::buildCatHouse(s, noSave()); });
    game.step();
    auto storeyTemplate = h.house.floors->floorTemplate;
    h.house.floors->floorTemplate.reset();

    GameData d = rosterRecord({"大招", "比比", "一一", "柔柔", "禾禾", "墨墨", "花花"});
    h.cats->LoadData(d);
    game.step(3);
    CatController* seventh = h.cats->cat(6);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->floorID, 2);
    EXPECT_TRUE(seventh->placed());
    EXPECT_EQ(seventh->placedStorey(), 1);
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "stays on storey 1"));
    EXPECT_THAT(game.errors(), IsEmpty());

    h.house.floors->floorTemplate = storeyTemplate;
    ASSERT_NE(h.house.floors->createFloor(), nullptr);
    game.step(2);
    EXPECT_EQ(seventh->placedStorey(), 2);
    EXPECT_EQ(h.cats->cat(5)->placedStorey(), 1) << "the others stay where they are";
}

// The fault this guards against: on a restart with seven cats the cat manager asked for storey 2
// before anything re-created it, and the whole load pass stopped there, so the next save wrote
// defaults over the player's game. Here the cat manager even loads before the floors manager.
TEST(CatRoster, ARestartWithSevenCatsLoadsEveryParticipantAndPlacesEveryCat) {
    auto folder = house_test::makeDataFolder();
    std::vector<std::string> roster;
    {
        CatRun first(folder->path());
        for (int i = 0; i < 6; ++i) {
            auto name = first.cats().returnCatName();
            ASSERT_TRUE(name);
            ASSERT_NE(first.cats().addCat(*name), nullptr);
        }
        first.game().step(3);
        EXPECT_EQ(first.house().floors->storeyCount(), 3);
        EXPECT_EQ(first.cats().newStoreys(), 1);
        roster = first.cats().catNames;
        ASSERT_TRUE(first.save());
    }
    house_test::CatHouseOptions options;
    options.catsFirst = true;
    CatRun second(folder->path(), options);
    EXPECT_EQ(second.cats().catNames, roster);
    ASSERT_EQ(second.cats().cats.size(), 7u);
    for (auto& p : second.house().persistence->dataPersistenceObjects)
        EXPECT_FALSE(p.loadFailed) << (p.component ? p.component->typeName() : "?");
    for (size_t i = 0; i < 7; ++i) {
        CatController* cat = second.cats().cat(i);
        ASSERT_NE(cat, nullptr);
        EXPECT_TRUE(cat->placed()) << roster[i];
        EXPECT_EQ(cat->placedStorey(), int(i) / 3) << roster[i];
    }
    EXPECT_EQ(second.house().floors->storeyCount(), 3);
    EXPECT_THAT(second.game().errors(), IsEmpty());
}

TEST(CatRoster, SavedNamesComeBackAsTheSameCatsAndAreNeverDrawnAgain) {
    auto folder = house_test::makeDataFolder();
    std::vector<std::string> saved;
    {
        CatRun first(folder->path(), {}, /*seed=*/42);
        for (int i = 0; i < 3; ++i)
            first.cats().addCat(*first.cats().returnCatName());
        saved = first.cats().catNames;
        ASSERT_EQ(saved.size(), 4u);
        ASSERT_TRUE(first.save());
        EXPECT_EQ(*first.record()->catNames, saved);
    }
    CatRun second(folder->path());
    EXPECT_EQ(second.cats().catNames, saved);
    EXPECT_EQ(objectNames(second.cats()), saved);
    for (size_t i = 1; i < saved.size(); ++i)
        EXPECT_EQ(std::count(second.cats().catNameList.begin(), second.cats().catNameList.end(), saved[i]), 0)
            << saved[i];
    EXPECT_EQ(second.cats().catNameList.size(), 25u);
    EXPECT_EQ(second.cats().cat(3)->floorID, 1) << "the fourth cat lives on storey 1";
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_NE(second.cats().cat(i)->catInfo(), nullptr) << saved[i];
    ASSERT_TRUE(second.save());
    EXPECT_EQ(*second.record()->catNames, saved) << "saving again writes the same roster";

    // The same seed draws the same names in the same order.
    auto folder2 = house_test::makeDataFolder();
    CatRun replay(folder2->path(), {}, /*seed=*/42);
    for (int i = 0; i < 3; ++i)
        replay.cats().addCat(*replay.cats().returnCatName());
    EXPECT_EQ(replay.cats().catNames, saved);
}

TEST(CatRoster, AddCatRefusesNamesItCannotUse) {
    auto folder = house_test::makeDataFolder();
    CatRun run(folder->path());
    EXPECT_EQ(run.cats().addCat(""), nullptr);
    EXPECT_EQ(run.cats().addCat("大招"), nullptr);
    EXPECT_THAT(run.cats().catNames, ElementsAre("大招"));
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "already lives in the house"));
    engine::GameObject* cat = run.cats().addCat("小樱");
    ASSERT_NE(cat, nullptr) << "a name outside the draw is a cat like any other";
    EXPECT_EQ(cat->name(), "cat(Clone)") << "an added cat keeps the template's name";
    EXPECT_THAT(*run.record()->catNames, ElementsAre("大招", "小樱")) << "the record follows at once";
}

// After all 28 names the level-ups bring no cat; the roster never holds an empty name, and the
// ten storeys a full roster needs are there.
TEST(CatRoster, WhenTheNamesRunOutNoCatComes) {
    auto folder = house_test::makeDataFolder();
    CatRun run(folder->path());
    std::set<std::string> drawn;
    while (auto name = run.cats().returnCatName()) {
        drawn.insert(*name);
        ASSERT_NE(run.cats().addCat(*name), nullptr) << *name;
    }
    EXPECT_EQ(drawn.size(), 28u);
    EXPECT_FALSE(run.cats().returnCatName());
    EXPECT_TRUE(run.game().logged("every cat name has been given"));
    EXPECT_EQ(run.cats().catNames.size(), 29u);
    EXPECT_EQ(std::count(run.cats().catNames.begin(), run.cats().catNames.end(), ""), 0);
    run.game().step(3);
    EXPECT_EQ(run.house().floors->storeyCount(), 10);
    EXPECT_EQ(run.cats().cat(28)->placedStorey(), 9);
    EXPECT_THAT(run.game().errors(), IsEmpty());
}
