// The game binary: reads the flags, loads the furniture catalogue, then hands over to the
// engine's Application with the game's scenes. Everything about runtimes, clocks and data folders
// lives in engine/app.
//
// Besides the engine's flags the game takes `--set KEY=VALUE` (repeatable): it stores the
// setting KEY before the first scene loads, as a whole number when VALUE is one, else as text,
// and it is kept like any setting. `--set FurnitureSprites=bundle` makes the desktop read its
// furniture pictures from the "furnitures" bundle, as the phone does (`=folder` goes back).
// A value the game would not accept for a setting it reads stops the run with the accepted
// values; a key the game does not read is stored with a warning, as it is likely a typo.
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineModules.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/StorageModule.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "game/ads/LocalRewardedAdSdk.h"
#include "game/core/SaveSlots.h"
#include "game/house/catalogue/FurnitureCatalogueFile.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/overlays/ErrorDisplay.h"
#include "game/progression/DeveloperExperienceKeys.h"
#include "game/scenes/SceneRegistry.h"

#include <charconv>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Setting = std::pair<std::string, std::string>;

// What the engine shows of this game, and the game's own switch. Scene builders read it with
// options.has("--skip-tutorial").
engine::ProductInfo product() {
    engine::ProductInfo p;
    p.name = "Cat House";
    p.program = "cathouse";
    p.about = "猫咪小屋 Cat House: decorate a house for cats.";
    p.windowTitle = "CatHouse";
    p.dataFolder = "CatHouse"; // where the desktop keeps saves: never change it, or players lose them
    p.switches.push_back({"--skip-tutorial", "Start as if the tutorial had been finished"});
    return p;
}

constexpr const char* kSetHelp =
    "Game options:\n"
    "  --set KEY=VALUE             Store the setting KEY (repeatable), for example\n"
    "                              --set FurnitureSprites=bundle (furniture pictures from the bundle)\n";

// The settings the game reads, with a check of their values: the reason a value is refused,
// or nothing when it is accepted.
struct KnownSetting {
    std::string_view key;
    std::optional<std::string> (*refuse)(const std::string& value);
};

const KnownSetting kKnownSettings[] = {
    {game::PictureManager::kSourceSetting,
     [](const std::string& v) -> std::optional<std::string> {
         if (v == "folder" || v == "bundle") return std::nullopt;
         return "expected folder or bundle";
     }},
    {game::kSavedFileNameKey,
     [](const std::string& v) -> std::optional<std::string> {
         if (game::isSlotName(v)) return std::nullopt;
         return "expected a save slot name like 2024-05-01_18-30-00";
     }},
    {game::DeveloperExperienceKeys::kSetting,
     [](const std::string& v) -> std::optional<std::string> {
         if (v == "0" || v == "1") return std::nullopt;
         return "expected 1 (on) or 0 (off)";
     }},
    {"LocalAdFill",
     [](const std::string& v) -> std::optional<std::string> {
         if (game::ads::LocalRewardedAdSdk::parseFill(v)) return std::nullopt;
         return "expected ok, fail or silent";
     }},
    {game::ErrorDisplay::kSetting,
     [](const std::string& v) -> std::optional<std::string> {
         if (v == "0" || v == "1") return std::nullopt;
         return "expected 1 (on) or 0 (off)";
     }},
};

const KnownSetting* knownSetting(std::string_view key) {
    for (auto& s : kKnownSettings)
        if (s.key == key) return &s;
    return nullptr;
}

// Takes the game's own flags out of the arguments, leaving the engine's. False (and `error`
// set) for a --set without a KEY=VALUE.
bool takeGameFlags(int argc, char** argv, std::vector<char*>& rest, std::vector<Setting>& settings,
                   bool& helpAsked, std::string& error) {
    rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") helpAsked = true;
        std::string value;
        if (arg == "--set") {
            if (i + 1 >= argc) {
                error = "--set needs KEY=VALUE";
                return false;
            }
            value = argv[++i];
        } else if (arg.starts_with("--set=")) {
            value = arg.substr(6);
        } else {
            rest.push_back(argv[i]);
            continue;
        }
        auto eq = value.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "--set " + value + ": expected KEY=VALUE";
            return false;
        }
        std::string key = value.substr(0, eq);
        std::string setting = value.substr(eq + 1);
        if (const KnownSetting* known = knownSetting(key)) {
            if (auto why = known->refuse(setting)) {
                error = "--set " + value + ": " + *why;
                return false;
            }
        }
        settings.emplace_back(std::move(key), std::move(setting));
    }
    return true;
}

void storeSettings(engine::Engine& engine, const std::vector<Setting>& settings) {
    if (settings.empty()) return;
    engine::StorageModule* storage = engine::StorageModule::of(engine);
    if (!storage) {
        engine.log().error("--set: the engine has no settings store; the settings are ignored");
        return;
    }
    for (auto& [key, value] : settings) {
        int32_t number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (!value.empty() && ec == std::errc{} && end == value.data() + value.size())
            storage->settings().setInt(key, number);
        else
            storage->settings().setString(key, value);
        engine.log().info("Setting " + key + " = " + value + " (from --set)");
        if (!knownSetting(key)) {
            std::string known;
            for (auto& s : kKnownSettings)
                known += (known.empty() ? "" : ", ") + std::string(s.key);
            engine.log().warning("--set " + key + ": the game reads no setting of that name (it reads " +
                                 known + "); stored anyway");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kVersion = CATHOUSE_VERSION;
    std::vector<char*> engineArgs;
    std::vector<Setting> settings;
    bool helpAsked = false;
    std::string error;
    if (!takeGameFlags(argc, argv, engineArgs, settings, helpAsked, error)) {
        std::cerr << "cathouse: " << error << "\n";
        return 2;
    }
    const engine::ProductInfo info = product();
    engine::CommandLineResult flags = engine::parseCommandLine(int(engineArgs.size()), engineArgs.data(),
                                                               kVersion, info, std::cout, std::cerr);
    if (flags.exitCode) {
        if (*flags.exitCode == 0 && helpAsked) std::cout << "\n" << kSetHelp;
        return *flags.exitCode;
    }

    // The catalogue is read once, before anything starts: without it no house can be decorated,
    // so a missing or broken file stops the game here with one line.
    engine::Paths assets = engine::buildTreeAssetPaths();
    {
        engine::Log log;
        if (!flags.options.logFile.empty()) log.openFile(flags.options.logFile);
        engine::PhysfsFileSystem files(assets, &log);
        if (auto failure = game::loadFurnitureLibrary(files, &log)) return 1;
    }

    // The game starts at the privacy consent gate; --skip-tutorial alone goes straight to the house.
    if (flags.options.has("--skip-tutorial") && flags.options.scene.empty())
        flags.options.scene = "mainScene";

    engine::ApplicationConfig config;
    config.options = std::move(flags.options);
    config.assets = assets;
    // Scenes are registered once the engine's modules exist, so the settings store is there.
    config.registerScenes = [settings](engine::SceneManager& scenes, const engine::LaunchOptions& options) {
        storeSettings(scenes.persistentScene().engine(), settings);
        game::registerScenes(scenes, options);
    };
    config.version = kVersion;
    config.product = info;
    return engine::Application(std::move(config)).run();
}
