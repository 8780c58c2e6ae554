// A save-slot button: makes its slot the file to read and reloads the scene, whose persistence
// manager then opens it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/story/SceneChange.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class DataPersistenceManager;

class loadButton final : public engine::Component {
    ENGINE_COMPONENT(loadButton)

public:
    void loadButtonPressed();

    std::string fileName;
    engine::Ref<DataPersistenceManager> dataPersistenceManager;
    engine::Ref<engine::ui::Text> text; // the slot's label; the button leaves it alone

private:
    story::SceneChange change_;
};

} // namespace game
