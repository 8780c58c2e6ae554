/*
 * Turns typed text into a gift or developer code and keeps the record of gifts already taken. Text
 * passes through tidyCode, then matchCode; for a gift word the caller goes on to one of the take
 * functions, which checks the stored setting, writes it and saves before it reports Granted.
 * Paying the coins is left to the caller.
 */
#include "game/phone/GiftCodes.h"

#include "engine/storage/SettingsStore.h"
#include "engine/ui/Utf8Text.h"

#include <vector>

namespace game::phone {

bool developerCodesBuilt() {
#ifdef CATHOUSE_DEV_CODES
    return true;
#else
    return false;
#endif
}

namespace {

bool isSpace(char32_t cp) {
    // ASCII blanks, the no-break space, the ideographic (full-width) space and the zero-width
    // ones an input method may leave behind.
    return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0xA0 || cp == 0x3000 ||
           cp == 0x200B || cp == 0xFEFF;
}

// The full-width forms U+FF01..U+FF5E are ASCII '!'..'~' shifted up.
constexpr char32_t kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E, kFullWidthShift = 0xFF01 - U'!';

std::optional<std::vector<long long>> versionParts(std::string_view v) {
    std::vector<long long> parts;
    long long part = 0;
    bool digits = false;
    for (char c : v) {
        if (c >= '0' && c <= '9') {
            // Tested before multiplying, so part cannot overflow: 100000000 still passes and grows
            // to at most 1000000009, which the next digit refuses.
            if (part > 100000000) return std::nullopt; // no real version is this long
            part = part * 10 + (c - '0');
            digits = true;
        } else if (c == '.' && digits) {
            parts.push_back(part);
            part = 0;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty text and a trailing point, since "1." leaves digits false.
    if (!digits) return std::nullopt;
    parts.push_back(part);
    return parts;
}

} // namespace

TidiedCode tidyCode(std::string_view typed) {
    TidiedCode out;
    for (char32_t cp : engine::ui::toUtf32(engine::ui::sanitizeUtf8(typed))) {
        if (isSpace(cp)) {
            out.changed = true;
            continue;
        }
        if (cp >= kFullWidthFirst && cp <= kFullWidthLast) {
            // The shift is 0xFEE0, so U+FF16 becomes 0x36, a plain "6".
            cp -= kFullWidthShift;
            out.changed = true;
        }
        engine::ui::appendCodePoint(out.text, cp);
    }
    return out;
}

Code matchCode(std::string_view code, bool developerCodes) {
    if (developerCodes) {
        if (code == "6403") return Code::TestInventory;
        if (code == "2860") return Code::TenThousandCoins;
    }
    if (code == kPerVersionGift) return Code::PerVersionGift;
    if (code == kOneTimeGift) return Code::OneTimeGift;
    if (developerCodes && code == "zerox") return Code::Wipe;
    return Code::None;
}

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
    auto pa = versionParts(a), pb = versionParts(b);
    if (!pa || !pb) return std::nullopt;
    size_t n = std::max(pa->size(), pb->size());
    for (size_t i = 0; i < n; ++i) {
        // For "1.2" against "1.2.1" the third pair is 0 and 1, which gives -1.
        long long x = i < pa->size() ? (*pa)[i] : 0, y = i < pb->size() ? (*pb)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

GiftResult takePerVersionGift(engine::SettingsStore& settings, const std::string& current) {
    if (settings.hasKey(kCodeVersionKey)) {
        std::optional<int> order = compareVersions(settings.getString(kCodeVersionKey), current);
        if (!order) return GiftResult::BadVersion;
        // Going back to an older version earns nothing: stored "1.3" against current "1.2" gives
        // 1.
        if (*order >= 0) return GiftResult::AlreadyTaken;
    } else if (!compareVersions(current, current)) {
        // Comparing current with itself tests that it parses. Stored unparsed, it would turn later
        // tries into BadVersion.
        return GiftResult::BadVersion;
    }
    settings.setString(kCodeVersionKey, current);
    settings.save();
    return GiftResult::Granted;
}

GiftResult takeOneTimeGift(engine::SettingsStore& settings, const std::string& current) {
    // The key's presence decides; the version stored under it is not compared.
    if (settings.hasKey(kOneTimeGiftKey)) return GiftResult::AlreadyTaken;
    settings.setString(kOneTimeGiftKey, current);
    settings.save();
    return GiftResult::Granted;
}

} // namespace game::phone
