// The erase-to-reveal picture: the mask and its brush on their own, then the card under the
// pointer (rubbing along the way, the reports, what the page beneath gets), then its pixels
// as the offscreen renderer draws them.
#include "engine/ui/ScratchCard.h"

#include "EventRecorder.h"
#include "UiFixture.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace engine::ui {
namespace {

using uitest::EventRecorder;
using uitest::Journal;
using uitest::UiWorld;

// Matches whole entries, so a longer entry that merely begins with the text is not counted.
int count(const Journal& j, const std::string& entry) {
    return int(std::count(j.begin(), j.end(), entry));
}

// A renderer remembers the version it last copied and asks what changed since. The answer may
// cover more than was touched but must not leave out a changed pixel.
TEST(PixelTexture, ARendererLearnsWhatChangedSinceItsCopyOrToTakeItAll) {
    PixelTexture t(engine::Image(64, 32));
    const uint64_t start = t.version();
    t.markChanged({4, 4, 8, 8});
    t.markChanged({40, 20, 100, 100}); // clipped to the picture
    // One box round both marks: x from 4 to 64 and y from 4 to 32.
    EXPECT_EQ(t.changedSince(start), (PixelRect{4, 4, 60, 28}));
    EXPECT_TRUE(t.changedSince(t.version()).empty());
    const uint64_t synced = t.version();
    // These marks span just 40 x 1 pixels, but a history that no longer reaches back to `synced`
    // cannot tell, so the whole picture is reported.
    for (int i = 0; i < 40; ++i) // further behind than the history reaches
        t.markChanged({i, 0, 1, 1});
    EXPECT_EQ(t.changedSince(synced), (PixelRect{0, 0, 64, 32}));
    t.markAllChanged();
    EXPECT_EQ(t.changedSince(t.version() - 1), (PixelRect{0, 0, 64, 32}));
}

TEST(ScratchMask, StampTakesItsShareAndRepeatedRubbingReachesNothing) {
    ScratchMask mask(40, 30);
    ScratchBrush brush = ScratchBrush::round(9, 0.5f);
    EXPECT_EQ(brush.at(4, 4), 255);
    EXPECT_EQ(brush.at(0, 0), 0);

    PixelRect changed = mask.stamp(brush, {20, 15});
    // The 9 wide brush reaches 4 pixels either side of its centre: 20 - 4 = 16 and 15 - 4 = 11.
    EXPECT_EQ(changed, (PixelRect{16, 11, 9, 9}));
    EXPECT_EQ(mask.coverAt(20, 15), 0);
    EXPECT_EQ(mask.coverAt(10, 10), 255);
    uint8_t rim = mask.coverAt(23, 15); // the soft edge: partly gone
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
    // Taking a share of what is left can stall above 0 through rounding in whole numbers. The rim
    // must still reach exactly 0, or faint cover would stay however long one rubs.
    for (int i = 0; i < 40; ++i)
        mask.stamp(brush, {20, 15});
    EXPECT_EQ(mask.coverAt(23, 15), 0);
    EXPECT_FLOAT_EQ(mask.uncoveredFraction(), mask.recount());
}

// The points range 20 pixels beyond the mask on all sides, so strokes get clipped, and they
// overlap, so pixels already bare must not be counted twice. Either could make a running sum drift
// from the recount.
TEST(ScratchMask, RunningFractionAgreesWithACountOfEveryPixel) {
    ScratchMask mask(120, 80);
    ScratchBrush brush = ScratchBrush::round(14);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-20, 140), y(-20, 100);
    Vec2 at{60, 40};
    for (int i = 0; i < 300; ++i) {
        Vec2 next{x(rng), y(rng)};
        mask.stroke(brush, at, next, 3);
        at = next;
    }
    float running = mask.uncoveredFraction();
    EXPECT_GT(running, 0.5f);
    EXPECT_NEAR(running, mask.recount(), 1e-6);
    mask.clearAll();
    EXPECT_FLOAT_EQ(mask.uncoveredFraction(), 1);
    mask.reset();
    EXPECT_FLOAT_EQ(mask.uncoveredFraction(), 0);
}

TEST(ScratchMask, AStrokeLeavesAnUnbrokenBandAndBadPointsChangeNothing) {
    ScratchMask mask(200, 40);
    ScratchBrush brush = ScratchBrush::round(10);
    mask.stroke(brush, {5, 20}, {195, 20}, 2.5f, false);
    // Both end points are included: the stroke has to clear them as well as what lies between.
    for (int x = 5; x <= 195; ++x)
        EXPECT_EQ(mask.coverAt(x, 20), 0) << "gap at x = " << x;
    EXPECT_EQ(mask.coverAt(100, 35), 255);

    const float before = mask.uncoveredFraction();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(mask.stamp(brush, {nan, 3}).empty());
    EXPECT_TRUE(mask.stamp(brush, {-500, 20}).empty()); // wholly outside
    // The start (0, 0) is on the mask, so an empty result means the stroke is refused before its
    // first stamp.
    EXPECT_TRUE(mask.stroke(brush, {0, 0}, {inf, 5}, 2).empty());
    // This line does cross the mask, along y = x, so the unchanged fraction shows that stamping
    // ends before it gets there.
    mask.stroke(brush, {-1e9f, -1e9f}, {1e9f, 1e9f}, 0); // a jump across the world: cut short
    EXPECT_FLOAT_EQ(mask.uncoveredFraction(), before);
}

