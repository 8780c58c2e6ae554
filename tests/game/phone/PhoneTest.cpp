// The phone in the real house, played with the pointer and the keyboard as a player would:
// opening and closing it, the volume sliders, the code box, the community links and the
// litter picture book.
#include "PhoneHouse.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/manager/GameManager.h"
#include "game/phone/GiftCodes.h"
#include "game/phone/PhoneSettings.h"
#include "game/scenes/SceneRegistry.h"

#include <gtest/gtest.h>

namespace {

using phone_test::PhoneHouse;

// False for an unset reference, and also when the object itself is on but something above it is
// off; a page therefore counts as shown only while the phone is open.
bool shown(engine::Ref<engine::GameObject>& o) {
    return o.get() && o->activeInHierarchy();
}

// The volume the audio module really applies, to compare with what the phone's own fields say.
float groupVolume(PhoneHouse& h, engine::AudioGroup group) {
    return engine::AudioModule::of(h.game->engine()).groupVolume(group);
}

// Counts the slot files on disk. The tests compare it before and after an action to tell whether
// that action saved.
size_t slotCount(PhoneHouse& h) {
    return game::listSlotFiles(h.slotFolder()).size();
}

// Drags a slider's handle to `fraction` of its track with the pointer.
void dragSlider(PhoneHouse& h, engine::ui::Slider& slider, float fraction) {
    // The drag starts on the middle of the handle, wherever it stands now, and ends on the track's
    // centre line. With a track starting at x = 200 and 400 wide, a fraction of 0.25 ends at 200 +
    // 400 * 0.25 = 300.
    engine::Rect track = engine::ui::rectTransformOf(slider.gameObject()).screenRect();
    engine::Rect handle = slider.handleRect()->screenRect();
    h.game->drag(handle.center(), {track.x + track.width * fraction, track.center().y}, 0.3);
    h.game->step(1);
}

TEST(Phone, OpensOnItsHomeScreenAndClosesFromEveryWayOut) {
    PhoneHouse h;
    h.openPhone();
    // One reference serves the whole test, because opening and closing the phone does not reload
    // the scene.
    game::PhoneSettings& phone = h.phone();
    // The manager's state is "phone" while the phone is open and "normal" again after every way
    // out, so each exit below is checked against it.
    EXPECT_EQ(h.gm().state, "phone");
    EXPECT_TRUE(phone.gameObject().activeInHierarchy());
    EXPECT_TRUE(phone.onHomeScreen());

    // A page, then the home bar: back to the icons; the home bar again: the phone goes away.
    h.tapScreen("Icons/SettingsApp");
    EXPECT_TRUE(shown(phone.settings));
    EXPECT_FALSE(shown(phone.Icons));
    EXPECT_TRUE(h.game->click("Canvas/Phone/Body/HomeButton"));
    h.game->step(2);
    EXPECT_TRUE(phone.onHomeScreen());
    EXPECT_TRUE(h.game->click("Canvas/Phone/Body/HomeButton"));
    h.game->step(2);
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_FALSE(phone.gameObject().activeInHierarchy());

    // The close button, and a tap beside the phone.
    h.openPhone();
    EXPECT_TRUE(h.game->click("Canvas/Phone/Body/CloseButton"));
    h.game->step(2);
    EXPECT_EQ(h.gm().state, "normal");
    h.openPhone();
    h.game->tap({540, 20});
    h.game->step(2);
    EXPECT_EQ(h.gm().state, "normal");

    // The back key puts the phone away instead of leaving the game.
    h.openPhone();
    h.game->key("Escape");
    h.game->step(1);
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_FALSE(h.game->engine().quitRequested());

    // Every opening starts on the home screen, whatever page it was left on.
    h.openPhone();
    // Leaves the phone on another page on purpose: if the page were kept, the next opening would
    // show the slots and not the icons.
    h.tapScreen("Icons/SlotsApp");
    EXPECT_TRUE(h.game->click("Canvas/Phone/Body/CloseButton"));
    h.game->step(2);
    h.openPhone();
    EXPECT_TRUE(phone.onHomeScreen());
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(Phone, VolumesApplyAtOnceAndAreKeptInTheSave) {
    auto h = std::make_unique<PhoneHouse>();
    h->openPhone();
    h->tapScreen("Icons/SettingsApp");
    game::PhoneSettings& phone = h->phone();
    // The prepared save starts at full volume, so the drags below are real changes.
    EXPECT_FLOAT_EQ(phone.slider->value(), 1);

    dragSlider(*h, *phone.slider, 0.25f);
    // The pointer gives only about 0.25, so the group volume below is compared with the phone's
    // actual value and not with the fraction asked for.
    EXPECT_NEAR(phone.bgmVolume, 0.25f, 0.03f);
    EXPECT_NEAR(groupVolume(*h, engine::AudioGroup::Music), phone.bgmVolume, 1e-6f)
        << "music follows at once";
    EXPECT_FLOAT_EQ(groupVolume(*h, engine::AudioGroup::Sound), 1) << "the music slider leaves sounds alone";
    // The far left end must give exactly zero. Zero is also the telling case for the save: after
    // the restart it must come back as silence and not be taken for a missing value that defaults
    // to 1.
    dragSlider(*h, *phone.slider1, 0.0f);
    EXPECT_FLOAT_EQ(phone.soundVolume, 0);
    EXPECT_FLOAT_EQ(groupVolume(*h, engine::AudioGroup::Sound), 0);
    EXPECT_NEAR(groupVolume(*h, engine::AudioGroup::Music), phone.bgmVolume, 1e-6f);
    // Copied now, to be compared with what the restarted game plays.
    const float music = phone.bgmVolume;

    // Closing after the settings page saves; going back to the home screen first still counts.
    size_t before = slotCount(*h);
    EXPECT_TRUE(h->game->click("Canvas/Phone/Body/HomeButton"));
    h->game->step(2);
    // Slot names go down to the second, so moving the clock on keeps this save from sharing a name
    // with one made just before, and the file count can rise.
    h->game->advanceClock(2);
    EXPECT_TRUE(h->game->click("Canvas/Phone/Body/CloseButton"));
    h->game->step(2);
    EXPECT_EQ(slotCount(*h), before + 1);

    // A restart on the same data folder hears the same volumes before the phone is ever opened.
    std::filesystem::path folder = h->game->dataFolder();
    // Built by hand, because PhoneHouse would start in a data folder of its own and copy the
    // prepared saves into it. Here the game must find the slot that was just written.
    engine::TestGameConfig config;
    config.dataFolder = folder;
    config.registerScenes = game::registerScenes;
    auto again = std::make_unique<engine::TestGame>(std::move(config));
    again->load("mainScene");
    again->step(3);
    auto& audio = engine::AudioModule::of(again->engine());
    EXPECT_NEAR(audio.groupVolume(engine::AudioGroup::Music), music, 1e-6f);
    EXPECT_FLOAT_EQ(audio.groupVolume(engine::AudioGroup::Sound), 0);
}

TEST(Phone, ANewGameStartsAtFullVolume) {
    // With no save to take volumes from, both groups must fall back to 1.
    PhoneHouse h(/*withSlots=*/false);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::AudioGroup::Music), 1);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::AudioGroup::Sound), 1);
}

