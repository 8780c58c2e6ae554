// The phone's save-slot page in the real house: the list, going back to an older slot, and
// slots that break or vanish between the listing and the press.
#include "PhoneHouse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/phone/PhoneSettings.h"
#include "game/story/loadButton.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using phone_test::kNewestSlot;
using phone_test::kOlderSlot;
using phone_test::PhoneHouse;

// Starts below the phone's screen, since tapScreen() adds the part before it. Each entry is named
// after its slot file.
std::string slotPath(const std::string& name) {
    return "loadSlots/List/content/Slot_" + name;
}

// The slot named in the settings, which is separate from the save files and outlives a scene
// reload.
std::string savedFileName(PhoneHouse& h) {
    return engine::StorageModule::of(h.game->engine())->settings().getString(game::kSavedFileNameKey);
}

std::string slotsMessage(PhoneHouse& h) {
    auto* t = h.phone().slotsMessage.get();
    return t ? t->text() : "";
}

TEST(PhoneSlots, TheListShowsNewestFirstAndMarksTheSlotInPlay) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SlotsApp");
    game::PhoneSettings& phone = h.phone();
    EXPECT_EQ(phone.listedSlots(), (std::vector<std::string>{kNewestSlot, kOlderSlot}));
    // Fatal, because the entries are reached by index below.
    ASSERT_EQ(phone.saveSlots.size(), 2u);
    engine::GameObject* newest = phone.saveSlots[0].get();
    engine::GameObject* older = phone.saveSlots[1].get();
    EXPECT_EQ(newest->find("Label")->getComponent<engine::ui::Text>()->text(), "2024年5月1日 11:00:00");
    EXPECT_EQ(newest->find("Summary")->getComponent<engine::ui::Text>()->text(), "小鱼干 120 · 家具 0 件");
    EXPECT_EQ(older->find("Summary")->getComponent<engine::ui::Text>()->text(), "小鱼干 860 · 家具 12 件");
    // Nothing names a slot yet: the house opened the newest, which is the one in play.
    EXPECT_TRUE(newest->find("Current")->activeSelf());
    EXPECT_FALSE(older->find("Current")->activeSelf());
    // Written by hand, without loading anything: the mark must follow this setting. Going back and
    // opening the page again makes it read the setting anew.
    engine::StorageModule::of(h.game->engine())->settings().setString(game::kSavedFileNameKey, kOlderSlot);
    h.tapScreen("loadSlots/TitleBar/BackButton");
    h.tapScreen("Icons/SlotsApp");
    // Fetched again, because opening the page may have replaced the entries and left the earlier
    // pointers stale.
    newest = phone.saveSlots[0].get();
    older = phone.saveSlots[1].get();
    EXPECT_FALSE(newest->find("Current")->activeSelf());
    EXPECT_TRUE(older->find("Current")->activeSelf());
    // Opened twice, each slot is there once.
    EXPECT_EQ(phone.saveSlots.size(), 2u);
    // Counts the buttons in the whole scene, so entries left over from the first opening would
    // show even if `saveSlots` itself held just two.
    EXPECT_EQ(h.game->scene().findObjectsOfType<game::loadButton>().size(), 2u);
}

TEST(PhoneSlots, PressingAnOlderSlotAsksThenReloadsTheHouseFromIt) {
    PhoneHouse h;
    EXPECT_EQ(h.coins(), 120);
    h.openPhone();
    h.tapScreen("Icons/SlotsApp");
    // The press alone must change nothing: the first round answers no and finds the 120 coins
    // still there, the second answers yes and gets the older slot's 860.
    h.tapScreen(slotPath(kOlderSlot));
    EXPECT_EQ(h.phone().confirmTitle->text(), "读取这个存档？");
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/NoButton"));
    h.game->step(3);
    EXPECT_EQ(h.coins(), 120) << "取消 keeps the house as it is";

    h.tapScreen(slotPath(kOlderSlot));
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/YesButton"));
    h.game->step(5);
    EXPECT_EQ(savedFileName(h), kOlderSlot);
    EXPECT_EQ(h.coins(), 860) << "the reloaded house is the older slot's";
    // An absent furniture list counts as empty, so it fails the comparison with 12 instead of
    // throwing. The slot's summary shows the same 12.
    EXPECT_EQ(h.record().furnitureInfos.value_or(std::vector<game::FurnitureInfo>{}).size(), 12u);
    EXPECT_FALSE(h.phone().gameObject().activeInHierarchy())
        << "the house comes back with the phone put away";
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(PhoneSlots, ABrokenSlotIsLoggedKeptAndTheHouseGoesOn) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SlotsApp");
    // The file breaks after the list was made (a full disk, a bad copy).
    const std::string broken = "{\"gameProgress\":\"MainScene\",\"money\":{\"fishCoin\":";
    std::ofstream(h.slotFolder() / kOlderSlot, std::ios::binary | std::ios::trunc) << broken;
    // A reload makes a new scene, so an unchanged address after the press shows that the house was
    // left alone.
    engine::Scene* before = &h.game->scene();
    h.tapScreen(slotPath(kOlderSlot));
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/YesButton"));
    h.game->step(3);
    EXPECT_EQ(&h.game->scene(), before) << "no reload";
    EXPECT_EQ(h.coins(), 120);
    // The setting must not name a slot that could not be opened.
    EXPECT_NE(savedFileName(h), kOlderSlot);
    EXPECT_EQ(slotsMessage(h), "这个存档读不出来，已保留原文件");
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "cannot be read; it stays on disk"));
    // Read in binary, as it was written, so that the comparison covers the exact bytes.
    std::ifstream in(h.slotFolder() / kOlderSlot, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken) << "the file is untouched";
    EXPECT_EQ(h.phone().listedSlots().size(), 2u) << "the list is read again and still offers it";
    // The list runs newest first, so the older slot is at index 1. Its summary comes from the file
    // as it is now, no longer the 860 coins shown before it broke.
    engine::GameObject* listed = h.phone().saveSlots[1].get();
    EXPECT_EQ(listed->find("Summary")->getComponent<engine::ui::Text>()->text(), "这个存档读不出来");
}

TEST(PhoneSlots, ASlotThatVanishedIsLoggedAndTheListReadAgain) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SlotsApp");
    // Removed after the listing, so the entry is still on screen and can be pressed and confirmed.
    // The loss is noticed only when the slot is to be loaded.
    std::filesystem::remove(h.slotFolder() / kOlderSlot);
    h.tapScreen(slotPath(kOlderSlot));
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/YesButton"));
    h.game->step(3);
    EXPECT_EQ(h.coins(), 120);
    EXPECT_EQ(slotsMessage(h), "这个存档已经不在了");
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "is gone"));
    // In contrast to a broken slot, which stays on offer, a vanished one drops out of the list.
    EXPECT_EQ(h.phone().listedSlots(), (std::vector<std::string>{kNewestSlot}));
}

TEST(PhoneSlots, AnEmptyFolderSaysSoInsteadOfShowingNothing) {
    PhoneHouse h(/*withSlots=*/false);
    h.openPhone();
    h.tapScreen("Icons/SlotsApp");
    // A new game has written no slot by the time the page opens, so the list is truly empty and
    // the message has to take its place.
    EXPECT_TRUE(h.phone().listedSlots().empty());
    EXPECT_EQ(slotsMessage(h), "还没有存档哦，玩一会儿就会自动保存");
}

} // namespace
