// How pictures get their exact names: from file names, the art tool's manifest and the bundle's
// name map, with nothing trimmed.
#include "game/house/catalogue/FurniturePictureList.h"

#include <gtest/gtest.h>

using game::FurniturePictureRecord;

// Just the last extension is removed, so "a.b.png" gives "a.b", and ".PNG" counts as one too. An
// escape is a percent sign with two hexadecimal digits: %3F becomes a question mark. In "末尾%4.png"
// a single digit is left once the extension is gone, so that text stays as it is.
TEST(FurniturePictureNames, FileNamesGiveTheNameWithoutTheExtensionAndWithEscapesUndone) {
    struct Case {
        const char* file;
        const char* name;
    } cases[] = {
        {"金辉条纹壁纸 .png", "金辉条纹壁纸 "}, // the blank before the extension stays
        {"枫叶小凳221 (2).png", "枫叶小凳221 (2)"},
        {"问号%3F猫.png", "问号?猫"},
        {"百分%25号.PNG", "百分%号"},
        {"50%off.png", "50%off"}, // not two hexadecimal digits: kept
        {"末尾%4.png", "末尾%4"},
        {"a.b.png", "a.b"},
        {" 前空格.png", " 前空格"},
    };
    for (auto& c : cases)
        EXPECT_EQ(game::pictureNameFromFileName(c.file), c.name) << c.file;
}

TEST(FurniturePictureNames, OnlyPngFilesArePictures) {
    EXPECT_TRUE(game::isFurniturePictureFile("a.png"));
    EXPECT_TRUE(game::isFurniturePictureFile("a.PNG"));
    // A lone blank is already a name. With nothing before the extension, as in the next line,
    // there is no picture.
    EXPECT_TRUE(game::isFurniturePictureFile(" .png"));
    EXPECT_FALSE(game::isFurniturePictureFile(".png"));
    EXPECT_FALSE(game::isFurniturePictureFile("names.json"));
    EXPECT_FALSE(game::isFurniturePictureFile("a.png.txt"));
    EXPECT_FALSE(game::isFurniturePictureFile("a.jpg"));
}

TEST(FurniturePictureNames, TheManifestNamesThePicturesOfOneFolderExactly) {
    const char* manifest = R"({"version": 1, "pictures": {
        "Images/furniture/金辉条纹壁纸 ": {"file": "Images/furniture/金辉条纹壁纸 .png", "width": 40, "height": 30,
                                          "pivot": [0.5, 0.25], "pixelsPerUnit": 100},
        "Images/furniture/问号?猫": {"file": "Images/furniture/问号%3F猫.png"},
        "Images/furniture/deeper/x": {"file": "Images/furniture/deeper/x.png"},
        "Images/ui/button": {"file": "Images/ui/button.png"}
    }, "sounds": {}})";
    std::string error;
    auto pictures = game::readArtManifestFolder(manifest, "Images/furniture", &error);
    ASSERT_TRUE(pictures) << error;
    // Of the four manifest entries, two lie directly in the asked folder; the one in its subfolder
    // and the one under Images/ui are left out. The result is keyed by file name without the
    // folder, while each record's name comes from the manifest key.
    ASSERT_EQ(pictures->size(), 2u);
    const FurniturePictureRecord& wallpaper = pictures->at("金辉条纹壁纸 .png");
    EXPECT_EQ(wallpaper,
              (FurniturePictureRecord{"金辉条纹壁纸 ", "金辉条纹壁纸 .png", 40, 30, 0.5f, 0.25f, 100}));
    EXPECT_EQ(pictures->at("问号%3F猫.png").name, "问号?猫");
    EXPECT_EQ(pictures->at("问号%3F猫.png").pivotX, 0.5f) << "no pivot: the centre";
}