TEST(Phone, TheGiftWordsPayOnceEachAndSave) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    // Taken before any code, so every later amount is measured from the same start.
    const int start = h.coins();
    size_t slots = slotCount(h);

    h.enterCode("暖窝福袋");
    EXPECT_EQ(h.coins(), start + 300);
    EXPECT_EQ(h.codeMessage(), "兑换成功：小鱼干 +300");
    // An accepted code leaves the box empty, ready for the next one.
    EXPECT_EQ(h.phone().inputField->text(), "");
    EXPECT_EQ(slotCount(h), slots + 1) << "a code that took effect saves";
    auto& settings = engine::StorageModule::of(h.game->engine())->settings();
    // The key is spelled out here, which pins the name under which players' settings already hold
    // it; under another name the gift would pay again.
    EXPECT_EQ(settings.getString("codeVersion"), h.game->engine().version());

    // Gives a save by the refused code a name of its own, so that a wrong save would raise the
    // count and be caught.
    h.game->advanceClock(2);
    h.enterCode("暖窝福袋");
    EXPECT_EQ(h.coins(), start + 300) << "the same version pays once";
    EXPECT_EQ(h.codeMessage(), "这个版本的福袋已经领过啦");
    EXPECT_EQ(slotCount(h), slots + 1) << "a refused code saves nothing";

    // Typed with spaces and an ideographic space around it, as a pasted message has it.
    h.enterCode(" 筑巢津贴\u3000");
    // Both gifts together: 300 from the first word and 2000 from this one. From 120 coins that
    // makes 420, then 2420.
    EXPECT_EQ(h.coins(), start + 2300);
    EXPECT_TRUE(h.game->logged("typed with spaces or full-width characters"));
    h.enterCode("筑巢津贴");
    EXPECT_EQ(h.coins(), start + 2300) << "once ever";
    EXPECT_EQ(h.codeMessage(), "这份津贴已经领过啦");
    EXPECT_TRUE(settings.hasKey("codeForOneTime1"));
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(Phone, GarbageAndOverlongCodesOnlyEmptyTheBox) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    const int start = h.coins();
    const size_t items = h.gm().inventory.itemsData.size();
    size_t slots = slotCount(h);
    // Near misses and junk: a developer code wrapped in markup, a gift word with one character too
    // many, the wrong letter case, and two bytes that are not valid UTF-8. None may be trimmed
    // into a working code, and each must empty the box so that the next entry starts clean.
    for (std::string garbage : {"abc", "<b>6403</b>", "暖窝福袋!", "Zerox", "\xff\xfe"}) {
        h.enterCode(garbage);
        EXPECT_EQ(h.codeMessage(), "兑换码不对哦，请检查一下") << garbage;
        EXPECT_EQ(h.phone().inputField->text(), "") << garbage;
    }
    // The box takes no more than its limit.
    h.tapScreen("settings/Code/Input");
    // Digits take one byte each, so size() is the number of characters and can be compared with
    // the limit directly.
    h.game->type(std::string(40, '9'));
    EXPECT_EQ(int(h.phone().inputField->text().size()), game::phone::kMaxCodeLength);
    h.tapScreen("settings/Code/RedeemButton");
    EXPECT_EQ(h.codeMessage(), "兑换码不对哦，请检查一下");

    // Checked once after all the attempts: coins, inventory and slot files must be what they were
    // before the first.
    EXPECT_EQ(h.coins(), start);
    EXPECT_EQ(h.gm().inventory.itemsData.size(), items);
    EXPECT_EQ(slotCount(h), slots);
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(Phone, AVersionThatCannotBeComparedGrantsNothingAndKeepsTheText) {
    PhoneHouse h;
    auto& settings = engine::StorageModule::of(h.game->engine())->settings();
    // Spoils the stored version before the code is typed, so the word itself is right and only the
    // comparison can fail.
    settings.setString("codeVersion", "beta");
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    const int start = h.coins();
    h.enterCode("暖窝福袋");
    EXPECT_EQ(h.coins(), start);
    // The opposite of a wrong code, which empties the box: this failure is not the player's, so
    // the word stays there. The stored value stays as well, and the error goes to the log.
    EXPECT_EQ(h.phone().inputField->text(), "暖窝福袋");
    EXPECT_EQ(settings.getString("codeVersion"), "beta");
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Error, "cannot be compared"));
}

