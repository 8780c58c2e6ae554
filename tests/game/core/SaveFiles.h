// Fixture files of the save-format tests: hand-written save files in tests/game/core/saves,
// the fuzzing seed corpus in tests/game/core/corpus and the authored start-up data in data/.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

inline std::filesystem::path sourceDir() {
    return CATHOUSE_SOURCE_ROOT;
}
inline std::filesystem::path savesDir() {
    return sourceDir() / "tests/game/core/saves";
}
inline std::filesystem::path corpusDir() {
    return sourceDir() / "tests/game/core/corpus";
}
inline std::filesystem::path dataDir() {
    return sourceDir() / "data";
}

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace testing_support
