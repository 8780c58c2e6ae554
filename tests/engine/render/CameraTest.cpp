/*
 * Checks the camera's conversions between world, viewport and screen coordinates, and how the main
 * camera is chosen. The parameterised tests run over several screen shapes, positions and sizes,
 * first converting points there and back, then measuring the visible area against the orthographic
 * size. The plain tests pin down exact numbers for the fixture's default camera, the fallback when
 * the tagged camera is off, and the reaction to a resized screen.
 */
#include "RenderFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One camera setup. The rotation, in degrees, is applied only by the round trip test; the size
// test leaves the camera upright, because a turned view would make the differences in x and y stop
// being its width and height.
struct CameraCase {
    PixelSize screen;
    Vec3 cameraPosition;
    float orthographicSize;
    float rotation;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

void expectNear(Vec3 a, Vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST_P(CameraConversions, RoundTripBetweenWorldViewportAndScreen) {
    const CameraCase& c = GetParam();
    test::RenderFixture f(c.screen);
    f.camera->transform().setPosition(c.cameraPosition);
    f.camera->transform().setRotation(c.rotation);
    f.camera->setOrthographicSize(c.orthographicSize);

    for (Vec3 world :
         {Vec3{0, 0, 0}, Vec3{3.5f, -2.25f, 1}, Vec3{-40, 17, 5}, c.cameraPosition + Vec3{0, 0, 10}}) {
        Vec3 screen = f.camera->worldToScreenPoint(world);
        expectNear(f.camera->screenToWorldPoint(screen), world, 1e-3f);
        Vec3 viewport = f.camera->worldToViewportPoint(world);
        expectNear(f.camera->viewportToWorldPoint(viewport), world, 1e-3f);
        expectNear(f.camera->screenToViewportPoint(screen), viewport, 1e-5f);
        // The camera turns within the xy plane, so depth is a plain difference of z even when
        // rotated: a point at z 5 seen from z -10 has depth 15.
        EXPECT_NEAR(screen.z, world.z - c.cameraPosition.z, 1e-4f)
            << "z is the distance in front of the camera";
    }
}

TEST_P(CameraConversions, CameraPositionIsTheScreenCentreAndTheHeightIsTwiceTheSize) {
    const CameraCase& c = GetParam();
    test::RenderFixture f(c.screen);
    f.camera->transform().setPosition(c.cameraPosition);
    f.camera->setOrthographicSize(c.orthographicSize);

    Vec3 centre = f.camera->worldToScreenPoint(c.cameraPosition);
    EXPECT_NEAR(centre.x, c.screen.width / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, c.screen.height / 2.0f, 1e-2f);
    Vec3 top = f.camera->viewportToWorldPoint({0.5f, 1, 0});
    Vec3 bottom = f.camera->viewportToWorldPoint({0.5f, 0, 0});
    // Viewport coordinates run from 0 at the bottom left to 1 at the top right, so these edge
    // points lie a full view apart.
    EXPECT_NEAR(top.y - bottom.y, 2 * c.orthographicSize, 1e-3f);
    Vec3 right = f.camera->viewportToWorldPoint({1, 0.5f, 0});
    Vec3 left = f.camera->viewportToWorldPoint({0, 0.5f, 0});
    // Width follows from the aspect ratio: size 9.6 on 1080 by 1920 shows 19.2 * 1080 / 1920 =
    // 10.8 units.
    EXPECT_NEAR(right.x - left.x, 2 * c.orthographicSize * c.screen.width / float(c.screen.height), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversions,
                         ::testing::Values(CameraCase{{1080, 1920}, {0, 0, -10}, 9.6f, 0},
                                           CameraCase{{720, 1280}, {12.5f, -3, -10}, 5, 0},
                                           CameraCase{{607, 1080}, {-4, 8, -1}, 7.25f, 0},
                                           CameraCase{{1920, 1080}, {1, 1, -10}, 3, 30}));

TEST(Camera, BottomLeftOfTheScreenIsTheOrigin) {
    test::RenderFixture f;
    // A depth of 10 from the camera at z -10 lands on the plane z 0. The corner is half the view
    // away from the centre, 5.4 across and 9.6 down.
    Vec3 w = f.camera->screenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(w.x, -5.4f, 1e-4f);
    EXPECT_NEAR(w.y, -9.6f, 1e-4f);
    EXPECT_NEAR(w.z, 0, 1e-4f);
    // 19.2 units spread over 1920 pixels.
    EXPECT_NEAR(f.camera->worldUnitsPerPixel(), 0.01f, 1e-6f);
    Rect r = f.camera->visibleWorldRect();
    EXPECT_NEAR(r.width, 10.8f, 1e-3f);
    EXPECT_NEAR(r.height, 19.2f, 1e-3f);
}

TEST(Camera, MainIsTheTaggedEnabledCameraElseAnyEnabledOne) {
    test::RenderFixture f;
    GameObject* other = f.scene->createGameObject("Other Camera");
    Camera* second = other->addComponent<Camera>();
    EXPECT_EQ(Camera::main(f.engine), f.camera);
    f.camera->setEnabled(false);
    EXPECT_EQ(Camera::main(f.engine), second) << "an untagged camera stands in";
    // Deactivating the object is enough to rule its camera out, though the component itself was
    // not disabled.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(f.engine), nullptr);
}

TEST(Camera, FollowsTheScreenSizeOfTheGraphicsModule) {
    test::RenderFixture f({1080, 1920});
    f.graphics.setScreenSize({540, 960});
    EXPECT_EQ(f.camera->pixelWidth(), 540);
    // Both screens have the same shape, so the view is still 10.8 units wide and x 5.4 is its
    // right edge, now pixel 540.
    EXPECT_NEAR(f.camera->worldToScreenPoint({5.4f, 9.6f, 0}).x, 540, 1e-3f);
    f.graphics.setScreenSize({0, 0});
    EXPECT_EQ(f.camera->pixelHeight(), 960) << "an empty size is refused";
}
