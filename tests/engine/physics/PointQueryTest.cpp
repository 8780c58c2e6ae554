/*
 * Checks which colliders point, box and ray queries return, and in which order. Tests place boxes
 * and circles, change a transform, setting or active state, and then query, often without a frame
 * in between, because queries must see the present state and not that of the last step. The points
 * asked for lie just inside or just outside an edge, so a small error in size, scale or rotation
 * changes the answer.
 */
#include "PhysicsFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::physics;
using Names = std::vector<std::string>;

TEST(PointQuery, FindsTheColliderUnderThePointOnly) {
    test::PhysicsScene w;
    w.box("crate", {2, 3, 0});
    // The unit crate at (2, 3) covers x from 1.5 to 2.5 and y from 2.5 to 3.5, so 2.4 is inside
    // and 2.6 is not.
    EXPECT_EQ(w.nameAt({2.4f, 3.4f}), "crate");
    EXPECT_EQ(w.nameAt({2.6f, 3.0f}), "");
    EXPECT_EQ(w.nameAt({0, 0}), "");
}

TEST(PointQuery, LayerMaskSelectsTheLayersToSearch) {
    test::PhysicsScene w;
    w.box("floor", {0, 0, 0}, {4, 4}, 0);
    w.box("furniture", {0, 0, -1}, {2, 2}, 5);
    w.box("wallpaper", {0, 0, -2}, {1, 1}, 7);
    struct Case {
        LayerMask mask;
        Names expected;
    };
    // A mask is a set of layer bits, so bits can be joined with | and an empty mask finds nothing.
    // The expected order is by z, lowest first, whatever the mask leaves out.
    const Case cases[] = {
        {kAllLayers, {"wallpaper", "furniture", "floor"}},
        {layerBit(5), {"furniture"}},
        {allLayersExcept(7), {"furniture", "floor"}},
        {layerBit(0) | layerBit(7), {"wallpaper", "floor"}},
        {layerBit(3), {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.namesAt({0, 0}, c.mask), c.expected) << "mask " << c.mask;
        // The single query must agree with the first entry of the full list.
        EXPECT_EQ(w.nameAt({0, 0}, c.mask), c.expected.empty() ? "" : c.expected.front())
            << "mask " << c.mask;
    }
}

TEST(PointQuery, LayerChangedAfterJoiningCounts) {
    test::PhysicsScene w;
    BoxCollider2D* b = w.box("piece", {0, 0, 0});
    b->gameObject().setLayer(4);
    EXPECT_EQ(w.nameAt({0, 0}, layerBit(0)), "");
    EXPECT_EQ(w.nameAt({0, 0}, layerBit(4)), "piece");
}

TEST(PointQuery, DisabledCollidersAndInactiveObjectsAreSkippedUntilTheyComeBack) {
    test::PhysicsScene w;
    // The collider sits on the child, so switching the parent off and on shows that the state of
    // ancestors counts.
    GameObject* parent = w.object("parent");
    GameObject* eye = w.object("eye", {0, 0, 0}, parent);
    auto* collider = eye->addComponent<BoxCollider2D>();
    w.frames(1);

    collider->setEnabled(false);
    EXPECT_EQ(w.nameAt({0, 0}), "") << "a disabled collider is out at once";
    collider->setEnabled(true);
    EXPECT_EQ(w.nameAt({0, 0}), "eye");

    parent->SetActive(false);
    EXPECT_EQ(w.nameAt({0, 0}), "") << "an inactive ancestor switches the collider off";
    // The collider leaves the world altogether rather than being filtered out by each query.
    EXPECT_EQ(w.physics.colliderCount(), 0u);
    parent->SetActive(true);
    EXPECT_EQ(w.nameAt({0, 0}), "eye");

    auto* added = w.object("late", {5, 0, 0})->addComponent<CircleCollider2D>();
    // Disabled before its first frame, so that frame must not bring it back into the world.
    added->setEnabled(false);
    w.frames(1);
    EXPECT_EQ(w.nameAt({5, 0}), "");
}

TEST(PointQuery, DestroyedObjectIsNeverReturned) {
    test::PhysicsScene w;
    BoxCollider2D* doomed = w.box("doomed", {0, 0, 0});
    w.box("under", {0, 0, 1}, {3, 3});
    w.frames(1);
    // The object is freed only in a later frame, yet queries have to leave it out from here on.
    Destroy(&doomed->gameObject());
    EXPECT_EQ(w.namesAt({0, 0}), Names{"under"}) << "skipped from the Destroy call on";
    w.frames(1);
    EXPECT_EQ(w.namesAt({0, 0}), Names{"under"});
    EXPECT_EQ(w.physics.colliderCount(), 1u);

    // A destroyed component alone, on an object that lives on.
    BoxCollider2D* under = w.physics.overlapPoint({0, 0})->gameObject().getComponent<BoxCollider2D>();
    // Only the component goes; its object stays in the scene, so the collider has to leave the
    // world by itself.
    Destroy(under);
    EXPECT_EQ(w.nameAt({0, 0}), "");
    w.frames(1);
    EXPECT_EQ(w.physics.colliderCount(), 0u);
}

TEST(PointQuery, FollowsATransformMovedEarlierInTheSameFrame) {
    test::PhysicsScene w;
    BoxCollider2D* b = w.box("piece", {0, 0, 0});
    w.frames(1);
    // No frame runs between the move and the query, so the query itself has to pick up the new
    // position.
    b->transform().setPosition({10, 5, 0});
    EXPECT_EQ(w.nameAt({10, 5}), "piece");
    EXPECT_EQ(w.nameAt({0, 0}), "");
    b->transform().setLocalPosition({-3, 0, 0});
    EXPECT_EQ(w.nameAt({-3, 0}), "piece");
}

// Each case shapes a transform hierarchy, then names points inside and outside the collider.
TEST(PointQuery, FollowsReparentedRotatedAndScaledTransforms) {
    struct Case {
        const char* what;
        std::function<void(test::PhysicsScene&, GameObject& piece)> arrange;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"rotated 45 degrees (a 2 x 0.2 bar)",
         [](test::PhysicsScene&, GameObject& p) {
             // (0.6, 0.6) lies about 0.85 along the bar, within its half length of 1. (0.9, 0)
             // lies about 0.64 off its axis, far beyond the half thickness of 0.1.
             p.getComponent<BoxCollider2D>()->setSize({2, 0.2f});
             p.transform().setLocalRotation(45);
         },
         {0.6f, 0.6f},
         {0.9f, 0}},
        {"scaled 2 x 1",
         [](test::PhysicsScene&, GameObject& p) {
             // The half sizes become 1 along x and 0.5 along y, so 0.9 is inside on one axis and
             // outside on the other.
             p.transform().setLocalScale({2, 1, 1});
         },
         {0.9f, 0},
         {0, 0.9f}},
        {"mirrored by a negative x scale, with an offset",
         [](test::PhysicsScene&, GameObject& p) {
             // The scale applies to the offset as well, so the centre moves from x = 1 to x = -1.
             p.getComponent<BoxCollider2D>()->setOffset({1, 0});
             p.transform().setLocalScale({-1, 1, 1});
         },
         {-1, 0},
         {1, 0}},
        {"re-parented keeping its local position",
         [](test::PhysicsScene& w, GameObject& p) {
             p.setParent(w.object("room", {10, 0, 0}), false);
         },
         {10, 0},
         {0, 0}},
        {"re-parented keeping its world position, then the parent moves",
         [](test::PhysicsScene& w, GameObject& p) {
             GameObject* room = w.object("room", {10, 0, 0});
             // Keeping the world position gives the piece the local position (-10, 0), so raising
             // the room by 4 carries it to (0, 4).
             p.setParent(room, true);
             room->transform().setPosition({10, 4, 0});
         },
         {0, 4},
         {0, 0}},
        {"child of a parent turned 90 degrees",
         [](test::PhysicsScene& w, GameObject& p) {
             GameObject* arm = w.object("arm");
             p.setParent(arm, false);
             // The parent's quarter turn carries the local point (3, 0) to (0, 3).
             p.transform().setLocalPosition({3, 0, 0});
             arm->transform().setLocalRotation(90);
         },
         {0, 3},
         {3, 0}},
        {"child of a mirrored, scaled parent",
         [](test::PhysicsScene& w, GameObject& p) {
             GameObject* flip = w.object("flip");
             // The local x of 1 lands at -2 and the unit box doubles, so it covers x from -3 to -1
             // and y from -1 to 1.
             flip->transform().setLocalScale({-2, 2, 1});
             p.setParent(flip, false);
             p.transform().setLocalPosition({1, 0, 0});
         },
         {-2.9f, 0.9f},
         {2, 0}},
    };
    for (const Case& c : cases) {
        test::PhysicsScene w;
        GameObject* piece = w.object("piece");
        piece->addComponent<BoxCollider2D>();
        // The frame and the first query settle the collider at its old place, so each case tests
        // an update and not a first placement.
        w.frames(1);
        ASSERT_EQ(w.nameAt({0, 0}), "piece");
        c.arrange(w, *piece);
        EXPECT_EQ(w.nameAt(c.inside), "piece") << c.what;
        EXPECT_EQ(w.nameAt(c.outside), "") << c.what;
    }
}

