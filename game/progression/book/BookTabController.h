// One tab header of the book. A tap (OnClick) on a tab that is not active makes it active: its
// header rises to `activeLocalY` over 0.5 s and tabActiveEvent is raised; a tap on the active tab
// does nothing. UnActive() lowers it to `unActiveLocalY` over 0.5 s. A header of the interface
// moves its anchored y; any other object its local y.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

class BookTabController final : public engine::Component {
    ENGINE_COMPONENT(BookTabController)
public:
    enum class LocalState { Active = 0, UnActive = 1 };
    static constexpr float kMoveSeconds = 0.5f;

    LocalState localState = LocalState::UnActive;
    float activeLocalY = 0, unActiveLocalY = 0; // header heights (scene)
    engine::ui::UiEvent<> tabActiveEvent;

    void OnClick();
    void UnActive();

private:
    void moveTo(float y);
};

} // namespace game
