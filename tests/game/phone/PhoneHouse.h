// The real house scene with its phone, in a test game that knows every scene (choosing a slot
// reloads "mainScene"), started from the prepared saves of docs/scripts: "phone-older.json" as
// an older slot (a furnished house, 860 fish coins) and "phone-start.json" as the newest one
// (120 fish coins, eleven things in the bag), which the house opens.
#pragma once

#include "engine/testing/TestGame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game {
class DataPersistenceManager;
class GameManager;
class PhoneSettings;
struct GameData;
} // namespace game

namespace phone_test {

inline constexpr const char* kOlderSlot = "2024-04-28_18-30-00";
inline constexpr const char* kNewestSlot = "2024-05-01_11-00-00";

std::filesystem::path sourceDir();
std::string script(const std::string& name);
// build/screenshots/phone, made if missing.
std::filesystem::path shotFolder();

struct PhoneHouse {
    std::unique_ptr<engine::TestGame> game;

    // `withSlots`: the two prepared slots; without, a new game in an empty data folder.
    explicit PhoneHouse(bool withSlots = true);

    // The parts of the scene now active (a slot change makes a new scene).
    game::GameManager& gm();
    game::PhoneSettings& phone();
    game::DataPersistenceManager& persistence();
    game::GameData& record();
    int coins();
    std::filesystem::path slotFolder();

    // 手机, and the quarter of a second the phone takes to come up.
    void openPhone();
    // Taps the interface element at `path` under the phone's screen ("Icons/SettingsApp").
    void tapScreen(const std::string& path);
    // Focuses the code box, types `text` and presses 兑换.
    void enterCode(const std::string& text);
    std::string codeMessage();
};

} // namespace phone_test
