/*
 * Builds the ad SDK's configuration, the space ids and the user id from the settings store. Reads
 * go through settingText, which also accepts integers; the result is then tested for form, and a
 * wrong one gives way to the built-in value or, for the user id, to a new one. userId is the one
 * function here that writes to the store.
 */
#include "game/ads/AdSettings.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Guid.h"

#include <algorithm>
#include <cctype>

namespace game::ads {

namespace {

bool lettersAndDigits(std::string_view s) {
    // The parameter is unsigned char because isalnum is undefined for negative values. An empty
    // text passes, so the callers test the length too.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string checked(const engine::SettingsStore* settings, std::string_view key, std::string_view fallback,
                    engine::Log& log, bool (*valid)(std::string_view)) {
    if (!settings) return std::string(fallback);
    std::string value = settingText(*settings, key, fallback);
    if (!valid(value)) {
        log.warning("Ads: the setting \"" + std::string(key) + "\" is not valid; the built-in value is used");
        return std::string(fallback);
    }
    return value;
}

bool isMediaKey(std::string_view s) {
    return s.size() == 64 && lettersAndDigits(s);
}
bool isId(std::string_view s) {
    return !s.empty() && s.size() <= 32 && lettersAndDigits(s);
}
// The limit is in bytes: 21 Chinese characters of three bytes each take 63 and still fit.
bool isName(std::string_view s) {
    return !s.empty() && s.size() <= 64;
}

} // namespace

std::string settingText(const engine::SettingsStore& settings, std::string_view key,
                        std::string_view fallback) {
    if (!settings.hasKey(key)) return std::string(fallback);
    std::string text = settings.getString(key, "");
    if (!text.empty()) return text;
    // Not a text: an integer (or an empty text, which reads as the default too).
    constexpr int32_t kNone = INT32_MIN;
    // INT32_MIN marks "no integer here", so a stored INT32_MIN also gives the fallback; a stored
    // 42 gives "42".
    int32_t number = settings.getInt(key, kNone);
    return number == kNone ? std::string(fallback) : std::to_string(number);
}

AdSdkConfig readSdkConfig(const engine::SettingsStore* settings, engine::Log& log) {
    AdSdkConfig c;
    c.mediaId = checked(settings, "AdMediaId", kDefaultMediaId, log, isId);
    c.mediaName = checked(settings, "AdMediaName", kDefaultMediaName, log, isName);
    c.mediaKey = checked(settings, "AdMediaKey", kDefaultMediaKey, log, isMediaKey);
    c.debug = false;
    c.shake = false;
    return c;
}

std::string readSpaceId(const engine::SettingsStore* settings, std::string_view adKey,
                        std::string_view fallback) {
    if (!settings) return std::string(fallback);
    std::string value = settingText(*settings, std::string(adKey) + "_spaceId", fallback);
    return isId(value) ? value : std::string(fallback);
}

std::string userId(engine::SettingsStore* settings) {
    if (!settings) return "player";
    // An empty or over-long id is replaced by a new one, which is stored so that later calls
    // return it again. Without a store the id is the fixed "player".
    std::string id = settingText(*settings, "AdUserId", "");
    if (!id.empty() && id.size() <= 64) return id;
    id = newGuid();
    settings->setString("AdUserId", id);
    return id;
}

} // namespace game::ads
