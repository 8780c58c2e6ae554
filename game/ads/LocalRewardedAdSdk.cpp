/*
 * Plays rewarded adverts locally, from a picture sequence shown in an overlay. loadRewardVideo
 * makes an ad and hands it over after a delay; show passes the ad to LocalAdPlayer, which runs the
 * video, grants the reward when it ends and closes on request. Answers and events travel through
 * LocalAdPlayer::post, so callers hear them on a later frame and not inside their own call. The
 * player must therefore exist: without it loads get no answer, and shows and events do nothing.
 */
#include "game/ads/LocalRewardedAdSdk.h"

#include "engine/audio/VideoPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/widgets/UiKit.h"

#include <cmath>
#include <map>

namespace game::ads {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the level-up panel and every other screen.
constexpr int kAdCanvasOrder = 200;
// 40 frames at 10 a second make an advert of 4 seconds.
constexpr int kAdvertFrames = 40;
constexpr float kAdvertFps = 10;

// Shows the video player's current frame in the Image on the same object.
class UiVideoImage final : public engine::Component {
    ENGINE_COMPONENT(UiVideoImage)
public:
    std::function<engine::SpritePtr(const std::string&, engine::PixelSize)> picture;
    engine::Ref<engine::VideoPlayer> player;

    // Acts only when the frame's path changes. Loaded sprites are kept by path, so a replay
    // doesn't load them again. When a picture can't be had the last one stays up, and that path is
    // tried again only after another has come up.
    void LateUpdate() override {
        engine::VideoPlayer* p = player.get();
        auto* image = gameObject().getComponent<ui::Image>();
        if (!p || !image) return;
        const std::string& path = p->currentFramePath();
        if (path.empty() || path == shown_) return;
        engine::SpritePtr& sprite = frames_[path];
        if (!sprite) sprite = picture ? picture(path, {540, 960}) : nullptr;
        if (sprite) image->setSprite(sprite);
        shown_ = path;
    }

private:
    std::map<std::string, engine::SpritePtr> frames_;
    std::string shown_;
};

} // namespace

// --- the player

float LocalAdPlayer::secondsLeft() const {
    engine::VideoPlayer* v = video.get();
    if (!current_ || rewarded_ || !v || !v->clip()) return 0;
    return std::max(0.0f, v->clip()->length() - float(v->time()));
}

// Unscaled time keeps answers coming while the game's time scale is zero.
void LocalAdPlayer::post(float seconds, std::function<void()> fn) {
    // Never inside the call that caused it: at the earliest on the next frame.
    scheduler().invoke(this, std::max(seconds, 0.0f), std::move(fn), engine::TimeKind::Unscaled);
}

void LocalAdPlayer::play(std::shared_ptr<LocalRewardedAd> ad) {
    if (current_) {
        log().warning("LocalAdPlayer: a video is already playing; the second one is not shown");
        return;
    }
    current_ = std::move(ad);
    rewarded_ = false;
    if (overlay) overlay->SetActive(true);
    if (engine::VideoPlayer* v = video.get()) {
        v->Stop();
        v->Play();
    }
    current_->raise([](RewardedAd& a) {
        if (a.onShown) a.onShown();
    });
}

void LocalAdPlayer::Update() {
    if (!current_) return;
    engine::VideoPlayer* v = video.get();
    // A lost player or clip counts as the end, so the viewer isn't left waiting. Otherwise the
    // player must have stopped on the last frame: with 40 frames that is index 39, as 39 + 1 >=
    // 40, while a stop at frame 12 is no end.
    bool ended = !v || !v->clip() || (!v->isPlaying() && v->frame() + 1 >= long(v->frameCount()));
    if (!rewarded_ && ended) finished();
    // The seconds are rounded up, so 2.3 left reads 3, and 0 isn't shown while the video still has
    // time to run.
    if (ui::Text* t = countdown.get())
        t->setText(rewarded_ ? "奖励已到手，点右上角关闭"
                             : "再看 " + std::to_string(int(std::ceil(secondsLeft()))) + " 秒领取奖励");
}

