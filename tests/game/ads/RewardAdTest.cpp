// The rewarded-video buttons against a provider the test controls: daily limits counted in the
// settings store by the device-local date, the reward paid once, destroy and reload once per ad,
// retries with a growing delay, and providers that fail or never answer.
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/ads/RewardAdButton.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using game::RewardAdButton;
using game::ads::AdError;
using game::ads::RewardedAd;

// Puts RewardAdButton in front of a provider that queues each load until the test calls answer()
// or fail(), so the order of loading, showing, rewarding and closing is in the test's hands. An
// answer hands over a FakeAd, which counts as loaded until it is shown or destroyed, and whose
// callbacks the test fires itself. Coins and saves go to counters in the fixture instead of a real
// purse and save file. Timeouts and retries move on only as the test steps the game.
class FakeAd final : public RewardedAd {
public:
    bool loaded = true, shown = false, destroyed = false;
    bool isLoaded() const override { return loaded && !destroyed; }
    void show() override {
        loaded = false;
        shown = true;
    }
    void destroy() override { destroyed = true; }
};

// Answers only when the test says so.
class FakeSdk final : public game::ads::RewardedAdSdk {
public:
    struct Load {
        game::ads::RewardVideoRequest request;
        std::function<void(std::shared_ptr<RewardedAd>)> loaded;
        std::function<void(const AdError&)> failed;
    };
    // Unanswered requests, oldest first; its size tells a test how many loads are waiting.
    std::deque<Load> loads;
    game::ads::AdSdkConfig config;
    bool permissions = false;

    void requestPermissions() override { permissions = true; }
    // Keeps the config and calls neither callback; isInitialised() is true from the start, so
    // loads do not wait for one.
    void initialise(const game::ads::AdSdkConfig& c, std::function<void(const std::string&)>,
                    std::function<void(const AdError&)>) override {
        config = c;
    }
    bool isInitialised() const override { return true; }
    std::string version() const override { return "fake"; }
    void loadRewardVideo(const game::ads::RewardVideoRequest& r,
                         std::function<void(std::shared_ptr<RewardedAd>)> ok,
                         std::function<void(const AdError&)> failed) override {
        loads.push_back({r, std::move(ok), std::move(failed)});
    }
    // Needs a waiting load, as front() of an empty deque is undefined. The request leaves the
    // queue before its callback runs, so a load asked for inside the callback is the only new
    // entry. The test shares the returned ad and can still inspect it after the button has let it
    // go.
    std::shared_ptr<FakeAd> answer() {
        auto ad = std::make_shared<FakeAd>();
        Load l = std::move(loads.front());
        loads.pop_front();
        l.loaded(ad);
        return ad;
    }
    void fail() {
        Load l = std::move(loads.front());
        loads.pop_front();
        l.failed({"40020", "no fill"});
    }
};

