/*
 * Checks the script parser on text alone, with no game running. A script gives either its full
 * list of commands, each with its line number, or the first error and no commands at all. The
 * tables pair lines with the expected command or message, so a new command needs a row in both.
 * The last test covers the conversion from seconds to frames.
 */
#include "engine/app/InputScript.h"

#include <gtest/gtest.h>

using engine::ParsedScript;
using engine::parseInputScript;
using engine::ScriptCommand;
using engine::ScriptCommandKind;

namespace {

// Parses a line that must give exactly one command. It uses EXPECT because ASSERT can't be used in
// a function that returns a value, and falls back to a default command so that a failure never
// indexes an empty list.
ScriptCommand only(std::string_view line) {
    ParsedScript p = parseInputScript(line);
    EXPECT_TRUE(p.ok()) << line << " -> " << (p.error ? p.error->toString() : "");
    EXPECT_EQ(p.commands.size(), 1u) << line;
    return p.commands.empty() ? ScriptCommand{} : p.commands[0];
}

} // namespace

TEST(InputScript, GoodLinesGiveTheirCommands) {
    // Fields a row leaves out keep these defaults and are compared too, so a command that fills in
    // a field it doesn't use is caught.
    struct Case {
        const char* line;
        ScriptCommandKind kind;
        engine::Vec2 a{}, b{};
        double seconds = 0;
        int64_t count = 0;
        float amount = 0;
        std::string text;
    };
    // Some rows mark edges. The screen's border counts as inside, so Y 1920 is accepted. World
    // points and advance may be negative. Paths, file names and typed text keep their inner
    // spaces. A # begins a comment after a space, but inside a word, as in 猫#1, it is plain text.
    const Case cases[] = {
        {"wait 1.5", ScriptCommandKind::Wait, {}, {}, 1.5},
        {"frames 10", ScriptCommandKind::Frames, {}, {}, 0, 10},
        {"frames 0", ScriptCommandKind::Frames, {}, {}, 0, 0},
        {"tap 540 960", ScriptCommandKind::Tap, {540, 960}},
        {"tap 0 1920", ScriptCommandKind::Tap, {0, 1920}},
        {"press 10.5 20", ScriptCommandKind::Press, {10.5f, 20}},
        {"move 11 21", ScriptCommandKind::Move, {11, 21}},
        {"release 12 22", ScriptCommandKind::Release, {12, 22}},
        {"drag 100 200 300 400 0.5", ScriptCommandKind::Drag, {100, 200}, {300, 400}, 0.5},
        {"hold 540 960 2", ScriptCommandKind::Hold, {540, 960}, {}, 2},
        {"tapworld -1.25 3", ScriptCommandKind::TapWorld, {-1.25f, 3}},
        {"click Canvas/Panel/OkButton", ScriptCommandKind::Click, {}, {}, 0, 0, 0, "Canvas/Panel/OkButton"},
        {"click Canvas/Shop Panel/Buy", ScriptCommandKind::Click, {}, {}, 0, 0, 0, "Canvas/Shop Panel/Buy"},
        {"wheel -3", ScriptCommandKind::Wheel, {}, {}, 0, 0, -3},
        {"key Escape", ScriptCommandKind::Key, {}, {}, 0, 0, 0, "Escape"},
        {"type 小花 猫", ScriptCommandKind::Type, {}, {}, 0, 0, 0, "小花 猫"},
        {"type 猫#1", ScriptCommandKind::Type, {}, {}, 0, 0, 0, "猫#1"},
        {"waitlog catchable", ScriptCommandKind::WaitLog, {}, {}, 0, 0, 0, "catchable"},
        {"advance 3600", ScriptCommandKind::Advance, {}, {}, 3600},
        {"advance -60", ScriptCommandKind::Advance, {}, {}, -60},
        {"save", ScriptCommandKind::Save},
        {"screenshot out/shot 1.png", ScriptCommandKind::Screenshot, {}, {}, 0, 0, 0, "out/shot 1.png"},
        {"quit", ScriptCommandKind::Quit},
        {"  \ttap 1 2   # trailing comment", ScriptCommandKind::Tap, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptCommand got = only(c.line);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.a, c.a);
        EXPECT_EQ(got.b, c.b);
        EXPECT_DOUBLE_EQ(got.seconds, c.seconds);
        EXPECT_EQ(got.count, c.count);
        EXPECT_FLOAT_EQ(got.amount, c.amount);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.line, 1);
    }
}

TEST(InputScript, ClockTakesADateAndTime) {
    ScriptCommand c = only("clock 2024-05-01T18:30:05");
    EXPECT_EQ(c.kind, ScriptCommandKind::Clock);
    EXPECT_EQ(c.dateTime.toLocalString(), "2024-05-01T18:30:05");
}

