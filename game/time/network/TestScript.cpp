/*
 * Queries a time server on request and writes the answer to a label. GetNetworkTime resets the
 * attempt count and ask() starts the query as a background job; Update collects the result, then
 * shows it, asks again or gives up with the last error. The job gets copies of host and port
 * rather than the component itself.
 */
#include "game/time/network/TestScript.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/time/network/TimeManager.h"

#include <cstdio>

namespace game {

namespace {

std::string dateTime(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace

void TestScript::Start() {
    // An empty host means that the network clock asks no server; the panel then keeps its own
    // address, so that it still has one to query.
    if (TimeManager* clock = TimeManager::Instance(); clock && !clock->serverHost.empty()) {
        serverHost = clock->serverHost;
        serverPort = clock->serverPort;
    }
    log().info(dt == engine::DateTime{} ? "TestScript: no network time yet (dt holds the minimum date)"
                                        : "TestScript: dt holds " + dateTime(dt));
    show("按下面的按钮，向 " + serverHost + " 查询网络时间");
}

void TestScript::remapRefs(const engine::RefRemap& map) {
    map.apply(NetworkTimeText);
}

void TestScript::GetNetworkTime() {
    if (query_.running()) return;
    attempts_ = 0;
    show("正在查询…");
    ask();
}

void TestScript::ask() {
    ++attempts_;
    askedAt_ = time().frameCount;
    // Each attempt makes a new client, because a client refuses a second query.
    query_.start([host = serverHost, port = serverPort] { return NtpClient(host, port).GetNetworkTime(); });
}

void TestScript::Update() {
    if (!query_.running()) return;
    if (handOverAtNextFrame) {
        // Holds the answer back until a frame after the one that asked; the wait below then
        // blocks, so the frame does not depend on the server's speed.
        if (time().frameCount <= askedAt_) return;
        query_.wait();
    }
    auto result = query_.take();
    if (!result) return;
    if (result->utc) {
        dt = *result->utc;
        int offset = clock().now().utcOffsetMinutes;
        // The offset is in minutes: 480 adds 28800000 ms, so 12:00 UTC reads 20:00.
        engine::DateTime local =
            engine::DateTime::fromLocalMillis(dt.utcMillis() + int64_t(offset) * 60000, offset);
        show("网络时间(UTC): " + dateTime(dt) + "\n网络时间: " + dateTime(local) + "\n服务器: " + serverHost +
             ":" + std::to_string(serverPort));
        return;
    }
    log().warning("TestScript: " + result->error);
    if (attempts_ < kMaxAttempts) {
        ask();
        return;
    }
    show("查询失败（" + std::to_string(kMaxAttempts) + "次）：\n" + result->error);
}

void TestScript::show(const std::string& text) {
    if (engine::ui::Text* label = NetworkTimeText.get()) label->setText(text);
}

} // namespace game
