// The furniture sprite store over real folders and a real bundle: the resource-folder path, the
// bundle path with its main-loop hand-over, exact names (a trailing blank, brackets, a character
// the art tool spells as %XX), missing pictures, and broken or missing bundles.
#include "PictureFixtures.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/StorageModule.h"
#include "game/house/catalogue/FurniturePictureList.h"
#include "tools/bundle/StoredZip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using game::PictureManager;
using game::PictureSource;
using picture_test::AssetFolders;
using picture_test::fixturePictures;
using testing::HasSubstr;

namespace {

// The blank before the closing quote belongs to the name. Trimming it gives a different key, which
// the folder test expects not to be found.
const std::string kTrailingBlank = "金辉条纹壁纸 ";
const std::string kBrackets = "枫叶小凳221 (2)";

// Keeps the list's order and any repeats, so comparing the result checks order and count as well
// as spelling.
std::vector<std::string> namesOf(const PictureManager& store) {
    std::vector<std::string> names;
    for (auto& s : store.furniturePics)
        names.push_back(s->name);
    return names;
}

// The expected answer of namesOf for either source, in the table's order.
std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    for (auto& p : fixturePictures())
        names.push_back(p.name);
    return names;
}

// A folder with the fixture pictures and a bundle packed from them.
struct PictureStoreTest : testing::Test {
    AssetFolders folders;
    // The order matters: the packer reads the pictures and the manifest that the first call wrote.
    void SetUp() override {
        folders.writeFolderPictures();
        folders.packBundle();
    }
};

} // namespace

TEST_F(PictureStoreTest, TheFolderPathListsEveryPictureInAwakeByItsExactName) {
    auto game = picture_test::makeGame(folders.paths());
    bool readyCalled = false;
    // No source and no setting is given, so this also checks the platform's own choice, which is
    // the folder here.
    PictureManager& store = picture_test::loadStore(*game);

    // Ready before any frame: the house may be rebuilt in the first Start.
    EXPECT_TRUE(store.picturesReady());
    EXPECT_EQ(store.source(), PictureSource::Folder);
    EXPECT_EQ(namesOf(store), fixtureNames());
    // On a store that is already ready the listener runs inside this call, which is why the flag
    // is checked without stepping a frame.
    store.whenReady([&] { readyCalled = true; });
    EXPECT_TRUE(readyCalled);
    EXPECT_TRUE(
        game->logged("PictureManager: 5 furniture pictures from the resource folder Images/furniture"));

    ASSERT_NE(store.GetSprite(kTrailingBlank), nullptr);
    EXPECT_EQ(store.GetSprite(kTrailingBlank)->name, kTrailingBlank);
    EXPECT_EQ(store.GetSprite("金辉条纹壁纸"), nullptr) << "a blank is part of the name";
    ASSERT_NE(store.GetSprite(kBrackets), nullptr);
    // These two names share the prefix "枫叶小凳221", so a lookup by prefix would return the same
    // sprite for both.
    EXPECT_NE(store.GetSprite(kBrackets), store.GetSprite("枫叶小凳221"));
    EXPECT_NE(store.GetSprite("问号?猫"), nullptr) << "the art tool's %3F is a question mark";
    EXPECT_EQ(store.GetSprite("问号%3F猫"), nullptr);
    EXPECT_THAT(game->errors(), testing::IsEmpty());
}

// Covers both origins of the data: four fixtures take pivot and size from the manifest, while
// "无记录的画 " has no entry and must get pivot (0.5, 0.5).
TEST_F(PictureStoreTest, SpritesCarryTheArtToolsPivotAndSizeOrTheCentre) {
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game);
    for (auto& p : fixturePictures()) {
        SCOPED_TRACE(p.name);
        auto sprite = store.GetSprite(p.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->pivot.x, p.pivotX);
        EXPECT_FLOAT_EQ(sprite->pivot.y, p.pivotY);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
        // A picture the manifest does not know has no size yet: the renderer reads its header.
        if (p.inManifest)
            EXPECT_EQ(sprite->textureSize, (engine::PixelSize{p.width, p.height}));
        else
            EXPECT_TRUE(sprite->textureSize.empty());
        EXPECT_TRUE(sprite->rect.width == 0 && sprite->rect.height == 0) << "the whole texture";
    }
}

