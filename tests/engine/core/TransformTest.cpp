/*
 * Checks that world values follow the parent chain through moves, reparenting and activation.
 * Tests set local values on small hierarchies and read world values back without running a frame,
 * so changes have to show at once. The world version is the counter by which a reader notices that
 * an ancestor has moved.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, WorldFollowsParentTranslationRotationAndScale) {
    test::EngineWithScene w;
    GameObject* p = w.scene().createGameObject("p");
    GameObject* c = w.scene().createGameObject("c", p);
    c->transform().setLocalPosition({1, 0, 0.5f});
    p->transform().setLocalPosition({10, 0, 1});
    expectNear(c->transform().position(), {11, 0, 1.5f});
    p->transform().setLocalRotation(90);
    expectNear(c->transform().position(), {10, 1, 1.5f});
    p->transform().setLocalScale({2, 2, 1});
    // Scale applies before rotation: the local point (1, 0) becomes (2, 0), turns to (0, 2) and is
    // then moved by 10 along x.
    expectNear(c->transform().position(), {10, 2, 1.5f});
    // Writing a world position solves for the local one through the parent's inverse, here (0, 5,
    // -1).
    c->transform().setPosition({0, 0, 0});
    expectNear(c->transform().position(), {0, 0, 0});
    expectNear(p->transform().inverseTransformPoint(c->transform().position()),
               c->transform().localPosition());
}

TEST(Transform, ReparentingKeepsWorldOrLocalValuesAsAsked) {
    test::EngineWithScene w;
    GameObject* a = w.scene().createGameObject("a");
    GameObject* b = w.scene().createGameObject("b");
    GameObject* c = w.scene().createGameObject("c", a);
    a->transform().setLocalPosition({5, 0, 0});
    b->transform().setLocalPosition({0, 3, 0});
    b->transform().setLocalScale({-1, 1, 1}); // a mirrored parent
    c->transform().setLocalPosition({1, 1, 0});

    // The child stays at (6, 1, 0), which under the mirrored parent is the local position (-6, -2,
    // 0). Its local x scale has to become negative to keep the world scale at 1.
    c->setParent(b, true);
    expectNear(c->transform().position(), {6, 1, 0});
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(a->childCount(), 0u);
    EXPECT_NEAR(c->transform().lossyScale().x, 1, 1e-5f);

    // Now the local values stay, so the world position jumps to (-1, -2, 0).
    c->setParent(a, false);
    Vec3 local = c->transform().localPosition();
    expectNear(c->transform().position(), a->transform().transformPoint(local));

    c->setParent(nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(w.scene().find("c"), c);
}

TEST(Transform, WorldVersionChangesWhenAnAncestorMoves) {
    test::EngineWithScene w;
    GameObject* p = w.scene().createGameObject("p");
    GameObject* c = w.scene().createGameObject("c", p);
    uint32_t seen = c->transform().worldVersion();
    (void)c->transform().position();
    p->transform().setLocalPosition({1, 0, 0});
    EXPECT_NE(c->transform().worldVersion(), seen);
    seen = c->transform().worldVersion();
    // A scheme that marks children as changed and skips those already marked could miss this
    // second move.
    p->transform().setLocalPosition({2, 0, 0}); // child not read in between
    EXPECT_NE(c->transform().worldVersion(), seen);
    expectNear(c->transform().position(), {2, 0, 0});
}

TEST(Transform, ActiveInHierarchyFollowsAncestorsAndSiblingOrderCanChange) {
    test::EngineWithScene w;
    GameObject* p = w.scene().createGameObject("p");
    GameObject* a = w.scene().createGameObject("a", p);
    GameObject* b = w.scene().createGameObject("b", p);
    p->SetActive(false);
    // The object's own flag is untouched by its parent; only the combined state turns false.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    a->setAsLastSibling();
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(p->child(1), a);
    EXPECT_EQ(a->siblingIndex(), 1);
}
