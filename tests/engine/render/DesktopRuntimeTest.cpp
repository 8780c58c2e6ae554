/*
 * Checks the desktop window's size and frame cap as plain calculations, and the message given when
 * no display can be opened.
 */
#include "engine/app/sdl/DesktopRuntime.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/sdl/PortraitWindow.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DesktopWindow, IsAsTallAsTheDisplayAndNineSixteenthsOfItWideDividingFirst) {
    struct Case {
        int display;
        PixelSize window;
    };
    // Dividing first drops the remainder: 1080 / 16 is 67, times 9 is 603, where multiplying first
    // would give 607. A display height of 0 falls back to 1080 by 1920.
    for (const Case& c : {Case{1080, {603, 1080}}, Case{1440, {810, 1440}}, Case{1920, {1080, 1920}},
                          Case{1050, {585, 1050}}, Case{0, {1080, 1920}}}) {
        EXPECT_EQ(portraitWindowSize(c.display), c.window) << c.display;
    }
}

TEST(DesktopWindow, FramesAreCappedAtSixty) {
    EXPECT_EQ(desktopFrameCap(60), 60);
    EXPECT_EQ(desktopFrameCap(144), 60);
    EXPECT_EQ(desktopFrameCap(30), 30);
    // A refresh rate of zero or below gives the cap itself, not a limit of no frames.
    EXPECT_EQ(desktopFrameCap(0), 60);
    EXPECT_EQ(desktopFrameCap(-1), 60);
}

TEST(DesktopWindow, WithoutADisplayItSaysSoInOneLineAndShowsTheHeadlessCommand) {
    // The tests run on SDL's dummy video driver: no real display.
    DesktopRuntime runtime;
    std::string error;
    EXPECT_FALSE(runtime.open(LaunchOptions{}, &error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("--screenshot"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
}
