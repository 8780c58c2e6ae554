// The cat menu's sounds.
//   CatMenuButtonController: when it first becomes active and its object has a button, a click
//     on that button plays the audio source on the button's object, if there is one.
//   CatMenuController: every time its object becomes active, the audio source on that object
//     plays, if there is one.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CatMenuButtonController final : public engine::Component {
    ENGINE_COMPONENT(CatMenuButtonController)
public:
    void Start() override;

private:
    bool wired_ = false;
};

class CatMenuController final : public engine::Component {
    ENGINE_COMPONENT(CatMenuController)
public:
    void OnEnable() override;
};

} // namespace game
