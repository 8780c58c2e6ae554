// A rewarded-ad provider that needs no network: it "loads" a video after a short pause and plays
// the advert drawn by the art tool (Videos/advert/*, ten frames a second) full screen, with a
// count-down and a close button. Closing before the end gives no reward; watching to the end
// verifies the reward, and the player then closes the video.
//
// It keeps the promises of RewardedAdSdk.h: every answer is posted to a later frame of the main
// loop, in the order onShown, onClicked..., onRewardVerified (only at the end), onClosed.
//
// The setting "LocalAdFill" chooses how it answers loads, for trying the game's handling:
// "ok" (the default), "fail" (every load fails) or "silent" (loads are never answered).
#pragma once

#include "engine/audio/VideoClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ads/RewardedAdSdk.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Scene;
class VideoPlayer;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game::ads {

class LocalRewardedAd;

// The full-screen player of the local ads; one per scene (buildLocalAdPlayer makes it).
class LocalAdPlayer final : public engine::Component {
    ENGINE_COMPONENT(LocalAdPlayer)
public:
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Button> closeButton, clickArea;

    bool playing() const { return bool(current_); }
    // Seconds of the advert still to watch before the reward (0 once it is earned).
    float secondsLeft() const;

    void play(std::shared_ptr<LocalRewardedAd> ad);
    void closeVideo(); // the close button
    void clicked();    // a tap on the advert

    // Runs `fn` on a later frame, after `seconds` of unscaled time (0: the next frame).
    void post(float seconds, std::function<void()> fn);

    void Update() override;

private:
    void finished();

    std::shared_ptr<LocalRewardedAd> current_;
    bool rewarded_ = false;
};

class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    explicit LocalRewardedAd(engine::Ref<LocalAdPlayer> player)
        : player_(std::move(player)) {}
    bool isLoaded() const override { return loaded_ && !destroyed_; }
    void show() override;
    void destroy() override { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

    void markLoaded() { loaded_ = true; }
    // Raises an event on a later frame, unless the ad was destroyed meanwhile.
    void raise(std::function<void(RewardedAd&)> event);

private:
    engine::Ref<LocalAdPlayer> player_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class LocalRewardedAdSdk final : public RewardedAdSdk {
public:
    enum class Fill { Ok, Fail, Silent };

    LocalRewardedAdSdk(engine::Ref<LocalAdPlayer> player, Fill fill = Fill::Ok, float loadSeconds = 0.5f)
        : player_(std::move(player))
        , fill_(fill)
        , loadSeconds_(loadSeconds) {}

    // "ok", "fail" or "silent"; anything else is logged by the caller and taken as "ok".
    static std::optional<Fill> parseFill(const std::string& text);

    void initialise(const AdSdkConfig& config, std::function<void(const std::string&)> done,
                    std::function<void(const AdError&)> failed) override;
    bool isInitialised() const override { return *initialised_; }
    std::string version() const override { return "local-1.0"; }
    void loadRewardVideo(const RewardVideoRequest& request,
                         std::function<void(std::shared_ptr<RewardedAd>)> loaded,
                         std::function<void(const AdError&)> failed) override;

    int loadsAsked() const { return loadsAsked_; }
    const RewardVideoRequest& lastRequest() const { return lastRequest_; }

private:
    engine::Ref<LocalAdPlayer> player_;
    Fill fill_;
    float loadSeconds_;
    std::shared_ptr<bool> initialised_ = std::make_shared<bool>(false);
    int loadsAsked_ = 0;
    RewardVideoRequest lastRequest_;
};

struct LocalAdPlayerOptions {
    std::function<engine::SpritePtr(const std::string& path, engine::PixelSize standIn)> picture;
    std::shared_ptr<const engine::VideoClip> clip; // null: the advert (Videos/advert/000 ...)
};

// The advert of the art tool as a clip.
std::shared_ptr<engine::VideoClip> advertClip();

// The player on a canvas of its own over every other screen, hidden until a video plays.
LocalAdPlayer* buildLocalAdPlayer(engine::Scene& scene, const LocalAdPlayerOptions& options);

} // namespace game::ads
