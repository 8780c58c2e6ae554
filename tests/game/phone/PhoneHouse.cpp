/*
 * Starts a test game in the house scene and gives the phone tests short ways to reach its live
 * objects and to work the phone by pointer and keyboard. Prepared saves are copied into the data
 * folder before the scene loads, because the house picks its save while loading. The lookups
 * search the active scene at each call, so a reference obtained before a slot reload must be
 * fetched again after it. Input goes through openPhone() first, then tapScreen() or enterCode(),
 * which step the game so that a test sees the result.
 */
#include "PhoneHouse.h"

#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/manager/GameManager.h"
#include "game/phone/PhoneSettings.h"
#include "game/scenes/SceneRegistry.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace phone_test {

// A variable that is set but empty counts as unset. The fallback is the working directory, which
// suits a run from the source root.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return ".";
}

std::string script(const std::string& name) {
    std::ifstream in(sourceDir() / "docs/scripts" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path shotFolder() {
    std::filesystem::path dir = sourceDir() / "build/screenshots/phone";
    std::filesystem::create_directories(dir);
    return dir;
}

PhoneHouse::PhoneHouse(bool withSlots) {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    game = std::make_unique<engine::TestGame>(std::move(config));
    if (withSlots) {
        std::filesystem::path slots = game->dataFolder() / "saveSlots";
        std::filesystem::create_directories(slots);
        // copy_file throws if the source is missing or the target exists, so a wrong source
        // directory stops the test here instead of quietly starting a new game.
        std::filesystem::copy_file(sourceDir() / "docs/scripts/phone-older.json", slots / kOlderSlot);
        std::filesystem::copy_file(sourceDir() / "docs/scripts/phone-start.json", slots / kNewestSlot);
    }
    game->load("mainScene");
    game->step(3);
}

game::GameManager& PhoneHouse::gm() {
    auto* gm = game->scene().findObjectOfType<game::GameManager>(true);
    EXPECT_NE(gm, nullptr);
    return *gm;
}

// Also finds the phone while it is put away; tests use this to check that its object is inactive
// after a reload.
game::PhoneSettings& PhoneHouse::phone() {
    auto* phone = game->scene().findObjectOfType<game::PhoneSettings>(true);
    EXPECT_NE(phone, nullptr);
    return *phone;
}

game::DataPersistenceManager& PhoneHouse::persistence() {
    auto* p = game->scene().findObjectOfType<game::DataPersistenceManager>(true);
    EXPECT_NE(p, nullptr);
    return *p;
}

game::GameData& PhoneHouse::record() {
    return *persistence().GetGameData();
}

int PhoneHouse::coins() {
    return record().money->fishCoin;
}

std::filesystem::path PhoneHouse::slotFolder() {
    return game->dataFolder() / "saveSlots";
}

void PhoneHouse::openPhone() {
    EXPECT_TRUE(game->click("Canvas/mainUI/Buttons/PhoneButton"));
    game->stepSeconds(0.3); // it comes up from below
}

void PhoneHouse::tapScreen(const std::string& path) {
    // A missed click is recorded with its path, but the test goes on.
    EXPECT_TRUE(game->click("Canvas/Phone/Body/Screen/" + path)) << path;
    game->step(2);
}

void PhoneHouse::enterCode(const std::string& text) {
    tapScreen("settings/Code/Input");
    game->type(text);
    tapScreen("settings/Code/RedeemButton");
}

std::string PhoneHouse::codeMessage() {
    auto* t = phone().codeMessage.get();
    // A phone without a message element reads as an empty message.
    return t ? t->text() : "";
}

} // namespace phone_test