// Runs two separate games over the same folders, so each source has its own log and its own count
// of decoded textures.
TEST_F(PictureStoreTest, BothPathsGiveTheSameSpritesAndDrawTheSamePictures) {
    auto folderGame = picture_test::makeGame(folders.paths());
    PictureManager& folderStore = picture_test::loadStore(*folderGame, PictureSource::Folder);
    picture_test::Drawing folderDrawing(*folderGame);

    auto bundleGame = picture_test::makeGame(folders.paths());
    PictureManager& bundleStore = picture_test::loadStore(*bundleGame, PictureSource::Bundle);
    // The bundle store has nothing to list until its load is handed over, so the comparison has to
    // wait for it.
    ASSERT_TRUE(picture_test::stepUntilReady(*bundleGame, bundleStore));
    picture_test::Drawing bundleDrawing(*bundleGame);
    EXPECT_EQ(bundleStore.source(), PictureSource::Bundle);

    ASSERT_EQ(namesOf(bundleStore), namesOf(folderStore));
    // Nothing is decoded by listing: pictures are decoded when first drawn.
    EXPECT_EQ(folderDrawing.texturesDecoded(), 0);
    EXPECT_EQ(bundleDrawing.texturesDecoded(), 0);

    int drawn = 0;
    for (auto& p : fixturePictures()) {
        SCOPED_TRACE(p.name);
        auto a = folderStore.GetSprite(p.name);
        auto b = bundleStore.GetSprite(p.name);
        ASSERT_TRUE(a && b);
        // The bundle name is the one expected difference between the two sprites; pivot, scale,
        // size and drawn colour must agree.
        EXPECT_TRUE(a->bundle.empty());
        EXPECT_EQ(b->bundle, PictureManager::kBundleName);
        EXPECT_EQ(a->pivot, b->pivot);
        EXPECT_EQ(a->pixelsPerUnit, b->pixelsPerUnit);
        // For "无记录的画 " the sprite itself has no size, so the 24 x 24 expected here has to come
        // from the PNG header.
        EXPECT_EQ(folderDrawing.drawnSize(*a), (engine::PixelSize{p.width, p.height}));
        EXPECT_EQ(bundleDrawing.drawnSize(*b), (engine::PixelSize{p.width, p.height}));
        EXPECT_EQ(folderDrawing.centreColourOf(a), p.colour);
        EXPECT_EQ(bundleDrawing.centreColourOf(b), p.colour);
        ++drawn;
        // Each new picture must add exactly one decode. After the third picture both counts are 3;
        // a texture decoded twice would make it 4.
        EXPECT_EQ(folderDrawing.texturesDecoded(), drawn);
        EXPECT_EQ(bundleDrawing.texturesDecoded(), drawn);
    }
    EXPECT_THAT(folderGame->errors(), testing::IsEmpty());
    EXPECT_THAT(bundleGame->errors(), testing::IsEmpty());
}

namespace {
// Notes, in every Update, whether the store was ready in that frame.
class ReadyProbe final : public engine::Component {
    ENGINE_COMPONENT(ReadyProbe)
public:
    // Set by the test after the component is added, so Update checks it before use.
    engine::Ref<PictureManager> store;
    // Stays -1 until an Update finds the store ready, so a value of 0 or more is a real frame
    // number.
    int64_t firstReadyUpdate = -1;
    void Update() override {
        // Testing for a negative value first keeps the earliest frame; later Updates leave it
        // alone.
        if (firstReadyUpdate < 0 && store && store->picturesReady()) firstReadyUpdate = time().frameCount;
    }
};
} // namespace

