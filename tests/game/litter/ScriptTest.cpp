// The input scripts docs/scripts/litter-scoop.txt and docs/scripts/litter-book.txt play in the real house
// scene from a new game and end where they say; their screenshots land in build/screenshots/litter/.
#include "ScoopFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/CleanShit.h"
#include "game/litter/ShitManager.h"
#include "game/litter/ShitPicBook.h"
#include "game/manager/GameManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Reads the whole file as raw bytes. The folder comes from CATHOUSE_SOURCE_DIR, or is the working
// directory when that is not set. A file that cannot be opened gives an empty string here, not an
// error.
std::string script(const std::string& name) {
    const char* dir = std::getenv("CATHOUSE_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(dir ? dir : ".") / "docs/scripts" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(LitterScripts, AWholeScoopAndThenTheBook) {
    game::testing::shotFolder();
    game::testing::ScoopHouse h;
    // Taken before the script runs, because the reward is checked as a difference: the scoop has
    // to add exactly 100 to whatever a new game starts with.
    int32_t coins = h.record().money->fishCoin;
    engine::ScriptOutcome scoop = h.game.runScript(script("litter-scoop.txt"));
    EXPECT_TRUE(scoop.ok()) << (scoop.error ? scoop.error->message : "");
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_FALSE(h.cleaning().isOpen());
    EXPECT_EQ(h.record().money->fishCoin, coins + 100);
    EXPECT_FALSE(h.manager().shitPicBooks().empty());
    EXPECT_FALSE(h.timer().ready());

    // Runs in the same house, after the scoop: the tiles counted below are compared with the books
    // which that scoop left in the manager, so no fixed number is needed.
    engine::ScriptOutcome book = h.game.runScript(script("litter-book.txt"));
    EXPECT_TRUE(book.ok()) << (book.error ? book.error->message : "");
    EXPECT_EQ(h.parts.litter.book->unlockedTiles(), int(h.manager().shitPicBooks().size()));
    EXPECT_EQ(h.gm().state, "normal");
    EXPECT_TRUE(h.game.errors().empty());
}