TEST(PointQuery, CircleFollowsOffsetAndTheLargerScale) {
    test::PhysicsScene w;
    GameObject* go = w.object("ball", {0, 0, 0});
    auto* circle = go->addComponent<CircleCollider2D>(0.5f, Vec2{1, 0});
    // The offset puts the centre at (1, 0), so the circle covers x from 0.5 to 1.5.
    EXPECT_EQ(w.nameAt({1.4f, 0}), "ball");
    EXPECT_EQ(w.nameAt({0.4f, 0}), "");
    go->transform().setLocalScale({1, 3, 1});
    // The radius is 0.5 times 3, or 1.5, although x is not scaled. With a radius of 0.1 it becomes
    // 0.3, which still reaches 0.25 but no longer 1.4.
    EXPECT_EQ(w.nameAt({1, 1.4f}), "ball") << "radius grows with the larger axis";
    circle->setRadius(0.1f);
    EXPECT_EQ(w.nameAt({1, 1.4f}), "");
    EXPECT_EQ(w.nameAt({1, 0.25f}), "ball");
}

TEST(PointQuery, SettingsChangedAfterJoiningApplyAtOnce) {
    test::PhysicsScene w;
    BoxCollider2D* b = w.box("piece", {0, 0, 0});
    w.frames(1);
    b->setSize({4, 1});
    // A width of 4 reaches 2 to each side, so 1.9 is covered without waiting for a frame.
    EXPECT_EQ(w.nameAt({1.9f, 0}), "piece");
    b->setOffset({0, 10});
    EXPECT_EQ(w.nameAt({0, 0}), "");
    EXPECT_EQ(w.nameAt({1.9f, 10}), "piece");
    b->setIsTrigger(true);
    EXPECT_EQ(w.nameAt({0, 10}), "piece") << "triggers are found by queries";
}

