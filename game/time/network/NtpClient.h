// One SNTP query (UDP, 48-byte packets): the server's transmit time as a UTC date-time.
//
// A reply counts only when it is a real answer: at least 48 bytes, mode 4 (server), stratum 1 to
// 15 (0 is a "kiss of death" refusal, 16 and up unsynchronised) and a non-zero transmit time.
// Anything else is a failed query, never a date in 1900. Seconds below 2^31 belong to the next
// NTP era (from 2036-02-07 on), so the clock keeps working past the 32-bit wrap.
//
// GetNetworkTime blocks for up to the receive time-out; the time manager runs it on a worker.
// A client serves one query: its socket is closed when the query ends.
#pragma once

#include "engine/core/DateTime.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct NtpResult {
    std::optional<engine::DateTime> utc; // set on success, with a UTC offset of 0
    std::string error;                   // on failure: "Failed to get network time." and the cause
};

class NtpClient {
public:
    static constexpr const char* kDefaultServer = "ntp.aliyun.com";
    static constexpr uint16_t kDefaultPort = 123;
    static constexpr std::chrono::milliseconds kReceiveTimeout{3000};
    static constexpr size_t kPacketSize = 48;

    NtpClient()
        : NtpClient(kDefaultServer) {}
    explicit NtpClient(std::string server, uint16_t port = kDefaultPort,
                       std::chrono::milliseconds timeout = kReceiveTimeout)
        : _server(std::move(server))
        , port_(port)
        , timeout_(timeout) {}

    // One blocking query. A second call on the same client fails: it has been disposed.
    NtpResult GetNetworkTime();
    // Disposes the client once; later calls do nothing.
    void Dispose() { disposedValue = true; }

    // The request: leap indicator 0, version 3, mode 3 (client), the rest zero.
    static std::array<uint8_t, kPacketSize> request();
    // Reads a reply; see the header comment for what counts.
    static NtpResult parseReply(std::string_view reply);

    std::string _server;
    bool disposedValue = false;

private:
    uint16_t port_;
    std::chrono::milliseconds timeout_;
};

} // namespace game
