// The persistence manager in a small fixture scene, driven frame by frame on the headless
// engine with a set clock and a temporary private data folder.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/NewGameRecord.h"
#include "game/core/SaveSlots.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/SaveFiles.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace game;
using engine::LogLevel;
using testing_support::TempFolder;

namespace {

// A fixed local time eight hours ahead of UTC. Slot names are made from these fields, so tests can
// spell out the expected file name.
engine::DateTime may1(int h, int mi, int s) {
    engine::DateTime t;
    t.year = 2024, t.month = 5, t.day = 1, t.hour = h, t.minute = mi, t.second = s;
    t.utcOffsetMinutes = 480;
    return t;
}

// Holds the shared money, like the coin counters do.
class Wallet final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(Wallet)
public:
    std::shared_ptr<Money> money;
    int saves = 0;
    // Takes the pointer, not the amount. From then on a change made through the wallet is at once
    // a change in the record, even before a save.
    void LoadData(GameData& d) override { money = d.money; }
    void SaveData(GameData& d) override {
        d.money = money;
        ++saves;
    }
};

// Lives on a panel that is hidden when the scene starts.
class Volumes final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(Volumes)
public:
    // Minus one lies outside the valid range of 0 to 1, so a value left unloaded is easy to tell
    // from a loaded zero.
    float bgm = -1, sound = -1;
    void LoadData(GameData& d) override {
        bgm = d.bgmVolume;
        sound = d.soundVolume;
    }
    void SaveData(GameData& d) override {
        d.bgmVolume = bgm;
        d.soundVolume = sound;
    }
};

// Fails while loading, as a participant meeting an unexpected record would.
class Fragile final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(Fragile)
public:
    int saves = 0;
    void LoadData(GameData&) override { throw std::runtime_error("storey 2 does not exist"); }
    void SaveData(GameData& d) override {
        // Deliberately destructive: if the manager ever let this participant save after its failed
        // load, the cat names would be lost and the test would notice.
        d.catNames->clear();
        ++saves;
    }
};

// Carries the story progress between the scene and the record. Tests set it here and call
// SaveGame() to bring the value into the record, where the rule for saving on quit reads it.
class Progress final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(Progress)
public:
    GlobalVars::GameProgress progress{};
    void LoadData(GameData& d) override { progress = d.gameProgress; }
    void SaveData(GameData& d) override { d.gameProgress = progress; }
};

// Each test gets its own data folder, and start() can be called again after eng.reset() to play a
// restart over the same files. The flags and paths must be set before start(), because the scene
// is built from them. The accessors dereference what they find, so they need a started scene that
// contains the part asked for.
struct House : ::testing::Test {
    // First member, so destroyed last: the engine may still write a slot while it shuts down and
    // needs the folder to be there.
    TempFolder dir;
    engine::Paths paths;
    std::unique_ptr<engine::Engine> eng;
    bool withFragile = false;
    bool withParticipants = true;

    House() {
        paths.persistentData = dir / "private";
        paths.resources = testing_support::dataDir();
        paths.streamingAssets = dir / "streaming";
    }

    std::filesystem::path slots() const { return paths.persistentData / kSaveSlotFolder; }

    // Starts the engine with the house scene and runs its first frame (the manager's Start).
    void start(std::function<void(engine::SettingsStore&)> settings = {}) {
        engine::EngineConfig config;
        // Every start sets the clock to noon again. Two runs in one test therefore save under the
        // same name unless the test moves the clock.
        config.clock = std::make_unique<engine::ManualClock>(may1(12, 0, 0));
        eng = std::make_unique<engine::Engine>(std::move(config));
        eng->log().setStderr(false);
        auto& storage = eng->addModule<engine::StorageModule>(paths, eng->log());
        // Stored settings must be in place before the scene loads, because the manager's Start
        // reads the slot name from them.
        if (settings) settings(storage.settings());
        // The builder is kept by the engine and runs again when the scene reloads, so it reads the
        // flags at that moment.
        eng->scenes().add("mainScene", [this](engine::Scene& s) {
            s.createGameObject("DataManager")->addComponent<DataPersistenceManager>();
            if (!withParticipants) return;
            s.createGameObject("Coins")->addComponent<Wallet>();
            s.createGameObject("Story")->addComponent<Progress>();
            auto* phone = s.createGameObject("Phone");
            s.createGameObject("Settings", phone)->addComponent<Volumes>();
            // Hiding the parent hides the settings with it; the manager must still find
            // participants on inactive objects.
            phone->SetActive(false);
            if (withFragile) s.createGameObject("Cats")->addComponent<Fragile>();
        });
        ASSERT_TRUE(eng->scenes().loadNow("mainScene"));
        eng->frame(1.0f / 60);
    }