// The flag is set first and Update tests it, so the reward is raised once per showing. The ad
// stays current until closeVideo.
void LocalAdPlayer::finished() {
    rewarded_ = true;
    current_->raise([](RewardedAd& a) {
        if (a.onRewardVerified) a.onRewardVerified(true);
    });
}

void LocalAdPlayer::clicked() {
    if (!current_) return;
    current_->raise([](RewardedAd& a) {
        if (a.onClicked) a.onClicked();
    });
}

void LocalAdPlayer::closeVideo() {
    if (!current_) return;
    if (!rewarded_) log().info("LocalAdPlayer: the video was closed before its end; no reward");
    if (engine::VideoPlayer* v = video.get()) v->Stop();
    if (overlay) overlay->SetActive(false);
    // current_ is emptied before onClosed goes out, so its handler can show another ad. The event
    // holds the ad weakly and the player lets go of it here, so the owner must keep the ad until
    // then to hear it.
    std::shared_ptr<LocalRewardedAd> ad = std::move(current_);
    current_.reset();
    ad->raise([](RewardedAd& a) {
        if (a.onClosed) a.onClosed();
    });
}

// --- one ad

void LocalRewardedAd::show() {
    LocalAdPlayer* p = player_.get();
    if (!isLoaded() || !p) return;
    // One load allows one showing. shared_from_this needs the ad to be held by a shared_ptr, as
    // loadRewardVideo makes it.
    loaded_ = false;
    p->play(shared_from_this());
}

// The ad is looked up again at delivery; one that is gone or destroyed in the meantime hears
// nothing.
void LocalRewardedAd::raise(std::function<void(RewardedAd&)> event) {
    LocalAdPlayer* p = player_.get();
    if (!p) return;
    std::weak_ptr<LocalRewardedAd> self = weak_from_this();
    p->post(0, [self, event = std::move(event)] {
        if (auto ad = self.lock(); ad && !ad->destroyed()) event(*ad);
    });
}

// --- the provider

std::optional<LocalRewardedAdSdk::Fill> LocalRewardedAdSdk::parseFill(const std::string& text) {
    if (text.empty() || text == "ok") return Fill::Ok;
    if (text == "fail") return Fill::Fail;
    if (text == "silent") return Fill::Silent;
    return std::nullopt;
}

void LocalRewardedAdSdk::initialise(const AdSdkConfig& config, std::function<void(const std::string&)> done,
                                    std::function<void(const AdError&)> /*failed: it always starts*/) {
    LocalAdPlayer* p = player_.get();
    if (!p) {
        // No frame loop to answer on: say nothing, as an SDK that never starts would.
        return;
    }
    std::string name = config.mediaName;
    p->post(0, [flag = initialised_, done = std::move(done), name] {
        *flag = true;
        if (done) done("本地广告已就绪 (" + name + ")");
    });
}

void LocalRewardedAdSdk::loadRewardVideo(const RewardVideoRequest& request,
                                         std::function<void(std::shared_ptr<RewardedAd>)> loaded,
                                         std::function<void(const AdError&)> failed) {
    ++loadsAsked_;
    lastRequest_ = request;
    LocalAdPlayer* p = player_.get();
    if (!p || fill_ == Fill::Silent) return;
    if (fill_ == Fill::Fail) {
        p->post(loadSeconds_, [failed = std::move(failed)] {
            if (failed) failed({"40020", "暂时没有广告"});
        });
        return;
    }
    auto ad = std::make_shared<LocalRewardedAd>(player_);
    // The posted call owns the ad until it runs; after that the ad lives only while the receiver
    // keeps it or the player is showing it.
    p->post(loadSeconds_, [ad, loaded = std::move(loaded)] {
        ad->markLoaded();
        if (loaded) loaded(ad);
    });
}

