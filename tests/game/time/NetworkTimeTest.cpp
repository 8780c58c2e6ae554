// The network clock: what counts as a server's answer, real queries against a loopback server,
// and the time manager's attempts, fall-back and notifications over frames.
#include "LoopbackTimeServer.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/time/network/NtpClient.h"
#include "game/time/network/TimeManager.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using engine::DateTime;
using game::NtpClient;
using testing_support::LoopbackTimeServer;
using testing_support::sntpReply;

namespace {

// 2026-12-25 12:00:00 UTC in NTP seconds (era 0).
constexpr uint32_t kChristmasNoon = 4007188800u;
// An NTP fraction counts units of 1/2^32 second, so 2^31 of them are exactly half a second and
// show up as .500 in the expected texts.
constexpr uint32_t kHalfSecond = 1u << 31;

// Prints the fields as they stand, without applying the offset. The text reads as UTC only when
// the offset is 0, which is why the table test checks utcOffsetMinutes next to it. A result such
// as 2026-12-25T12:00:00.500 has 23 characters and fits the buffer; snprintf would cut a longer
// one off rather than overrun it.
std::string utcText(const DateTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    return text;
}

} // namespace

TEST(NtpClient, TheRequestIsAVersion3ClientPacket) {
    auto packet = NtpClient::request();
    EXPECT_EQ(packet.size(), 48u);
    // 0x1B is 00 011 011 in bits: leap indicator 0, version 3, mode 3 (client). A server answers
    // with mode 4, so an echoed request can be told from a reply.
    EXPECT_EQ(packet[0], 0x1B);
    for (size_t i = 1; i < packet.size(); ++i)
        EXPECT_EQ(packet[i], 0) << i;
}

TEST(NtpClient, OnlyARealServerAnswerCounts) {
    struct Case {
        const char* what;
        std::string reply;
        const char* time; // expected UTC time, or nullptr for a failed query
    };
    // The replies differ from the good one in one respect each, so a failure points at a single
    // rule. The wrap case works because 32-bit NTP seconds run out at 2036-02-07 06:28:16 UTC: a
    // small count such as 3 belongs to the next era and gives 06:28:19, not a moment in 1900. The
    // 68-byte case shows that bytes after the first 48 do not spoil a reply.
    const Case cases[] = {
        {"a good reply", sntpReply(kChristmasNoon, kHalfSecond), "2026-12-25T12:00:00.500"},
        {"a longer reply", sntpReply(kChristmasNoon, 0, 2, 4, 68), "2026-12-25T12:00:00.000"},
        {"seconds past the 2036 wrap", sntpReply(3, kHalfSecond), "2036-02-07T06:28:19.500"},
        {"47 bytes", sntpReply(kChristmasNoon, 0, 2, 4, 47), nullptr},
        {"nothing", std::string(), nullptr},
        {"a client packet echoed", sntpReply(kChristmasNoon, 0, 2, 3), nullptr},
        {"a broadcast", sntpReply(kChristmasNoon, 0, 2, 5), nullptr},
        {"stratum 0 (kiss of death)", sntpReply(kChristmasNoon, 0, 0), nullptr},
        {"stratum 16 (unsynchronised)", sntpReply(kChristmasNoon, 0, 16), nullptr},
        {"no transmit time", sntpReply(0, 0), nullptr},
    };
    for (const auto& c : cases) {
        auto result = NtpClient::parseReply(c.reply);
        if (c.time) {
            // ASSERT rather than EXPECT: it leaves the test here, so the empty optional is not
            // dereferenced on the next line.
            ASSERT_TRUE(result.utc) << c.what << ": " << result.error;
            EXPECT_EQ(utcText(*result.utc), c.time) << c.what;
            EXPECT_EQ(result.utc->utcOffsetMinutes, 0) << c.what;
        } else {
            EXPECT_FALSE(result.utc) << c.what;
            // A refused reply must carry a reason as well as an empty time. Only the common
            // opening is checked, so the detail after it may change freely.
            EXPECT_NE(result.error.find("Failed to get network time."), std::string::npos) << c.what;
        }
    }
}

