// Chapters 3 and 4 played from their input scripts (docs/scripts/story-chapter03.txt and
// story-chapter04.txt), from the first panel to the house, as a new player would with the mouse or
// a finger. Their screenshots land in build/screenshots/story/.
#include "ComicChapters.h"
#include "engine/ui/ScratchCard.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Played {
    std::string scene;
    std::string script;
};

class ChapterScript : public ::testing::TestWithParam<Played> {};

TEST_P(ChapterScript, PlaysFromTheFirstPanelBackToTheHouse) {
    auto game = comic_test::openChapter(GetParam().scene);
    engine::ScriptOutcome outcome =
        game->runScript(readText(sourceDir() / "docs/scripts" / GetParam().script));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty()) << game->errors().front();
}

INSTANTIATE_TEST_SUITE_P(Diary, ChapterScript,
                         ::testing::Values(Played{"Story_03", "story-chapter03.txt"},
                                           Played{"Story_04", "story-chapter04.txt"}),
                         [](const auto& info) { return info.param.scene; });

// The script's rubbing really cleans the photo: stopped before the done button, the dust is gone.
TEST(ChapterScript, TheRubbingInTheScriptCleansThePhoto) {
    auto game = comic_test::openChapter("Story_03");
    std::string script = readText(sourceDir() / "docs/scripts/story-chapter03.txt");
    script = script.substr(0, script.find("click Canvas/Page/PhotoShelf/DoneButton"));
    ASSERT_TRUE(game->runScript(script).ok());
    auto* c = comic_test::chapterOf<game::Story03Controller>(*game);
    EXPECT_GT(c->dear31ErasureDemo->m_progress, 0.9f);
    EXPECT_TRUE(comic_test::shown(*game, "Canvas/Page/PhotoShelf/DoneButton"));
}

} // namespace