    DataPersistenceManager& manager() const { return *DataPersistenceManager::Instance(); }
    // The argument includes inactive objects; without it the volumes under the hidden phone would
    // not be found and a null pointer would be dereferenced.
    template <class T> T& part() const { return *eng->scenes().activeScene()->findObjectOfType<T>(true); }
    engine::SettingsStore& settings() const { return engine::StorageModule::of(*eng)->settings(); }
    void writeSlot(const std::string& name, const GameData& d) const {
        // Lets a test place slots before the first start. It also means the slot folder exists
        // from then on, which matters for the choice of file to read.
        std::filesystem::create_directories(slots());
        std::ofstream(slots() / name, std::ios::binary) << FileDataHandler::toJsonText(d);
    }
    static GameData withCoins(int coins) {
        GameData d;
        // Past the opening, so a game loaded from this record also saves when the engine quits.
        d.gameProgress = GlobalVars::GameProgress::MainScene;
        d.money->fishCoin = coins;
        return d;
    }
};

} // namespace

TEST_F(House, FirstStartMakesTheFolderAndANewGameFromTheStartUpData) {
    start();
    EXPECT_TRUE(std::filesystem::is_directory(slots()));
    EXPECT_FALSE(manager().exist);
    // True with no file on disk: it reports that there is a record, while loadedFromFile() tells
    // where the record came from.
    ASSERT_TRUE(manager().CheckSavedData());
    EXPECT_FALSE(manager().loadedFromFile());
    GameData& data = *manager().GetGameData();
    EXPECT_FALSE(data.shop->furnitureList.empty()) << "the start-up shop";
    EXPECT_FALSE(data.catInfos->empty()) << "the start-up cats";
    // Compares the pointers themselves, which is what lets the 100 coins set below reach the saved
    // record.
    EXPECT_EQ(part<Wallet>().money, data.money) << "participants hold the record's own money";
    EXPECT_EQ(part<Volumes>().bgm, 1.0f) << "a new game is not muted, and hidden panels take part";
    EXPECT_EQ(part<Volumes>().sound, 1.0f);
    EXPECT_FALSE(eng->log().contains(LogLevel::Error, ""));

    part<Wallet>().money->fishCoin = 100;
    EXPECT_TRUE(manager().SaveGame());
    EXPECT_TRUE(std::filesystem::is_regular_file(slots() / "2024-05-01_12-00-00"));
    EXPECT_EQ(settings().getString(kSavedFileNameKey), "2024-05-01_12-00-00");
    EXPECT_TRUE(eng->log().contains(LogLevel::Info, "Game data saved successfully."));
}

TEST_F(House, TheNextStartReadsTheSlotTheLastSaveWrote) {
    start();
    part<Wallet>().money->fishCoin = 4321;
    part<Progress>().progress = GlobalVars::GameProgress::MainScene;
    ASSERT_TRUE(manager().SaveGame()); // leaving the opening cut-scene saves the progress
    // Set after the explicit save, so 4400 can reach the disk only through the save made on
    // quitting.
    part<Wallet>().money->fishCoin = 4400;
    eng.reset(); // quitting past Start saves again
    start();
    EXPECT_TRUE(manager().exist);
    EXPECT_TRUE(manager().loadedFromFile());
    EXPECT_EQ(part<Wallet>().money->fishCoin, 4400);
}

