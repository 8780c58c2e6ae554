// A button's way on to a named scene.
#pragma once

#include "engine/core/Component.h"
#include "game/story/SceneChange.h"

#include <string>

namespace game {

class loadNextScene final : public engine::Component {
    ENGINE_COMPONENT(loadNextScene)

public:
    void loadNext();
    bool pending() const { return change_.pending(); }

    std::string name; // the scene to load

private:
    story::SceneChange change_;
};

} // namespace game
