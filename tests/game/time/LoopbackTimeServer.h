// A tiny SNTP server on 127.0.0.1 for the network clock's tests. Each request is answered by
// the next reply in the script (the last one repeats): a good reply, a broken one, or silence.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testing_support {

// A server reply of `size` bytes: mode 4, the given stratum, the transmit time at offset 40.
inline std::string sntpReply(uint32_t seconds, uint32_t fraction, int stratum = 2, int mode = 4,
                             size_t size = 48) {
    std::string bytes(std::max<size_t>(size, 48), '\0');
    bytes[0] = static_cast<char>((3 << 3) | mode);
    bytes[1] = static_cast<char>(stratum);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    put(40, seconds);
    put(44, fraction);
    bytes.resize(size);
    return bytes;
}

class LoopbackTimeServer {
public:
    static inline const std::string kSilence = "<silence>";

    explicit LoopbackTimeServer(std::vector<std::string> replies)
        : replies_(std::move(replies)) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackTimeServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    uint16_t port() const { return port_; }
    int requests() const { return requests_; }

    // A loopback port on which nothing listens: a query there is refused at once.
    static uint16_t closedPort() {
        int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd waitFor{fd_, POLLIN, 0};
            if (::poll(&waitFor, 1, 20) <= 0) continue;
            char request[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            ssize_t got =
                ::recvfrom(fd_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got <= 0) continue;
            int index = requests_++;
            const std::string& reply = replies_[std::min<size_t>(index, replies_.size() - 1)];
            if (reply == kSilence) continue;
            ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    std::vector<std::string> replies_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace testing_support
