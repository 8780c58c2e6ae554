// The whole generator as the build runs it: deterministic files, a manifest that matches them, the
// names the game asks for, and the furniture bundle read back through the engine's file system.
#include "tools/artgen/Generator.h"

#include "ArtgenTestSupport.h"
#include "engine/base/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "tools/artgen/FileWriters.h"
#include "tools/artgen/FurnitureCatalogue.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

using artgen_test::readAll;
using artgen_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Keys are paths relative to root, so two runs in different temp folders can be compared name by
// name. Directories are skipped, so an empty folder leaves no trace in the result.
std::map<std::string, std::string> allFiles(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = readAll(e.path());
    return out;
}

// Runs the chosen sets with both output folders under dir and returns the generator's exit code.
// The log is copied out whether or not the run succeeded, so a caller can check the text of a
// refused run. The catalogue and contact sheet keep their default options here; tests that need
// them fill in GeneratorOptions themselves.
int runSets(const fs::path& dir, std::set<std::string> only, std::string* log = nullptr) {
    artgen::GeneratorOptions o;
    o.resources = dir / "resources";
    o.streamingAssets = dir / "StreamingAssets";
    o.only = std::move(only);
    std::ostringstream out;
    int rc = artgen::runGenerator(o, out);
    if (log) *log = out.str();
    return rc;
}

// A small catalogue with the cases that matter to the files: a key ending in a blank, a window with
// its mask, a litter box with two layers, a lamp.
const char* kCatalogue = R"([
 {"cost":1,"textName":"金辉条纹壁纸","type0":"wallpaper","type1":"壁纸","price":100,"picName":"金辉条纹壁纸 ","picName0":"",
  "offset":[0,0.25,0],"offset1":[0,0,0],"picName1":"","picName2":"","offset2":[0,0,0],"width":2,"height":2,"discribe":"x"},
 {"cost":1,"textName":"秋日木窗","type0":"furnitureOnWall","type1":"窗户","price":180,"picName":"秋日木窗5X5","picName0":"秋日木窗5X5",
  "offset":[-0.78,-0.88,0],"offset1":[-0.026,0.104,0],"picName1":"","picName2":"秋日木窗6X6bg","offset2":[0.017,0.139,0],
  "width":5,"height":5,"discribe":"x"},
 {"cost":1,"textName":"纸箱猫砂盆","type0":"furnitureOnFloor","type1":"toilet","price":20,"picName":"221破旧纸箱猫砂盆",
  "picName0":"221破旧纸箱猫砂盆上","offset":[0,0.79,0],"offset1":[0,0.3,0],"picName1":"221破旧纸箱猫砂盆下","picName2":"",
  "offset2":[0,0,0],"width":2,"height":2,"discribe":"x"},
 {"cost":1,"textName":"老式壁灯","type0":"furnitureOnWall","type1":"壁灯","price":50,"picName":"1壁灯22","picName0":"",
  "offset":[0.06,-0.205,0],"offset1":[0,0,0],"picName1":"","picName2":"","offset2":[0,0,0],"width":2,"height":3,"discribe":"x",
  "lightOffset":[0.25,0,0],"pointLightOuterRadius":4,"lightColor":"D9B055"}
])";

} // namespace

TEST(Generator, TwoRunsWriteTheSameBytes) {
    TempDir a, b;
    ASSERT_EQ(runSets(a.path(), {"ui", "scene", "cats", "sounds"}), 0);
    ASSERT_EQ(runSets(b.path(), {"ui", "scene", "cats", "sounds"}), 0);
    auto fa = allFiles(a.path()), fb = allFiles(b.path());
    // A lower bound on the file count keeps two empty or nearly empty outputs from passing as
    // equal.
    EXPECT_GT(fa.size(), 80u);
    // Equal counts, together with every name of the first run being found in the second, mean that
    // neither run has an extra file.
    ASSERT_EQ(fa.size(), fb.size());
    // count comes before fb[name] because operator[] would insert an empty entry for a missing
    // name.
    for (auto& [name, bytes] : fa)
        EXPECT_TRUE(fb.count(name) && fb[name] == bytes) << name;
}