TEST_F(House, WhichFileIsRead) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> slots; // written in this order
        std::optional<std::string> stored;              // "SavedFileName"
        std::optional<int> fallbackFile;                // saveData.json in the private folder
        int expectedCoins;                              // 0: a new game
        const char* warning;
    };
    // In the second case the slot of 1 May at 11:00 wins with 3 coins although it was written
    // first: the names sort by time. A stored name comes before that choice, and if its file is
    // missing the newest slot is not used as a substitute. Names that would leave the folder are
    // ignored with a warning, and the newest slot is read.
    const std::vector<Case> cases = {
        {"empty folder reads the fall-back file", {}, std::nullopt, 77, 77, nullptr},
        {"newest by name, not by listing order",
         {{"2024-05-01_11-00-00", 3}, {"2024-04-30_09-00-00", 1}, {"2024-05-01_09-00-00", 2}},
         std::nullopt,
         std::nullopt,
         3,
         nullptr},
        {"the stored slot",
         {{"2024-05-01_11-00-00", 3}, {"2024-04-30_09-00-00", 1}},
         "2024-04-30_09-00-00",
         std::nullopt,
         1,
         nullptr},
        {"a stored name that is a path is not followed",
         {{"2024-05-01_11-00-00", 3}},
         "../settings.json",
         std::nullopt,
         3,
         "Ignoring the stored \"SavedFileName\""},
        {"an absolute stored name is not followed",
         {{"2024-05-01_11-00-00", 3}},
         "/etc/passwd",
         std::nullopt,
         3,
         "Ignoring the stored \"SavedFileName\""},
        {"a stored slot that is gone gives a new game",
         {{"2024-05-01_11-00-00", 3}},
         "2024-01-01_00-00-00",
         std::nullopt,
         game::kStartFishCoins,
         "2024-01-01_00-00-00"},
        {"stored name without a folder reads the fall-back file", {}, "2024-05-01_11-00-00", 55, 55, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate folder for each case, since slots or settings left by one would change which
        // file the next one reads.
        TempFolder fresh;
        paths.persistentData = fresh / "private";
        std::filesystem::create_directories(paths.persistentData);
        // The case name drives the setup: one that begins with "empty" gets a slot folder without
        // files. The last case has no such folder at all, so rewording a name can change what is
        // tested.
        if (std::string(c.name).starts_with("empty")) std::filesystem::create_directories(slots());
        for (auto& [slot, coins] : c.slots)
            writeSlot(slot, withCoins(coins));
        if (c.fallbackFile)
            std::ofstream(paths.persistentData / "saveData.json")
                << FileDataHandler::toJsonText(withCoins(*c.fallbackFile));
        start([&](engine::SettingsStore& s) {
            if (c.stored) s.setString(kSavedFileNameKey, *c.stored);
        });
        EXPECT_EQ(part<Wallet>().money->fishCoin, c.expectedCoins);
        if (c.warning) {
            EXPECT_TRUE(eng->log().contains(LogLevel::Warning, c.warning));
        }
        // Shuts down inside the loop, while this case's folder still exists; these records are
        // past the opening, so quitting writes a slot.
        eng.reset();
    }
}

TEST_F(House, ABadSlotGivesANewGameAndStaysOnDisk) {
    std::filesystem::create_directories(slots());
    // A readable older slot. Getting the starting coins instead of 9 shows that a damaged slot is
    // not quietly replaced by an earlier one.
    writeSlot("2024-04-30_09-00-00", withCoins(9));
    // Valid JSON with text where a number belongs, so the failure comes from converting the field
    // and not from parsing.
    std::ofstream(slots() / "2024-05-01_11-00-00")
        << R"({"gameProgress":"MainScene","money":{"fishCoin":"lots"}})";
    start([](engine::SettingsStore& s) { s.setString(kSavedFileNameKey, "2024-05-01_11-00-00"); });
    EXPECT_TRUE(eng->log().contains(LogLevel::Error, "Error occured when trying to load data from file: " +
                                                         (slots() / "2024-05-01_11-00-00").string() +
                                                         " \n "));
    EXPECT_FALSE(manager().loadedFromFile());
    EXPECT_EQ(part<Wallet>().money->fishCoin, game::kStartFishCoins) << "a new game";

    // The next save happens a minute later.
    static_cast<engine::ManualClock&>(eng->clock()).set(may1(12, 1, 0));
    ASSERT_TRUE(manager().SaveGame());
    EXPECT_EQ(settings().getString(kSavedFileNameKey), "2024-05-01_12-01-00");
    EXPECT_TRUE(std::filesystem::is_regular_file(slots() / "2024-05-01_11-00-00")) << "the bad file is kept";
    EXPECT_TRUE(std::filesystem::is_regular_file(slots() / "2024-04-30_09-00-00")) << "older slots too";
}

