// The words a player can type into the phone's code box, and the rules of the two gift words.
//
//   "暖窝福袋"  once per application version: 300 fish coins. The version it was last taken at is
//              kept in the stored setting "codeVersion"; a later (higher) version gives it again.
//   "筑巢津贴"  once per installation: 2000 fish coins; "codeForOneTime1" remembers it.
//   "6403", "2860", "zerox"  developer codes (a test inventory, 10000 coins, an emptied
//              inventory): they exist only in builds made with CATHOUSE_DEV_CODES.
//
// Typed text is tidied before it is compared: spaces of any width are dropped and full-width
// letters and digits ("ｚｅｒｏｘ", "６４０３") read as their plain forms, as a phone's input
// method or a pasted message easily adds them. Anything else must match exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game::phone {

enum class Code { None, TestInventory, TenThousandCoins, PerVersionGift, OneTimeGift, Wipe };

inline constexpr std::string_view kPerVersionGift = "暖窝福袋";
inline constexpr std::string_view kOneTimeGift = "筑巢津贴";
inline constexpr const char* kCodeVersionKey = "codeVersion";
inline constexpr const char* kOneTimeGiftKey = "codeForOneTime1";
inline constexpr int kPerVersionCoins = 300;
inline constexpr int kOneTimeCoins = 2000;
inline constexpr int kDeveloperCoins = 10000;
// Longer input is no code of ours: the box takes at most this many characters.
inline constexpr int kMaxCodeLength = 16;

// Whether this build knows the developer codes.
bool developerCodesBuilt();

struct TidiedCode {
    std::string text;
    bool changed = false; // spaces or full-width characters were taken out
};
TidiedCode tidyCode(std::string_view typed);

// The code `tidied` names; the developer codes only when `developerCodes` is set.
Code matchCode(std::string_view tidied, bool developerCodes);

// Compares dotted versions ("1.2.10" > "1.2.9") part by part, as whole numbers; a missing part
// counts as 0 ("1.2" == "1.2.0"). Nothing when either is not digits and points ("1.x", "", "1..2").
std::optional<int> compareVersions(std::string_view a, std::string_view b);

enum class GiftResult { Granted, AlreadyTaken, BadVersion };

// The per-version gift at application version `current`: stores "codeVersion" and flushes the
// settings when granted; changes nothing otherwise.
GiftResult takePerVersionGift(engine::SettingsStore& settings, const std::string& current);
// The one-time gift: stores "codeForOneTime1" = `current` and flushes when granted.
GiftResult takeOneTimeGift(engine::SettingsStore& settings, const std::string& current);

} // namespace game::phone
