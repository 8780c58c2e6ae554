/*
 * Holds the parts of one plot and answers questions about it from the scene itself: planted reads
 * the crop object's active flag, and holding finds the plot from a soil object.
 */
#include "game/minigames/farming/FarmPoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game::minigames {

void FarmPoint::Awake() {
    // An animator assigned beforehand is kept.
    if (!ani) ani = gameObject().getComponent<engine::Animator>();
}

void FarmPoint::remapRefs(const engine::RefRemap& map) {
    map.apply(soil);
    map.apply(plant);
    map.apply(ani);
    map.apply(soilCollider);
}

void FarmPoint::startEase() {
    if (engine::Animator* a = ani.get()) a->SetTrigger("ease");
}

bool FarmPoint::planted() const {
    return plant && plant->gameObject().activeSelf();
}

engine::physics::Collider2D* FarmPoint::ownCollider() const {
    return gameObject().getComponent<engine::physics::Collider2D>();
}

FarmPoint* FarmPoint::holding(engine::GameObject& soilObject) {
    // The climb starts at the object itself, so the nearest plot at or above it wins.
    for (engine::GameObject* o = &soilObject; o; o = o->parent())
        if (auto* p = o->getComponent<FarmPoint>()) return p;
    return nullptr;
}

} // namespace game::minigames
