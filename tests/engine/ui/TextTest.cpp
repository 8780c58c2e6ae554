/*
 * Follows label text from markup to drawn output, one stage at a time. The first tests feed
 * parseRichText and parseHtmlColor directly, the middle ones pass parsed runs to layoutText
 * through linesOf, and the last ones put a Text component on a UiWorld canvas and read back its
 * draw commands. GridMetrics stands behind every width here, so expected breaks and positions can
 * be worked out by counting characters.
 */
#include "engine/ui/Text.h"

#include "UiFixture.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

// Inside the namespace: engine::ui::Image, not the renderer's picture type.
namespace engine::ui {

using uitest::GridMetrics;
using uitest::UiWorld;

namespace {
const Color kRed = Color::rgba8(255, 0, 0);
const Color kOrange = Color::rgba8(255, 165, 0);

// Brackets mark where each run starts and ends, so one string comparison checks the text and the
// split together.
std::string joined(const std::vector<StyledRun>& runs) {
    std::string s;
    for (auto& r : runs)
        s += "[" + r.text + "]";
    return s;
}
} // namespace

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
    TextStyle base;
    base.color = Color::white();
    auto runs =
        parseRichText("获得<color=#FF0000>50</color>小鱼干和<color=orange><b>猫粮</b></color>！", base);
    // Stops the test on a mismatch, because the lines below index five runs.
    ASSERT_EQ(joined(runs), "[获得][50][小鱼干和][猫粮][！]");
    EXPECT_EQ(runs[0].style.color, Color::white());
    EXPECT_EQ(runs[1].style.color, kRed);
    EXPECT_EQ(runs[2].style.color, Color::white()) << "closing the tag restores the colour";
    EXPECT_EQ(runs[3].style.color, kOrange);
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_FALSE(runs[4].style.bold);
}

TEST(RichText, WhatIsNotMarkupStaysAsWritten) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // In the last case the first < opens no tag and is kept as text, while the <b> right after it
    // still works as a tag, giving "<x".
    const Case cases[] = {
        {"我<3猫", "我<3猫"},
        {"<color=#GG0000>错</color>", "<color=#GG0000>错</color>"}, // bad colour: tag and its close shown
        {"a</b>b", "a</b>b"},                                       // closes nothing
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<b>粗", "粗"}, // open to the end
        {"<size=40>大</size>小", "大小"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<<b>x</b>", "<x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripRichText(c.text), c.shown) << c.text;
}

TEST(RichText, SizeAndAlphaFollowTheLabel) {
    TextStyle base;
    base.fontSize = 20;
    base.color = {1, 1, 1, 0.5f};
    auto runs = parseRichText("a<size=40>b<color=#00FF0080>c</color></size>", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].style.fontSize, 40);
    // The hex alpha 80 is 128 of 255, multiplied by the label's own 0.5: about 0.251.
    EXPECT_NEAR(runs[2].style.color.a, 0.5f * 128 / 255, 1e-4f)
        << "a fading label fades its coloured words too";
}

TEST(HtmlColor, ParsesTheUsualForms) {
    EXPECT_EQ(parseHtmlColor("#FF8000"), Color::rgba8(255, 128, 0));
    EXPECT_EQ(parseHtmlColor("#ff800080"), Color::rgba8(255, 128, 0, 128));
    // Each short digit is doubled: F becomes FF (255), 8 becomes 88 (136) and 0 becomes 00.
    EXPECT_EQ(parseHtmlColor("#F80"), Color::rgba8(255, 136, 0));
    EXPECT_EQ(parseHtmlColor("Red"), kRed);
    EXPECT_EQ(parseHtmlColor("grey"), parseHtmlColor("gray"));
    // Five digits fit none of the accepted lengths, so no colour comes back.
    EXPECT_FALSE(parseHtmlColor("#12345"));
    EXPECT_FALSE(parseHtmlColor("FF0000")) << "hex needs its #";
    EXPECT_FALSE(parseHtmlColor(""));
}

namespace {
// Glues the runs of each laid-out line together, dropping their styles, so that tests compare only
// where the lines break. At the default size of 10 a Chinese character is 10 px wide and a Latin
// letter 5 px.
std::vector<std::string> linesOf(const std::string& text, float width, float size = 10) {
    GridMetrics m;
    TextStyle base;
    base.fontSize = size;
    TextLayout lay = layoutText(parseRichText(text, base), base, {width, true, 1}, m);
    std::vector<std::string> out;
    for (auto& l : lay.lines) {
        std::string s;
        for (auto& r : l.runs)
            s += r.text;
        out.push_back(s);
    }
    return out;
}
using Lines = std::vector<std::string>;
} // namespace

TEST(TextLayout, BreaksChineseBetweenAnyCharacters) {
    // 10 px per character, 50 px lines: five characters a line.
    EXPECT_EQ(linesOf("一二三四五六七八九十一二", 50), (Lines{"一二三四五", "六七八九十", "一二"}));
}

TEST(TextLayout, KeepsPunctuationWithItsCharacter) {
    // "五，" may not split: the comma never starts a line, so 五 moves down with it.
    EXPECT_EQ(linesOf("一二三四五，六七", 50), (Lines{"一二三四", "五，六七"}));
    // The opening mark would still fit as the fifth character of line one, but it moves down to
    // stay with 五.
    EXPECT_EQ(linesOf("一二三四「五」", 50), (Lines{"一二三四", "「五」"}))
        << "an opening mark never ends a line";
}