TEST_F(House, ARelativeDataFolderReadsItsNewestSlotAndKeepsIt) {
    // The same folder expressed from the working directory, so finding the newest slot, reading it
    // and saving must all cope with a relative path.
    paths.persistentData = std::filesystem::relative(dir / "private");
    ASSERT_TRUE(paths.persistentData.is_relative());
    writeSlot("2024-04-30_09-00-00", withCoins(1));
    writeSlot("2024-05-01_11-00-00", withCoins(3)); // no "SavedFileName": the newest is read
    start();
    EXPECT_TRUE(manager().loadedFromFile());
    EXPECT_EQ(part<Wallet>().money->fishCoin, 3);
    EXPECT_FALSE(eng->log().contains(LogLevel::Error, ""));

    ASSERT_TRUE(manager().SaveGame());
    // Two slots written by the test plus the one saved at noon.
    EXPECT_EQ(listSlotFiles(slots()).size(), 3u) << "nothing pruned";
    EXPECT_TRUE(std::filesystem::is_regular_file(slots() / "2024-05-01_11-00-00"));
}

TEST_F(House, OneFailingParticipantDoesNotCostTheOthersTheirValues) {
    withFragile = true;
    GameData d = withCoins(500);
    // These names are what the failing participant would erase if it were allowed to save.
    d.catNames = {"大招", "比比"};
    writeSlot("2024-05-01_11-00-00", d);
    start();
    EXPECT_TRUE(eng->log().contains(LogLevel::Error, "Fragile"));
    EXPECT_TRUE(eng->log().contains(LogLevel::Error, "storey 2 does not exist"));
    EXPECT_EQ(part<Wallet>().money->fishCoin, 500) << "participants after the failing one still load";
    // The record leaves the volume at its default of zero, unlike a new game, which starts at one.
    // Zero here, not minus one, proves that loading reached the hidden panel.
    EXPECT_EQ(part<Volumes>().bgm, 0.0f);

    ASSERT_TRUE(manager().SaveGame());
    EXPECT_EQ(part<Fragile>().saves, 0) << "a participant that failed to load writes nothing back";
    EXPECT_EQ(*manager().GetGameData()->catNames, (std::vector<std::string>{"大招", "比比"}));
}

TEST_F(House, QuittingSavesOnlyOncePastTheStart) {
    start();
    eng.reset();
    EXPECT_TRUE(listSlotFiles(slots()).empty()) << "progress at Start: nothing written";

    start();
    part<Progress>().progress = GlobalVars::GameProgress::MainScene;
    // Copies the participant's progress into the record; the quit rule looks there, so without
    // this save the shutdown would still see Start.
    ASSERT_TRUE(manager().SaveGame());
    // A later time gives the quit its own file name, 12-30-00, instead of writing over the slot
    // saved at noon.
    static_cast<engine::ManualClock&>(eng->clock()).set(may1(12, 30, 0));
    eng->shutdown();
    EXPECT_EQ(listSlotFiles(slots()).size(), 2u) << "the quit wrote a slot of its own";
}

TEST_F(House, GoingToTheBackgroundSavesUnderTheQuitRule) {
    start();
    eng->setPaused(true);
    EXPECT_TRUE(listSlotFiles(slots()).empty()) << "progress at Start: nothing written";
    eng->setPaused(false);

    // Written to the record directly, with the participant still at Start. That a slot appears
    // shows the rule is checked before the participants hand in their values.
    manager().GetGameData()->gameProgress = GlobalVars::GameProgress::MainScene; // the cut-scene was left
    eng->setPaused(true);
    EXPECT_EQ(listSlotFiles(slots()).size(), 1u) << "a phone may end a backgrounded app without a quit";
}