class Ads : public ::testing::Test {
protected:
    // Settings are written before the scene loads, because the button takes its ids and stored
    // counts from them as it starts.
    void start(std::function<void(engine::SettingsStore&)> settings = {}) {
        if (settings) settings(game.storage().settings());
        game.load([this](engine::Scene& s) {
            auto* canvas = engine::ui::createUiObject(s, "Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            auto* b = engine::ui::createUiObject(s, "Play1", canvas)->addComponent<engine::ui::Button>();
            auto* remain =
                engine::ui::createUiObject(s, "Remain1", canvas)->addComponent<engine::ui::Text>("");
            auto* holder = s.createGameObject("Ads");
            // The holder stays inactive until the button, provider and hooks are assigned, so the
            // component does not start with null fields.
            holder->SetActive(false);
            ads = holder->addComponent<RewardAdButton>();
            ads->playButton1 = b;
            ads->maxViewsPerDayRemain = remain;
            ads->sdk = sdk;
            ads->payFishCoins = [this](int c) { coins += c; };
            ads->saveGame = [this] { ++saves; };
            holder->SetActive(true);
        });
        game.step();
    }
    std::string remaining() { return ads->maxViewsPerDayRemain->text(); }

    engine::TestGame game;
    std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
    RewardAdButton* ads = nullptr;
    int coins = 0, saves = 0;
};

TEST_F(Ads, AWatchedVideoPaysOnceSavesAndReloadsOnClose) {
    start();
    EXPECT_TRUE(sdk->permissions);
    ASSERT_EQ(sdk->loads.size(), 1u) << "slot 2 has no shop to redraw here";
    EXPECT_EQ(sdk->loads[0].request.spaceId, "1050824");
    EXPECT_EQ(sdk->loads[0].request.rewardName, "金币");
    auto ad = sdk->answer();
    ads->play1();
    EXPECT_TRUE(ad->shown);
    EXPECT_EQ(remaining(), "今日还剩 9 次") << "a view counts when shown";
    ad->onShown();
    ad->onRewardVerified(true);
    ad->onRewardVerified(true); // a provider that verifies twice
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(saves, 1);
    ad->onClosed();
    EXPECT_TRUE(ad->destroyed);
    // answer() had emptied the queue, so this entry is the load asked for by the close.
    EXPECT_EQ(sdk->loads.size(), 1u) << "one new load";
    ad->onClosed(); // a late second close of the old ad
    EXPECT_EQ(sdk->loads.size(), 1u) << "ignored: the slot has moved on";
    auto next = sdk->answer();
    ad->onRewardVerified(true);
    EXPECT_EQ(coins, 100) << "the old ad pays nothing any more";
    EXPECT_FALSE(next->destroyed);
}

TEST_F(Ads, ClosingEarlyCountsTheViewAndPaysNothing) {
    start();
    auto ad = sdk->answer();
    ads->play1();
    ad->onShown();
    ad->onClosed();
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(game.storage().settings().getInt("rewardAd1_count"), 1);
    EXPECT_EQ(game.storage().settings().getString("rewardAd1_date"), "2024-05-01");
}

TEST_F(Ads, TenViewsADayThenTheNextDayStartsAgain) {
    start();
    // Each close asks for the next load, which is what answer() finds on the following pass;
    // without onClosed() the second pass would have an empty queue.
    for (int i = 0; i < 10; ++i) {
        auto ad = sdk->answer();
        ads->play1();
        ASSERT_TRUE(ad->shown) << i;
        ad->onClosed();
    }
    EXPECT_EQ(remaining(), "今日还剩 0 次");
    // Loaded by the tenth close. Being refused leaves it loaded and unshown, so the same ad can
    // play once the date changes.
    auto eleventh = sdk->answer();
    ads->play1();
    EXPECT_FALSE(eleventh->shown);
    EXPECT_TRUE(game.logged("今日广告观看次数已达上限 (10 次)"));
    game.step();
    EXPECT_FALSE(ads->playButton1->interactable()) << "greyed with no views left";

    // The stored date no longer matches the clock, so the count of 10 falls away: 10 views remain,
    // and the next one stores a count of 1 under the new date.
    game.setClock("2024-05-02T08:00:00");
    ads->UpdateRemainingViews();
    EXPECT_EQ(remaining(), "今日还剩 10 次");
    ads->play1();
    EXPECT_TRUE(eleventh->shown);
    EXPECT_EQ(game.storage().settings().getInt("rewardAd1_count"), 1);
    EXPECT_EQ(game.storage().settings().getString("rewardAd1_date"), "2024-05-02");
}

TEST_F(Ads, CountsComeBackFromTheSettingsAndABadDateIsIgnored) {
    start([](engine::SettingsStore& s) {
        s.setInt("rewardAd1_count", 7);
        s.setString("rewardAd1_date", "2024-05-01");
    });
    // 10 a day less the 7 stored under the clock's own date leaves 3.
    EXPECT_EQ(remaining(), "今日还剩 3 次");

    engine::TestGame other;
    other.storage().settings().setInt("rewardAd1_count", 10);
    // The count of 10 is the daily limit, so CanShowAd1 can only be true below if the unreadable
    // date made the button drop it.
    other.storage().settings().setString("rewardAd1_date", "05/01/2024");
    RewardAdButton* b = nullptr;
    other.load([&](engine::Scene& s) { b = s.createGameObject("Ads")->addComponent<RewardAdButton>(); });
    other.step();
    EXPECT_TRUE(other.logged(engine::LogLevel::Warning, "is not a date"));
    EXPECT_TRUE(b->CanShowAd1("rewardAd1")) << "the count of an unknown day starts again";
}

TEST_F(Ads, AFailedLoadIsRetriedWithAGrowingDelay) {
    start();
    sdk->fail();
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "激励视频加载失败 40020:no fill"));
    std::vector<double> waits;
    for (int i = 0; i < 3; ++i) {
        int frames = 0;
        // At 60 frames a second this gives up after a minute, so a retry that never comes fails
        // the assertion below instead of hanging the test.
        while (sdk->loads.empty() && frames < 60 * 60) {
            game.step();
            ++frames;
        }
        ASSERT_FALSE(sdk->loads.empty());
        waits.push_back(frames / 60.0);
        // Failing each retry starts the next wait. waits[0] follows the failure before the loop,
        // and the delay doubles from there: 5, 10, 20 seconds.
        sdk->fail();
    }
    EXPECT_NEAR(waits[0], 5, 0.1);
    EXPECT_NEAR(waits[1], 10, 0.1);
    EXPECT_NEAR(waits[2], 20, 0.1);
    ads->play1(); // nothing to show: nothing happens
    EXPECT_EQ(game.storage().settings().getInt("rewardAd1_count"), 0);
}

TEST_F(Ads, AProviderThatNeverAnswersIsGivenUpOnAndAskedAgain) {
    start();
    ASSERT_EQ(sdk->loads.size(), 1u);
    // The copy keeps the first request's callbacks usable after the queue is cleared, so it can be
    // answered long after the timeout.
    FakeSdk::Load silent = sdk->loads.front();
    sdk->loads.clear();
    game.stepSeconds(ads->loadTimeoutSeconds + 0.1);
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "激励视频加载失败 timeout"));
    game.stepSeconds(ads->firstRetrySeconds + 0.1);
    ASSERT_EQ(sdk->loads.size(), 1u) << "asked again";
    auto late = std::make_shared<FakeAd>();
    silent.loaded(late); // the first answer comes after all
    EXPECT_TRUE(late->destroyed) << "thrown away";
    auto ad = sdk->answer();
    // The late ad did not take the slot; the answer to the second request holds it.
    EXPECT_EQ(ads->rewardAd1, ad);
    EXPECT_TRUE(game.errors().size() >= 1u);
}

TEST_F(Ads, TheIdsAreSettingsAndABadKeyFallsBack) {
    start([](engine::SettingsStore& s) {
        s.setString("AdMediaKey", "short");
        s.setInt("AdMediaId", 42);
        s.setString("rewardAd1_spaceId", "777");
    });
    EXPECT_EQ(sdk->config.mediaId, "42");
    EXPECT_EQ(sdk->config.mediaKey, game::ads::kDefaultMediaKey);
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "\"AdMediaKey\" is not valid"));
    EXPECT_EQ(sdk->loads.at(0).request.spaceId, "777");
    // No id was stored beforehand, so the button made one and wrote it back for later runs to send
    // again.
    std::string user = sdk->loads.at(0).request.userId;
    EXPECT_FALSE(user.empty());
    EXPECT_EQ(game.storage().settings().getString("AdUserId"), user) << "one id per install";
}

} // namespace