// A page with a card on it, as a story chapter has: the page takes drags, the card rubs.
struct CardWorld : UiWorld {
    Journal journal;
    GameObject* page = nullptr;
    ScratchCard* card = nullptr;
    std::vector<float> progress, completed;

    // The listeners capture `this`, so a CardWorld must stay at the address it was built at.
    CardWorld() {
        page = element("Page", {1080, 1920});
        page->addComponent<ui::Image>()->setColor(Color::white());
        page->addComponent<EventRecorder>(&journal);
        GameObject* go = element("Card", {600, 400}, {0, 0}, page); // screen 240..840 x 760..1160
        card = go->addComponent<ScratchCard>();
        card->setBrushSize(80);
        card->onProgress.addListener([this](float f) { progress.push_back(f); });
        card->onCompleted.addListener([this](float f) { completed.push_back(f); });
        frame();
    }
    // The last move lands exactly on `to`, so the release adds no distance. The gaps between moves
    // are the card's to fill: 480 px in 20 steps is 24 px a move.
    void rub(Vec2 from, Vec2 to, int steps = 20) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            move(Vec2::lerp(from, to, float(i) / steps));
        release(to);
    }
    // Cover left at a screen point (the card is at scale 1, one mask pixel per two).
    int coverAt(Vec2 screen) const {
        // Screen (540, 960) becomes mask pixel ((540 - 240) / 2, (960 - 760) / 2) = (150, 100).
        // The point must lie on the card.
        return card->mask().coverAt(int((screen.x - 240) / 2), int((screen.y - 760) / 2));
    }
};

TEST(ScratchCard, RubsAlongThePointersWayAndReportsWhileRubbing) {
    CardWorld w;
    w.rub({300, 960}, {780, 960});
    EXPECT_EQ(w.coverAt({300, 960}), 0);
    EXPECT_EQ(w.coverAt({540, 960}), 0);
    EXPECT_EQ(w.coverAt({780, 960}), 0);
    EXPECT_EQ(w.coverAt({540, 1120}), 255);
    ASSERT_GE(w.progress.size(), 5u);
    EXPECT_TRUE(std::is_sorted(w.progress.begin(), w.progress.end()));
    EXPECT_FLOAT_EQ(w.progress.back(), w.card->uncoveredFraction());
    // The way is 480 px long, so with round ends the band is at most about 43,400 of 240,000 px,
    // or 0.18; a soft edge takes a little off.
    EXPECT_GT(w.card->uncoveredFraction(), 0.1f); // a band 80 high across 400
    EXPECT_LT(w.card->uncoveredFraction(), 0.25f);
    EXPECT_TRUE(w.completed.empty());
    EXPECT_EQ(count(w.journal, "Page:Drag"), 0) << "rubbing must not drag the page";
}

TEST(ScratchCard, CompletesOnceAtItsThresholdThenLetsDragsThroughToThePage) {
    CardWorld w;
    w.card->setCompletionThreshold(0.9f);
    // Passes 30 px apart overlap under an 80 px brush, so no strip is left between them. The loop
    // stops at the first completion, since a further pass would already be the case tested below.
    for (float y = 765; y <= 1160 && w.completed.empty(); y += 30)
        w.rub({245, y}, {835, y}, 12);
    ASSERT_EQ(w.completed.size(), 1u);
    EXPECT_FLOAT_EQ(w.completed[0], 1); // the rest is taken away
    EXPECT_TRUE(w.card->completed());
    EXPECT_FLOAT_EQ(w.card->uncoveredFraction(), 1);
    size_t reports = w.progress.size();

    w.rub({540, 800}, {540, 1100});
    EXPECT_EQ(w.progress.size(), reports);
    EXPECT_EQ(w.completed.size(), 1u);
    EXPECT_GT(count(w.journal, "Page:Drag"), 0);
    for (const DrawCommand& c : w.draw())
        EXPECT_NE(c.source, "Card cover") << "a complete card draws no cover";
}

TEST(ScratchCard, NotInteractableItIsNoTargetAndResetStartsOver) {
    CardWorld w;
    w.card->setInteractable(false);
    w.rub({300, 960}, {780, 960});
    EXPECT_FLOAT_EQ(w.card->uncoveredFraction(), 0);
    // Checked before the card is enabled again, because the journal keeps adding up.
    EXPECT_GT(count(w.journal, "Page:Drag"), 0);

    w.card->setInteractable(true);
    w.rub({300, 960}, {780, 960});
    EXPECT_GT(w.card->uncoveredFraction(), 0.1f);
    w.card->reset();
    EXPECT_FLOAT_EQ(w.card->uncoveredFraction(), 0);
    EXPECT_EQ(w.coverAt({540, 960}), 255);

    // A copy keeps its settings and listeners, with a whole cover of its own.
    w.rub({300, 960}, {780, 960});
    // The original has just been rubbed again, so a fraction of 0 in the copy shows that it did
    // not take over the worn cover.
    GameObject* copy = w.scene().Instantiate(w.card->gameObject(), w.page);
    w.frame();
    auto* other = copy->getComponent<ScratchCard>();
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(other->uncoveredFraction(), 0);
    EXPECT_FLOAT_EQ(other->brushSize(), 80);
    // With shared pixels, rubbing one card would clear the other.
    EXPECT_NE(other->coverPixels(), w.card->coverPixels());
}

