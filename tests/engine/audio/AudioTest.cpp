/*
 * Runs audio sources and video players inside a real engine whose sound goes to a NullAudioDevice,
 * so the tests can read back what would have been heard. Most tests build an AudioScene, act on a
 * source or player, step the engine by whole frames and then look at two device records: the
 * commands, which pile up as history, and the voices, which are the sounds still alive. Time moves
 * only when frames are run, which makes clip ends and video frames repeatable. Loading a video
 * list needs just a Log, so that test has no engine.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Kind = AudioCommand::Kind;

// The pointers only observe: the device is handed over to installAudio, and the scene belongs to
// the engine. They are good for as long as this object lives. The clip lengths (0.5, 0.25 and 30
// seconds) matter, because the tests pick their waiting times to fall just before or after them.
struct AudioScene {
    Engine engine;
    NullAudioDevice* device = nullptr;
    AudioModule* audio = nullptr;
    Scene* scene = nullptr;
    std::shared_ptr<const AudioClip> settle = AudioClip::make("Sounds/settledSound.wav", 0.5f);
    std::shared_ptr<const AudioClip> coin = AudioClip::make("Sounds/addMoneySound", 0.25f);
    std::shared_ptr<const AudioClip> bgm = AudioClip::make("Music/bgm", 30);

    AudioScene() {
        engine.log().setStderr(false);
        auto d = std::make_unique<NullAudioDevice>();
        // The raw pointer has to be taken before the move below, which leaves d empty.
        device = d.get();
        audio = &installAudio(engine, std::move(d));
        engine.scenes().add("test", [](Scene&) {});
        engine.scenes().loadNow("test");
        // There is an active scene to fetch only once loadNow has run.
        scene = engine.scenes().activeScene();
    }
    // Play on awake is off by default, so the first command on the device is the test's own Play.
    AudioSource* source(const char* name, std::shared_ptr<const AudioClip> clip = nullptr,
                        bool playOnAwake = false) {
        GameObject* o = scene->createGameObject(name);
        auto* s = o->addComponent<AudioSource>();
        s->setPlayOnAwake(playOnAwake);
        // Settings made before the component wakes, the way a scene sets them up.
        if (clip) s->setClip(std::move(clip));
        return s;
    }
    void seconds(double s) {
        // Rounding matters: 0.4 / kFrame comes out a hair under 24 in floating point, and
        // truncating would run 23 frames.
        for (long i = 0, n = std::lround(s / kFrame); i < n; ++i)
            engine.frame(kFrame);
    }
};

TEST(AudioSource, PlayRecordsAVoiceThatEndsWithItsClip) {
    AudioScene s;
    AudioSource* src = s.source("fm", s.settle);
    src->setVolume(0.8f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    ASSERT_EQ(s.device->commands().size(), 1u);
    const AudioCommand& play = s.device->commands()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "Sounds/settledSound.wav");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_FALSE(play.loop);
    // 24 frames bring the 0.5 s clip to 0.4 s, still sounding. The 0.2 s further down makes 0.6 s,
    // past its end. The 0.02 tolerance is slightly more than one frame.
    s.seconds(0.4);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.4f, 0.02f);
    s.seconds(0.2);
    EXPECT_FALSE(src->isPlaying());
    // The name is the path without its folder and extension.
    EXPECT_EQ(s.settle->name, "settledSound");
}

TEST(AudioSource, PlayAgainRestartsAndLoopingKeepsGoing) {
    AudioScene s;
    AudioSource* src = s.source("fm", s.settle);
    src->Play();
    s.seconds(0.3);
    src->Play();
    // playCount counts Play commands ever sent, while voices holds what is alive now, so a restart
    // shows as two plays and one voice.
    EXPECT_EQ(s.device->playCount("Sounds/settledSound.wav"), 2);
    EXPECT_EQ(s.device->voices().size(), 1u) << "the first voice was stopped";
    EXPECT_NEAR(src->time(), 0, 1e-6f);

    src->setLoop(true);
    src->Play();
    // Two seconds is four times the clip's length, so without looping the voice would be long
    // gone. The last command is still the Play, because looping sends no new ones.
    s.seconds(2);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(s.device->commands().back().loop);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(s.device->commands().back().kind, Kind::Stop);
}

TEST(AudioSource, OneShotsLayerOverTheClipAndStopWithTheSource) {
    AudioScene s;
    AudioSource* src = s.source("fm", s.bgm);
    src->setVolume(0.5f);
    src->Play();
    src->PlayOneShot(s.coin, 0.5f);
    src->PlayOneShot(s.coin);
    EXPECT_EQ(src->oneShotsPlaying(), 2u);
    EXPECT_EQ(s.device->voices().size(), 3u);
    EXPECT_FLOAT_EQ(s.device->commands()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(s.device->commands()[2].volume, 0.5f);
    EXPECT_TRUE(src->isPlaying()) << "one-shots leave the main clip alone";
    // Longer than the 0.25 s coin but far shorter than the 30 s music, so only the one-shots run
    // out.
    s.seconds(0.3);
    EXPECT_EQ(src->oneShotsPlaying(), 0u);
    // A fresh one-shot is started so that Stop has both kinds of voice to end.
    src->PlayOneShot(s.coin);
    src->Stop();
    EXPECT_TRUE(s.device->voices().empty());
}

TEST(AudioSource, PauseHoldsTheVoiceUntilUnPause) {
    AudioScene s;
    AudioSource* src = s.source("fm", s.settle);
    src->Play();
    s.seconds(0.2);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    // The pause lasts twice the clip's length; a voice that kept running would have ended. After
    // UnPause, 0.2 + 0.4 = 0.6 s passes the 0.5 s end.
    s.seconds(1);
    EXPECT_NEAR(src->time(), 0.2f, 0.02f);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    s.seconds(0.4);
    EXPECT_FALSE(src->isPlaying());
}

// A voice's volume is source * group * master, recomputed while it plays. Music goes 0.5 * 0.5 =
// 0.25, then 0.125 once the master is 0.5. The effects source never sets a group, yet follows
// Sound: 1 * 0.2 * 0.5 = 0.1.
TEST(AudioSource, VolumeGroupsReachPlayingVoices) {
    AudioScene s;
    AudioSource* music = s.source("BGMusic", s.bgm);
    music->setGroup(AudioGroup::Music);
    music->setLoop(true);
    music->setVolume(0.5f);
    AudioSource* effects = s.source("effects", s.settle);
    music->Play();
    effects->Play();
    s.audio->setGroupVolume(AudioGroup::Music, 0.5f);
    // Looks the voice up by its id to check that this route reaches the same state as the list,
    // which is in the order the sources were played.
    EXPECT_FLOAT_EQ(s.device->voice(s.device->voices()[0].id)->volume, 0.25f);
    EXPECT_FLOAT_EQ(s.device->voices()[1].volume, 1.0f);
    s.audio->setGroupVolume(AudioGroup::Sound, 0.2f);
    s.audio->setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(s.device->voices()[0].volume, 0.125f);
    EXPECT_FLOAT_EQ(s.device->voices()[1].volume, 0.1f);
    music->setMute(true);
    // Muting keeps the voice alive at volume 0 instead of stopping it.
    EXPECT_FLOAT_EQ(s.device->voices()[0].volume, 0);
    EXPECT_EQ(s.device->voices()[0].group, AudioGroup::Music);
    // Group volumes are clamped, so 7 is stored as 1.
    s.audio->setGroupVolume(AudioGroup::Music, 7);
    EXPECT_EQ(s.audio->groupVolume(AudioGroup::Music), 1);
}

TEST(AudioSource, PlayOnAwakeAndDisablingOrDestroyingStopsIt) {
    AudioScene s;
    GameObject* lamp = s.scene->createGameObject("lamp");
    // The object is switched off first, so adding the component does not wake it and setLoop can
    // still take effect before the first play.
    lamp->SetActive(false);
    auto* src = lamp->addComponent<AudioSource>(s.bgm);
    src->setLoop(true);
    EXPECT_TRUE(s.device->commands().empty());
    lamp->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    lamp->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(s.device->voices().empty());
    lamp->SetActive(true);
    // Playing on awake happens again at every re-activation here, not just at the first one, hence
    // two plays.
    EXPECT_EQ(s.device->playCount("Music/bgm"), 2);
    Destroy(lamp);
    // Destroy takes effect at the end of a frame, so some frames must run before the voice and the
    // source's entry in the module are gone.
    s.seconds(0.1);
    EXPECT_TRUE(s.device->voices().empty());
    EXPECT_EQ(s.audio->sourceCount(), 0u);
}

TEST(AudioSource, TimeScaleZeroDoesNotPauseSound) {
    AudioScene s;
    AudioSource* src = s.source("fm", s.settle);
    // Game time stands still, yet the 0.5 s clip still ends within 0.6 s, since voices advance on
    // unscaled time.
    s.engine.time().timeScale = 0;
    src->Play();
    s.seconds(0.6);
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSource, MistakesAreLoggedAndSilent) {
    AudioScene s;
    AudioSource* src = s.source("empty");
    src->Play();
    src->PlayOneShot(nullptr);
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "Play without a clip"));
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "PlayOneShot without a clip"));
    AudioSource* off = s.source("off", s.settle);
    off->setEnabled(false);
    off->Play();
    off->PlayOneShot(s.coin);
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "cannot play while disabled"));
    // The whole series of refused calls sent nothing to the device, not even a Stop.
    EXPECT_TRUE(s.device->commands().empty());

    // A second engine without installAudio: playing there logs an error and leaves the source not
    // playing.
    Engine bare;
    bare.log().setStderr(false);
    bare.scenes().add("t", [](Scene&) {});
    bare.scenes().loadNow("t");
    auto* lonely = bare.scenes().activeScene()->createGameObject("x")->addComponent<AudioSource>(s.settle);
    lonely->Play();
    lonely->Play();
    EXPECT_FALSE(lonely->isPlaying());
    EXPECT_TRUE(bare.log().contains(LogLevel::Error, "no AudioModule"));
}

TEST(AudioModule, ClipsAreSharedByPathWithTheDevicesLength) {
    AudioScene s;
    // The length must be set before the clip is first requested, because the clip takes its length
    // from the device. Comparing a and b compares pointers, so both requests must give the same
    // object. A path the device has no length for gets 0.
    s.device->setLength("Sounds/meow", 1.5f);
    auto a = s.audio->clip("Sounds/meow");
    auto b = s.audio->clip("Sounds/meow");
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a->length, 1.5f);
    EXPECT_EQ(a->name, "meow");
    EXPECT_EQ(s.audio->clip("Sounds/unknown")->length, 0);
}

// --- video

std::shared_ptr<const VideoClip> rainClip(Log& log) {
    // Five frames at 10 fps, 0.5 s in total, numbered 001 to 005 because firstIndex is 1. The
    // result is null when nothing could be loaded, so check it before use.
    auto clips = VideoClip::loadAll(R"({"videos": [
        {"name": "rain", "fps": 10, "framePattern": "Videos/rain/{index:03}.png", "frameCount": 5, "firstIndex": 1}
    ]})",
                                    "videos.json", log);
    return clips.empty() ? nullptr : clips[0];
}

TEST(VideoPlayer, FramesAdvanceWithTimeAndLoop) {
    AudioScene s;
    auto clip = rainClip(s.engine.log());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames.front(), "Videos/rain/001.png");
    EXPECT_EQ(clip->frames.back(), "Videos/rain/005.png");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    GameObject* wall = s.scene->createGameObject("videoPlayer");
    // Given a clip on an active object, the player starts without a call to Play.
    auto* player = wall->addComponent<VideoPlayer>(clip);
    int loops = 0;
    player->onLoopPointReached([&] { ++loops; });
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    // 0.25 s at 10 fps is 2.5 frames, so index 2 shows, which is file 003. Another 0.35 s makes
    // 0.6 s: one loop of 0.5 s and 0.1 s over, which is index 1.
    s.seconds(0.25);
    EXPECT_EQ(player->frame(), 2);
    EXPECT_EQ(player->currentFramePath(), "Videos/rain/003.png");
    s.seconds(0.35);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(player->frame(), 1);
    EXPECT_TRUE(player->isPlaying());

    s.engine.time().timeScale = 0;
    s.seconds(1);
    EXPECT_EQ(player->frame(), 1) << "videos run on game time";
    // On unscaled time the player moves again although timeScale is 0: 0.1 s more goes from index
    // 1 to 2.
    player->setUnscaledTime(true);
    s.seconds(0.1);
    EXPECT_EQ(player->frame(), 2);
}

TEST(VideoPlayer, ANonLoopingClipStopsOnItsLastFrame) {
    AudioScene s;
    GameObject* o = s.scene->createGameObject("cutscene");
    auto* player = o->addComponent<VideoPlayer>();
    player->setLooping(false);
    player->setClip(rainClip(s.engine.log()));
    player->Play();
    // Twice the clip's length; the player holds the last index, 4, rather than wrapping to 0.
    s.seconds(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 4);
    player->Play();
    EXPECT_EQ(player->frame(), 0) << "playing again starts over";
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    s.seconds(0.2);
    EXPECT_EQ(player->frame(), 0);
    o->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
}

// Only "a" and "big" survive. In "a" the number among the frames is dropped and the bad fps
// becomes 24; "big" is cut to 10000 frames. An entry without frames or without a name is left out,
// and the rest of the list still loads.
TEST(VideoClip, BadListsAreLoggedAndLeftOut) {
    Log log;
    log.setStderr(false);
    auto clips = VideoClip::loadAll(R"({"videos": [
        {"name": "a", "frames": ["x.png", 3, "y.png"], "fps": -2},
        {"name": "empty", "frames": []},
        {"frames": ["z.png"]},
        {"name": "big", "framePattern": "f{index}.png", "frameCount": 99999999}
    ]})",
                                    "videos.json", log);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->frames, (std::vector<std::string>{"x.png", "y.png"}));
    EXPECT_EQ(clips[0]->fps, 24);
    EXPECT_EQ(clips[1]->frames.size(), 10000u);
    // Without a firstIndex the numbering starts at 0, so index 7 is f7.png.
    EXPECT_EQ(clips[1]->frames[7], "f7.png");
    for (const char* fragment : {"'fps' should be a positive number", "not a sprite path", "has no frames",
                                 "expected an object with a name", "too many"})
        EXPECT_TRUE(log.contains(LogLevel::Error, fragment)) << fragment;
    // Text that is not valid JSON gives an empty list, not an exception.
    EXPECT_TRUE(VideoClip::loadAll("[", "broken.json", log).empty());
    EXPECT_EQ(expandFramePattern("a/{index:04}_{index}.png", 7), "a/0007_7.png");
}

} // namespace
