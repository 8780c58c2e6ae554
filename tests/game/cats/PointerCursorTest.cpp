// The pointer cursor and the screen follower, in small fixture scenes on the headless engine.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestGame.h"
#include "game/cats/MouseController.h"
#include "game/cats/ScreenFollower.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The three pictures differ in size, so a rectangle alone tells which one is shown. The
// constructor places the pointer at (300, 400) before the first step, and the expected rectangles
// are centred on that point.
struct Cursor {
    engine::TestGame game;
    engine::Ref<MouseController> mouse;
    engine::SpritePtr normal = engine::Sprite::solid({64, 64});
    engine::SpritePtr pressed = engine::Sprite::solid({32, 32});
    engine::SpritePtr seed = engine::Sprite::solid({100, 50});

    Cursor() {
        game.engine().time().timeScale = 0; // as a modal panel left it
        game.load([&](engine::Scene& s) {
            auto* m = s.createGameObject("MouseController")->addComponent<MouseController>();
            m->crosshairTexture = normal;
            m->crosshai2 = pressed;
            m->plant = seed;
            mouse = m;
        });
        game.move({300, 400});
        game.step();
    }
    // Compares the fields one by one, so a failure names the field that is off.
    void expectRect(engine::Rect r, engine::Rect want, const char* what) {
        EXPECT_FLOAT_EQ(r.x, want.x) << what;
        EXPECT_FLOAT_EQ(r.y, want.y) << what;
        EXPECT_FLOAT_EQ(r.width, want.width) << what;
        EXPECT_FLOAT_EQ(r.height, want.height) << what;
    }
};

} // namespace

// The cursor also sets the time scale back to 1: the fixture leaves it at 0, which would otherwise
// keep the scene's time standing still.
TEST(PointerCursor, StartsWithItsOwnPictureAndHidesTheSystemPointer) {
    Cursor c;
    EXPECT_EQ(c.mouse->crosshair1, c.normal);
    EXPECT_FALSE(c.game.platform().cursorVisible());
    EXPECT_EQ(c.game.engine().time().timeScale, 1);
    // Half of 64 is 32, so the corner lies at 300 - 32 = 268 and 400 - 32 = 368.
    c.expectRect(c.mouse->drawRect(), {268, 368, 64, 64}, "the normal picture at full size, centred");

    // The picture is drawn over everything in the interface pass.
    auto* graphics = engine::Graphics::of(c.game.engine());
    ASSERT_NE(graphics, nullptr);
    // A frame is rendered by hand to fill the command list. Later commands cover earlier ones, so
    // the cursor has to be the last.
    graphics->renderFrame(c.game.engine());
    const auto& commands = graphics->lastFrame().interface;
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().sprite, c.normal);

    // Hiding the system pointer lasts only while the object is active; otherwise a scene without
    // the cursor would leave the player with no pointer.
    c.mouse->gameObject().SetActive(false);
    EXPECT_TRUE(c.game.platform().cursorVisible()) << "without the cursor the system pointer comes back";
}

// With a seed held the pointer shows the seed at half its size; holding the primary button
// shows crosshai2 instead; a press of the secondary button returns the pointer to its normal
// picture at full size.
TEST(PointerCursor, ThePictureFollowsTheModeAndTheButtons) {
    Cursor c;
    // The mode is a plain string that the controller reads in its update, so the picture changes
    // with the next step and not on assignment.
    c.mouse->state = "plant";
    c.game.step();
    EXPECT_EQ(c.mouse->crosshairTexture, c.seed);
    EXPECT_FLOAT_EQ(c.mouse->scale, 0.5f);
    // 100 x 50 at half size is 50 x 25, so the corner is at 300 - 25 = 275 and 400 - 12.5 = 387.5.
    c.expectRect(c.mouse->drawRect(), {275, 387.5f, 50, 25}, "the seed at half size");

    // A press swaps the picture but leaves mode and scale alone, which is why the seed can come
    // back on release.
    c.game.press({300, 400});
    EXPECT_EQ(c.mouse->crosshairTexture, c.pressed);
    EXPECT_FLOAT_EQ(c.mouse->scale, 0.5f) << "pressing keeps the scale";
    c.game.release({300, 400});
    EXPECT_EQ(c.mouse->crosshairTexture, c.seed) << "still planting";

    // This goes straight into the input state, so a step has to follow before the controller sees
    // it.
    c.game.engine().input().pushSecondaryButton(true);
    c.game.step();
    EXPECT_EQ(c.mouse->state, "normal");
    // The button is let go before the next step, which then shows the picture and scale of the
    // normal mode with no button held.
    c.game.engine().input().pushSecondaryButton(false);
    c.game.step();
    EXPECT_EQ(c.mouse->crosshairTexture, c.normal);
    EXPECT_FLOAT_EQ(c.mouse->scale, 1);
}

// `GetExit` only raises the engine's quit request, so the test can carry on and read the flag.
TEST(PointerCursor, TheExitButtonQuits) {
    Cursor c;
    EXPECT_FALSE(c.game.engine().quitRequested());
    c.mouse->GetExit();
    EXPECT_TRUE(c.game.engine().quitRequested());
}

// The followed point is the target's position plus the follower's offset, turned into screen
// coordinates: (1, 2, 0) + (0, 1, 0) gives (1, 3, 0). Only x and y are written to the element.
TEST(ScreenFollower, KeepsTheElementOverTheTargetThroughTheMainCamera) {
    engine::TestGame game;
    engine::Ref<ScreenFollower> follower;
    engine::Ref<engine::GameObject> target, element;
    engine::Ref<engine::Camera> camera;
    game.load([&](engine::Scene& s) {
        engine::GameObject* cam = s.createGameObject("Main Camera");
        // The follower is given no camera, so the tag is what marks this one as the main camera.
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<engine::Camera>();
        camera->setOrthographicSize(5);
        target = s.createGameObject("cat");
        target->transform().setPosition({1, 2, 0});
        element = s.createGameObject("menu");
        // The depth of 3 differs from those of target and camera, so a follower that copied z
        // would be noticed.
        element->transform().setPosition({0, 0, 3});
        auto* f = s.createGameObject("follower")->addComponent<ScreenFollower>();
        f->target = target;
        f->buttonTransform = element;
        f->position = {0, 1, 0};
        follower = f;
    });
    game.step();
    engine::Vec3 want = camera->worldToScreenPoint({1, 3, 0});
    EXPECT_NEAR(element->transform().position().x, want.x, 1e-3f);
    EXPECT_NEAR(element->transform().position().y, want.y, 1e-3f);
    EXPECT_EQ(element->transform().position().z, 3) << "the element keeps its depth";

    // Target and camera both move before one step, so a position or projection kept from the frame
    // before would miss the new point.
    target->transform().setPosition({-2, 0, 0});
    camera->transform().setPosition({1, 0, -10});
    game.step();
    want = camera->worldToScreenPoint({-2, 1, 0});
    EXPECT_NEAR(element->transform().position().x, want.x, 1e-3f);
    EXPECT_NEAR(element->transform().position().y, want.y, 1e-3f);

    // The follower's reference to the target must survive its destruction. `follow()` then reports
    // false and does not move the element.
    engine::Destroy(target.get());
    game.step(2);
    EXPECT_FALSE(follower->follow()) << "nothing to follow: the element stays";
}
