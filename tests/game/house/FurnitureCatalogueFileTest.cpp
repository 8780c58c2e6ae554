// Start-up reads the catalogue through the engine's resources: the shipped file from the source
// data/ folder, and one clear line for a missing or broken file. CTest runs each test in a
// process of its own, so each starts with no catalogue installed.
#include "game/house/catalogue/FurnitureCatalogueFile.h"

#include "CatalogueFiles.h"
#include "engine/base/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "game/house/catalogue/FurnitureLibrary.h"

#include <gtest/gtest.h>

using game::FurnitureLibrary;

namespace {
engine::Log& quietLog() {
    static engine::Log log;
    log.setStderr(false);
    return log;
}
} // namespace

TEST(FurnitureCatalogueFile, AMissingCatalogueGivesOneLineThatIsAlsoLogged) {
    if (FurnitureLibrary::isLoaded()) GTEST_SKIP() << "a catalogue is already loaded in this process";
    engine::MemoryResources resources;
    engine::Log& log = quietLog();
    log.clearHistory();
    auto error = game::loadFurnitureLibrary(resources, &log);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("furniture_catalogue.json"), std::string::npos) << *error;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, *error));
    EXPECT_FALSE(FurnitureLibrary::isLoaded());
}

TEST(FurnitureCatalogueFile, AMalformedCatalogueIsRefusedWithTheReadersLine) {
    if (FurnitureLibrary::isLoaded()) GTEST_SKIP() << "a catalogue is already loaded in this process";
    for (const char* text : {"", "[", "{}", "[{\"cost\": 1}]"}) {
        engine::MemoryResources resources;
        resources.add("furniture_catalogue.json", text);
        auto error = game::loadFurnitureLibrary(resources, nullptr);
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find("furniture_catalogue.json"), std::string::npos) << *error;
        EXPECT_FALSE(FurnitureLibrary::isLoaded());
    }
}

TEST(FurnitureCatalogueFile, TheShippedCatalogueLoadsFromTheDataFolderThroughPhysfs) {
    engine::Paths paths;
    paths.resources = catalogue_test::sourceDir() / "data";
    engine::Log& log = quietLog();
    engine::PhysfsFileSystem files(paths, &log);
    EXPECT_EQ(game::loadFurnitureLibrary(files, &log), std::nullopt);
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().size(), 910u);
    ASSERT_NE(FurnitureLibrary::returnFurnitureItem("金辉条纹壁纸 "), nullptr);
    // Once installed, a later call (another scene, a test) changes nothing.
    engine::MemoryResources empty;
    EXPECT_EQ(game::loadFurnitureLibrary(empty, &log), std::nullopt);
    EXPECT_EQ(FurnitureLibrary::furnitureLibrary().size(), 910u);
}
