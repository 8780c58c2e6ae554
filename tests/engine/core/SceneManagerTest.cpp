/*
 * Checks how scenes are swapped by comparing the lifecycle calls that Recorder components write to
 * a shared Journal. Build functions are registered under a name, a load is requested, and engine
 * frames carry it out. loadNow makes its scene active within the call, while LoadScene and
 * LoadSceneAsync need a frame to finish. Where start-up calls would get in the way, the journal is
 * cleared before the part under test.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using test::Journal;
using test::Recorder;

namespace {
struct Scenes {
    Journal j; // declared first: the engine reports to it while shutting down
    Engine engine;
    Scenes() {
        engine.log().setStderr(false);
        // Registration order gives the load index: menu becomes 0 and house 1, which LoadScene(1)
        // relies on. Both lambdas capture this, so the fixture must stay at one address.
        engine.scenes().add(
            "menu", [this](Scene& s) { s.createGameObject("m")->addComponent<Recorder>(&j, "menu"); });
        engine.scenes().add(
            "house", [this](Scene& s) { s.createGameObject("h")->addComponent<Recorder>(&j, "house"); });
    }
};
} // namespace

TEST(SceneManager, LoadIsDeferredToTheEndOfTheFrameAndUnloadsTheOldScene) {
    Scenes s;
    ASSERT_TRUE(s.engine.scenes().loadNow("menu"));
    s.engine.frame(1 / 60.f);
    s.j.clear();
    EXPECT_TRUE(s.engine.scenes().LoadScene(1));
    EXPECT_EQ(s.engine.scenes().activeScene()->name(), "menu");
    s.engine.frame(1 / 60.f);
    EXPECT_EQ(s.engine.scenes().activeScene()->name(), "house");
    // The old scene finishes its frame and is torn down before the new one wakes. House gets no
    // Update in the frame that loads it.
    EXPECT_EQ(s.j, (Journal{"menu:Update", "menu:LateUpdate", "menu:OnDisable", "menu:OnDestroy",
                            "house:Awake", "house:OnEnable"}));
    EXPECT_EQ(s.engine.time().timeSinceLevelLoad, 0);
}

TEST(SceneManager, UnknownScenesAreLoggedNotLoaded) {
    Scenes s;
    EXPECT_FALSE(s.engine.scenes().LoadScene("nowhere"));
    EXPECT_FALSE(s.engine.scenes().LoadScene(7));
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Error, "nowhere"));
}

TEST(SceneManager, BackgroundLoadBuildsFirstAndActivatesWhenAllowed) {
    Scenes s;
    s.engine.scenes().loadNow("menu");
    auto op = s.engine.scenes().LoadSceneAsync("house");
    ASSERT_TRUE(op);
    // Must be set before the first frame, or the load could activate as soon as it is built.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed = [&] { completed = true; };
    s.engine.frame(1 / 60.f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(s.engine.scenes().activeScene()->name(), "menu");
    EXPECT_EQ(test::only(s.j, "house").size(), 0u) << "nothing in the staged scene wakes before activation";
    s.engine.frame(1 / 60.f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    s.engine.frame(1 / 60.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(s.engine.scenes().activeScene()->name(), "house");
    EXPECT_EQ(test::only(s.j, "house"), (Journal{"house:Awake", "house:OnEnable"}));
}

TEST(SceneManager, DontDestroyOnLoadSurvivesSceneChangesAndKeepsUpdating) {
    Scenes s;
    s.engine.scenes().loadNow("menu");
    GameObject* keeper = s.engine.scenes().activeScene()->createGameObject("music");
    keeper->addComponent<Recorder>(&s.j, "keep");
    s.engine.scenes().DontDestroyOnLoad(*keeper);
    s.engine.scenes().reloadActiveScene();
    s.engine.frame(1 / 60.f);
    s.j.clear();
    s.engine.frame(1 / 60.f);
    EXPECT_EQ(test::only(s.j, "keep"), (Journal{"keep:Update", "keep:LateUpdate"}));
    // Pointer equality shows that the object itself was moved to the persistent scene, not copied.
    EXPECT_EQ(s.engine.scenes().persistentScene().find("music"), keeper);
}

namespace {
// Keeps its object for the whole run from its Awake, as the game's run-long services do.
class KeepsItselfAtAwake final : public Component {
    ENGINE_COMPONENT(KeepsItselfAtAwake)
public:
    void Awake() override { engine().scenes().DontDestroyOnLoad(gameObject()); }
};
} // namespace

TEST(SceneManager, ARootThatKeepsItselfAtAwakeDoesNotMakeTheNextRootMissItsAwake) {
    Journal j;
    Engine engine;
    engine.log().setStderr(false);
    engine.scenes().add("boot", [&](Scene& s) {
        // The clock must come first: its Awake takes it out of the scene while the scene is still
        // waking its roots. A walk by plain index would then find overlay in the clock's old slot
        // and step past it.
        s.createGameObject("clock")->addComponent<KeepsItselfAtAwake>();
        s.createGameObject("overlay")->addComponent<Recorder>(&j, "overlay");
    });
    ASSERT_TRUE(engine.scenes().loadNow("boot"));
    EXPECT_EQ(test::only(j, "overlay"), (Journal{"overlay:Awake", "overlay:OnEnable"}));
    EXPECT_NE(engine.scenes().persistentScene().find("clock"), nullptr);
}
