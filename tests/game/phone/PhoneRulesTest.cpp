// The rules under the phone's pages: how a typed code is read, how versions compare, when the
// two gift words pay, and which save slots the list keeps.
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/phone/GiftCodes.h"
#include "game/phone/SlotList.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game::phone;

// Each row checks the text and the `changed` flag apart: a tidied code must report the change, and
// one that was already in order must not.
TEST(PhoneCodes, TypedTextIsTidiedOfSpacesAndFullWidthForms) {
    struct Case {
        const char* typed;
        const char* read;
        bool changed;
    } cases[] = {
        {"暖窝福袋", "暖窝福袋", false},
        {"暖窝福袋 ", "暖窝福袋", true},            // a trailing space from a pasted message
        {"\u3000筑巢\u3000津贴", "筑巢津贴", true}, // ideographic spaces
        {"ｚｅｒｏｘ", "zerox", true},              // full-width letters
        {"６４０３", "6403", true},
        {"Zerox", "Zerox", false}, // letter case is kept: "Zerox" is no code
    };
    for (const Case& c : cases) {
        TidiedCode t = tidyCode(c.typed);
        EXPECT_EQ(t.text, c.read) << c.typed;
        EXPECT_EQ(t.changed, c.changed) << c.typed;
    }
}

TEST(PhoneCodes, DeveloperCodesMatchOnlyWhereTheyAreBuilt) {
    EXPECT_EQ(matchCode("暖窝福袋", false), Code::PerVersionGift);
    EXPECT_EQ(matchCode("筑巢津贴", false), Code::OneTimeGift);
    // The same three codes are tried with the flag off and then on, so a release build must treat
    // them like any unknown text, while the gift words above work without the flag.
    for (const char* dev : {"6403", "2860", "zerox"})
        EXPECT_EQ(matchCode(dev, false), Code::None) << dev;
    EXPECT_EQ(matchCode("6403", true), Code::TestInventory);
    EXPECT_EQ(matchCode("2860", true), Code::TenThousandCoins);
    EXPECT_EQ(matchCode("zerox", true), Code::Wipe);
    EXPECT_EQ(matchCode("Zerox", true), Code::None);
    EXPECT_EQ(matchCode("", true), Code::None);
}

