// What the mini-games need of the house around them, given by the scene that holds them: the
// game manager's interaction mode, its inventory and whether the pointer is over the
// interface. Every member may be empty (a fixture scene); the games then act as in the plain
// house view and give nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game::minigames {

struct MinigameHost {
    std::function<std::string()> state;                           // "normal", "farm", "furniture", ...
    std::function<void(const std::string&)> setState;             // a mode switch
    std::function<bool(const std::string&, int32_t)> recieveItem; // into the inventory
    std::function<bool()> pointerOverUi;

    std::string currentState() const { return state ? state() : std::string("normal"); }
    bool overUi() const { return pointerOverUi && pointerOverUi(); }
};

} // namespace game::minigames
