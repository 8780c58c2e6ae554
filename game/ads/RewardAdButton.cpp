/*
 * Keeps a rewarded video ready for each of two buttons, counts views per day and pays out when the
 * ad reports a verified view. Awake wires the buttons; Start reads stored counts and settings,
 * initialises the SDK and begins the loads. A load ends in loaded or in loadFailed, which
 * schedules the next try; play counts the view and shows the video, whose events lead to reward
 * and closed, and closed loads again. Answers to a load are matched by attempt number, ad events
 * by the ad's address. Callbacks hold a Ref and check it, since the component may be gone when
 * they run.
 */
#include "game/ads/RewardAdButton.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace game {

namespace {

// Tuples compare from left to right, so 2024-12-31 is less than 2025-01-01 and the time of day
// plays no part.
auto dayOf(const engine::DateTime& t) {
    return std::tuple{t.year, t.month, t.day};
}

std::string dateText(const engine::DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

// "yyyy-MM-dd" exactly; anything else is none.
std::optional<engine::DateTime> parseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // tail catches leftovers: "2024-1-015" has ten characters but yields a fourth value, the 5, so
    // the count is not 3 and the text is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    engine::DateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

} // namespace

void RewardAdButton::Awake() {
    engine::Ref<RewardAdButton> self = this;
    auto attach = [&](engine::ui::Button* button, int slot) {
        if (!button) return;
        button->onClick.removeAllListeners();
        button->onClick.addListener([self, slot] {
            if (RewardAdButton* b = self.get()) slot == 1 ? b->play1() : b->play2();
        });
    };
    attach(playButton1.get(), 1);
    attach(playButton2.get(), 2);
    if (sdk && !permissionsAsked_) {
        sdk->requestPermissions();
        permissionsAsked_ = true;
    }
}

void RewardAdButton::Start() {
    loadAdViewData();
    engine::SettingsStore* settings = nullptr;
    if (auto* storage = engine::StorageModule::of(engine())) settings = &storage->settings();
    slots_[0].spaceId = ads::readSpaceId(settings, slots_[0].key, "1050824");
    slots_[1].spaceId = ads::readSpaceId(settings, slots_[1].key, "1050823");
    userId_ = ads::userId(settings);
    extra_ = settings ? ads::settingText(*settings, "AdExtra", ads::kDefaultExtra)
                      : std::string(ads::kDefaultExtra);

    if (!sdk) {
        log().warning("RewardAdButton: no advertising SDK; the video buttons stay idle");
    } else {
        engine::Ref<RewardAdButton> self = this;
        auto sdkRef = sdk;
        sdk->initialise(
            ads::readSdkConfig(settings, log()),
            [self, sdkRef](const std::string& message) {
                if (RewardAdButton* b = self.get()) {
                    b->log().info("广告SDK初始化成功: " + message);
                    b->log().info("广告SDK版本: " + sdkRef->version());
                }
            },
            [self](const ads::AdError& e) {
                if (RewardAdButton* b = self.get())
                    b->log().error("广告SDK初始化失败: " + e.code + " / " + e.message);
            });
        if (!sdk->isInitialised()) log().warning("RewardAdButton: the advertising SDK is not ready yet");
        load1();
        load2();
    }
    UpdateRemainingViews();
}

// Polled each frame because readiness also changes without a call to this class, for example when
// the date passes midnight and yesterday's count stops applying.
void RewardAdButton::Update() {
    // Greyed while there is nothing to watch; the press would do nothing.
    auto refresh = [&](engine::ui::Button* button, int slot, int32_t limit) {
        if (!button) return;
        auto& ad = adOf(slot);
        bool ready = ad && ad->isLoaded() && remainingToday(slots_[slot - 1].key, limit) > 0;
        if (button->interactable() != ready) button->setInteractable(ready);
    };
    refresh(playButton1.get(), 1, maxViewsPerDay1);
    refresh(playButton2.get(), 2, maxViewsPerDay2);
}

// A load still under way needs no cancelling here: its callback finds the component gone and
// destroys the ad it brings.
void RewardAdButton::OnDestroy() {
    for (int slot : {1, 2})
        if (auto& ad = adOf(slot)) {
            ad->destroy();
            ad.reset();
        }
}

// --- loading

void RewardAdButton::load1() {
    load(1);
}
void RewardAdButton::load2() {
    load(2);
}

void RewardAdButton::load(int slotNumber) {
    Slot& slot = slots_[slotNumber - 1];
    // One load or one held ad per slot: a call while either exists does nothing, so closed must
    // empty the slot before it asks again. Slot 2 loads only once redrawShop is set.
    if (!sdk || !slotInUse(slotNumber) || slot.loading || adOf(slotNumber)) return;
    slot.loading = true;
    // Both callbacks and the timeout carry this number; a later load raises it, which makes their
    // answers stale.
    uint64_t attempt = ++slot.attempt;
    ads::RewardVideoRequest request;
    request.spaceId = slot.spaceId;
    request.userId = userId_;
    request.rewardName = slot.rewardName;
    request.rewardAmount = 100;
    request.extra = extra_;
    engine::Ref<RewardAdButton> self = this;
    // Armed before the request goes out, and on unscaled time so that a paused or slowed game does
    // not stretch the wait.
    slot.timeoutTask = scheduler().invoke(
        this, loadTimeoutSeconds,
        [self, slotNumber, attempt] {
            if (RewardAdButton* b = self.get())
                b->loadFailed(slotNumber, attempt, {"timeout", "广告没有回应，稍后重试"});
        },
        engine::TimeKind::Unscaled);
    sdk->loadRewardVideo(
        request,
        [self, slotNumber, attempt](std::shared_ptr<ads::RewardedAd> ad) {
            if (RewardAdButton* b = self.get())
                b->loaded(slotNumber, attempt, std::move(ad));
            else if (ad)
                ad->destroy();
        },
        [self, slotNumber, attempt](const ads::AdError& e) {
            if (RewardAdButton* b = self.get()) b->loadFailed(slotNumber, attempt, e);
        });
}

void RewardAdButton::loadFailed(int slotNumber, uint64_t attempt, const ads::AdError& error) {
    Slot& slot = slots_[slotNumber - 1];
    if (attempt != slot.attempt || !slot.loading) return; // an answer to a load given up on
    slot.loading = false;
    scheduler().stop(slot.timeoutTask);
    log().error("激励视频加载失败 " + error.code + ":" + error.message);
    // failures still holds the earlier failures in a row: with the default settings 0 gives 5 s, 3
    // gives 40 s, and 6 gives 320 s, cut to 300 s below. The loop stops once the limit is reached,
    // so a long run of failures cannot overflow the delay.
    float delay = firstRetrySeconds;
    for (int i = 0; i < slot.failures && delay < longestRetrySeconds; ++i)
        delay *= 2;
    delay = std::min(delay, longestRetrySeconds);
    ++slot.failures;
    log().info("RewardAdButton: " + std::string(slot.key) + " tries again in " + std::to_string(int(delay)) +
               " s");
    engine::Ref<RewardAdButton> self = this;
    slot.retryTask = scheduler().invoke(
        this, delay,
        [self, slotNumber] {
            if (RewardAdButton* b = self.get()) b->load(slotNumber);
        },
        engine::TimeKind::Unscaled);
}

void RewardAdButton::loaded(int slotNumber, uint64_t attempt, std::shared_ptr<ads::RewardedAd> ad) {
    Slot& slot = slots_[slotNumber - 1];
    if (!ad) {
        loadFailed(slotNumber, attempt, {"empty", "广告为空"});
        return;
    }
    // After a timeout loading is false until the retry starts, and from then on the number
    // differs, so both tests are needed to spot a late video. The slot never takes it, so it is
    // destroyed here.
    if (attempt != slot.attempt || !slot.loading) {
        log().warning("RewardAdButton: a video for " + std::string(slot.key) +
                      " came after it was given up on");
        ad->destroy();
        return;
    }
    slot.loading = false;
    slot.failures = 0;
    scheduler().stop(slot.timeoutTask);
    adOf(slotNumber) = ad;
    engine::Ref<RewardAdButton> self = this;
    // The handlers hold the plain address, used only for comparison. A shared_ptr stored in the
    // ad's own handlers would make the ad keep itself alive.
    ads::RewardedAd* raw = ad.get();
    ad->onShown = [self] {
        if (RewardAdButton* b = self.get()) b->log().info("激励视频展示");
    };
    ad->onClicked = [self] {
        if (RewardAdButton* b = self.get()) b->log().info("激励视频点击");
    };
    ad->onRewardVerified = [self, slotNumber, raw](bool verified) {
        if (RewardAdButton* b = self.get()) b->reward(slotNumber, raw, verified);
    };
    ad->onClosed = [self, slotNumber, raw] {
        if (RewardAdButton* b = self.get()) b->closed(slotNumber, raw);
    };
}

// --- playing

void RewardAdButton::play1() {
    play(1);
}
void RewardAdButton::play2() {
    play(2);
}

void RewardAdButton::play(int slotNumber) {
    auto& ad = adOf(slotNumber);
    if (!ad || !ad->isLoaded()) return;
    const std::string key = slots_[slotNumber - 1].key;
    int32_t limit = slotNumber == 1 ? maxViewsPerDay1 : maxViewsPerDay2;
    // canShow also starts a new day's count, so it has to run before the view is added.
    if (!canShow(key, limit)) {
        log().info("今日广告观看次数已达上限 (" + std::to_string(limit) + " 次)");
        return;
    }
    // Counted and saved before the video starts, so leaving early or closing the game does not
    // give the view back.
    IncrementAdViewCount(key);
    UpdateRemainingViews();
    ad->show();
}

void RewardAdButton::reward(int slotNumber, ads::RewardedAd* ad, bool verified) {
    if (!verified || !ad || adOf(slotNumber).get() != ad || paid_[slotNumber - 1] == ad) return;
    // Marked before paying, so a repeated event during the payment would already be turned away.
    paid_[slotNumber - 1] = ad;
    if (slotNumber == 1) {
        if (payFishCoins)
            payFishCoins(kFishCoinReward);
        else
            log().warning("RewardAdButton: nothing pays the fish coins of the video");
    } else if (redrawShop) {
        redrawShop();
    }
    if (saveGame) saveGame();
    UpdateRemainingViews();
}

void RewardAdButton::closed(int slotNumber, ads::RewardedAd* ad) {
    auto& held = adOf(slotNumber);
    if (!ad || held.get() != ad) return; // an old ad's late close: the slot has moved on
    held->destroy();
    held.reset();
    // A later ad may be allocated at the same address; left in place, the old mark would make
    // reward refuse it.
    paid_[slotNumber - 1] = nullptr;
    load(slotNumber);
}

// --- daily counts

bool RewardAdButton::CanShowAd1(const std::string& key) {
    return canShow(key, maxViewsPerDay1);
}
bool RewardAdButton::CanShowAd2(const std::string& key) {
    return canShow(key, maxViewsPerDay2);
}

// Not a pure query: on the first check of a new day it zeroes the stored count and dates it today,
// in memory only.
bool RewardAdButton::canShow(const std::string& key, int32_t limit) {
    auto it = adViewData.find(key);
    if (it == adViewData.end()) return limit > 0;
    AdViewData& d = it->second;
    engine::DateTime now = today();
    // Only an earlier day resets. With a last view on 2024-05-02 and the clock set back to
    // 2024-05-01, the count stands.
    if (!d.lastViewDate || dayOf(*d.lastViewDate) < dayOf(now)) {
        d.viewCount = 0;
        d.lastViewDate = now;
        return limit > 0;
    }
    return d.viewCount < limit;
}

void RewardAdButton::IncrementAdViewCount(const std::string& key) {
    AdViewData& d = adViewData[key];
    engine::DateTime now = today();
    if (d.lastViewDate && dayOf(*d.lastViewDate) < dayOf(now)) d.viewCount = 0;
    ++d.viewCount;
    d.lastViewDate = now;
    SaveAdViewData();
}

void RewardAdButton::SaveAdViewData() {
    auto* storage = engine::StorageModule::of(engine());
    if (!storage) return;
    engine::SettingsStore& s = storage->settings();
    for (auto& [key, d] : adViewData) {
        s.setInt(key + "_count", d.viewCount);
        s.setString(key + "_date", d.lastViewDate ? dateText(*d.lastViewDate) : std::string());
    }
    s.save();
}

// Works out the count without changing it, unlike canShow: a record from an earlier day, or
// without a date, counts as 0.
int32_t RewardAdButton::remainingToday(const std::string& key, int32_t limit) const {
    auto it = adViewData.find(key);
    int32_t count = 0;
    if (it != adViewData.end() && it->second.lastViewDate &&
        dayOf(*it->second.lastViewDate) >= dayOf(today()))
        count = it->second.viewCount;
    // If the limit drops to 5 after 7 views, the answer is 0, not -2.
    return std::max(limit - count, 0);
}

void RewardAdButton::UpdateRemainingViews() {
    if (auto* t = maxViewsPerDayRemain.get())
        t->setText("今日还剩 " + std::to_string(remainingToday(slots_[0].key, maxViewsPerDay1)) + " 次");
    if (auto* t = maxViewsPerDayRemain2.get())
        t->setText("今日还剩 " + std::to_string(remainingToday(slots_[1].key, maxViewsPerDay2)) + " 次");
}

void RewardAdButton::loadAdViewData() {
    auto* storage = engine::StorageModule::of(engine());
    if (!storage) return;
    const engine::SettingsStore& s = storage->settings();
    for (const Slot& slot : slots_) {
        std::string key = slot.key;
        AdViewData d;
        // A negative stored count would add views: -3 under a limit of 10 would leave 13.
        d.viewCount = std::max(s.getInt(key + "_count", 0), 0);
        std::string date = s.getString(key + "_date", "");
        if (!date.empty()) {
            d.lastViewDate = parseDate(date);
            if (!d.lastViewDate)
                log().warning("RewardAdButton: the date \"" + date + "\" of " + key +
                              " is not a date; it is ignored");
        }
        adViewData[key] = d;
    }
}

engine::DateTime RewardAdButton::today() const {
    return engine().clock().now();
}

} // namespace game
