/*
 * Fetches the time from a time server, falls back to the device clock when that fails, and tells
 * its subscribers. Awake settles which instance stays and reads the server settings; Start begins
 * the fetch. startAttempt runs the blocking query on a worker, Update picks up its result, and
 * finishAttempt stores the time, schedules another attempt or falls back. Success and fall-back
 * both end in finishFetch, which stamps the arrival that currentTime() counts on from and then
 * notifies. _isFetching stays set for the whole chain of attempts, pauses included.
 */
#include "game/time/network/TimeManager.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageModule.h"

#include <cstdio>

namespace game {

void TimeManager::Awake() {
    if (TimeManager* first = instance_.get(); first && first != this) {
        // The first network clock keeps its time; a scene that brings another drops it.
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = engine::Ref<TimeManager>(this);
    engine::GameObject* root = &gameObject();
    // Climbs to the topmost parent, so that the whole tree the clock sits in is kept across scene
    // loads.
    while (root->parent())
        root = root->parent();
    engine().scenes().DontDestroyOnLoad(*root);
    _networkTime = engine::DateTime{};
    readServerSettings();
}

void TimeManager::readServerSettings() {
    auto* storage = engine::StorageModule::of(engine());
    if (!storage) return;
    auto& settings = storage->settings();
    if (settings.hasKey(kHostSetting)) {
        std::string host = settings.getString(kHostSetting);
        if (!host.empty())
            serverHost = host;
        else
            log().warning("TimeManager: the setting \"TimeServerHost\" is empty; using " +
                          (serverHost.empty() ? std::string("the device clock") : serverHost));
    }
    if (settings.hasKey(kPortSetting)) {
        // The default of -1 lies outside 1 to 65535, so when it comes back the port already set is
        // kept.
        int32_t port = settings.getInt(kPortSetting, -1);
        if (port > 0 && port <= 65535)
            serverPort = static_cast<uint16_t>(port);
        else
            log().warning("TimeManager: the setting \"TimeServerPort\" is not a port number; using " +
                          std::to_string(serverPort));
    }
}

void TimeManager::Start() {
    // A duplicate that Awake turned away must not fetch, should its Start still run.
    if (instance_.get() != this) return;
    log().info("初始时间: " + timeText(_networkTime));
    StartFetchTime();
}

void TimeManager::OnDestroy() {
    // A duplicate is destroyed as well; without the comparison it would clear the reference to the
    // clock that stays.
    if (instance_.get() == this) instance_.reset();
}

void TimeManager::StartFetchTime() {
    // Also ignores a call made in the pause before a retry: a second chain would share attempts_
    // and the query with the first.
    if (_isFetching) return;
    _isFetching = true;
    attempts_ = 0;
    if (serverHost.empty()) {
        log().info("TimeManager: no time server is set; using the device clock");
        useDeviceClock();
        return;
    }
    startAttempt();
}

void TimeManager::startAttempt() {
    waitingForRetry_ = false;
    attemptFrame_ = time().frameCount;
    // The worker owns copies of everything it uses: the game may quit while it waits.
    query_.start([host = serverHost, port = serverPort, timeout = receiveTimeout] {
        NtpClient client(host, port, timeout);
        return client.GetNetworkTime();
    });
}

void TimeManager::Update() {
    if (handOverAtNextFrame && query_.running()) {
        // The result is taken on a frame after the one that started the attempt, and waited for
        // there, so that it does not arrive whenever the worker happens to end.
        if (time().frameCount <= attemptFrame_) return;
        query_.wait();
    }
    if (auto result = query_.take()) finishAttempt(*result);
}

void TimeManager::finishAttempt(const NtpResult& result) {
    if (result.utc) {
        // The answer is in UTC but is stored as local time with its offset: 23:30 at an offset of
        // 60 minutes becomes 00:30 of the next day.
        int offset = clock().now().utcOffsetMinutes;
        _networkTime =
            engine::DateTime::fromLocalMillis(result.utc->utcMillis() + int64_t(offset) * 60000, offset);
        log().info("时间获取成功 (第" + std::to_string(attempts_ + 1) + "次尝试): " + timeText(_networkTime));
        fromDevice_ = false;
        finishFetch();
        return;
    }
    ++attempts_;
    log().warning("时钟获取失败 (尝试 " + std::to_string(attempts_) + "/" + std::to_string(maxRetries) +
                  "): " + result.error);
    // maxRetries counts the first attempt too: with 3, the first and second failures lead to
    // another attempt and the third to the device clock.
    if (attempts_ < maxRetries) {
        waitingForRetry_ = true;
        // Unscaled, so that a time scale of 0 does not hold up the retry.
        Invoke([this] { startAttempt(); }, retryDelay, /*unscaled=*/true);
        return;
    }
    log().warning("多次尝试后仍无法获取网络时间，将使用系统时间");
    useDeviceClock();
}

void TimeManager::useDeviceClock() {
    _networkTime = clock().now();
    fromDevice_ = true;
    finishFetch();
}

void TimeManager::finishFetch() {
    // The state is complete before anyone is told: a listener that calls networkTime() or
    // currentTime() from its notification already gets the new time.
    _isFetching = false;
    fetched_ = true;
    arrivedAt_ = time().unscaledTime;
    notify();
}

void TimeManager::ForceUpdateNotification() {
    notify();
}

void TimeManager::notify() {
    // A listener may unsubscribe (its label destroyed) while it is told.
    auto listeners = listeners_;
    // The lookup in the live map skips a listener that an earlier one removed in this round; one
    // added meanwhile is not in the copy and is first told next time.
    for (auto& [id, listener] : listeners)
        if (listeners_.count(id)) listener(_networkTime);
}

TimeManager::ListenerId TimeManager::subscribeNetworkTime(Listener listener) {
    listeners_[++lastListener_] = std::move(listener);
    return lastListener_;
}

void TimeManager::unsubscribeNetworkTime(ListenerId id) {
    listeners_.erase(id);
}

std::optional<engine::DateTime> TimeManager::networkTime() const {
    if (!fetched_) return std::nullopt;
    return _networkTime;
}

std::optional<engine::DateTime> TimeManager::currentTime() const {
    if (!fetched_) return std::nullopt;
    // After a fall-back the device clock is the time, also when the player changes it.
    if (fromDevice_) return clock().now();
    // A time of 12:00:00 that arrived at 50 s reads 12:00:30 at 80 s.
    return _networkTime.addSeconds(time().unscaledTime - arrivedAt_);
}

std::string TimeManager::timeText(const engine::DateTime& t) const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace game