// --- building

std::shared_ptr<engine::VideoClip> advertClip() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->name = "advert";
    clip->fps = kAdvertFps;
    for (int i = 0; i < kAdvertFrames; ++i)
        clip->frames.push_back(engine::expandFramePattern("Videos/advert/{index:03}", i));
    return clip;
}

// Builds the canvas and the overlay with its video and strip, then wires them to the player. The
// player sits on the canvas because the overlay is switched off between videos, while load answers
// are still posted through the player.
LocalAdPlayer* buildLocalAdPlayer(engine::Scene& scene, const LocalAdPlayerOptions& options) {
    GameObject* canvas = ui::createUiObject(scene, "AdCanvas");
    canvas->addComponent<ui::Canvas>()->setSortingOrder(kAdCanvasOrder);
    auto* player = canvas->addComponent<LocalAdPlayer>();

    GameObject* overlay = ui::createUiObject(scene, "AdVideo", canvas);
    ui::rectTransformOf(*overlay).stretchToParent();
    auto* black = overlay->addComponent<ui::Image>();
    black->setColor(Color::rgba8(20, 16, 18));
    // Covers the whole screen and takes ray casts, so taps don't fall through to the screens
    // beneath.
    black->setRaycastTarget(true);

    GameObject* screen = ui::createUiObject(scene, "Screen", overlay);
    ui::rectTransformOf(*screen).stretchToParent();
    auto* frame = screen->addComponent<ui::Image>();
    frame->setPreserveAspect(true);
    frame->setRaycastTarget(true);
    auto* video = screen->addComponent<engine::VideoPlayer>(options.clip ? options.clip : advertClip());
    video->setLooping(false);
    video->setPlayOnAwake(false);
    video->setUnscaledTime(true);
    auto* show = screen->addComponent<UiVideoImage>();
    show->picture = options.picture;
    show->player = video;
    // front() needs a clip with at least one frame whenever a picture source is given.
    if (options.picture) frame->setSprite(options.picture(video->clip()->frames.front(), {540, 960}));
    auto* tap = screen->addComponent<ui::Button>();
    tap->setTransition(ui::Transition::None);
    engine::Ref<LocalAdPlayer> ref = player;
    tap->onClick.addListener([ref] {
        if (LocalAdPlayer* p = ref.get()) p->clicked();
    });

    // The count-down and the 广告 tag on a soft strip at the top.
    GameObject* strip = uikit::box(*overlay, "Strip", {0.5f, 1}, {0.5f, 1}, {1080, 150}, {0, 0});
    uikit::addImage(*strip, nullptr)->setColor(Color::rgba8(0, 0, 0, 110));
    GameObject* label = uikit::box(*strip, "Countdown", {0, 0.5f}, {0, 0.5f}, {760, 100}, {40, 0});
    ui::Text* text = uikit::addText(*label, "", 44, Color::rgba8(255, 250, 240), ui::TextAnchor::MiddleLeft);

    // Comes after Screen in the tree, so raycastAll lists it first, and a tap here closes the
    // video and doesn't count as a click on the advert.
    GameObject* close = uikit::box(*strip, "CloseButton", {1, 0.5f}, {1, 0.5f}, {120, 120}, {-24, 0});
    auto* closeImage = close->addComponent<ui::Image>();
    if (options.picture) closeImage->setSprite(options.picture("Images/icons/close", {120, 120}));
    ui::Button* closeButton = uikit::makeButton(*closeImage);
    closeButton->onClick.addListener([ref] {
        if (LocalAdPlayer* p = ref.get()) p->closeVideo();
    });

    player->overlay = overlay;
    player->video = video;
    player->countdown = text;
    player->closeButton = closeButton;
    player->clickArea = tap;
    layers::putOnLayer(*canvas, layers::kUI);
    overlay->SetActive(false);
    return player;
}

} // namespace game::ads