TEST_F(PictureStoreTest, TheBundleIsHandedOverOnTheMainLoopBeforeThatFramesUpdate) {
    auto game = picture_test::makeGame(folders.paths());
    // Written before the scene is loaded, because the store picks its source in Awake, during
    // loadStore.
    game->storage().settings().setString(PictureManager::kSourceSetting, "bundle");
    PictureManager& store = picture_test::loadStore(*game);
    ReadyProbe* probe = game->scene().createGameObject("Probe2")->addComponent<ReadyProbe>();
    probe->store = &store;

    // The state while loading: the source is already known, but the list is empty and a lookup
    // gives null even for a picture the bundle holds.
    EXPECT_EQ(store.source(), PictureSource::Bundle);
    EXPECT_FALSE(store.picturesReady());
    EXPECT_TRUE(store.furniturePics.empty());
    EXPECT_LT(store.bundleProgress(), 1.0f);
    EXPECT_EQ(store.GetSprite(kTrailingBlank), nullptr);

    int calls = 0;
    int64_t handOverFrame = -1;
    std::thread::id handOverThread;
    // Registered before the first step so that it is waiting at the hand-over. It notes the frame
    // and the thread there, for comparison with the probe and with the test's own thread.
    store.whenReady([&] {
        ++calls;
        handOverFrame = game->engine().time().frameCount;
        handOverThread = std::this_thread::get_id();
    });
    EXPECT_EQ(calls, 0) << "never inside the call that starts the load";

    // Test frames are not real time: the bundle arrives in the first frame on any machine and
    // in any build type, or what a run shows would depend on how fast the worker read.
    game->step();
    ASSERT_TRUE(store.picturesReady());
    EXPECT_EQ(calls, 1);
    // The listener must run on the thread that steps the game, not on the worker that reads the
    // bundle, since listeners may touch the scene.
    EXPECT_EQ(handOverThread, std::this_thread::get_id());
    // Only one frame has run, so if Update came before the hand-over the probe would still hold -1
    // and this would fail.
    EXPECT_EQ(probe->firstReadyUpdate, handOverFrame) << "the hand-over comes before that frame's Update";
    EXPECT_EQ(store.bundleProgress(), 1.0f);
    EXPECT_FALSE(store.bundleFailed());
    EXPECT_EQ(namesOf(store), fixtureNames());
    EXPECT_TRUE(game->logged("PictureManager: 5 furniture pictures from the asset bundle furnitures"));

    // Three more frames give a listener that was wrongly kept the chance to run again.
    game->step(3);
    EXPECT_EQ(calls, 1) << "ready listeners run once";
    EXPECT_THAT(game->errors(), testing::IsEmpty());
}

// Asks for one missing name through two different lookups, which must share a single warning; an
// empty name must also give null.
TEST_F(PictureStoreTest, AMissingPictureGivesNoSpriteAndOneWarning) {
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game);
    EXPECT_EQ(store.GetSprite("没有这张图"), nullptr);
    EXPECT_EQ(store.lastSprite("没有这张图"), nullptr);
    EXPECT_EQ(store.returnSprite(""), nullptr);
    int warnings = 0;
    // Matches the whole message, so a line about any other name is not counted.
    for (auto& line : game->logLines())
        if (line.message == "PictureManager: no furniture picture named \"没有这张图\"") ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(game->errors(), testing::IsEmpty());
}

// The bundle is made by hand with two records of one name. The map's order decides which is first:
// "first.png" becomes index 0 and "second.png" index 1.
TEST(PictureStore, TwoPicturesWithOneNameGiveTheFirstToGetSpriteAndTheLastToLastSprite) {
    AssetFolders folders;
    std::vector<game::FurniturePictureRecord> map = {
        {"双份", "first.png", 8, 8, 0.5f, 0.5f, 100},
        {"双份", "second.png", 8, 8, 0.5f, 0.5f, 100},
    };
    auto zip = bundle::writeStoredZip({{"names.json", game::writeBundleNameMap(map)},
                                       {"first.png", picture_test::pngOf(8, 8, {255, 0, 0, 255})},
                                       {"second.png", picture_test::pngOf(8, 8, {0, 0, 255, 255})}});
    ASSERT_TRUE(zip);
    folders.write("streaming/furnitures", *zip);
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));
    ASSERT_EQ(store.furniturePics.size(), 2u);
    // Compares with the listed sprites themselves, because both carry the same name and only their
    // identity tells them apart.
    EXPECT_EQ(store.GetSprite("双份"), store.furniturePics[0]);
    EXPECT_EQ(store.lastSprite("双份"), store.furniturePics[1]);
}

