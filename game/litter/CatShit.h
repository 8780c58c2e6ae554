// One clump of litter in the tray, coated in sand grains (`maoshas`, its children). Each time
// the held shovel strikes the clump (a contact begins with an object tagged "shovel") it sheds
// kShedsPerStrike grains: a random remaining grain gets a collider and a falling body, moves out
// to the clump's grandparent (the tray) and leaves the list. Grains knocked off onto another clump
// shed nothing, or one strike would empty a clump in a chain.
//
//   grains  shovel held  strike  grains after   the cleaning game hears
//   5       yes          1       2              -
//   2       yes          1       0              clumpCleaned, once
//   0       yes          1       0              nothing (the clump is counted on its change to empty)
//   5       no           1       5              -
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionListener.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class CleanShit;

class CatShit final : public engine::Component, public engine::physics::CollisionListener {
    ENGINE_COMPONENT(CatShit)
public:
    static constexpr int kShedsPerStrike = 3;
    static constexpr float kGrainRadius = 0.07f; // world units, as the grain pictures are drawn

    std::vector<engine::Ref<engine::GameObject>> maoshas; // grains still stuck on
    engine::Ref<engine::SpriteRenderer> shit;             // the clump's own picture
    engine::Ref<CleanShit> m_CleanShit;
    int32_t kind = -1; // the litter kind this clump shows

    // One shed (Algorithms: one grain off, when there is one and the shovel is held).
    void shed();
    bool clean() const { return maoshas.empty(); }
    // Whether the cleaning game has counted this clump.
    bool counted() const { return counted_; }

    void OnCollisionEnter2D(const engine::physics::Collision2D& c) override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    void loosen(engine::GameObject& grain);
    bool counted_ = false;
};

} // namespace game