// --- pixels

constexpr Rgba8 kPicture{220, 40, 40, 255};

// Compares channel by channel and leaves alpha out.
bool near(Rgba8 a, Rgba8 b, int tolerance = 16) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// On failure the backend's message becomes a test failure and null is returned. The options borrow
// the engine's log, so the engine has to outlive the backend.
std::unique_ptr<SdlRenderBackend> offscreen(Engine& engine, PixelSize size) {
    SdlRenderOptions options;
    options.log = &engine.log();
    std::string error;
    auto b = SdlRenderBackend::createOffscreen(size, options, &error);
    if (!b) ADD_FAILURE() << error;
    return b;
}

// The frame updates the scene, renderFrame draws it and capture reads the pixels back, in that
// order. `backend` must be the one now set on w.graphics, or the pixels read are not those just
// drawn. An empty image is returned when there is no frame.
engine::Image capture(UiWorld& w, SdlRenderBackend* backend, const std::string& name) {
    w.frame();
    w.graphics->renderFrame(w.engine);
    auto image = backend->capture();
    if (!image) {
        ADD_FAILURE() << "no frame";
        return {};
    }
    if (const char* dir = std::getenv("CATHOUSE_BUILD_DIR")) {
        std::filesystem::path out = std::filesystem::path(dir) / "screenshots" / "ui";
        std::filesystem::create_directories(out);
        savePng(*image, (out / (name + ".png")).string());
    }
    return *image;
}

TEST(ScratchCardPixels, TheRubbedBandShowsThePictureInEveryRendererThatDrawsIt) {
    UiWorld w({540, 960}); // the canvas is at scale 0.5: the card covers 120..420 x 380..580
    GameObject* go = w.element("Card", {600, 400});
    auto* card = go->addComponent<ScratchCard>();
    auto picture = std::make_shared<PixelTexture>(engine::Image(8, 8, kPicture));
    card->setPicture(Sprite::fromPixels(picture, "picture"));
    card->setCoverColor(Color::rgba8(160, 160, 170));
    card->setBrushSize(60);
    w.frame();

    auto first = offscreen(w.engine, {540, 960});
    // Taken before the move, since `first` is empty afterwards and capture still needs the
    // backend.
    SdlRenderBackend* backend = first.get();
    w.graphics->setBackend(std::move(first));
    engine::Image before = capture(w, backend, "scratch_card_whole");
    EXPECT_TRUE(near(before.pixel(270, 480), {160, 160, 170, 255}));

    auto rub = [&](Vec2 from, Vec2 to) {
        w.press(from);
        for (int i = 1; i <= 10; ++i)
            w.move(Vec2::lerp(from, to, i / 10.0f));
        w.release(to);
    };
    rub({140, 480}, {400, 480});
    engine::Image band = capture(w, backend, "scratch_card_band");
    // At half scale the brush of 60 is 30 px wide, so the band reaches 15 px either side of y =
    // 480, and 565 is well clear of it.
    for (int x : {150, 270, 390})
        EXPECT_TRUE(near(band.pixel(x, 480), kPicture)) << "x = " << x;
    EXPECT_TRUE(near(band.pixel(270, 565), {160, 160, 170, 255}));

    // A second stroke reaches the renderer that already holds the cover (only what changed).
    rub({270, 395}, {270, 565});
    engine::Image cross = capture(w, backend, "scratch_card_cross");
    EXPECT_TRUE(near(cross.pixel(270, 560), kPicture));
    // This point is 120 px from the second stroke and 80 from the first, so its cover must remain.
    EXPECT_TRUE(near(cross.pixel(150, 560), {160, 160, 170, 255}));

    // A renderer made now (a headless run's first screenshot) draws the same picture.
    auto second = offscreen(w.engine, {540, 960});
    SdlRenderBackend* fresh = second.get();
    w.graphics->setBackend(std::move(second));
    engine::Image again = capture(w, fresh, "scratch_card_fresh_renderer");
    // The new backend holds no earlier copy to patch, so it needs the whole cover with both
    // strokes in it. The tolerance is 2 because the two pictures show the same scene, and ASSERT
    // stops at the first differing point instead of reporting up to 1247.
    for (int y = 380; y < 580; y += 7)
        for (int x = 120; x < 420; x += 7)
            ASSERT_TRUE(near(again.pixel(x, y), cross.pixel(x, y), 2)) << x << "," << y;
}

} // namespace
} // namespace engine::ui