// Walks from the manifest to the disk: each entry's "file" is resolved against the resources
// folder, and the numbers in the entry are compared with those in the file's own header.
TEST(Generator, ManifestMatchesEveryFile) {
    TempDir d;
    ASSERT_EQ(runSets(d.path(), {"ui", "scene", "cats", "sounds"}), 0);
    fs::path res = d.path() / "resources";
    auto manifest = nlohmann::json::parse(readAll(res / "AssetManifest.json"));
    ASSERT_TRUE(manifest["pictures"].is_object());
    for (auto& [path, e] : manifest["pictures"].items()) {
        // The manifest is JSON and so holds UTF-8 names. u8path keeps them intact on platforms
        // where a narrow path string is read in another encoding.
        std::string bytes = readAll(res / fs::u8path(e["file"].get<std::string>()));
        // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together.
        // Stopping here on a shorter file keeps the header reads below within the string.
        ASSERT_GT(bytes.size(), 33u) << path;
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << path;
        // Width follows the signature (8), the chunk length (4) and the chunk type (4), so it
        // starts at byte 16, with height at 20. Both are big-endian.
        EXPECT_EQ(artgen_test::be32(bytes, 16), e["width"].get<uint32_t>()) << path;
        EXPECT_EQ(artgen_test::be32(bytes, 20), e["height"].get<uint32_t>()) << path;
        // The game's own decoder reads it, at the same size.
        SDL_Surface* s = IMG_Load((res / fs::u8path(e["file"].get<std::string>())).string().c_str());
        // This must be an ASSERT, as the next line dereferences the surface.
        ASSERT_NE(s, nullptr) << path << ": " << IMG_GetError();
        EXPECT_EQ(s->w, e["width"].get<int>()) << path;
        SDL_FreeSurface(s);
        auto pivot = e["pivot"];
        ASSERT_EQ(pivot.size(), 2u) << path;
    }
    for (auto& [path, e] : manifest["sounds"].items()) {
        std::string bytes = readAll(res / fs::u8path(e["file"].get<std::string>()));
        // The plain WAV header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the
        // data chunk's header. Anything longer holds at least some sound data.
        ASSERT_GT(bytes.size(), 44u) << path;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // The fixed offsets hold for that 44-byte layout: channels at 22, sample rate at 24, bits
        // per sample at 34 and data length at 40, all little-endian. An extra chunk before the
        // data would shift the last one.
        EXPECT_EQ(artgen_test::le16(bytes, 22), 1u) << path << " is mono";
        EXPECT_EQ(artgen_test::le32(bytes, 24), e["sampleRate"].get<uint32_t>()) << path;
        EXPECT_EQ(artgen_test::le16(bytes, 34), 16u) << path << " is 16-bit";
        // One mono 16-bit sample takes two bytes, so 1000 samples need a data length of 2000.
        EXPECT_EQ(artgen_test::le32(bytes, 40), e["samples"].get<uint32_t>() * 2) << path;
    }
}

