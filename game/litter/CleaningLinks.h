// What the cleaning game asks of the rest of the house. The house scene's builder fills these
// in (the game manager's mode, the purse, the inventory, saving, the camera, the lamps); each is
// optional and every use checks, so the game also runs in a bare test scene.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

struct CleaningLinks {
    std::function<void(const std::string&)> setState;                     // the game manager's mode
    std::function<void(int32_t)> addFishCoins;                            // pays into the purse
    std::function<void(const std::string&, int32_t)> recieveItem;         // into the inventory
    std::function<void()> saveGame;                                       // a save now
    std::function<void(bool)> setCameraPanning;                           // house pan and zoom on/off
    std::function<void(engine::Vec3 centre, float halfHeight)> enterView; // camera to the tray
    std::function<void()> leaveView;                                      // camera back to the house
    std::function<void()> lampsOff;                                       // every house lamp light off
    std::function<void()> lampsRestore;                                   // lamps meant to be on, on again
    std::function<std::string(const std::string&)> displayName;           // a catalogue key's name
};

} // namespace game
