// One fuzzing step of the save loader, shared by the libFuzzer target and the corpus replay
// test. The bytes are read as a plain and as a scrambled save file; whatever reads must also
// survive the repair step and write back to a text that reads again to the same text.
// Anything but a clean load error is a bug: it aborts, so the fuzzer keeps the input.
#pragma once

#include "game/core/FileDataHandler.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveRepair.h"
#include "game/core/SaveScrambler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

// Returns how many of the two readings produced a record.
inline int loadSaveBytes(const uint8_t* data, size_t size) {
    int loaded = 0;
    for (bool scrambled : {false, true}) {
        std::shared_ptr<game::GameData> record;
        try {
            record =
                game::FileDataHandler::fromFileBytes(std::string(reinterpret_cast<const char*>(data), size),
                                                     scrambled, game::kBuiltInCodeWord, 480);
        } catch (const game::savejson::SaveJsonError&) {
            continue; // the load error the player's log would show
        }
        ++loaded;
        std::string first = game::FileDataHandler::toJsonText(*record);
        auto again = game::FileDataHandler::fromJsonText(first, 480); // must not throw
        std::string second = game::FileDataHandler::toJsonText(*again);
        if (first != second) {
            std::fprintf(stderr, "save text changed on a second round:\n%s\n%s\n", first.c_str(),
                         second.c_str());
            std::abort();
        }
        game::repairAfterLoad(*record, nullptr);
        if (record->itemsData->size() != record->itemsNum->size() || !record->money || !record->shop)
            std::abort();
    }
    return loaded;
}

} // namespace fuzzing
