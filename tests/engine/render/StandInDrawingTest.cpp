/*
 * Checks that the renderers for skeletons and videos draw what the component beside them on the
 * same object is playing. Each test installs the module that drives its component, adds the
 * component and then the renderer, and lets frames pass. The tests then look at pixels and, for
 * the skeleton, also at the render list of the last frame. Time moves only through frames, and
 * shot() runs one as well.
 */
#include "ScreenshotFixture.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/render/standins/SkeletonFigureRenderer.h"
#include "engine/render/standins/VideoSpriteRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using test::near;
using test::ScreenshotFixture;

namespace {
// Both images must have the same size, since the loops follow the first one. Alpha is not
// compared, and differences of up to 10 per channel do not count.
int differingPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!near(a.pixel(x, y), b.pixel(x, y), 10)) ++n;
    return n;
}
} // namespace

TEST(StandInDrawing, SkeletonFigurePlaysItsAnimationAndWearsItsSkin) {
    ScreenshotFixture f;
    installAnimation(f.engine);
    auto data = SkeletonData::load(
        R"({"name": "cat", "skins": ["default", "orange", "black"],
            "animations": [{"name": "walk", "duration": 1, "loop": true}, {"name": "sleep", "duration": 2}]})",
        "cat.json", f.engine.log());
    ASSERT_TRUE(data);
    f.coloured("floor", {0, 0, 0}, 0, Color::white(), {1080, 1920});
    GameObject* cat = f.scene->createGameObject("cat");
    cat->transform().setLocalPosition({0, -1, 0});
    auto* skeleton = cat->addComponent<SkeletonAnimation>(data);
    skeleton->SetAnimation(0, "walk", true);
    skeleton->SetSkin("orange");
    auto* figure = cat->addComponent<SkeletonFigureRenderer>();
    figure->setSortingOrder(3);

    Image first = f.shot("standin_skeleton_walk");
    const RenderList& list = f.graphics.lastFrame();
    auto items = list.worldItemsNamed("cat");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kind, WorldItemKind::Figure);
    EXPECT_EQ(items[0]->figure.animation, "walk");
    EXPECT_EQ(items[0]->figure.skin, "orange");
    EXPECT_EQ(items[0]->sortingOrder, 3);
    // The figure stands on y = -1, so this is 0.6 units above its feet, pixel (270, 460).
    Rgba8 body = f.at(first, 0, -1 + 0.6f);
    EXPECT_GT(body.r, body.b + 60) << "the orange skin shows " << test::str(body);

    // Fifteen frames of 1/60 s move the one-second walk on by a quarter.
    for (int i = 0; i < 15; ++i)
        f.engine.frame(1 / 60.f);
    Image later = f.shot("standin_skeleton_walk_later");
    EXPECT_GT(differingPixels(first, later), 200) << "the figure moves as the animation plays";

    skeleton->SetSkin("black");
    Image black = f.shot("standin_skeleton_black");
    Rgba8 dark = f.at(black, 0, -1 + 0.6f);
    EXPECT_LT(dark.brightness(), 110) << "another skin, another look " << test::str(dark);

    // Only the skeleton is switched off and the figure renderer stays enabled, so the empty list
    // shows that the renderer emits nothing without a running animation.
    skeleton->setEnabled(false);
    f.frame();
    EXPECT_TRUE(f.graphics.lastFrame().worldItemsNamed("cat").empty()) << "nothing plays, nothing is drawn";
}

// Each of the three frames is one flat colour, so a single pixel at the centre tells which one is
// on screen. The clip refers to them by the same paths under which they were defined, so nothing
// is read from disk.
TEST(StandInDrawing, VideoShowsTheCurrentFrame) {
    ScreenshotFixture f;
    installAudio(f.engine);
    const Rgba8 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    auto clip = std::make_shared<VideoClip>();
    clip->name = "lights";
    clip->fps = 10;
    for (int i = 0; i < 3; ++i) {
        std::string path = "Videos/lights/" + std::to_string(i) + ".png";
        f.backend->defineTexture(path, Image(200, 100, colours[i]));
        clip->frames.push_back(path);
    }
    GameObject* wall = f.scene->createGameObject("wallpaper");
    auto* player = wall->addComponent<VideoPlayer>(clip);
    wall->addComponent<VideoSpriteRenderer>();

    // The size comes from the stored texture sizes the backend answers for defined pictures.
    Image a = f.shot("standin_video_0");
    EXPECT_TRUE(near(f.at(a, 0, 0), colours[player->frame()]));
    for (int i = 0; i < 6; ++i)
        f.engine.frame(1 / 60.f); // 0.1 s more: the next frame
    Image b = f.shot("standin_video_1");
    EXPECT_NE(player->frame(), 0);
    EXPECT_TRUE(near(f.at(b, 0, 0), colours[player->frame() % 3])) << test::str(f.at(b, 0, 0));
    EXPECT_FALSE(near(f.at(a, 0, 0), f.at(b, 0, 0)));
}
