// The game binary in a real window: a virtual X server of its own (Xvfb, drawn by Mesa's OpenGL),
// the house drawn in the window, a click on 装修 sent through X (XTest) as a mouse would send it,
// and the window's own pixels read back from the X server (XGetImage), not an offscreen copy.
//
// Without Xvfb, or when it cannot start, the test is skipped with the reason; scripts/deps
// installs it, so on a developer machine and in CI it runs.
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, True, False, ...) would break its headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The virtual display: the game's window is as tall as the display and 9/16 as wide.
constexpr int kDisplayWidth = 540;
constexpr int kDisplayHeight = 960;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A child process started by this test, ended by its own id when the test is done.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    // Forks and runs `argv` with `env` added to the environment; its output goes to `output`
    // (or nowhere). False when the fork failed.
    bool start(const std::vector<std::string>& argv,
               const std::vector<std::pair<std::string, std::string>>& env,
               const std::string& output = "/dev/null") {
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            int null = open("/dev/null", O_RDONLY);
            int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, STDIN_FILENO);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            for (auto& [key, value] : env)
                setenv(key.c_str(), value.c_str(), 1);
            std::vector<char*> args;
            for (auto& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        return true;
    }

    // The exit status once the child ended within `timeout`, or nothing.
    std::optional<int> waitFor(std::chrono::milliseconds timeout) {
        auto until = Clock::now() + timeout;
        while (pid_ > 0) {
            int status = 0;
            pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (Clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        if (!waitFor(5s) && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Reads the display number Xvfb writes to `fd` once it accepts connections.
std::optional<int> readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
    std::string text;
    auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return std::nullopt; // Xvfb ended without a display
        text.append(buf, static_cast<size_t>(n));
        if (text.find('\n') != std::string::npos) return std::atoi(text.c_str());
    }
    return std::nullopt;
}

bool eventually(std::chrono::milliseconds timeout, const std::function<bool()>& test) {
    auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        if (test()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return test();
}

// The top-level window with this title, once it is on screen.
Window findWindow(Display* display, const char* title) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == title && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

int maskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The colour the X server holds for the window's pixel at a point of the 1080 x 1920 reference
// screen, measured from the top left.
Rgb pixelAt(Display* display, Window window, int referenceX, int referenceYFromTop) {
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    int x = referenceX * a.width / 1080, y = referenceYFromTop * a.height / 1920;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    unsigned long p = XGetPixel(image, 0, 0);
    Rgb c{int((p & image->red_mask) >> maskShift(image->red_mask)),
          int((p & image->green_mask) >> maskShift(image->green_mask)),
          int((p & image->blue_mask) >> maskShift(image->blue_mask))};
    XDestroyImage(image);
    return c;
}

bool near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

std::string show(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void clickAt(Display* display, Window window, int referenceX, int referenceYFromTop) {
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), referenceX * a.width / 1080,
                          referenceYFromTop * a.height / 1920, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

// Points of the reference screen, from the top left, and what the house shows there.
constexpr int kDecorateX = 140, kDecorateY = 1738; // the middle of the 装修 button
constexpr int kCloseX = 996, kCloseY = 1536;       // where the panel's 关闭 button appears
constexpr Rgb kDecorateButton{255, 144, 128};
constexpr Rgb kBackdrop{255, 216, 184};

} // namespace

TEST(RealWindow, TheHouseIsDrawnInAnXWindowAndAClickThroughXOpensDecoration) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on PATH (scripts/deps installs the xvfb package)";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Child xvfb;
    ASSERT_TRUE(xvfb.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                            std::to_string(kDisplayWidth) + "x" + std::to_string(kDisplayHeight) + "x24",
                            "-nolisten", "tcp", "-noreset"},
                           {}));
    close(fds[1]);
    std::optional<int> number = readDisplayNumber(fds[0], 15s);
    close(fds[0]);
    if (!number) GTEST_SKIP() << "Xvfb did not start a display within 15 s; no X server to open a window on";
    std::string displayName = ":" + std::to_string(*number);
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) GTEST_SKIP() << "cannot connect to the X server Xvfb started on " << displayName;
    // Windows come and go while the game starts (SDL makes and drops helper windows): asking about
    // one that has just gone is an answer, not a reason for Xlib's default handler to end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor)) << "Xvfb without XTest";

    testing_support::TempFolder data;
    std::filesystem::path log = data / "run.log";
    Child game;
    ASSERT_TRUE(game.start({CATHOUSE_BINARY, "--scene", "mainScene", "--skip-tutorial", "--data-dir",
                            (data / "private").string(), "--clock", "2024-05-01T12:00:00", "--seed", "1",
                            "--frames", "3600", "--log-file", log.string()},
                           // The system's D-Bus and OpenGL libraries keep a few allocations to the
                           // end, which a sanitized build would report as the game's leaks.
                           {{"DISPLAY", displayName},
                            {"SDL_VIDEODRIVER", "x11"},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"ASAN_OPTIONS", "detect_leaks=0"}},
                           (data / "output.txt").string()));

    Window window = 0;
    ASSERT_TRUE(eventually(30s, [&] { return (window = findWindow(display, "CatHouse")) != 0; }))
        << "no game window appeared; the log:\n"
        << testing_support::TempFolder::read(log);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    EXPECT_EQ(attributes.height, kDisplayHeight) << "as tall as the display";
    EXPECT_EQ(attributes.width, kDisplayHeight / 16 * 9);

    // The house with its buttons, in the window's own pixels.
    EXPECT_TRUE(eventually(30s,
                           [&] {
                               return near(pixelAt(display, window, kDecorateX, kDecorateY), kDecorateButton,
                                           40) &&
                                      near(pixelAt(display, window, kCloseX, kCloseY), kBackdrop, 30);
                           }))
        << "装修 shows " << show(pixelAt(display, window, kDecorateX, kDecorateY)) << ", the backdrop "
        << show(pixelAt(display, window, kCloseX, kCloseY));

    clickAt(display, window, kDecorateX, kDecorateY);
    EXPECT_TRUE(eventually(15s,
                           [&] {
                               Rgb close = pixelAt(display, window, kCloseX, kCloseY);
                               return close.r > 180 && close.g < 120 && close.b < 120;
                           }))
        << "the panel's red 关闭 button did not appear; the spot shows "
        << show(pixelAt(display, window, kCloseX, kCloseY));

    // Escape is the back key: the game quits and saves like a player leaving.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), False, CurrentTime);
    XSync(display, False);
    std::optional<int> exit = game.waitFor(20s);
    EXPECT_EQ(exit, std::optional<int>(0)) << "the game did not quit on Escape, or not cleanly:\n"
                                           << testing_support::TempFolder::read(data / "output.txt");
    XCloseDisplay(display);

    std::string text = testing_support::TempFolder::read(log);
    EXPECT_NE(text.find("Desktop window 540x960, renderer opengl"), std::string::npos) << text;
}