TEST(NtpClient, QueriesARealServerOverUdp) {
    // The server repeats its last reply, so it would answer a second request as well. The second
    // query below therefore fails in the client and not for want of an answer.
    LoopbackTimeServer server({sntpReply(kChristmasNoon, kHalfSecond)});
    NtpClient client("127.0.0.1", server.port());
    auto result = client.GetNetworkTime();
    ASSERT_TRUE(result.utc) << result.error;
    EXPECT_EQ(utcText(*result.utc), "2026-12-25T12:00:00.500");
    EXPECT_EQ(server.requests(), 1);
    // One client, one query.
    EXPECT_FALSE(client.GetNetworkTime().utc);
    // Still one request: the second call gave up without sending a packet.
    EXPECT_EQ(server.requests(), 1);
}

TEST(NtpClient, SilenceAndRefusalAreFailures) {
    LoopbackTimeServer silent({LoopbackTimeServer::kSilence});
    // The short time-out keeps the test quick, and its value must turn up in the error text, which
    // shows that the constructor's argument is the one in force.
    auto timedOut = NtpClient("127.0.0.1", silent.port(), std::chrono::milliseconds(100)).GetNetworkTime();
    EXPECT_FALSE(timedOut.utc);
    EXPECT_NE(timedOut.error.find("no reply within 100 ms"), std::string::npos) << timedOut.error;

    auto refused = NtpClient("127.0.0.1", LoopbackTimeServer::closedPort()).GetNetworkTime();
    EXPECT_FALSE(refused.utc);
    EXPECT_NE(refused.error.find("Failed to get network time."), std::string::npos);

    // The .invalid top-level domain is reserved and never resolves, so this query fails at the
    // name lookup, before there is an address to send to.
    auto unknown = NtpClient("no-such-host.invalid", 123).GetNetworkTime();
    EXPECT_FALSE(unknown.utc);
}

namespace {

// A scene with one time manager aimed at a given port, and a record of each time its listener
// hears. The listener holds a pointer to this struct, so a scene must stay where it was built and
// must not be copied while the manager can still notify.
struct NetworkClockScene {
    engine::TestGame game;
    game::TimeManager* manager = nullptr;
    std::vector<DateTime> heard;

    NetworkClockScene(uint16_t port, int32_t retries = 3, float retryDelay = 0.1f,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
        game.setClock("2026-12-25T20:00:00");
        game.load([&](engine::Scene& s) {
            // The settings are assigned inside the load callback, before the test runs a frame, so
            // the first attempt already uses the test's port and time-out.
            manager = s.createGameObject("TimeManager")->addComponent<game::TimeManager>();
            manager->serverHost = "127.0.0.1";
            manager->serverPort = port;
            manager->maxRetries = retries;
            manager->retryDelay = retryDelay;
            manager->receiveTimeout = timeout;
        });
        // Subscribed before the first step, so even an immediate answer cannot be missed.
        manager->subscribeNetworkTime([this](const DateTime& t) { heard.push_back(t); });
    }

