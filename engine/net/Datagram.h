// One request and one reply over UDP: resolve the host (IPv4, first address), send the payload
// from a socket connected to host:port, and wait up to `timeout` for one datagram back.
//
// It blocks the calling thread and touches no engine state, so it is meant to run on a worker
// (engine/core/BackgroundJob.h) with its result handed to the main loop. The socket is closed
// before it returns, whatever happened: one call, one socket.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::net {

struct DatagramReply {
    bool ok = false;
    std::string bytes; // the reply as received (it may be shorter or longer than the request)
    std::string error; // when !ok: what failed, e.g. "no reply within 3000 ms from pool:123"
};

DatagramReply exchangeDatagram(const std::string& host, uint16_t port, std::string_view payload,
                               std::chrono::milliseconds timeout);

} // namespace engine::net
