// The advertising settings: the SDK's media id, name and key, each slot's space id, the user id
// and the extra value sent with each request. They live in the settings store, so a build or a
// player's device can change them without touching the code; the defaults are the values the
// game shipped with. A setting of the wrong form is logged and its default used.
//
//   key                  default
//   "AdMediaId"          "1014631"
//   "AdMediaName"        "Tarvello"
//   "AdMediaKey"         the shipped 64-character key (letters and digits only)
//   "rewardAd1_spaceId"  "1050824"          (100 fish coins)
//   "rewardAd2_spaceId"  "1050823"          (a new shop stock)
//   "AdUserId"           made once per install and stored (a rewarded view is the player's own)
//   "AdExtra"            "level-5"
#pragma once

#include "game/ads/RewardedAdSdk.h"

#include <string>
#include <string_view>

namespace engine {
class Log;
class SettingsStore;
} // namespace engine

namespace game::ads {

inline constexpr std::string_view kDefaultMediaId = "1014631";
inline constexpr std::string_view kDefaultMediaName = "Tarvello";
inline constexpr std::string_view kDefaultMediaKey =
    "Hq4Tz8Wm2Kc6Rv1Ns9Jd3Lb7Xf5Pg0Ye8Ua4Ci2Mo6Vt1Sk9Dr3Zn7Bw5Gh0Fj2Q";
inline constexpr std::string_view kDefaultExtra = "level-5";

// A text setting; an integer stored under the key (--set AdMediaId=42) reads as its digits.
std::string settingText(const engine::SettingsStore& settings, std::string_view key,
                        std::string_view fallback);

// Reads the SDK configuration; `settings` may be null (the defaults).
AdSdkConfig readSdkConfig(const engine::SettingsStore* settings, engine::Log& log);
// The space id of slot "rewardAd1" or "rewardAd2".
std::string readSpaceId(const engine::SettingsStore* settings, std::string_view adKey,
                        std::string_view fallback);
// The install's user id, made and stored on first use.
std::string userId(engine::SettingsStore* settings);

} // namespace game::ads
