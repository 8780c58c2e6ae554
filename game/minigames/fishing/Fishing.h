// The fishing spot at the pond's edge: tapping it casts the line (the hook drops in with a
// ripple and the fish comes for it); tapping it again pulls the line: during the bite's catch
// window that catches the fish (it circles happily, the line stays, the hook goes), at any
// other moment the hook comes out empty and the fish swims off. A catch changes no save data.
//
// onCast, onCaught and onMissed let the scene give the player a word of feedback; onMissed
// reports only a hook pulled after the fish had reached it (a bite missed, not a change of mind).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace game::minigames {

class fish;

class Fishing final : public engine::Component {
    ENGINE_COMPONENT(Fishing)
public:
    engine::Ref<engine::GameObject> fishLine, fishHook;
    // Shown over the float while a tap would catch the fish: the cue a new player needs.
    engine::Ref<engine::GameObject> biteCue;
    std::shared_ptr<engine::GameObject> waterWave; // template of a ripple
    engine::Ref<fish> m_fish;
    bool m_hook = false; // the hook is in the water

    std::function<void()> onCast, onCaught, onMissed;

    void Start() override;
    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;

    void fishing();
    // A ripple at the hook's centre, as a child of the hook.
    void wave();
};

} // namespace game::minigames
