// The two rewarded-video buttons: the first pays 100 fish coins, the second draws a new shop
// stock at once. Each may be used maxViewsPerDay times a calendar day (device-local date),
// counted in the settings store under K + "_count" and K + "_date" ("yyyy-MM-dd") for the ad
// keys K = "rewardAd1" and "rewardAd2". A view counts when the video is shown, paid or not.
//
// A slot's life:  not loaded -> loading -> loaded -> shown -> (reward) -> closed -> loading ...
//   - the reward only pays, saves and updates the labels, once per ad;
//   - the ad is destroyed and a new one loaded once, when it closes; a close or reward from an
//     ad that is no longer the slot's is ignored (checked by identity);
//   - a failed load is retried after 5 s, then 10 s, 20 s ... up to 5 minutes; a load that has
//     not answered after loadTimeoutSeconds counts as failed (its late answer is thrown away).
// Everything runs on the main loop. A button is shown greyed while its slot has no video ready
// or no views left today.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/ads/RewardedAdSdk.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class RewardAdButton final : public engine::Component {
    ENGINE_COMPONENT(RewardAdButton)
public:
    struct AdViewData {
        int32_t viewCount = 0;
        std::optional<engine::DateTime> lastViewDate; // none: the minimum date
    };

    static constexpr int kFishCoinReward = 100;

    // --- scene settings
    engine::Ref<engine::ui::Button> playButton1, playButton2;
    engine::Ref<engine::ui::Text> maxViewsPerDayRemain, maxViewsPerDayRemain2;
    int32_t maxViewsPerDay1 = 10, maxViewsPerDay2 = 10;
    float loadTimeoutSeconds = 20;
    float firstRetrySeconds = 5, longestRetrySeconds = 300;
    std::shared_ptr<ads::RewardedAdSdk> sdk;
    std::function<void(int32_t coins)> payFishCoins; // FishCoinController::Add
    std::function<void()> redrawShop;                // the shop's Reset; unset: slot 2 stays idle
    std::function<void()> saveGame;                  // the persistence manager's SaveGame

    // --- state
    std::map<std::string, AdViewData> adViewData;
    std::shared_ptr<ads::RewardedAd> rewardAd1, rewardAd2;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void play1();
    void play2();
    bool CanShowAd1(const std::string& key);
    bool CanShowAd2(const std::string& key);
    void IncrementAdViewCount(const std::string& key);
    void SaveAdViewData();
    void UpdateRemainingViews();
    void load1();
    void load2();

    // Views left today for `key` under `limit`.
    int32_t remainingToday(const std::string& key, int32_t limit) const;
    bool loading(int slot) const { return slots_[slot - 1].loading; }
    int failedLoads(int slot) const { return slots_[slot - 1].failures; }

private:
    struct Slot {
        const char* key;
        std::string spaceId;
        const char* rewardName;
        bool loading = false;
        uint64_t attempt = 0; // which load the answers belong to
        int failures = 0;     // in a row, for the retry delay
        uint64_t retryTask = 0, timeoutTask = 0;
    };

    void load(int slot);
    void play(int slot);
    bool canShow(const std::string& key, int32_t limit);
    void loadFailed(int slot, uint64_t attempt, const ads::AdError& error);
    void loaded(int slot, uint64_t attempt, std::shared_ptr<ads::RewardedAd> ad);
    void reward(int slot, ads::RewardedAd* ad, bool verified);
    void closed(int slot, ads::RewardedAd* ad);
    std::shared_ptr<ads::RewardedAd>& adOf(int slot) { return slot == 1 ? rewardAd1 : rewardAd2; }
    bool slotInUse(int slot) const { return slot == 1 || bool(redrawShop); }
    void loadAdViewData();
    engine::DateTime today() const;

    std::array<Slot, 2> slots_{Slot{"rewardAd1", "", "金币"}, Slot{"rewardAd2", "", "刷新商店"}};
    std::array<const ads::RewardedAd*, 2> paid_{}; // the ad each slot last paid for
    std::string userId_, extra_;
    bool permissionsAsked_ = false;
};

} // namespace game