    // Runs frames (each also lets real time pass for the worker) until the fetch ends.
    bool runUntilFetched(int maxFrames = 2000) {
        // The end of the fetch is recognised by the first notification, which comes after success
        // and after the final failure alike. With 5 ms of sleep per frame, 2000 frames allow at
        // least 10 real seconds before the wait is given up.
        for (int i = 0; i < maxFrames; ++i) {
            game.step();
            if (!heard.empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

} // namespace

TEST(TimeManager, AGoodServerGivesItsTimeInTheDevicesZoneAndNotifiesOnce) {
    LoopbackTimeServer server({sntpReply(kChristmasNoon, 0)});
    NetworkClockScene s(server.port());
    EXPECT_FALSE(s.manager->networkTime());
    ASSERT_TRUE(s.runUntilFetched());
    // Thirty more frames give a second, unwanted notification the chance to appear before the
    // count is checked.
    s.game.step(30);
    ASSERT_EQ(s.heard.size(), 1u);
    // The two times carry different offsets, so they are compared as instants in UTC milliseconds;
    // comparing hours would fail in any zone but UTC.
    EXPECT_EQ(s.heard[0].utcMillis(), NtpClient::parseReply(sntpReply(kChristmasNoon, 0)).utc->utcMillis());
    EXPECT_EQ(s.heard[0].utcOffsetMinutes, s.game.now().utcOffsetMinutes);
    EXPECT_TRUE(s.game.logged("初始时间: 0001-01-01 00:00:00"));
    EXPECT_TRUE(s.game.logged("时间获取成功 (第1次尝试)"));
    EXPECT_FALSE(s.manager->isFetching());
}

TEST(TimeManager, ABadFirstReplyIsRetriedAndTheSecondCounts) {
    // The first reply has stratum 0, which parseReply refuses; the second has the default stratum
    // 2. The server sees one request per attempt, two in all.
    LoopbackTimeServer server({sntpReply(kChristmasNoon, 0, 0), sntpReply(kChristmasNoon, 0)});
    NetworkClockScene s(server.port());
    ASSERT_TRUE(s.runUntilFetched());
    EXPECT_TRUE(s.game.logged("时钟获取失败 (尝试 1/3)"));
    EXPECT_TRUE(s.game.logged("时间获取成功 (第2次尝试)"));
    EXPECT_EQ(server.requests(), 2);
}

TEST(TimeManager, WhenEveryAttemptFailsTheDeviceClockIsTakenAndListenersHearItOnce) {
    // Refusals come back at once, so the three default attempts cost little more than the retry
    // delays between them.
    NetworkClockScene s(LoopbackTimeServer::closedPort());
    ASSERT_TRUE(s.runUntilFetched());
    s.game.step(30);
    ASSERT_EQ(s.heard.size(), 1u);
    EXPECT_TRUE(s.game.logged("时钟获取失败 (尝试 3/3)"));
    EXPECT_TRUE(s.game.logged("多次尝试后仍无法获取网络时间，将使用系统时间"));
    // The start text is read in the offset of the time that was heard, so the difference does not
    // depend on the machine's zone. The 30 seconds leave room for the clock to run on while the
    // attempts fail.
    EXPECT_NEAR(
        s.heard[0].secondsSince(*DateTime::parseLocal("2026-12-25T20:00:00", s.heard[0].utcOffsetMinutes)), 0,
        30);
}

TEST(TimeManager, NoFrameWaitsForASilentServer) {
    LoopbackTimeServer silent({LoopbackTimeServer::kSilence});
    // One attempt only, so its 400 ms time-out is also the end of the fetch, and the fall-back
    // notification then ends runUntilFetched.
    NetworkClockScene s(silent.port(), 1, 0.1f, std::chrono::milliseconds(400));
    s.game.step(2);
    // Had the query run on the main loop, these frames would have waited out the time-out and
    // recorded the failure.
    EXPECT_TRUE(s.manager->isFetching());
    EXPECT_FALSE(s.game.logged("时钟获取失败"));
    ASSERT_TRUE(s.runUntilFetched());
    EXPECT_TRUE(s.game.logged("no reply within 400 ms"));
}

TEST(TimeManager, ALaterOneRemovesItselfAndTheFirstKeepsItsTime) {
    LoopbackTimeServer server({sntpReply(kChristmasNoon, 0)});
    NetworkClockScene s(server.port());
    ASSERT_TRUE(s.runUntilFetched());
    game::TimeManager* first = game::TimeManager::Instance();
    ASSERT_EQ(first, s.manager);
    // The second scene brings its own TimeManager. The first must outlive the change of scene,
    // because the pointer to it is used again below.
    s.game.load(
        [](engine::Scene& scene) {
            scene.createGameObject("TimeManager")->addComponent<game::TimeManager>();
        },
        "Next");
    s.game.step(3);
    EXPECT_EQ(game::TimeManager::Instance(), first);
    EXPECT_TRUE(first->networkTime());
    first->ForceUpdateNotification();
    // One notification from the fetch and one from the forced update: the old subscription
    // survived the load, and the newcomer added no notification of its own.
    EXPECT_EQ(s.heard.size(), 2u);
}
