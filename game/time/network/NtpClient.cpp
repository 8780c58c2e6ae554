/*
 * Asks a time server for the time in one UDP exchange and turns the answer into a date-time.
 * GetNetworkTime sends the fixed packet from request(), blocks for the answer and gives it to
 * parseReply, which checks size, mode, stratum and transmit time before it calculates. A failure
 * comes back as a result without a date, with its cause in words.
 */
#include "game/time/network/NtpClient.h"

#include "engine/net/Datagram.h"

namespace game {
namespace {

constexpr const char* kFailure = "Failed to get network time.";
// Seconds from the NTP epoch (1900-01-01) to the Unix epoch (1970-01-01).
constexpr int64_t kNtpToUnixSeconds = 2208988800LL;
constexpr int64_t kEraSeconds = int64_t(1) << 32;

uint32_t bigEndianWord(std::string_view bytes, size_t offset) {
    // Without the cast to uint8_t a byte from 0x80 up would be sign-extended where char is signed,
    // and would spoil the higher bits.
    auto b = [&](size_t i) { return uint32_t(static_cast<uint8_t>(bytes[offset + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

NtpResult failed(const std::string& cause) {
    return {std::nullopt, std::string(kFailure) + " " + cause};
}

} // namespace

std::array<uint8_t, NtpClient::kPacketSize> NtpClient::request() {
    std::array<uint8_t, kPacketSize> packet{};
    // In binary 00 011 011: leap indicator, version and mode.
    packet[0] = 0x1B;
    return packet;
}

NtpResult NtpClient::parseReply(std::string_view reply) {
    if (reply.size() < kPacketSize)
        return failed("The reply has " + std::to_string(reply.size()) + " bytes, fewer than 48.");
    int mode = static_cast<uint8_t>(reply[0]) & 0x07;
    if (mode != 4) return failed("The reply is not a server reply (mode " + std::to_string(mode) + ").");
    int stratum = static_cast<uint8_t>(reply[1]);
    if (stratum < 1 || stratum > 15)
        return failed("The server is not synchronised (stratum " + std::to_string(stratum) + ").");
    uint32_t seconds = bigEndianWord(reply, 40);
    uint32_t fraction = bigEndianWord(reply, 44);
    if (seconds == 0 && fraction == 0) return failed("The reply carries no transmit time.");
    int64_t ntpSeconds = seconds;
    // A wrapped count of 0 becomes 4294967296, which is 2085978496 in Unix seconds, or 2036-02-07
    // 06:28:16.
    if (seconds < (uint32_t(1) << 31)) ntpSeconds += kEraSeconds;
    // The fraction counts 1/2^32 seconds: 0x80000000 gives 500 ms. The product needs 64 bits.
    int64_t millis = (ntpSeconds - kNtpToUnixSeconds) * 1000 + int64_t((uint64_t(fraction) * 1000) >> 32);
    return {engine::DateTime::fromLocalMillis(millis, 0), {}};
}

NtpResult NtpClient::GetNetworkTime() {
    if (disposedValue) return failed("The client has already served its query.");
    auto packet = request();
    auto reply = engine::net::exchangeDatagram(
        _server, port_, std::string_view(reinterpret_cast<const char*>(packet.data()), packet.size()),
        timeout_);
    // Comes before the outcome is looked at, so a failed exchange uses up the client too.
    Dispose();
    if (!reply.ok) return failed(reply.error);
    return parseReply(reply.bytes);
}

} // namespace game
