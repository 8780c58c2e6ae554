// Replays the fuzzing seed corpus (and whatever the fuzzer found worth keeping there) through
// the loader under the sanitizers of the test build.
#include "tests/game/core/SaveFiles.h"
#include "tests/game/core/fuzz/SaveLoaderFuzzEntry.h"

#include <gtest/gtest.h>

TEST(SaveCorpus, EveryFileLoadsOrFailsCleanly) {
    size_t files = 0, readable = 0;
    for (auto& entry : std::filesystem::directory_iterator(testing_support::corpusDir())) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string bytes = testing_support::readAll(entry.path());
        int loaded = fuzzing::loadSaveBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++files;
        if (loaded > 0) ++readable;
        // Seeds named "ok-*" are real saves and must read.
        if (entry.path().filename().string().starts_with("ok-")) {
            EXPECT_GT(loaded, 0);
        }
    }
    EXPECT_GE(files, 5u);
    EXPECT_GE(readable, 4u);
}