TEST(Generator, EveryPictureAndSoundTheGameNamesIsThere) {
    TempDir d;
    ASSERT_EQ(runSets(d.path(), {"ui", "scene", "cats", "sounds"}), 0);
    auto m = nlohmann::json::parse(readAll(d.path() / "resources" / "AssetManifest.json"));
    // EXPECT rather than ASSERT, so a single run lists all the missing pictures.
    for (const char* p : {"Images/ui/panel",
                          "Images/ui/button_green",
                          "Images/ui/button_green_pressed",
                          "Images/ui/tab_on",
                          "Images/ui/tab_off",
                          "Images/ui/progress_frame",
                          "Images/ui/progress_fill",
                          "Images/icons/fish_coin",
                          "Images/icons/paw_coin",
                          "Images/icons/paw",
                          "Images/icons/bulb",
                          "Images/icons/close",
                          "Images/cursor/hand",
                          "Images/cursor/paw",
                          "Images/cursor/placement_valid",
                          "Images/cursor/placement_invalid",
                          "Images/scene/floor_cell",
                          "Images/scene/floor_cell_valid",
                          "Images/scene/floor_cell_invalid",
                          "Images/scene/light_glow",
                          "Images/scene/house_pattern",
                          "Images/scene/roof",
                          "Images/cats/cat_orange",
                          "Images/cats/cat_calico"})
        EXPECT_TRUE(m["pictures"].contains(p)) << p;
    for (const char* s : {"Sounds/tap", "Sounds/click", "Sounds/coin", "Sounds/puff", "Sounds/pop",
                          "Sounds/scoop", "Sounds/meow", "Sounds/error", "Sounds/levelup"}) {
        // Indexing a missing key would insert a null and the conversions below would throw, so the
        // test stops here with the sound's name instead.
        ASSERT_TRUE(m["sounds"].contains(s)) << s;
        EXPECT_LT(m["sounds"][s]["seconds"].get<double>(), 2.0) << s << " is a short effect";
        EXPECT_FALSE(m["sounds"][s]["loop"].get<bool>());
    }
    // The decoration panel shows one category icon for every sub-type of the catalogue.
    for (const char* t : {"壁纸", "地板",   "窗户", "地毯", "toilet",   "玩具",    "玩偶", "小物件",
                          "洗漱", "衣鞋",   "食物", "植物", "桌子",     "沙发",    "椅子", "床",
                          "柜子", "大柜子", "屏风", "壁灯", "地面灯具", "壁挂装饰"})
        EXPECT_TRUE(m["pictures"].contains(std::string("Images/icons/category/") + t)) << t;
    // There is no contains check here: a missing loop comes back as null, and get<bool> then
    // throws, which also fails the test.
    auto music = m["sounds"]["Music/bgm_loop"];
    EXPECT_TRUE(music["loop"].get<bool>());
    EXPECT_GE(music["seconds"].get<double>(), 16.0);
    EXPECT_LE(music["seconds"].get<double>(), 30.0);
    // Panels and buttons stretch by their nine-slice borders.
    EXPECT_EQ(m["pictures"]["Images/ui/panel"]["border"].size(), 4u);
}

TEST(Generator, LightGlowIsAWhiteDiscFadingToNothing) {
    TempDir d;
    ASSERT_EQ(runSets(d.path(), {"scene"}), 0);
    SDL_Surface* raw = IMG_Load((d.path() / "resources/Images/scene/light_glow.png").string().c_str());
    ASSERT_NE(raw, nullptr);
    // RGBA32 means red, green, blue, alpha in memory order on any byte order, so index 3 below is
    // alpha whatever format the decoder chose. The conversion makes a new surface, which is why
    // raw can be freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // Rows are stepped by pitch, which is in bytes and may be larger than width times 4.
    auto px = [&](int x, int y) { return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4; };
    EXPECT_EQ(px(s->w / 2, s->h / 2)[0], 255);
    EXPECT_GT(px(s->w / 2, s->h / 2)[3], 250);
    // A quarter of the width to the right of the centre is half way to the edge: in a picture 256
    // wide, x goes from 128 to 192.
    EXPECT_LT(px(s->w / 2 + s->w / 4, s->h / 2)[3], px(s->w / 2, s->h / 2)[3]) << "it fades outwards";
    EXPECT_EQ(px(0, 0)[3], 0);
    // The middle of the top row is where a disc filling the picture would touch the edge. The
    // corner alone would be clear even if the disc ended in a hard rim.
    EXPECT_EQ(px(s->w / 2, 0)[3], 0) << "no hard rim";
    SDL_FreeSurface(s);
}