namespace {
// One way to spoil the bundle. `make` runs after the folder pictures are written and before the
// game exists, so the store meets the damage on its first load.
struct BrokenBundle {
    const char* what;
    std::function<void(const AssetFolders&)> make;
    const char* logLine; // the error expected; empty: the design's line for a bundle file
};
// Lets a failure show the case by its short name instead of a dump of the struct's bytes.
void PrintTo(const BrokenBundle& b, std::ostream* os) {
    *os << b.what;
}
} // namespace

class BrokenBundleTest : public testing::TestWithParam<BrokenBundle> {};

// Whatever is wrong with the bundle, the outcome must be the same: one error naming the cause, one
// warning about the fallback, and the full list from the folder.
TEST_P(BrokenBundleTest, LogsAndFallsBackToTheFolderWithEveryPicture) {
    AssetFolders folders;
    folders.writeFolderPictures();
    GetParam().make(folders);
    auto game = picture_test::makeGame(folders.paths());
    bool ready = false;
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    // Registered while the bundle is still the source, so it also shows that waiting listeners
    // survive the fallback.
    store.whenReady([&] { ready = true; });
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));

    std::string expected = GetParam().logLine;
    // The path lies in a temporary folder made for this run, so this line can't be written in the
    // table and is put together here.
    if (expected.empty())
        expected = "Failed to load AssetBundle from file: " + (folders.streaming() / "furnitures").string();
    EXPECT_TRUE(game->logged(engine::LogLevel::Error, expected)) << expected;
    EXPECT_TRUE(game->logged(engine::LogLevel::Warning,
                             "PictureManager: the bundle did not load; using the 5 "
                             "furniture pictures of the resource folder Images/furniture"));
    EXPECT_TRUE(ready);
    // Both hold together after a fallback: the failure stays on record, while source() names where
    // the pictures really came from.
    EXPECT_TRUE(store.bundleFailed());
    EXPECT_EQ(store.source(), PictureSource::Folder);
    EXPECT_EQ(namesOf(store), fixtureNames());
    EXPECT_NE(store.GetSprite(kTrailingBlank), nullptr);
}

// `what` becomes the end of each test's name, so it must be unique and use only letters, digits
// and underscores. "Missing" does nothing, because no bundle was written to begin with.
INSTANTIATE_TEST_SUITE_P(
    PictureStore, BrokenBundleTest,
    testing::Values(
        BrokenBundle{"Missing", [](const AssetFolders&) {}, ""},
        BrokenBundle{"NotAZip",
                     [](const AssetFolders& f) { f.write("streaming/furnitures", "PK but not really"); }, ""},
        BrokenBundle{"CutShort",
                     [](const AssetFolders& f) {
                         f.packBundle();
                         auto file = f.streaming() / "furnitures";
                         // A zip keeps its directory at the end, so the first half of the file
                         // starts like a proper archive but has no directory to read.
                         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                     },
                     ""},
        BrokenBundle{"NoPictures",
                     [](const AssetFolders& f) {
                         // A well-formed zip whose name map is empty. The file opens without
                         // trouble, so the error expected is the store's own and not the one for
                         // an unreadable file.
                         f.write("streaming/furnitures",
                                 *bundle::writeStoredZip({{"names.json", game::writeBundleNameMap({})}}));
                     },
                     "PictureManager: the bundle furnitures holds no furniture pictures"}),
    [](const testing::TestParamInfo<BrokenBundle>& info) { return std::string(info.param.what); });

