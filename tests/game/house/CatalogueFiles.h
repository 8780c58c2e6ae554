// Where the tests find the shipped catalogue: CATHOUSE_SOURCE_DIR (set by CTest), else the
// source folder this test was built from, so the binary also runs on its own.
#pragma once

#include "game/house/catalogue/FurnitureCatalogue.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue_test {

inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::string& catalogueText() {
    static const std::string text = readFile(sourceDir() / "data" / "furniture_catalogue.json");
    return text;
}

inline const nlohmann::json& catalogueJson() {
    static const nlohmann::json json = nlohmann::json::parse(catalogueText());
    return json;
}

// The shipped catalogue, read once by the reader under test.
const game::FurnitureCatalogue& shippedCatalogue();

struct ExpectedKey {
    std::string type0, type1, picName;
};

// The catalogue's keys in catalogue order with their classes, one JSON array per line, kept
// beside the tests as the reference the file is checked against.
inline const std::vector<ExpectedKey>& expectedKeys() {
    static const std::vector<ExpectedKey> keys = [] {
        std::vector<ExpectedKey> out;
        std::istringstream lines(readFile(sourceDir() / "tests" / "game" / "house" / "catalogue_keys.txt"));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            auto row = nlohmann::json::parse(line);
            out.push_back(
                {row.at(0).get<std::string>(), row.at(1).get<std::string>(), row.at(2).get<std::string>()});
        }
        return out;
    }();
    return keys;
}

} // namespace catalogue_test
