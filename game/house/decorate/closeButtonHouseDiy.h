// The two buttons that leave decoration mode. close() does nothing while the storey selector is
// open (the selector has its own way out); otherwise it leaves decoration mode, which saves, and
// plays the closing sound. selectFloor() opens the storey selector and leaves decoration mode.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class HouseHub;

class closeButtonHouseDiy final : public engine::Component {
    ENGINE_COMPONENT(closeButtonHouseDiy)
public:
    engine::Ref<engine::GameObject> selectFloorGO; // the storey selector
    engine::Ref<HouseHub> gameManager;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void close();
    void selectFloor();
};

} // namespace game