// `order` is the sign of a against b, and empty when either side is not a version. Parts compare
// as numbers: "1.2.9" is below "1.2.10" because 9 < 10, though plain text order would say the
// opposite. Missing parts count as zero, so "1.2" equals "1.2.0". Letters, empty parts, a trailing
// dot, a comma and a minus sign all give no order.
TEST(PhoneCodes, VersionsCompareDotByDot) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {
        {"0.1.0", "0.1.0", 0}, {"1.2", "1.2.0", 0}, {"1.2.9", "1.2.10", -1}, {"2", "1.9.9", 1},
        {"1.10", "1.9", 1},    {"1.x", "1.0", {}},  {"", "1.0", {}},         {"1..2", "1.2", {}},
        {"1.2.", "1.2", {}},   {"1,2", "1.2", {}},  {"-1", "1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(PhoneCodes, ThePerVersionGiftPaysOncePerVersion) {
    engine::SettingsStore settings;
    EXPECT_EQ(takePerVersionGift(settings, "0.1.0"), GiftResult::Granted);
    EXPECT_EQ(settings.getString(kCodeVersionKey), "0.1.0");
    EXPECT_EQ(takePerVersionGift(settings, "0.1.0"), GiftResult::AlreadyTaken);
    // The stored version only moves up: 0.2.0 beats the stored 0.1.0, pays and replaces it. 0.1.5
    // is then below 0.2.0 and is refused, although that version itself never took the gift.
    EXPECT_EQ(takePerVersionGift(settings, "0.2.0"), GiftResult::Granted) << "an update gives it again";
    EXPECT_EQ(takePerVersionGift(settings, "0.1.5"), GiftResult::AlreadyTaken)
        << "an older version gives nothing";
    EXPECT_EQ(settings.getString(kCodeVersionKey), "0.2.0");

    settings.setString(kCodeVersionKey, "beta");
    // "0.3.0" is a good version; it is the stored "beta" that cannot be compared. Overwriting it
    // would open the gift again, so it has to stay.
    EXPECT_EQ(takePerVersionGift(settings, "0.3.0"), GiftResult::BadVersion);
    EXPECT_EQ(settings.getString(kCodeVersionKey), "beta") << "nothing is stored";
    engine::SettingsStore fresh;
    // The running version is checked even when nothing is stored, otherwise "dev" would be paid as
    // a first gift and leave a key that no later version could be compared with.
    EXPECT_EQ(takePerVersionGift(fresh, "dev"), GiftResult::BadVersion);
    EXPECT_FALSE(fresh.hasKey(kCodeVersionKey));
}

TEST(PhoneCodes, TheOneTimeGiftPaysOnceEver) {
    engine::SettingsStore settings;
    EXPECT_EQ(takeOneTimeGift(settings, "0.1.0"), GiftResult::Granted);
    EXPECT_EQ(settings.getString(kOneTimeGiftKey), "0.1.0");
    // Unlike the per-version gift, a newer version does not open this one again: the key being
    // there is enough.
    EXPECT_EQ(takeOneTimeGift(settings, "0.2.0"), GiftResult::AlreadyTaken);
}

// A save folder of its own for each test, filled with slot files that hold just "{}", with a log
// whose history the test can search.
struct SlotFolder {
    engine::TemporaryFolder temp;
    std::filesystem::path folder;
    engine::Log log;
    SlotFolder() {
        std::string error;
        EXPECT_TRUE(temp.create("phone-slots", &error)) << error;
        // Keeps the expected deletion messages out of the test output; the history that logged()
        // reads is still filled.
        log.setStderr(false);
        folder = temp.path() / "saveSlots";
        std::filesystem::create_directories(folder);
    }
    // Slots a day apart from 2024-01-01 on, the k-th at k hours (so names sort by k).
    static std::string name(int k) {
        char buf[32];
        // Neighbouring slots are one hour apart: k = 52 gives day 1 + 52 / 24 = 3 and hour 52 % 24
        // = 4, so "2024-01-03_04-00-00". Zero padding makes text order equal time order. Real
        // January dates end at k = 743.
        std::snprintf(buf, sizeof buf, "2024-01-%02d_%02d-00-00", 1 + k / 24, k % 24);
        return buf;
    }
    void make(int count) {
        for (int k = 0; k < count; ++k)
            std::ofstream(folder / name(k)) << "{}";
    }
    // Counts messages, not occurrences: one that holds the fragment twice adds one.
    int logged(std::string_view fragment) const {
        int n = 0;
        for (const auto& l : log.history())
            if (l.message.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST(PhoneSlots, FiftyThreeSlotsLoseTheThreeOldestNewestFirst) {
    SlotFolder s;
    s.make(53);
    std::ofstream(s.folder / "notes.txt") << "not a slot";
    // Slots 0 to 52 make 53, three over the fifty that are kept, so 0, 1 and 2 go and 3 becomes
    // the last in the list. The current slot is the newest here, so its protection plays no part.
    std::vector<std::string> listed = listSlotsNewestFirst(s.folder, SlotFolder::name(52), &s.log);
    // Fatal, because front() and back() below need a list that is not empty.
    ASSERT_EQ(listed.size(), 50u);
    EXPECT_EQ(listed.front(), SlotFolder::name(52));
    EXPECT_EQ(listed.back(), SlotFolder::name(3));
    EXPECT_EQ(s.logged("Deleted old save file: "), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(std::filesystem::exists(s.folder / SlotFolder::name(k)));
    EXPECT_TRUE(std::filesystem::exists(s.folder / "notes.txt")) << "other files are left alone";
}

TEST(PhoneSlots, ExactlyFiftyDeletesNothingAndTheCurrentSlotIsNeverDeleted) {
    SlotFolder s;
    s.make(50);
    EXPECT_EQ(listSlotsNewestFirst(s.folder, "", &s.log).size(), 50u);
    EXPECT_EQ(s.logged("Deleted old save file: "), 0);

    // The 51st slot, newer than all the others, so exactly one has to go.
    std::ofstream(s.folder / SlotFolder::name(60)) << "{}";
    // "SavedFileName" names the oldest slot (the player went back to it): it stays, the next goes.
    std::vector<std::string> listed = listSlotsNewestFirst(s.folder, SlotFolder::name(0), &s.log);
    EXPECT_EQ(listed.size(), 50u);
    EXPECT_EQ(listed.back(), SlotFolder::name(0));
    EXPECT_FALSE(std::filesystem::exists(s.folder / SlotFolder::name(1)));
}

TEST(PhoneSlots, AMissingFolderIsCreatedAndListsNothing) {
    SlotFolder s;
    // The fixture has already made the folder; it must go first for the listing to have something
    // to create.
    std::filesystem::remove_all(s.folder);
    EXPECT_TRUE(listSlotsNewestFirst(s.folder, "", &s.log).empty());
    EXPECT_TRUE(std::filesystem::is_directory(s.folder));
    EXPECT_EQ(s.logged("Created directory: " + s.folder.string()), 1);
}

TEST(PhoneSlots, ALabelReadsAsADateAndTime) {
    // Month and day lose their leading zero ("05-01" becomes 5月1日), while the time keeps its two
    // digits (09:05:07).
    EXPECT_EQ(slotLabel("2024-05-01_11-00-00"), "2024年5月1日 11:00:00");
    EXPECT_EQ(slotLabel("2026-12-25_09-05-07"), "2026年12月25日 09:05:07");
}

} // namespace