TEST(FurniturePictureNames, ABrokenManifestIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "no \"pictures\" object"},
        {R"({"pictures": {"Images/furniture/a": {"width": 3}}})", "has no \"file\""},
        {R"({"pictures": {"Images/furniture/a": {"file": "elsewhere/a.png"}}})", "lies outside"},
        {R"({"pictures": {"Images/furniture/a": {"file": "Images/furniture/a.png", "pivot": [1]}}})",
         "pivot"},
        {R"({"pictures": {"Images/furniture/a": {"file": "Images/furniture/a.png", "pixelsPerUnit": 0}}})",
         "density"},
    };
    // Each text breaks a different rule, and the reported error must contain the given fragment.
    // In the fourth the key lies inside the folder but its file does not; the fifth gives one
    // pivot number instead of two.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(game::readArtManifestFolder(c.text, "Images/furniture", &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(FurniturePictureNames, FolderListsAreSortedByFileAndNamedByTheManifestFirst) {
    std::map<std::string, FurniturePictureRecord, std::less<>> manifest;
    manifest["b.png"] = {"乙 ", "b.png", 2, 2, 0.1f, 0.2f, 50};
    auto list = game::furniturePicturesOf({"c%3F.png", "b.png", "notes.txt", "a .png", "b.png"}, &manifest);
    // Five names go in. The text file is no picture and the second "b.png" is a duplicate, so
    // three remain.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (FurniturePictureRecord{"a ", "a .png"}));
    EXPECT_EQ(list[1], manifest["b.png"]);
    EXPECT_EQ(list[2].name, "c?");
    EXPECT_EQ(game::furniturePicturesOf({"b.png"}, nullptr)[0].name, "b");
}

// Two files share the name "双份", so the written map has to keep both records instead of treating
// names as unique keys. The quotes and the backslash need escaping, and the fractions need enough
// digits to come back equal.
TEST(FurniturePictureNames, TheNameMapKeepsNamesOrderAndDetailsThroughAWriteAndARead) {
    std::vector<FurniturePictureRecord> pictures = {
        {"金辉条纹壁纸 ", "金辉条纹壁纸 .png", 504, 689, 0.5f, 0.5f, 100},
        {"枫叶小凳221 (2)", "枫叶小凳221 (2).png", 304, 253, 0.49605265f, 0.66877472f, 100},
        {"双份", "a.png", 0, 0, 0.5f, 0.5f, 100},
        {"双份", "b.png", 0, 0, 0.3f, 0.5f, 64},
        {"\"引号\"\\", "q.png", 1, 1, 0.5f, 0.5f, 100},
    };
    std::string text = game::writeBundleNameMap(pictures);
    auto read = game::readBundleNameMap(text);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.pictures, pictures);
}

// In this form the JSON object maps a name straight to its file. Sorting by name would put "冰雪壁纸"
// first, so the check on entry 0 fails if the reader loses the order of the text.
TEST(FurniturePictureNames, TheArtToolsFlatNameMapIsReadInItsOwnOrder) {
    auto read =
        game::readBundleNameMap(R"({"金辉条纹壁纸 ": "金辉条纹壁纸 .png", "冰雪壁纸": "冰雪壁纸.png"})");
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.pictures.size(), 2u);
    EXPECT_EQ(read.pictures[0], (FurniturePictureRecord{"金辉条纹壁纸 ", "金辉条纹壁纸 .png"}));
    EXPECT_EQ(read.pictures[1].name, "冰雪壁纸");
}

// One text has a good entry "a" followed by an entry whose width is a string. The good entry must
// be dropped as well, so a caller does not get half a list.
TEST(FurniturePictureNames, ABrokenNameMapIsRefusedAsAWhole) {
    for (const char* text :
         {"", "[1]", R"({"pictures": {}})", R"({"pictures": [{"name": "a"}]})",
          R"({"pictures": [{"name": "a", "file": ""}]})",
          R"({"pictures": [{"name": "a", "file": "a.png"}, {"name": "b", "file": "b.png", "width": "9"}]})",
          R"({"a": 3})"}) {
        auto read = game::readBundleNameMap(text);
        EXPECT_FALSE(read) << text;
        EXPECT_TRUE(read.pictures.empty()) << text;
        EXPECT_FALSE(read.error.empty()) << text;
    }
}
