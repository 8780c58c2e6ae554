// The boundary between the game and an advertising SDK that offers rewarded videos. A phone's
// SDK is wrapped in a class implementing RewardedAdSdk; LocalRewardedAdSdk.h plays a short
// in-game video instead, for desktop builds and tests.
//
// What the game relies on, and every implementation must keep:
//   - every callback and event arrives on the main loop, never inside the call that asked for it
//     (load, initialise and show answer on a later frame);
//   - a shown ad raises, in this order: onShown; onClicked any number of times; onRewardVerified
//     at most once (only when the video was watched to its end); onClosed once, when the player
//     leaves the video (also when leaving early, without a reward);
//   - show() resets isLoaded(); destroy() may be called at any time and silences the ad.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game::ads {

struct AdSdkConfig {
    std::string mediaId;
    std::string mediaName;
    std::string mediaKey;
    bool debug = false;
    bool shake = false;
};

struct RewardVideoRequest {
    std::string spaceId;
    std::string userId;
    std::string rewardName;
    int rewardAmount = 0;
    std::string extra;
    int width = 1080, height = 1920;
};

struct AdError {
    std::string code;
    std::string message;
};

// One loaded video.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    std::function<void()> onShown;
    std::function<void()> onClicked;
    std::function<void(bool verified)> onRewardVerified;
    std::function<void()> onClosed;
};

class RewardedAdSdk {
public:
    virtual ~RewardedAdSdk() = default;

    // Asks for the permissions the SDK needs (once, when the ad buttons are created).
    virtual void requestPermissions() {}
    // Starts the SDK; exactly one of the two callbacks follows, later.
    virtual void initialise(const AdSdkConfig& config, std::function<void(const std::string& message)> done,
                            std::function<void(const AdError&)> failed) = 0;
    virtual bool isInitialised() const = 0;
    virtual std::string version() const = 0;
    // Asks for a video; at most one of the two callbacks follows, later (a provider that never
    // answers is the caller's to give up on).
    virtual void loadRewardVideo(const RewardVideoRequest& request,
                                 std::function<void(std::shared_ptr<RewardedAd>)> loaded,
                                 std::function<void(const AdError&)> failed) = 0;
};

} // namespace game::ads
