// The pictures this build tree made: the art tool's Images/furniture folder and the bundle the
// build packed from it must give the same sprites, and every picture the catalogue names must be
// in both. Skipped when the build has not drawn the art yet (a tests-only build).
#include "CatalogueFiles.h"
#include "PictureFixtures.h"
#include "engine/app/EngineModules.h"
#include "engine/storage/DataFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::PictureManager;
using game::PictureSource;

TEST(BuildTreePictures, FolderAndBundleHoldEveryCataloguePictureAsTheSameSprite) {
    // This build's folders, exactly as the game binary finds them.
    engine::Paths paths = engine::buildTreeAssetPaths();
    if (paths.extraResources.empty() ||
        !engine::files::isFolder(paths.extraResources[0] / "Images" / "furniture") ||
        !engine::files::isFile(paths.streamingAssets / "furnitures"))
        GTEST_SKIP() << "this build tree has no furniture art or bundle yet (build cathouse_bundle)";

    auto folderGame = picture_test::makeGame(paths);
    PictureManager& folder = picture_test::loadStore(*folderGame, PictureSource::Folder);
    auto bundleGame = picture_test::makeGame(paths);
    PictureManager& bundle = picture_test::loadStore(*bundleGame, PictureSource::Bundle);
    ASSERT_TRUE(picture_test::stepUntilReady(*bundleGame, bundle, 6000));
    ASSERT_EQ(bundle.source(), PictureSource::Bundle) << "the build's bundle did not load";

    ASSERT_EQ(folder.furniturePics.size(), bundle.furniturePics.size());
    for (size_t i = 0; i < folder.furniturePics.size(); ++i) {
        const engine::Sprite& a = *folder.furniturePics[i];
        const engine::Sprite& b = *bundle.furniturePics[i];
        ASSERT_EQ(a.name, b.name) << "at " << i;
        EXPECT_EQ(a.pivot, b.pivot) << a.name;
        EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit) << a.name;
        EXPECT_EQ(a.textureSize, b.textureSize) << a.name;
        EXPECT_FALSE(a.textureSize.empty()) << a.name << ": the art tool records every furniture picture";
    }

    int missing = 0;
    for (const game::FurnitureItem& item : catalogue_test::shippedCatalogue().furnitureLibrary()) {
        for (const std::string* name : {&item.picName, &item.picName0, &item.picName1, &item.picName2}) {
            if (name->empty()) continue;
            bool inFolder = folder.GetSprite(*name) != nullptr, inBundle = bundle.GetSprite(*name) != nullptr;
            if (!inFolder || !inBundle) ++missing;
            EXPECT_TRUE(inFolder) << "\"" << *name << "\" is not in the folder";
            EXPECT_TRUE(inBundle) << "\"" << *name << "\" is not in the bundle";
            if (missing > 20) FAIL() << "too many missing pictures";
        }
    }
    EXPECT_THAT(folderGame->errors(), testing::IsEmpty());
    EXPECT_THAT(bundleGame->errors(), testing::IsEmpty());
}