TEST(PointQuery, FirstIsNearestTheCameraThenNewest) {
    test::PhysicsScene w;
    w.box("old", {0, 0, 0});
    w.box("front", {0, 0, -1});
    w.box("new", {0, 0, 0});
    w.box("back", {0, 0, 5});
    EXPECT_EQ(w.nameAt({0, 0}), "front");
    // Lower z comes first. At equal z the collider added later wins, so "new" precedes "old".
    EXPECT_EQ(w.namesAt({0, 0}), (Names{"front", "new", "old", "back"}));
}

TEST(PointQuery, ColliderOwnOverlapAndBounds) {
    test::PhysicsScene w;
    BoxCollider2D* b = w.box("piece", {1, 2, 0}, {2, 4});
    // The quarter turn swaps the sides: the 2 x 4 box around (1, 2) now covers x from -1 to 3 and
    // y from 1 to 3. The bounds start at that lowest corner.
    b->transform().setLocalRotation(90);
    EXPECT_TRUE(b->overlapPoint({2.9f, 2}));
    EXPECT_FALSE(b->overlapPoint({1, 3.5f}));
    Rect r = b->bounds();
    EXPECT_NEAR(r.x, -1, 1e-4);
    EXPECT_NEAR(r.y, 1, 1e-4);
    EXPECT_NEAR(r.width, 4, 1e-4);
    EXPECT_NEAR(r.height, 2, 1e-4);
    b->setEnabled(false);
    // Even its own centre is refused while the collider is disabled.
    EXPECT_FALSE(b->overlapPoint({1, 2}));
}