TEST(Generator, FurnitureGoesToTheFolderAndTheBundleByExactName) {
    TempDir d;
    std::string err;
    ASSERT_TRUE(artgen::writeFile(d / "catalogue.json", kCatalogue, &err)) << err;
    artgen::GeneratorOptions o;
    o.resources = d / "res";
    o.streamingAssets = d / "streaming";
    o.catalogue = d / "catalogue.json";
    o.contactSheet = d / "sheet.png";
    o.only = {"furniture"};
    std::ostringstream log;
    ASSERT_EQ(artgen::runGenerator(o, log), 0) << log.str();

    // The four entries name eight pictures in picName, picName0, picName1 and picName2, blanks
    // aside. The window repeats one name in picName and picName0, which leaves these seven.
    const std::vector<std::string> names = {
        "金辉条纹壁纸 ",       "秋日木窗5X5",         "秋日木窗6X6bg", "221破旧纸箱猫砂盆",
        "221破旧纸箱猫砂盆上", "221破旧纸箱猫砂盆下", "1壁灯22"};
    auto map = nlohmann::json::parse(readAll(d / "res/Images/furniture/names.json"));
    EXPECT_EQ(map.size(), names.size()) << "a picture named twice is drawn once";
    for (auto& n : names) {
        // The brackets in the message make a trailing blank visible. The map's value, checked
        // next, is the file name inside the furniture folder.
        ASSERT_TRUE(map.contains(n)) << "[" << n << "]";
        EXPECT_TRUE(fs::exists(d.path() / "res/Images/furniture" / fs::u8path(map[n].get<std::string>())))
            << n;
    }
    EXPECT_FALSE(map.contains("金辉条纹壁纸")) << "the key's trailing blank is kept, never trimmed";
    // The list lies beside the sheet, under the same name with .txt. It has one line per entry,
    // the picName in catalogue order; the layers and the window's mask are not listed.
    EXPECT_EQ(readAll(d / "sheet.txt"), "金辉条纹壁纸 \n秋日木窗5X5\n221破旧纸箱猫砂盆\n1壁灯22\n");

    // The engine reads the same pictures out of the bundle.
    engine::Log engineLog;
    engineLog.setStderr(false);
    engine::Paths paths;
    // The engine is pointed at the folders the generator has just filled, so this part relies on
    // the run above having succeeded.
    paths.streamingAssets = d / "streaming";
    paths.resources = d / "res";
    engine::PhysfsFileSystem files(paths, &engineLog);
    std::string error;
    auto bundle = files.load("furnitures", &error);
    ASSERT_TRUE(bundle) << error;
    auto wallpaper = bundle->readBytes("金辉条纹壁纸 ");
    ASSERT_TRUE(wallpaper.has_value());
    // The bundle's key is the bare picture name, while the folder's file adds .png after the
    // blank. Both must hold the same bytes.
    EXPECT_EQ(*wallpaper, readAll(d / "res/Images/furniture/金辉条纹壁纸 .png"));
    EXPECT_FALSE(bundle->readBytes("金辉条纹壁纸").has_value()) << "a lookup without the blank finds nothing";
    EXPECT_TRUE(bundle->readBytes("names.json").has_value());
    EXPECT_TRUE(bundle->readBytes("秋日木窗6X6bg").has_value());
}

TEST(Generator, BrokenOrMissingCatalogueIsReportedAndTheRestIsStillMade) {
    std::string error;
    TempDir d;
    EXPECT_TRUE(artgen::loadCatalogue(d / "none.json", &error).empty());
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;
    ASSERT_TRUE(artgen::writeFile(d / "bad.json", "{ not json", &error));
    // Cleared so that the next check can rest only on what the second load reports.
    error.clear();
    EXPECT_TRUE(artgen::loadCatalogue(d / "bad.json", &error).empty());
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;

    artgen::GeneratorOptions o;
    o.resources = d / "res";
    o.catalogue = d / "none.json";
    // The cats set needs no catalogue, so its picture shows that the run went on after the
    // furniture's problem.
    o.only = {"furniture", "cats"};
    std::ostringstream log;
    // A missing catalogue is logged but does not fail the run, unlike an unknown set name, which
    // returns 1.
    EXPECT_EQ(artgen::runGenerator(o, log), 0);
    EXPECT_NE(log.str().find("none.json"), std::string::npos) << log.str();
    EXPECT_TRUE(fs::exists(d.path() / "res/Images/cats/cat_orange.png"));
}