TEST_F(House, QuittingAtTheStartSaysWhy) {
    start();
    // Shuts down without destroying the engine, so its log can still be read.
    eng->shutdown();
    EXPECT_TRUE(
        eng->log().contains(LogLevel::Info, "No game data to save or game progress is at the start state."));
}

TEST_F(House, ChoosingASlotReloadsTheSceneWithThatSlot) {
    writeSlot("2024-04-30_09-00-00", withCoins(11));
    writeSlot("2024-05-01_11-00-00", withCoins(22));
    start();
    EXPECT_EQ(part<Wallet>().money->fishCoin, 22);
    // Does not swap the data at once: it stores the chosen name and asks for a scene reload, and
    // the new manager then reads that slot as on any start.
    manager().LoadGame("2024-04-30_09-00-00");
    // Opens the settings file a second time, so the check sees what is on disk and not the value
    // held in memory by the running engine.
    EXPECT_EQ(
        engine::SettingsStore(paths.persistentData / "settings.json", nullptr).getString(kSavedFileNameKey),
        "2024-04-30_09-00-00")
        << "flushed before the reload";
    eng->frame(1.0f / 60); // the reload happens at the end of this frame
    eng->frame(1.0f / 60); // the new manager starts
    EXPECT_EQ(part<Wallet>().money->fishCoin, 11);

    // A name that leads out of the folder is refused, and the earlier choice stays stored.
    manager().LoadGame("../../elsewhere");
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "not a save slot name"));
    EXPECT_EQ(settings().getString(kSavedFileNameKey), "2024-04-30_09-00-00");
}

TEST_F(House, WithoutParticipantsNothingIsSaved) {
    withParticipants = false;
    start();
    EXPECT_TRUE(eng->log().contains(LogLevel::Error,
                                    "No data persistence objects found. Game saving/loading may not work."));
    EXPECT_FALSE(manager().SaveGame());
    EXPECT_TRUE(eng->log().contains(LogLevel::Error, "No data persistence objects found. Cannot save."));
}

TEST_F(House, ADestroyedParticipantIsSkipped) {
    start();
    // The manager collected its participants at the start, so its list still has an entry for this
    // one. The frame completes the destruction, and the save must then step over the dead entry
    // and still succeed.
    engine::Destroy(&part<Volumes>().gameObject());
    eng->frame(1.0f / 60);
    EXPECT_TRUE(manager().SaveGame());
    EXPECT_TRUE(eng->log().contains(LogLevel::Error, "Found null data persistence object. Skipping..."));
}

TEST_F(House, AFailedSaveIsNotReportedAsSuccess) {
    start();
    // Occupies the name the next save will use with a folder that is not empty, so no file can
    // take its place. It is made after start(), otherwise it could be picked as the newest slot to
    // load.
    std::filesystem::create_directories(slots() / "2024-05-01_12-00-00" / "blocked");
    EXPECT_FALSE(manager().SaveGame());
    EXPECT_FALSE(eng->log().contains(LogLevel::Info, "Game data saved successfully."));
    // The stored name must not move to a slot that was never written, or the next start would look
    // for it in vain.
    EXPECT_FALSE(settings().hasKey(kSavedFileNameKey));
}

TEST_F(House, UnevenAndNullListsAreRepairedBeforeParticipantsSeeThem) {
    std::filesystem::create_directories(slots());
    // Mixes lists that are null with lists of different lengths. Three names against one count
    // leave one pair, "a" with 1.
    std::ofstream(slots() / "2024-05-01_11-00-00")
        << R"({"gameProgress":"MainScene","catInfos":null,"catNames":null,"itemsData":["a","b","c"],"itemsNum":[1],)"
           R"("shop":null,"shopFurnitureNames":["x","y"],"money":null,"wallpaperNames":null})";
    start();
    GameData& d = *manager().GetGameData();
    EXPECT_TRUE(manager().loadedFromFile());
    EXPECT_EQ(*d.itemsData, (std::vector<std::string>{"a"}));
    EXPECT_EQ(*d.itemsNum, (std::vector<int32_t>{1}));
    // Null lists become real ones before loading continues, so participants can dereference them
    // without a check.
    EXPECT_TRUE(d.catInfos && d.catNames && d.wallpaperNames && d.achievements);
    ASSERT_TRUE(d.shop && d.shop->money && d.money);
    EXPECT_TRUE(d.shopFurnitureNames->empty()) << "a stock of two cannot be shown; it is drawn anew";
    EXPECT_EQ(part<Wallet>().money, d.money);
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "itemsNum"));
}

