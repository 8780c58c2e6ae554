// A piece of furniture the player drags over the grid. It follows the pointer from the
// press that went down on it (not through the interface), and on release settles on the
// cell under its centre, found with a physics point query against the cell layer; off the
// grid it goes back to where it stood. The cell under it is highlighted while it is dragged.
//
//   frame  pointer                 piece
//   n      down on the piece       picked up (offset from the pointer kept)
//   n+1..  held, moving            follows; the cell under it lights up
//   m      up over cell c          glides to c's centre (0.12 s), logs "placed on cell c",
//                                  plays its AudioSource (the settle sound) when it has one
//   m      up off the grid         glides back to its last place
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
class GameObject;
} // namespace engine

namespace game::demo {

class DraggablePiece : public engine::Component {
    ENGINE_COMPONENT(DraggablePiece)
public:
    void Start() override;
    void Update() override;

    bool dragging() const { return dragging_; }
    // Name of the cell it last settled on ("Cell 3,1"), empty before the first placement.
    const std::string& cellName() const { return cellName_; }

private:
    engine::Vec2 pointerWorld() const;
    engine::GameObject* cellUnder(engine::Vec2 world) const;
    void highlight(engine::GameObject* cell);
    void settle();

    bool dragging_ = false;
    engine::Vec2 grabOffset_{};
    engine::Vec2 restingPlace_{};
    std::string cellName_;
    engine::Ref<engine::SpriteRenderer> highlighted_;
    engine::Color colourBefore_{};
};

} // namespace game::demo