TEST(PictureStore, WithNeitherBundleNorFolderTheStoreStaysEmptyAndNeverReady) {
    AssetFolders folders;
    auto game = picture_test::makeGame(folders.paths());
    bool ready = false;
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    store.whenReady([&] { ready = true; });
    // Readiness is expected not to come, so all the frames are used up: 30 keeps the sleeps to
    // about 0.6 seconds, where the default 600 would take about 12.
    EXPECT_FALSE(picture_test::stepUntilReady(*game, store, 30));
    EXPECT_FALSE(ready) << "the house must not be rebuilt from nothing";
    EXPECT_TRUE(store.bundleFailed());
    EXPECT_TRUE(store.furniturePics.empty());
    EXPECT_TRUE(game->logged("Failed to load AssetBundle from file: "));
    EXPECT_TRUE(game->logged(engine::LogLevel::Error, "PictureManager: no furniture pictures"));
}

TEST(PictureStore, AnEmptyFolderMakesTheStoreTryTheBundle) {
    AssetFolders folders;
    folders.writeFolderPictures();
    folders.packBundle();
    // Removed only after packing, so the bundle still has every picture. AssetManifest.json lies
    // outside this folder and stays, so the store must go by the files present and not by the
    // manifest's entries.
    std::filesystem::remove_all(folders.pictureFolder());
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Folder);
    // The switch to the bundle has started but needs frames to finish, unlike a folder load, which
    // is ready at once.
    EXPECT_FALSE(store.picturesReady());
    EXPECT_TRUE(
        game->logged(engine::LogLevel::Warning, "holds no furniture pictures; trying the asset bundle"));
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));
    EXPECT_EQ(store.source(), PictureSource::Bundle);
    EXPECT_EQ(namesOf(store), fixtureNames());
}

TEST(PictureStore, AStreamingPathThatIsAUrlLogsTheRequestsErrorAndTheUrl) {
    AssetFolders folders;
    folders.writeFolderPictures();
    engine::Paths paths = folders.paths();
    // Only the streaming path is replaced; the resource folder is still real, so the store has
    // pictures to fall back on once the request fails.
    paths.streamingAssets = "jar:file:///data/app/cathouse.apk!/assets";
    auto game = picture_test::makeGame(paths);
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));

    std::string url = (paths.streamingAssets / "furnitures").string();
    const engine::LogLine* line = nullptr;
    // The colon right after "AssetBundle" tells this line from the "from file:" one used for plain
    // paths. If several lines match, the last is kept.
    for (auto& l : game->logLines())
        if (l.message.starts_with("Failed to load AssetBundle: ")) line = &l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->level, engine::LogLevel::Error);
    EXPECT_TRUE(line->message.ends_with(" - URL: " + url)) << line->message;
    // The 8 is the length of " - URL: ". Prefix, separator and address alone would make the two
    // sides equal, so being greater needs at least one character of error text.
    EXPECT_GT(line->message.size(), std::string("Failed to load AssetBundle: ").size() + url.size() + 8)
        << "the request's error sits between the two parts";
    EXPECT_EQ(store.source(), PictureSource::Folder);
}

// Tries three unusable maps: none at all, text that does not parse, and valid JSON whose
// "pictures" is a number instead of a collection.
TEST(PictureStore, ABundleWithoutAUsableNameMapNamesPicturesByTheirFiles) {
    for (std::string map : {std::string(), std::string("{not json"), std::string("{\"pictures\": 3}")}) {
        SCOPED_TRACE(map.empty() ? "no map" : map);
        // Folders and game are new in each round, so a warning logged for one map can't satisfy
        // the check for the next.
        AssetFolders folders;
        std::vector<bundle::ZipEntry> entries = {
            {"金辉条纹壁纸 .png", picture_test::pngOf(4, 4, {9, 9, 9, 255})},
            {"问号%3F猫.png", picture_test::pngOf(4, 4, {9, 9, 9, 255})},
            {"readme.txt", "not a picture"}};
        // An empty string stands for no names.json entry at all, not for an empty file.
        if (!map.empty()) entries.push_back({"names.json", map});
        folders.write("streaming/furnitures", *bundle::writeStoredZip(entries));
        auto game = picture_test::makeGame(folders.paths());
        PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
        ASSERT_TRUE(picture_test::stepUntilReady(*game, store));
        EXPECT_EQ(store.source(), PictureSource::Bundle);
        // The names come from the files: ".png" is dropped, "%3F" is read as "?", the blank before
        // the extension is kept, and readme.txt is left out because it is not a picture.
        EXPECT_EQ(namesOf(store), (std::vector<std::string>{kTrailingBlank, "问号?猫"}));
        EXPECT_TRUE(game->logged(engine::LogLevel::Warning, "its pictures are named by their file names"));
    }
}

