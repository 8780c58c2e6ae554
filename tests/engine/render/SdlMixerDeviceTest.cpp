// The SDL2_mixer device on SDL's dummy driver: sounds really play (silently, in real time).
#include "engine/audio/sdl/SdlMixerDevice.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

// A mono 16-bit PCM WAV file of `seconds` of a quiet tone.
std::string wav(float seconds, int rate = 22050) {
    // The count is cut to whole samples: 0.05 s at 22050 Hz gives 1102 samples, or 2204 bytes.
    int samples = int(seconds * rate);
    std::string data(size_t(samples) * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        // The sign changes every 20 samples, so a full wave takes 40, about 551 Hz at the default
        // rate.
        int16_t v = int16_t((i / 20) % 2 ? 2000 : -2000);
        std::memcpy(&data[size_t(i) * 2], &v, 2);
    }
    // These copy the number's bytes as they lie in memory, while WAV fields are little-endian, so
    // the header comes out right only on a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(uint32_t(36 + data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(uint32_t(rate)) + u32(uint32_t(rate * 2)) + u16(2) + u16(16) + "data" +
           u32(uint32_t(data.size())) + data;
}

// The device gets raw pointers to the log and the resources. It is declared last and so destroyed
// first, while both still exist; keep that order.
struct MixerFixture {
    Log log;
    MemoryResources resources;
    std::unique_ptr<SdlMixerDevice> device;
    MixerFixture() {
        log.setStderr(false);
        resources.add("Sounds/click.wav", wav(0.05f));
        resources.add("Sounds/loop.wav", wav(0.05f));
        resources.add("Music/theme.wav", wav(0.3f));
        resources.add("Music/other.wav", wav(0.3f));
        resources.add("Sounds/broken.wav", "RIFF not really");
        device = std::make_unique<SdlMixerDevice>(SdlMixerOptions{&resources, &log, true});
    }
    VoiceId play(const char* path, bool loop = false, AudioGroup group = AudioGroup::Sound) {
        return device->play({AudioClip::make(path), 1, loop, group});
    }
    // Lets real time pass, as the frame loop does, until `done` or two seconds.
    template <class Done> bool waitFor(Done done) {
        // The loop gives up after 200 waits of 10 ms. A condition that is never true therefore
        // makes it a plain two-second wait, which the pause test uses.
        for (int i = 0; i < 200; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            device->update(0.01f);
            if (done()) return true;
        }
        return false;
    }
};

} // namespace

TEST(SdlMixerDevice, EffectsPlayToTheirEndAndLoopsUntilStopped) {
    MixerFixture f;
    ASSERT_TRUE(f.device->isOpen()) << "the dummy driver always opens";
    VoiceId click = f.play("Sounds/click");
    VoiceId loop = f.play("Sounds/loop", true);
    ASSERT_NE(click, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(f.device->isAlive(click));
    EXPECT_TRUE(f.waitFor([&] { return !f.device->isAlive(click); })) << "a one-shot ends by itself";
    EXPECT_TRUE(f.device->isAlive(loop)) << "a loop goes on past its length";
    // The clip lasts 0.05 s but far more time may have passed, so the position of a loop has to
    // start over with each round instead of adding up.
    EXPECT_LT(f.device->position(loop), 0.05f + 1e-3f);
    f.device->stop(loop);
    EXPECT_FALSE(f.device->isAlive(loop));
}

TEST(SdlMixerDevice, PausedVoicesStayAliveAndKeepTheirPlace) {
    MixerFixture f;
    VoiceId v = f.play("Music/theme", false, AudioGroup::Sound);
    f.device->update(0.1f);
    f.device->setPaused(v, true);
    float at = f.device->position(v);
    // Two seconds is much longer than the 0.3 s clip: an unpaused voice would have ended by now,
    // so being alive at the same position shows that the pause held.
    f.waitFor([] { return false; });
    EXPECT_TRUE(f.device->isAlive(v));
    EXPECT_FLOAT_EQ(f.device->position(v), at);
    f.device->setPaused(v, false);
    EXPECT_TRUE(f.waitFor([&] { return !f.device->isAlive(v); }));
}

TEST(SdlMixerDevice, OneMusicAtATimeAndLengthsAreKnown) {
    MixerFixture f;
    // A failed probe counts as length 0, which is outside the tolerance and fails the check.
    EXPECT_NEAR(f.device->probeLength("Music/theme").value_or(0), 0.3f, 0.01f);
    EXPECT_NEAR(f.device->probeLength("Sounds/click").value_or(0), 0.05f, 0.01f);
    // The music loops, so it cannot end by itself: if it is gone after the second play, it was
    // replaced.
    VoiceId first = f.play("Music/theme", true, AudioGroup::Music);
    ASSERT_NE(first, 0u);
    VoiceId effect = f.play("Sounds/loop", true);
    VoiceId second = f.play("Music/other", true, AudioGroup::Music);
    ASSERT_NE(second, 0u);
    EXPECT_FALSE(f.device->isAlive(first)) << "the new music replaces the old";
    EXPECT_TRUE(f.device->isAlive(second));
    EXPECT_TRUE(f.device->isAlive(effect)) << "effects play on under the music";
}

TEST(SdlMixerDevice, MissingAndBrokenSoundsAreLoggedOnceAndPlayNothing) {
    MixerFixture f;
    // Played twice on purpose, so that the single log line counted below shows the repeat was kept
    // quiet. A returned id of 0 means no voice was started.
    EXPECT_EQ(f.play("Sounds/nowhere"), 0u);
    EXPECT_EQ(f.play("Sounds/nowhere"), 0u);
    EXPECT_EQ(f.play("Sounds/broken"), 0u);
    int missing = 0, broken = 0;
    for (const LogLine& l : f.log.history()) {
        if (l.message.find("Sounds/nowhere") != std::string::npos) ++missing;
        if (l.message.find("Sounds/broken") != std::string::npos) ++broken;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(f.device->isAlive(12345));
    f.device->stop(12345); // unknown voices are ignored
}