TEST(InputScript, CommentsBlankLinesAndLineNumbers) {
    ParsedScript p = parseInputScript("\xEF\xBB\xBF# a whole-line comment\n"
                                      "\n"
                                      "wait 1   # one second\r\n"
                                      "   \n"
                                      "tap 1 2\n"
                                      "quit");
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.commands.size(), 3u);
    EXPECT_EQ(p.commands[0].line, 3);
    EXPECT_EQ(p.commands[1].line, 5);
    EXPECT_EQ(p.commands[2].line, 6);
    EXPECT_EQ(p.commands[2].kind, ScriptCommandKind::Quit);
}

TEST(InputScript, AnEmptyScriptHasNoCommands) {
    // No commands is a valid result, not an error; callers have to cope with an empty list.
    ParsedScript p = parseInputScript("# nothing to do\n\n");
    EXPECT_TRUE(p.ok());
    EXPECT_TRUE(p.commands.empty());
}

TEST(InputScript, BadLinesNameTheLineAndTheFault) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Command names are case sensitive. X 1081 is one past the edge, and nan is refused although
    // number parsers often accept it. A day has 86400 seconds, so 100000 is too long. A date and
    // time split by a space count as two arguments, and February 30 has the right form but doesn't
    // exist.
    const Case cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"TAP 1 2", "unknown command 'TAP'"},
        {"tap 1", "tap needs 2 arguments (X Y), got 1"},
        {"tap 1 2 3", "tap needs 2 arguments (X Y), got 3"},
        {"tap one 2", "tap: X 'one' is not a number"},
        {"tap 1 2x", "tap: Y '2x' is not a number"},
        {"tap 1081 5", "tap: X 1081 is outside the 1080x1920 screen"},
        {"press 5 -1", "press: Y -1 is outside the 1080x1920 screen"},
        {"tap nan 5", "tap: X 'nan' is not a number"},
        {"wait", "wait needs 1 argument (SECONDS), got 0"},
        {"wait -1", "wait: SECONDS -1 must not be negative"},
        {"wait 100000", "wait: SECONDS 100000 is more than a day"},
        {"frames 1.5", "frames: N '1.5' must be a whole number of frames, 0 or more"},
        {"frames -2", "frames: N '-2' must be a whole number of frames, 0 or more"},
        {"drag 1 2 3 4", "drag needs 5 arguments (X1 Y1 X2 Y2 SECONDS), got 4"},
        {"drag 1 2 3 4 -1", "drag: SECONDS -1 must not be negative"},
        {"hold 1 2", "hold needs 3 arguments (X Y SECONDS), got 2"},
        {"tapworld 1", "tapworld needs 2 arguments (X Y in world units), got 1"},
        {"click", "click needs an object PATH"},
        {"waitlog", "waitlog needs the TEXT a log line must contain"},
        {"click Canvas//Ok", "click: PATH 'Canvas//Ok' has an empty object name"},
        {"click /Canvas", "click: PATH '/Canvas' has an empty object name"},
        {"wheel", "wheel needs 1 argument (AMOUNT), got 0"},
        {"key Esc", "key: unknown key name 'Esc'"},
        {"key", "key needs 1 argument (NAME), got 0"},
        {"type", "type needs the TEXT to type"},
        {"type   # only a comment", "type needs the TEXT to type"},
        {"clock 2024-02-30T00:00:00", "clock: '2024-02-30T00:00:00' is not a date and time"},
        {"clock 2024-05-01 18:30:00", "clock needs 1 argument (YYYY-MM-DDTHH:MM:SS), got 2"},
        {"advance soon", "advance: SECONDS 'soon' is not a number"},
        {"save now", "save needs 0 arguments (nothing), got 1"},
        {"screenshot", "screenshot needs the FILE to write"},
        {"quit 1", "quit needs 0 arguments (nothing), got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The faulty line comes third, after a good command and a comment. That shows that
        // comments are counted and that the good command before it is dropped as well.
        ParsedScript p = parseInputScript(std::string("wait 0\n# comment\n") + c.line + "\nquit\n");
        ASSERT_FALSE(p.ok());
        EXPECT_TRUE(p.commands.empty()) << "a bad script runs nothing";
        EXPECT_EQ(p.error->line, 3);
        EXPECT_NE(p.error->message.find(c.message), std::string::npos) << p.error->message;
        // Finding the prefix at position 0 means the text starts with it.
        EXPECT_EQ(p.error->toString().rfind("script:3: ", 0), 0u) << p.error->toString();
    }
}

TEST(InputScript, TheFirstBadLineIsReported) {
    ParsedScript p = parseInputScript("tap 1 2\nfly\nwalk\n");
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.error->toString(), "script:2: unknown command 'fly'");
}

// Rounding goes to the nearest frame, so a positive time can still come to nothing: half a frame
// is about 0.0083 seconds, and 0.008 lies below it.
TEST(InputScript, SecondsBecomeFramesAtSixtyPerSecond) {
    EXPECT_EQ(engine::scriptFramesFor(1.5), 90);
    EXPECT_EQ(engine::scriptFramesFor(0), 0);
    EXPECT_EQ(engine::scriptFramesFor(0.01), 1);  // 0.6 frames rounds up
    EXPECT_EQ(engine::scriptFramesFor(0.008), 0); // 0.48 frames rounds down
}
