// The version label of the main menu: "版本：" and the application's version.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class VersionDisplay final : public engine::Component {
    ENGINE_COMPONENT(VersionDisplay)

public:
    void Start() override;

    engine::Ref<engine::ui::Text> versionText;
};

} // namespace game
