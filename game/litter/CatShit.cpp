/*
 * Turns shovel strikes into falling sand grains. A collision calls shed several times; each call
 * picks one remaining grain and hands it to loosen, which gives it physics and reports it to the
 * CleanShit game. When the list runs empty, the game is told once that the clump is done.
 */
#include "game/litter/CatShit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/litter/CleanShit.h"
#include "game/litter/shitSand.h"

namespace game {

void CatShit::OnCollisionEnter2D(const engine::physics::Collision2D& c) {
    if (!c.gameObject || !c.gameObject->compareTag("shovel")) return;
    for (int i = 0; i < kShedsPerStrike; ++i)
        shed();
}

void CatShit::shed() {
    CleanShit* game = m_CleanShit.get();
    // With two grains left, the third shed of a strike stops here.
    if (maoshas.empty() || !game || !game->move) return;
    // Grains already destroyed (a closed visit) are dropped first, so a pick never misses.
    std::erase_if(maoshas, [](const engine::Ref<engine::GameObject>& g) { return !g.get(); });
    if (!maoshas.empty()) {
        size_t pick = size_t(random().range(0, int(maoshas.size())));
        engine::GameObject* grain = maoshas[pick].get();
        maoshas.erase(maoshas.begin() + std::ptrdiff_t(pick));
        loosen(*grain);
    }
    // Also reached when the clearing above removed the last grains, so a clump whose grains are
    // all gone still counts.
    if (maoshas.empty() && !counted_) {
        // Set before the call, so a shed triggered from within clumpCleaned cannot count the clump
        // twice.
        counted_ = true;
        game->clumpCleaned(*this);
    }
}

void CatShit::loosen(engine::GameObject& grain) {
    engine::GameObject* tray = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    // Without a grandparent the grain goes to the clump's parent instead.
    grain.setParent(tray ? tray : gameObject().parent(), true);
    grain.addComponent<engine::physics::CircleCollider2D>(kGrainRadius);
    auto* body = grain.addComponent<engine::physics::Rigidbody2D>();
    body->setGravityScale(1);
    // A little hop away from the clump's middle, so the sand is seen to come off.
    engine::Vec3 away = grain.transform().position() - transform().position();
    float side = away.x >= 0 ? 1.0f : -1.0f;
    // A grain left of the middle gets side -1 and so a sideways speed between -1.6 and -0.6; one
    // exactly at the middle goes right.
    body->setVelocity({side * random().range(0.6f, 1.6f), random().range(0.5f, 1.5f)});
    if (!grain.getComponent<shitSand>()) grain.addComponent<shitSand>();
    if (CleanShit* game = m_CleanShit.get()) game->grainLoosened(grain);
}

void CatShit::remapRefs(const engine::RefRemap& map) {
    for (auto& g : maoshas)
        map.apply(g);
    map.apply(shit);
    map.apply(m_CleanShit);
}

} // namespace game
