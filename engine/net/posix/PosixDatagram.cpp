// The datagram exchange on POSIX sockets (Linux, Android, macOS). What it does: name lookup
// with getaddrinfo, a connected UDP socket, one send, one receive under a poll() time-out.
// What it does not: retries (the caller decides), IPv6, or anything on the main thread.
#include "engine/net/Datagram.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace engine::net {
namespace {

// Large enough for any reply a small protocol sends; longer datagrams are cut, not refused.
constexpr size_t kMaxReply = 2048;

class Socket {
public:
    explicit Socket(int fd)
        : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string where(const std::string& host, uint16_t port) {
    return host + ":" + std::to_string(port);
}

std::string systemError(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

} // namespace

DatagramReply exchangeDatagram(const std::string& host, uint16_t port, std::string_view payload,
                               std::chrono::milliseconds timeout) {
    DatagramReply reply;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0 || !found) {
        reply.error = "cannot resolve " + where(host, port) + ": " + ::gai_strerror(rc);
        if (found) ::freeaddrinfo(found);
        return reply;
    }
    Socket socket(::socket(found->ai_family, found->ai_socktype, found->ai_protocol));
    if (socket.fd() < 0) {
        reply.error = systemError("socket", errno);
        ::freeaddrinfo(found);
        return reply;
    }
    int connected = ::connect(socket.fd(), found->ai_addr, found->ai_addrlen);
    int connectError = errno;
    ::freeaddrinfo(found);
    if (connected != 0) {
        reply.error = systemError(("connect to " + where(host, port)).c_str(), connectError);
        return reply;
    }
    if (::send(socket.fd(), payload.data(), payload.size(), 0) != static_cast<ssize_t>(payload.size())) {
        reply.error = systemError(("send to " + where(host, port)).c_str(), errno);
        return reply;
    }
    pollfd waitFor{socket.fd(), POLLIN, 0};
    int ready = ::poll(&waitFor, 1, static_cast<int>(timeout.count()));
    if (ready == 0) {
        reply.error = "no reply within " + std::to_string(timeout.count()) + " ms from " + where(host, port);
        return reply;
    }
    if (ready < 0) {
        reply.error = systemError("poll", errno);
        return reply;
    }
    char buffer[kMaxReply];
    // A refused port shows up here: the connected socket reports the ICMP error on receive.
    ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, 0);
    if (got < 0) {
        reply.error = systemError(("receive from " + where(host, port)).c_str(), errno);
        return reply;
    }
    reply.ok = true;
    reply.bytes.assign(buffer, static_cast<size_t>(got));
    return reply;
}

} // namespace engine::net