TEST(Phone, DeveloperCodesExistOnlyInDevelopmentBuilds) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    const int start = h.coins();
    // Covers both kinds of build: without developer codes it checks that one of them pays nothing,
    // then skips, because GTEST_SKIP returns from the test.
    if (!game::phone::developerCodesBuilt()) {
        h.enterCode("2860");
        EXPECT_EQ(h.coins(), start);
        GTEST_SKIP() << "this build has no developer codes";
    }
    h.enterCode("2860");
    EXPECT_EQ(h.coins(), start + 10000);
    h.enterCode("6403");
    // A lower bound, so that the item list can grow without breaking the test.
    EXPECT_GT(h.gm().inventory.itemsData.size(), 900u);
    EXPECT_EQ(h.gm().inventory.itemsNum.front(), 9);
}

TEST(Phone, ZeroxAsksBeforeItEmptiesTheInventory) {
    // Without developer codes the word is just a wrong one and no question would appear.
    if (!game::phone::developerCodesBuilt()) GTEST_SKIP() << "this build has no developer codes";
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    game::PhoneSettings& phone = h.phone();
    const size_t items = h.gm().inventory.itemsData.size();
    // An inventory that was empty from the start would make the checks below prove nothing.
    ASSERT_GT(items, 0u);
    size_t slots = slotCount(h);

    // Full-width letters are tidied into "zerox" first, so both spellings must lead to the same
    // question.
    h.enterCode("ｚｅｒｏｘ");
    EXPECT_TRUE(shown(phone.confirm));
    EXPECT_EQ(phone.confirmTitle->text(), "清空背包？");
    // The dialog is shared with loading a slot, and each question brings its own accepting button;
    // showing the wrong one would tie the answer to the wrong action.
    EXPECT_TRUE(shown(phone.confirmWipe));
    EXPECT_FALSE(shown(phone.confirmYes));
    EXPECT_EQ(h.gm().inventory.itemsData.size(), items) << "nothing goes before the answer";
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/NoButton"));
    h.game->step(2);
    EXPECT_FALSE(shown(phone.confirm));
    EXPECT_EQ(h.gm().inventory.itemsData.size(), items);
    // Answering no must not write a slot either.
    EXPECT_EQ(slotCount(h), slots);

    h.enterCode("zerox");
    EXPECT_TRUE(h.game->click("Canvas/Phone/Confirm/Card/WipeButton"));
    h.game->step(2);
    EXPECT_TRUE(h.gm().inventory.itemsData.empty());
    // An absent list is replaced by one with a single entry, so a save that lacks the field fails
    // here instead of passing as empty.
    EXPECT_TRUE(h.record().itemsData.value_or(std::vector<std::string>{"x"}).empty()) << "and saved";
    EXPECT_EQ(slotCount(h), slots + 1);
    EXPECT_EQ(phone.inputField->text(), "");
}

