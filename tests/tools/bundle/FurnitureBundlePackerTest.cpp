// The build's bundle step: what tools/bundle packs is what the engine's bundle reader and the
// sprite store read back, names exactly as written.
#include "tools/bundle/FurnitureBundlePacker.h"

#include "../../game/house/PictureFixtures.h"
#include "engine/base/Log.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "game/house/catalogue/FurniturePictureList.h"

#include <fstream>
#include <gtest/gtest.h>

using picture_test::AssetFolders;
using picture_test::fixturePictures;

namespace {
// No manifest gives nullopt, which the packer accepts, while a manifest that is present but broken
// is an error. Binary mode hands its bytes over unchanged.
std::optional<std::string> manifestOf(const AssetFolders& folders) {
    std::ifstream in(folders.resources() / "AssetManifest.json", std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(FurnitureBundlePacker, PacksEveryPictureUnderItsFileNameWithAnExactNameMap) {
    AssetFolders folders;
    folders.writeFolderPictures();
    folders.write("res/Images/furniture/names.json", "{}"); // the art tool's own map is not a picture
    std::string error;
    auto packed =
        bundle::packFurnitureBundle(folders.pictureFolder(), manifestOf(folders), "Images/furniture", &error);
    ASSERT_TRUE(packed) << error;
    // The zip is written where the engine looks for the bundle of that name, so the rest of the
    // test goes through the real reader.
    folders.write("streaming/furnitures", packed->zip);

    engine::Log log;
    log.setStderr(false);
    engine::PhysfsFileSystem files(folders.paths(), &log);
    auto bundle = files.load("furnitures", &error);
    ASSERT_TRUE(bundle) << error;

    std::vector<std::string> expectedFiles = {"names.json"};
    for (auto& p : fixturePictures())
        expectedFiles.push_back(p.file);
    // The whole list is compared in sorted order, so an extra entry in the bundle fails as surely
    // as a missing one.
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(bundle->assetNames(), expectedFiles);

    auto map = game::readBundleNameMap(*bundle->readBytes("names.json"));
    ASSERT_TRUE(map) << map.error;
    // The loop uses one index for both lists, so their lengths must agree first. It also means the
    // map has to keep the fixtures' order.
    ASSERT_EQ(map.pictures.size(), fixturePictures().size());
    for (size_t i = 0; i < map.pictures.size(); ++i) {
        const auto& want = fixturePictures()[i];
        const auto& got = map.pictures[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.file, want.file);
        // Sizes the manifest lacks come from the PNG header, so the bundle describes itself.
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.pivotX, want.pivotX);
        EXPECT_EQ(got.pivotY, want.pivotY);
        // The expected bytes are made afresh from the fixture's size and colour, so a picture must
        // go into the bundle without being encoded again.
        EXPECT_EQ(bundle->readBytes(got.file), picture_test::pngOf(want.width, want.height, want.colour));
    }
    // The list the packer returns must equal the one parsed back from the zip, pivots and sizes
    // included.
    EXPECT_EQ(packed->pictures, map.pictures);
}

// Zip entries carry a time field and stand in some order. Neither may depend on the run, or the
// bytes would differ for the same pictures.
TEST(FurnitureBundlePacker, TheSamePicturesAlwaysGiveTheSameBytes) {
    AssetFolders folders;
    folders.writeFolderPictures();
    std::string error;
    auto a =
        bundle::packFurnitureBundle(folders.pictureFolder(), manifestOf(folders), "Images/furniture", &error);
    auto b =
        bundle::packFurnitureBundle(folders.pictureFolder(), manifestOf(folders), "Images/furniture", &error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(a->zip, b->zip);
}

// No pictures are written and no manifest is given. The result is still a loadable bundle holding
// names.json, not a failure.
TEST(FurnitureBundlePacker, AFolderWithoutPicturesPacksAnEmptyBundle) {
    AssetFolders folders;
    std::string error;
    auto packed =
        bundle::packFurnitureBundle(folders.pictureFolder(), std::nullopt, "Images/furniture", &error);
    ASSERT_TRUE(packed) << error;
    EXPECT_TRUE(packed->pictures.empty());
    folders.write("streaming/furnitures", packed->zip);
    engine::Log log;
    log.setStderr(false);
    engine::PhysfsFileSystem files(folders.paths(), &log);
    auto bundle = files.load("furnitures", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->assetNames(), std::vector<std::string>{"names.json"});
}

TEST(FurnitureBundlePacker, RefusesAFileThatIsNoPictureAndABrokenManifest) {
    AssetFolders folders;
    folders.writeFolderPictures();
    std::string error;
    // A lone brace is a manifest that is present but cut short, and it must not be treated like a
    // missing one.
    EXPECT_FALSE(
        bundle::packFurnitureBundle(folders.pictureFolder(), std::string("{"), "Images/furniture", &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    // The name ends in .png but the content does not match. One such file makes the whole pack
    // fail, even with good pictures beside it and a usable manifest.
    folders.write("res/Images/furniture/坏图.png", "not a png at all");
    EXPECT_FALSE(bundle::packFurnitureBundle(folders.pictureFolder(), manifestOf(folders), "Images/furniture",
                                             &error));
    // The same string held the JSON message before, so this match shows that the second call wrote
    // its own reason.
    EXPECT_NE(error.find("is not a PNG picture"), std::string::npos) << error;
}