// Both runs share one set of options and one output folder, so the second run meets the files of
// the first.
TEST(Generator, AnEntryDroppedFromTheCatalogueLeavesNoPictureBehind) {
    TempDir d;
    std::string err;
    artgen::GeneratorOptions o;
    o.resources = d / "res";
    o.catalogue = d / "catalogue.json";
    o.only = {"furniture"};
    std::ostringstream log;
    ASSERT_TRUE(artgen::writeFile(o.catalogue, kCatalogue, &err)) << err;
    ASSERT_EQ(artgen::runGenerator(o, log), 0) << log.str();
    // Without this check the lamp's absence at the end would prove nothing, as it might never have
    // been drawn.
    ASSERT_TRUE(fs::exists(d.path() / "res/Images/furniture" / fs::u8path("1壁灯22.png")));
    auto entries = nlohmann::json::parse(kCatalogue);
    // The lamp is the last of the four entries, index 3. An entry added after it in kCatalogue
    // would be the one erased instead.
    entries.erase(entries.size() - 1); // the lamp
    ASSERT_TRUE(artgen::writeFile(o.catalogue, entries.dump(), &err)) << err;
    ASSERT_EQ(artgen::runGenerator(o, log), 0) << log.str();
    EXPECT_FALSE(fs::exists(d.path() / "res/Images/furniture" / fs::u8path("1壁灯22.png")));
    // The window's picture must still be there after the second run, so the clean-up may not cost
    // the entries that remain.
    EXPECT_TRUE(fs::exists(d.path() / "res/Images/furniture" / fs::u8path("秋日木窗5X5.png")));
}

TEST(Generator, AnUnknownSetNameStopsTheRunWithTheKnownNames) {
    TempDir d;
    std::string log;
    // The misspelt name stands next to a valid one, so the missing manifest below shows that names
    // are checked before the valid set is finished.
    EXPECT_EQ(runSets(d.path(), {"ui", "furnture"}, &log), 1);
    EXPECT_NE(log.find("furnture"), std::string::npos) << log;
    // The misspelling does not contain this word, so a match must come from the list of known
    // names.
    EXPECT_NE(log.find("furniture"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(d.path() / "resources/AssetManifest.json")) << "nothing is half made";
}

TEST(Generator, OneMalformedEntryIsLeftOutAndTheOthersAreDrawn) {
    TempDir d;
    std::string err;
    auto entries = nlohmann::json::parse(kCatalogue);
    // Text where a number belongs makes the whole entry unusable, while a number out of range, as
    // for the lamp, is only corrected.
    entries[1]["width"] = "five"; // the window
    entries[3]["height"] = 40;    // the lamp: drawn, clamped
    ASSERT_TRUE(artgen::writeFile(d / "catalogue.json", entries.dump(), &err)) << err;
    std::vector<std::string> warnings;
    auto loaded = artgen::loadCatalogue(d / "catalogue.json", &err, &warnings);
    // The error text is for a catalogue that cannot be read at all. Trouble with single entries
    // goes to the warnings.
    EXPECT_TRUE(err.empty()) << err;
    // Four entries less the window leave three, and the later ones move up: the litter box is now
    // at 1 and the lamp at 2, its height cut from 40 to 16.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1].picName, "221破旧纸箱猫砂盆");
    EXPECT_EQ(loaded[2].height, 16);
    ASSERT_EQ(warnings.size(), 2u);
    // The message counts entries from one, so index 1 is reported as entry 2. The clamped lamp
    // gets a warning as well, by its picture name.
    EXPECT_NE(warnings[0].find("catalogue entry 2"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("1壁灯22"), std::string::npos) << warnings[1];
}