TEST(PointQuery, BoxOverlapAndRays) {
    test::PhysicsScene w;
    w.box("near", {2, 0, 0});
    w.box("far", {6, 0, 0});
    w.box("aside", {0, 5, 0}, {1, 1}, 3);

    auto names = [](const std::vector<Collider2D*>& v) {
        Names n;
        for (auto* c : v)
            n.push_back(c->gameObject().name());
        return n;
    };
    // The arguments are a centre and a full size, so this box covers x from 1.5 to 6.5 and meets
    // both crates. They share the same z, so the newer one comes first.
    EXPECT_EQ(names(w.physics.overlapBoxAll({4, 0}, {5, 1})), (Names{"far", "near"}));
    EXPECT_EQ(w.physics.overlapBox({0, 0}, {1, 1}), nullptr);
    EXPECT_EQ(w.physics.overlapBox({0, 3}, {1, 6}, 0, layerBit(3))->gameObject().name(), "aside");

    RaycastHit2D hit = w.physics.raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    // From x = -5 to the near face at 1.5 is 6.5, which is also why a ray of length 6 finds
    // nothing. The normal points back towards the start.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_EQ(w.physics.raycastAll({-5, 0}, {1, 0}).size(), 2u);
    EXPECT_FALSE(w.physics.raycast({-5, 0}, {1, 0}, 6.0f)) << "too short to reach";
    EXPECT_FALSE(w.physics.raycast({-5, 0}, {0, 1}));

    RaycastHit2D inside = w.physics.raycast({2, 0}, {1, 0});
    EXPECT_EQ(inside.collider->gameObject().name(), "near");
    EXPECT_EQ(inside.distance, 0) << "a ray that starts inside hits where it starts";
    RaycastHit2D zero = w.physics.raycast({6, 0}, {0, 0}, 100);
    ASSERT_TRUE(zero) << "a zero-length ray is a point query";
    EXPECT_EQ(zero.collider->gameObject().name(), "far");
}

TEST(PointQuery, UnloadedSceneLeavesOnlySurvivorsBehind) {
    test::PhysicsScene w;
    w.box("inScene", {0, 0, 0});
    BoxCollider2D* kept = w.box("kept", {5, 0, 0});
    // Only this box leaves the scene, so the load below removes the other one and the count drops
    // from 2 to 1.
    w.engine.scenes().DontDestroyOnLoad(kept->gameObject());
    w.frames(1);
    ASSERT_EQ(w.physics.colliderCount(), 2u);
    w.engine.scenes().LoadScene("other");
    w.frames(1);
    EXPECT_EQ(w.nameAt({0, 0}), "");
    EXPECT_EQ(w.nameAt({5, 0}), "kept");
    EXPECT_EQ(w.physics.colliderCount(), 1u);
    kept->transform().setPosition({7, 0, 0});
    EXPECT_EQ(w.nameAt({7, 0}), "kept") << "objects moved to the persistent scene are still followed";
}

TEST(PointQuery, InstantiatedCopiesCollideWhereTheyArePlaced) {
    test::PhysicsScene w;
    auto templ = GameObject::createTemplate("cell");
    // A diamond reaching 1 along x and 0.5 along y. At an x offset of 0.8 its edge is only 0.1
    // high, so the point 0.4 above the middle misses although it is within the bounding box.
    templ->addComponent<PolygonCollider2D>(std::vector<Vec2>{{-1, 0}, {0, -0.5f}, {1, 0}, {0, 0.5f}});
    w.frames(1);
    EXPECT_EQ(w.physics.colliderCount(), 0u) << "a template is outside every world";
    w.scene().Instantiate(*templ, Vec3{3, 3, 0});
    w.scene().Instantiate(*templ, Vec3{6, 3, 0});
    EXPECT_EQ(w.nameAt({3.8f, 3}), "cell(Clone)");
    EXPECT_EQ(w.nameAt({3.8f, 3.4f}), "") << "outside the diamond's corner";
    // The copies stand 3 apart and each reaches 1 sideways, so only the second one covers this
    // point.
    EXPECT_EQ(w.namesAt({6, 3}).size(), 1u);
}
