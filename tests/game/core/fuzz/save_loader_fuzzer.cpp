// libFuzzer target for the save loader: scripts/fuzz SECONDS runs it on the seed corpus in
// tests/game/core/corpus (real save files) and keeps new inputs in build/fuzz/corpus.
#include "tests/game/core/fuzz/SaveLoaderFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::loadSaveBytes(data, size);
    return 0;
}