TEST(TextLayout, LatinWordsWrapAtSpacesAndLongWordsAreCut) {
    // Latin letters are 5 px: "hello" is 25 px, a space 5 px.
    EXPECT_EQ(linesOf("hello world again", 50), (Lines{"hello", "world", "again"}));
    EXPECT_EQ(linesOf("hello world again", 60), (Lines{"hello world", "again"})) << "55 px fit in 60";
    // Twelve letters without a space are 60 px, so the word is cut after the six that fill 30 px.
    EXPECT_EQ(linesOf("abcdefghijkl", 30), (Lines{"abcdef", "ghijkl"}));
    // 猫cat takes 10 + 15 = 25 px; the second 猫 would make 35, so it wraps although there is no
    // space.
    EXPECT_EQ(linesOf("猫cat猫", 30), (Lines{"猫cat", "猫"})) << "a break between Chinese and Latin";
}

TEST(TextLayout, HardBreaksAndEmptyLines) {
    // A newline at the very end still opens one more, empty line, whereas an empty text has no
    // lines at all.
    EXPECT_EQ(linesOf("一\n\n二\n", 100), (Lines{"一", "", "二", ""}));
    EXPECT_EQ(linesOf("", 100), (Lines{}));
}

TEST(Text, LineCountAndDrawnRunsOfALabel) {
    UiWorld w;
    // Centred on the 1080 x 1920 screen, the label covers x 440..640 and y 860..1060; the
    // positions below follow from that.
    GameObject* go = w.element("label", {200, 200});
    auto* text = go->addComponent<Text>();
    text->setFontSize(20);
    text->setText("小猫<color=#FF0000>拉屎</color>了，快来清理猫砂盆吧");
    // 14 characters at 20 px in 200 px lines: ten, then four.
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_NEAR(text->preferredHeight(), 2 * 25, 0.01f);

    auto cmds = w.draw();
    // These point into cmds, so they may be used only until cmds is assigned again further down.
    std::vector<const DrawCommand*> runs;
    for (auto& c : cmds)
        if (c.kind == DrawKind::Text) runs.push_back(&c);
    ASSERT_EQ(runs.size(), 4u) << "小猫 | 拉屎 | 了，快来清理 on line one, 猫砂盆吧 on line two";
    EXPECT_EQ(runs[0]->text, "小猫");
    EXPECT_EQ(runs[1]->text, "拉屎");
    EXPECT_EQ(runs[1]->color, kRed);
    EXPECT_EQ(runs[2]->text, "了，快来清理");
    EXPECT_EQ(runs[3]->text, "猫砂盆吧");
    // Upper-left: line one's top is the rect's top (1060), its baseline one em lower.
    EXPECT_NEAR(runs[0]->rect.x, 440, 0.01f);
    EXPECT_NEAR(runs[0]->baselineY, 1060 - 20, 0.01f);
    EXPECT_NEAR(runs[1]->rect.x, 440 + 40, 0.01f);
    // One line height (25) below line one's baseline.
    EXPECT_NEAR(runs[3]->baselineY, 1060 - 25 - 20, 0.01f);
    EXPECT_EQ(runs[0]->fontSize, 20);

    text->setText("一二三");
    text->setAlignment(TextAnchor::MiddleCenter);
    cmds = w.draw();
    ASSERT_EQ(cmds.size(), 1u);
    // Three characters of 20 px make 60 px, so the text starts 30 px left of the centre.
    EXPECT_NEAR(cmds[0].rect.x, 540 - 30, 0.01f);
    EXPECT_NEAR(cmds[0].rect.center().y, 960, 0.01f);
}

TEST(Text, ScaledCanvasesScaleTheDrawnText) {
    UiWorld w({540, 960});
    GameObject* go = w.element("label", {400, 100});
    auto* text = go->addComponent<Text>("你好");
    text->setFontSize(40);
    auto cmds = w.draw();
    ASSERT_EQ(cmds.size(), 1u);
    // The screen is half the reference size, so 40 canvas pixels are drawn as 20 and the two
    // characters are 40 px wide together.
    EXPECT_EQ(cmds[0].fontSize, 20);
    EXPECT_NEAR(cmds[0].rect.width, 40, 0.01f);
    EXPECT_EQ(text->lineCount(), 1) << "layout is in canvas pixels, the same on every screen";
}

TEST(Text, TruncateDropsLinesThatDoNotFit) {
    UiWorld w;
    GameObject* go = w.element("label", {40, 50});
    auto* text = go->addComponent<Text>("一二三四五六七八");
    text->setFontSize(20); // two per line, 25 px lines: two lines fit in 50
    EXPECT_EQ(text->lineCount(), 4);
    // lineCount still reports all four lines; truncation only leaves out the draw commands of
    // those that do not fit.
    EXPECT_EQ(w.draw().size(), 2u);
    text->setVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(w.draw().size(), 4u);
    // C3 starts a two-byte UTF-8 sequence whose second byte is absent, so it turns into the
    // replacement character.
    text->setText(std::string("坏\xC3"));
    EXPECT_EQ(text->text(), "坏\uFFFD") << "broken bytes are shown, not dropped";
}

} // namespace engine::ui