TEST_F(House, CountsAndVolumesOutOfRangeAreRepairedWithAWarning) {
    std::filesystem::create_directories(slots());
    // The negative counts and the zero drop their names too, which leaves the pair "zishu" and 2.
    // The lowest 32-bit value is included because negating it would overflow. The volumes are
    // clamped to the nearest bound, 1e30 to 1 and -2 to 0.
    std::ofstream(slots() / "2024-05-01_11-00-00")
        << R"({"gameProgress":"MainScene","itemsData":["沙发","zishu","branch","台灯"],)"
           R"("itemsNum":[-5,2,-2147483648,0],"bgmVolume":1e30,"soundVolume":-2})";
    start();
    GameData& d = *manager().GetGameData();
    EXPECT_EQ(*d.itemsData, (std::vector<std::string>{"zishu"})) << "none of an item is no entry";
    EXPECT_EQ(*d.itemsNum, (std::vector<int32_t>{2}));
    EXPECT_EQ(part<Volumes>().bgm, 1.0f);
    EXPECT_EQ(part<Volumes>().sound, 0.0f);
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "the inventory holds -5 of \"沙发\""));
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "the inventory holds -2147483648 of \"branch\""));
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "\"bgmVolume\" is 1e+30, outside 0 to 1; using 1."));
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "\"soundVolume\" is -2, outside 0 to 1; using 0."));
}

TEST_F(House, ADuplicateManagerIsReportedAndTheNewestWins) {
    start();
    auto* first = &manager();
    // No frame runs before the checks: the new manager reports the duplicate and takes over as the
    // instance while it is being added.
    auto* second =
        eng->scenes().activeScene()->createGameObject("Another")->addComponent<DataPersistenceManager>();
    EXPECT_TRUE(eng->log().contains(
        LogLevel::Error, "Found more than one singleton class in the scene: DataPersistenceManager"));
    EXPECT_EQ(DataPersistenceManager::Instance(), second);
    // Destroying the old manager must clear the instance only if it is still the one registered;
    // otherwise the new one would be lost with it.
    engine::Destroy(first);
    eng->frame(1.0f / 60);
    EXPECT_EQ(DataPersistenceManager::Instance(), second) << "removing the old one keeps the new one";
}

TEST_F(House, AnInvalidCodeWordFallsBackToTheBuiltInOne) {
    start();
    // The first run stayed at Start, so quitting wrote no slot and the folder is empty for the run
    // below.
    eng.reset();
    // Built by hand because start() offers no way to set up the manager; encryption and code word
    // have to be set before its first frame.
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(may1(12, 0, 0));
    eng = std::make_unique<engine::Engine>(std::move(config));
    eng->log().setStderr(false);
    eng->addModule<engine::StorageModule>(paths, eng->log());
    eng->scenes().add("mainScene", [](engine::Scene& s) {
        auto* m = s.createGameObject("DataManager")->addComponent<DataPersistenceManager>();
        m->useEncryption = true;
        m->encryptionCodeWord = "猫";
        s.createGameObject("Coins")->addComponent<Wallet>();
    });
    eng->scenes().loadNow("mainScene");
    eng->frame(1.0f / 60);
    EXPECT_TRUE(eng->log().contains(LogLevel::Warning, "code word"));
    // The rejected word is replaced in the field itself, so saving and loading go on with the same
    // one.
    EXPECT_EQ(manager().encryptionCodeWord, std::string(kBuiltInCodeWord));
    ASSERT_TRUE(manager().SaveGame());
    auto file = listSlotFiles(slots()).back();
    // A separate reader, independent of the manager, opens the one slot that was saved, with
    // encryption switched on.
    FileDataHandler reader(slots().string(), file.filename().string(), true, {});
    EXPECT_TRUE(reader.Load()) << "readable with the built-in word";
}
