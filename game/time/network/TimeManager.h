// The network clock: the one owner of the time fetched from an SNTP server, for the whole run
// of the game. It lives in its own folder because `timeManager` (the day/night driver, one
// folder up) differs from it only in letter case.
//
// A fetch, over frames (every query on a worker thread, so no frame ever waits on the network):
//   1. _isFetching = true; attempt 1 of maxRetries starts
//   2. a query to serverHost:serverPort with receiveTimeout
//   3. success: NetworkTime = the server's time in the device's local offset; log
//      "时间获取成功 (第{n}次尝试): {time}"; go to 5
//   4. failure: log "时钟获取失败 (尝试 {n}/{max}): {why}"; while attempts remain, wait retryDelay
//      seconds (real time) and go to 2; after the last, log
//      "多次尝试后仍无法获取网络时间，将使用系统时间" and take the device clock's time
//   5. _isFetching = false; every listener hears the time once
//
// Start-up: the first TimeManager becomes Instance() and survives scene changes; a later one
// destroys itself and the first keeps its time. Start logs "初始时间: {time}" and fetches.
// The server's host and port are the settings "TimeServerHost" and "TimeServerPort". With no
// host at all (an empty serverHost and no setting) nothing is asked: the device clock is taken
// at once, as after failed attempts. The game does that where frames are not real time and no
// server was set, so headless runs and their screenshots stay repeatable.
//
// With handOverAtNextFrame (set by the game where frames are not real time) an answer is handed
// over at the first frame after its query started (that frame waits for the worker), never at
// whatever frame the worker happened to finish: the same run shows the same frames on any
// machine. Without it (real-time frames) no frame ever waits.
#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/time/NetworkTimeSource.h"
#include "game/time/network/NtpClient.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace game {

class TimeManager final : public engine::Component, public NetworkTimeSource {
    ENGINE_COMPONENT(TimeManager)
public:
    static constexpr const char* kHostSetting = "TimeServerHost";
    static constexpr const char* kPortSetting = "TimeServerPort";

    static TimeManager* Instance() { return instance_.get(); }

    // Scene settings. Awake reads the host and port from the settings store when it holds them.
    int32_t maxRetries = 3;
    float retryDelay = 2;
    std::string serverHost = NtpClient::kDefaultServer;
    uint16_t serverPort = NtpClient::kDefaultPort;
    std::chrono::milliseconds receiveTimeout = NtpClient::kReceiveTimeout;
    bool handOverAtNextFrame = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a fetch unless one is running; a finished fetch is replaced by the new one.
    void StartFetchTime();
    // The last fetched time; the minimum date before the first fetch has ended.
    const engine::DateTime& NetworkTime() const { return _networkTime; }
    bool isFetching() const { return _isFetching; }
    // Tells every listener the current time again, without fetching.
    void ForceUpdateNotification();

    // NetworkTimeSource, for the clock labels: the listeners are the OnNetworkTimeUpdated event.
    ListenerId subscribeNetworkTime(Listener listener) override;
    void unsubscribeNetworkTime(ListenerId id) override;
    std::optional<engine::DateTime> networkTime() const override;
    std::optional<engine::DateTime> currentTime() const override;

private:
    void readServerSettings();
    void startAttempt();
    void useDeviceClock();
    void finishAttempt(const NtpResult& result);
    void finishFetch();
    void notify();
    std::string timeText(const engine::DateTime& t) const;

    static inline engine::Ref<TimeManager> instance_;
    engine::DateTime _networkTime{};
    bool _isFetching = false;
    bool fetched_ = false;
    bool fromDevice_ = false; // the last fetch fell back to the device clock
    double arrivedAt_ = 0;    // unscaled seconds when the last fetch ended
    int32_t attempts_ = 0;
    bool waitingForRetry_ = false;
    int64_t attemptFrame_ = 0; // the frame the running query started in
    engine::BackgroundJob<NtpResult> query_;
    std::map<ListenerId, Listener> listeners_;
    ListenerId lastListener_ = 0;
};

} // namespace game
