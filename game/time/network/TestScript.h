// The developer panel that checks the time server: GetNetworkTime (its button) asks the server
// the network clock uses, on a worker, and the label shows three lines:
//   网络时间(UTC): 2026-12-25 12:00:00
//   网络时间: 2026-12-25 20:00:00        (the device's time zone)
//   服务器: ntp.aliyun.com:123
// A failed query is asked again, up to kMaxAttempts in all; then the label says why it failed.
// A press while a query runs is ignored. `dt` keeps the last answer, in UTC.
#pragma once

#include "engine/core/BackgroundJob.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/time/network/NtpClient.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class TestScript final : public engine::Component {
    ENGINE_COMPONENT(TestScript)
public:
    static constexpr int kMaxAttempts = 3;

    engine::DateTime dt{}; // the last answer (UTC); the minimum date before the first
    engine::Ref<engine::ui::Text> NetworkTimeText;
    // The server: the network clock's when there is one at Start, else these.
    std::string serverHost = NtpClient::kDefaultServer;
    uint16_t serverPort = NtpClient::kDefaultPort;
    bool handOverAtNextFrame = false; // as the network clock's, for runs that must repeat

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void GetNetworkTime();
    bool querying() const { return query_.running(); }

private:
    void ask();
    void show(const std::string& text);

    engine::BackgroundJob<NtpResult> query_;
    int attempts_ = 0;
    int64_t askedAt_ = 0;
};

} // namespace game
