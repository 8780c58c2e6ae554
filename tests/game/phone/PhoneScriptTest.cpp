// The input scripts docs/scripts/phone-*.txt play in the real house from the prepared saves and
// end where they say; their screenshots land in build/screenshots/phone/.
#include "PhoneHouse.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/AudioModule.h"
#include "engine/storage/StorageModule.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/manager/GameManager.h"
#include "game/phone/PhoneSettings.h"

#include <gtest/gtest.h>

namespace {

using phone_test::PhoneHouse;

// Makes the screenshot folder before the script runs, as the script's pictures land there. A
// failed script is recorded without ending the test, so the checks that follow still report what
// state the house was left in.
void play(PhoneHouse& h, const std::string& name) {
    phone_test::shotFolder();
    engine::ScriptOutcome outcome = h.game->runScript(phone_test::script(name));
    EXPECT_TRUE(outcome.ok()) << name << ": " << (outcome.error ? outcome.error->message : "");
}

TEST(PhoneScripts, EveryPage) {
    PhoneHouse h;
    play(h, "phone-pages.txt");
    EXPECT_EQ(h.gm().state, "normal");
    // A dragged slider lands only near its target, hence the wide margin here. The save and the
    // music group are then compared closely with the value the phone really holds.
    EXPECT_NEAR(h.phone().bgmVolume, 0.4f, 0.05f);
    EXPECT_NEAR(h.record().bgmVolume, h.phone().bgmVolume, 1e-6f) << "closing after the settings saved it";
    EXPECT_NEAR(engine::AudioModule::of(h.game->engine()).groupVolume(engine::AudioGroup::Music),
                h.phone().bgmVolume, 1e-6f);
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(PhoneScripts, EnteringAGiftWord) {
    PhoneHouse h;
    play(h, "phone-gift.txt");
    EXPECT_EQ(h.coins(), 120 + 300);
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(PhoneScripts, LoadingAnOlderSlot) {
    PhoneHouse h;
    play(h, "phone-older-slot.txt");
    // The coins prove that the older save was loaded; the setting proves that its name was
    // remembered too.
    EXPECT_EQ(h.coins(), 860);
    EXPECT_EQ(engine::StorageModule::of(h.game->engine())->settings().getString(game::kSavedFileNameKey),
              phone_test::kOlderSlot);
    EXPECT_TRUE(h.game->errors().empty());
}

} // namespace
