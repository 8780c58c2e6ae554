/*
 * Pins down when the engine calls component hooks and when objects appear and vanish. Most tests
 * attach Recorders to objects in an EngineWithScene, run a few frames and compare the shared
 * journal with the exact expected order. Two rules run through them: adding a component to an
 * active object wakes it at once, while Start waits for a frame; and Destroy only marks an object,
 * which is removed at the end of the frame. Other tests cover copying, messages, lookup, pausing
 * and quitting.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using test::Journal;
using test::Recorder;

TEST(Lifecycle, CallsEachHookInOrderAcrossFrames) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    GameObject* go = w.scene().createGameObject("a");
    go->addComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
    w.frames(2);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                          "a:LateUpdate"}));
    j.clear();
    Destroy(go);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    w.frames(1);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"})) << "a destroyed object no longer updates";
}

TEST(Lifecycle, ExecutionOrderDecidesUpdateOrderRegardlessOfCreation) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    w.scene().createGameObject("late")->addComponent<Recorder>(&j, "late", 10);
    w.scene().createGameObject("plain")->addComponent<Recorder>(&j, "plain", 0);
    w.scene().createGameObject("first")->addComponent<Recorder>(&j, "first", -100);
    // Awake and OnEnable ran in creation order while the objects were added, so they are cleared;
    // only the frame's own calls are sorted by execution order.
    j.clear();
    w.frames(1);
    EXPECT_EQ(test::only(j, "first").front(), "first:Start");
    Journal starts;
    for (auto& s : j)
        if (s.ends_with(":Start")) starts.push_back(s);
    EXPECT_EQ(starts, (Journal{"first:Start", "plain:Start", "late:Start"}));
}

// The child wakes inside the spawner's Update but gets Start and Update only in the next frame.
// The victim would have updated after the spawner, yet loses its Update in the very frame it is
// marked, and its OnDisable and OnDestroy come after the LateUpdate calls.
TEST(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesStopAtOnce) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    auto* spawner = w.scene().createGameObject("spawner")->addComponent<Recorder>(&j, "s");
    Recorder* victim = w.scene().createGameObject("victim")->addComponent<Recorder>(&j, "v");
    w.frames(1);
    j.clear();
    spawner->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        self.scene().createGameObject("child")->addComponent<Recorder>(&j, "c");
        Destroy(&victim->gameObject());
    };
    w.frames(1);
    EXPECT_EQ(j,
              (Journal{"s:Update", "c:Awake", "c:OnEnable", "s:LateUpdate", "v:OnDisable", "v:OnDestroy"}));
    j.clear();
    w.frames(1);
    EXPECT_EQ(j, (Journal{"c:Start", "s:Update", "c:Update", "s:LateUpdate", "c:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnFirstActivationAndToggleEnable) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    GameObject* parent = w.scene().createGameObject("p");
    GameObject* child = w.scene().createGameObject("c", parent);
    // Must come before the component is added: the child is active itself, but an inactive parent
    // holds back its Awake.
    parent->SetActive(false);
    child->addComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.empty());
    w.frames(1);
    EXPECT_TRUE(j.empty()) << "no Start or Update while inactive";
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake runs once in a component's life; later switches give only OnDisable and OnEnable.
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
    child->getComponent<Recorder>()->setEnabled(false);
    EXPECT_EQ(j.back(), "c:OnDisable");
}

// A Ref does not keep its object alive. It turns null when the object is really removed, not when
// it is marked, so code that must know earlier asks isDestroying.
TEST(Lifecycle, RefsReadNullOnlyAfterTheObjectIsGone) {
    test::EngineWithScene w;
    GameObject* go = w.scene().createGameObject("a");
    Ref<Recorder> rec = go->addComponent<Recorder>();
    Ref<GameObject> obj = go;
    Destroy(go);
    EXPECT_TRUE(obj) << "still there until the end of the frame";
    EXPECT_TRUE(obj->isDestroying());
    w.frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(rec);
    EXPECT_EQ(w.scene().find("a"), nullptr);
}

TEST(Lifecycle, DestroyingParentAndChildInOneFrameTellsEachOnce) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    GameObject* p = w.scene().createGameObject("p");
    GameObject* c = w.scene().createGameObject("c", p);
    c->addComponent<Recorder>(&j, "c");
    j.clear();
    // The child is reached twice, by its own Destroy and through its parent, and must still get
    // one OnDisable and one OnDestroy.
    Destroy(c);
    Destroy(p);
    w.frames(1);
    EXPECT_EQ(j, (Journal{"c:OnDisable", "c:OnDestroy"}));
}

TEST(Lifecycle, OnDestroyMayDestroyMore) {
    struct Chain : Component {
        ENGINE_COMPONENT(Chain)
    public:
        GameObject* next = nullptr;
        // Runs during the removal at the end of a frame, so it marks an object while others are
        // being taken away.
        void OnDestroy() override { Destroy(next); }
    };
    test::EngineWithScene w;
    GameObject* a = w.scene().createGameObject("a");
    GameObject* b = w.scene().createGameObject("b");
    a->addComponent<Chain>()->next = b;
    Ref<GameObject> rb = b;
    Destroy(a);
    // One frame is enough for both: what OnDestroy marks is removed in the same pass, not left for
    // the next frame.
    w.frames(1);
    EXPECT_FALSE(rb);
}

TEST(Lifecycle, InstantiateCopiesComponentsChildrenAndRemapsInnerReferences) {
    struct Holder : Component {
        ENGINE_COMPONENT(Holder)
    public:
        Ref<GameObject> inner;
        Ref<GameObject> outer;
        int value = 0;
        // Copying a component copies its Refs as they are. This hook then passes each one to the
        // map, which redirects those pointing into the copied tree and leaves others alone. A Ref
        // not passed here would still point into the original.
        void remapRefs(const RefRemap& map) override {
            map.apply(inner);
            map.apply(outer);
        }
    };
    test::EngineWithScene w;
    GameObject* outside = w.scene().createGameObject("outside");
    auto tmpl = GameObject::createTemplate("piece");
    auto* h = tmpl->addComponent<Holder>();
    h->value = 7;
    h->outer = outside;
    tmpl->transform().setLocalPosition({1, 2, 0});
    // A template child, added the way builders do: copy a one-object template under it.
    GameObject* live = w.scene().Instantiate(*tmpl);
    GameObject* eye = w.scene().createGameObject("eye", live);
    live->getComponent<Holder>()->inner = eye;

    // Copying a live object rather than the template adds a second "(Clone)" to the name. The
    // given position replaces the template's {1, 2, 0}.
    GameObject* copy = w.scene().Instantiate(*live, Vec3{5, 5, 0});
    auto* ch = copy->getComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_EQ(copy->name(), "piece(Clone)(Clone)");
    ASSERT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(ch->inner.get(), copy->child(0)) << "a reference into the copied tree points at the copy";
    EXPECT_EQ(ch->outer.get(), outside) << "a reference outside stays";
    EXPECT_EQ(copy->transform().position(), (Vec3{5, 5, 0}));
    // Remapping must touch only the copy; the original still points at its own child.
    EXPECT_EQ(live->getComponent<Holder>()->inner.get(), eye);
}

TEST(Lifecycle, SendMessageUpwardsReachesAncestorsNearestFirst) {
    struct Listener : Component {
        ENGINE_COMPONENT(Listener)
    public:
        std::vector<std::string>* log = nullptr;
        std::string name;
        void Awake() override {
            // Registered in Awake, which runs inside addComponent, before log and name are set.
            // That works because the handler reads them only when a message arrives. The any_cast
            // needs the argument to be exactly an int and throws otherwise.
            onMessage("Hit", [](Component& self, const std::any& arg) {
                auto& me = static_cast<Listener&>(self);
                me.log->push_back(me.name + ":" + std::to_string(std::any_cast<int>(arg)));
            });
        }
    };
    std::vector<std::string> heard;
    test::EngineWithScene w;
    GameObject* root = w.scene().createGameObject("root");
    GameObject* mid = w.scene().createGameObject("mid", root);
    GameObject* leaf = w.scene().createGameObject("leaf", mid);
    for (auto [obj, name] : {std::pair{root, "root"}, std::pair{leaf, "leaf"}}) {
        auto* l = obj->addComponent<Listener>();
        l->log = &heard;
        l->name = name;
    }
    (void)mid;
    // The middle object has no listener and is passed over without ending the climb. The result
    // tells whether anybody handled the message.
    EXPECT_TRUE(leaf->SendMessageUpwards("Hit", 3));
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf:3", "root:3"}));
    EXPECT_FALSE(leaf->SendMessageUpwards("Nobody"));
}

TEST(Lifecycle, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    Journal j; // outlives the engine, which still reports to it when it shuts down
    test::EngineWithScene w;
    auto* bad = w.scene().createGameObject("bad")->addComponent<Recorder>(&j, "bad");
    w.scene().createGameObject("good")->addComponent<Recorder>(&j, "good");
    // The hook stays set and throws in both frames. The exception is caught around this one
    // component's call and logged as type, hook and text, so "good" still gets both of its
    // updates.
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    w.frames(2);
    EXPECT_TRUE(w.engine.log().contains(LogLevel::Exception, "Recorder.Update: boom"));
    EXPECT_EQ(test::only(j, "good:Update").size(), 2u);
}

TEST(Lifecycle, FindByPathNameAndTag) {
    test::EngineWithScene w;
    GameObject* ui = w.scene().createGameObject("mainUI");
    GameObject* panel = w.scene().createGameObject("panel", ui);
    GameObject* button = w.scene().createGameObject("ok", panel);
    button->setTag("LoadGameButton");
    // Makes the button inactive through its parent. A path still finds it, but the tag search
    // skips it unless told to include inactive objects.
    panel->SetActive(false);
    EXPECT_EQ(w.scene().find("mainUI/panel/ok"), button);
    EXPECT_EQ(w.scene().find("mainUI/nothing"), nullptr);
    EXPECT_EQ(w.scene().findWithTag("LoadGameButton"), nullptr) << "inactive objects are skipped by default";
    EXPECT_EQ(w.scene().findWithTag("LoadGameButton", true), button);
    EXPECT_EQ(w.scene().findByName("ok", true), button);
}

TEST(Lifecycle, PauseIsReportedOncePerChange) {
    Journal j;
    test::EngineWithScene w;
    w.scene().createGameObject("a")->addComponent<Recorder>(&j, "a");
    j.clear();
    w.engine.setPaused(true);
    // Setting the state it already has must not send a second Pause.
    w.engine.setPaused(true);
    w.engine.setPaused(false);
    EXPECT_EQ(j, (Journal{"a:Pause", "a:Resume"}));
}

TEST(Lifecycle, QuitTellsEveryComponentThenUnloads) {
    Journal j;
    {
        test::EngineWithScene w;
        w.scene().createGameObject("a")->addComponent<Recorder>(&j, "a");
        w.frames(1);
        j.clear();
        w.engine.shutdown();
    }
    EXPECT_EQ(j, (Journal{"a:OnApplicationQuit", "a:OnDisable", "a:OnDestroy"}));
}