TEST(Phone, CommunityLinksGoToTheSystemBrowserAndOnlyWebAddressesLeave) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/SettingsApp");
    h.tapScreen("settings/Community/GroupButton");
    h.tapScreen("settings/Community/MakersButton");
    // A reference to the test platform's list of opened addresses, so entries added by later
    // presses show up in it. Nothing reaches a real browser.
    const auto& opened = h.game->platform().opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], h.phone().defaultGroupLink);
    EXPECT_EQ(opened[1], h.phone().defaultMakersLink);

    // The links are settings: a changed one is used, one that is no web address is refused.
    auto& settings = engine::StorageModule::of(h.game->engine())->settings();
    // Changed while the page is open: the address is looked up at the press, so the page need not
    // be opened again.
    settings.setString("CommunityGroupLink", "https://example.org/our-group");
    settings.setString("MakersPageLink", "file:///etc/passwd");
    h.tapScreen("settings/Community/GroupButton");
    h.tapScreen("settings/Community/MakersButton");
    // Four presses, three addresses: the file link was turned away and left no entry.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], "https://example.org/our-group");
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "is no web address"));
    EXPECT_NE(h.phone().linkMessage->text().find("群号"), std::string::npos)
        << "the number is offered instead";
}

TEST(Phone, TheLitterBookOpensOverThePhoneAndClosesBackToIt) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/LitterBookApp");
    game::PhoneSettings& phone = h.phone();
    ASSERT_TRUE(shown(phone.ShitPicBook));
    // The book lies outside the phone's screen in the hierarchy, so its full path is clicked
    // instead of going through tapScreen().
    EXPECT_TRUE(h.game->click("Canvas/LitterBook/Panel/CloseButton"));
    h.game->step(2);
    EXPECT_FALSE(shown(phone.ShitPicBook));
    EXPECT_TRUE(phone.onHomeScreen());
    // Only the book closes; the state must not fall back to "normal" while the phone is still open
    // beneath it.
    EXPECT_EQ(h.gm().state, "phone");
}

TEST(Phone, TheStoryBookOpensOverThePhoneOnItsCatListAndClosesBackToIt) {
    PhoneHouse h;
    h.openPhone();
    h.tapScreen("Icons/StoryBookApp");
    game::PhoneSettings& phone = h.phone();
    ASSERT_TRUE(shown(phone.StoryPicBook));
    // The book has two pages, and a fresh opening must show the cats with the stories hidden.
    EXPECT_TRUE(shown(phone.StoryPicBookCats));
    EXPECT_FALSE(shown(phone.StoryPicBookStories));
    // The open book counts as having left the home screen, even though it sits on a canvas of its
    // own. Closing it must restore the icons without touching the phone's state.
    EXPECT_FALSE(phone.onHomeScreen());
    EXPECT_TRUE(h.game->click("StoryBookCanvas/StoryPicBook/Cats/Card/CloseButton"));
    h.game->step(2);
    EXPECT_FALSE(shown(phone.StoryPicBook));
    EXPECT_TRUE(phone.onHomeScreen());
    EXPECT_EQ(h.gm().state, "phone");
}

} // namespace