// One bad entry must not cost the rest: the store still becomes ready from the bundle, with one
// picture listed out of the two named. The records give no size or pivot and rely on the defaults.
TEST(PictureStore, ANameMapEntryWithoutItsFileIsSkippedWithAWarning) {
    AssetFolders folders;
    std::vector<game::FurniturePictureRecord> map = {{"在", "here.png"}, {"不在", "gone.png"}};
    folders.write("streaming/furnitures",
                  *bundle::writeStoredZip({{"names.json", game::writeBundleNameMap(map)},
                                           {"here.png", picture_test::pngOf(4, 4, {1, 2, 3, 255})}}));
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));
    EXPECT_EQ(namesOf(store), std::vector<std::string>{"在"});
    EXPECT_TRUE(
        game->logged(engine::LogLevel::Warning, "names the picture \"不在\" but holds no file \"gone.png\""));
}

TEST_F(PictureStoreTest, AStoreDestroyedBeforeTheHandOverIsLeftAlone) {
    auto game = picture_test::makeGame(folders.paths());
    // The returned reference is dropped on purpose, since the next load takes the store away with
    // its scene.
    picture_test::loadStore(*game, PictureSource::Bundle);
    // A scene change before the bundle arrives: the new scene has no store.
    game->load([](engine::Scene& scene) { scene.createGameObject("Empty"); });
    // Leaves plenty of frames for a late hand-over to show itself, either as the usual "from the
    // asset bundle" line or as an error.
    game->step(120);
    EXPECT_FALSE(game->logged("from the asset bundle"));
    EXPECT_THAT(game->errors(), testing::IsEmpty());
}

TEST_F(PictureStoreTest, AnotherBundleAskedForWhileOneLoadsIsIgnored) {
    auto game = picture_test::makeGame(folders.paths());
    PictureManager& store = picture_test::loadStore(*game, PictureSource::Bundle);
    // Comes before any frame is stepped, so the first load is still pending and this request must
    // be refused with a warning.
    store.LoadAssetBundle("furnitures");
    EXPECT_TRUE(game->logged(engine::LogLevel::Warning, "while another bundle is still loading"));
    ASSERT_TRUE(picture_test::stepUntilReady(*game, store));
    // If the second request had been accepted as well, the five names could appear twice.
    EXPECT_EQ(namesOf(store), fixtureNames()) << "listed once";
}

TEST_F(PictureStoreTest, TheSettingChoosesTheSourceAndAnUnknownValueKeepsThePlatformsChoice) {
    struct Case {
        const char* value;
        PictureSource expected;
        bool warned;
    };
    // The third value differs from a valid one only in its capital letter, so it shows that the
    // match is exact. It falls back to Folder, the platform's choice in these tests.
    for (Case c : {Case{"folder", PictureSource::Folder, false}, Case{"bundle", PictureSource::Bundle, false},
                   Case{"Bundle", PictureSource::Folder, true}}) {
        SCOPED_TRACE(c.value);
        // Each value needs a new game, because the setting is read once, when the store wakes.
        auto game = picture_test::makeGame(folders.paths());
        game->storage().settings().setString(PictureManager::kSourceSetting, c.value);
        PictureManager& store = picture_test::loadStore(*game);
        EXPECT_EQ(store.source(), c.expected);
        // Comparing with `warned` checks both directions: the odd value must be reported and the
        // two valid ones must not.
        EXPECT_EQ(game->logged(engine::LogLevel::Warning, "neither \"folder\" nor \"bundle\""), c.warned);
        EXPECT_TRUE(picture_test::stepUntilReady(*game, store));
    }
}
