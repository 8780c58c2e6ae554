/*
 * Runs one scooping visit, from opening the tray to returning to the house. chanshiGame clears the
 * previous visit, then the shovel's swing, or a direct call when there is no shovel component,
 * leads to shitAppear, which builds the clumps from the kinds held in ShitManager::pending. Update
 * moves the shovel, and clumpCleaned counts finished clumps until resultAppare pays out and starts
 * the closing delay. Both close and finishScoop go out through leave. The flags open_,
 * resultsShown_ and closingPending_ keep opening, paying and closing from happening twice in one
 * visit.
 */
#include "game/litter/CleanShit.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/litter/CatShit.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/LitterRules.h"
#include "game/litter/ShitManager.h"
#include "game/litter/shovel.h"

#include <algorithm>

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

// A quick pop from nothing to full size, on real time.
void popIn(engine::GameObject& o, float delay) {
    auto& tweens = engine::TweenManager::of(o.scene()->engine());
    // The sparkle is a single object popped again for each cleaned clump, so a tween left from the
    // last pop has to go before the scale is reset, or both would write the same scale.
    tweens.killTweensOf(o.transform());
    o.transform().setLocalScale({0.01f, 0.01f, 1});
    tweens.scale(o.transform(), 1.0f, 0.35f).setDelay(delay).setEase(engine::Ease::OutBack).setUpdate(true);
}

} // namespace

void CleanShit::Start() {
    if (shitManager && int32_t(shitRates.size()) > shitManager->kindCount())
        log().error("CleanShit: " + std::to_string(shitRates.size()) + " litter weights for " +
                    std::to_string(shitManager->kindCount()) + " pictures; the extra weights are not used");
    if (litter::totalWeight(usableRates()) <= 0) log().error("CleanShit: no litter kind has a weight");
}

// Works on a copy cut to the number of pictures, so a drawn index always has an entry in sprites:
// 32 weights with 30 pictures give 30 weights. Without a manager the list is returned whole.
std::vector<int32_t> CleanShit::usableRates() const {
    std::vector<int32_t> rates = shitRates;
    if (const ShitManager* m = shitManager.get(); m && int32_t(rates.size()) > m->kindCount())
        rates.resize(size_t(m->kindCount()));
    return rates;
}

// Picks r below the total weight and lets drawKind find the kind it falls in. With weights {60,
// 50, 40} the total is 150, and r = 75 passes the first sum of 60 but not the second of 110,
// giving kind 1.
int32_t CleanShit::returnQuality() {
    std::vector<int32_t> rates = usableRates();
    int64_t total = litter::totalWeight(rates);
    if (total <= 0) return -1;
    // The random source draws 32-bit ranges; litter weights are small numbers.
    int64_t r = random().range(0, int(std::min<int64_t>(total, INT32_MAX)));
    log().info(std::to_string(r));
    return litter::drawKind(rates, r);
}

void CleanShit::chanshiGame() {
    if (open_) return;
    int hour = clock().now().hour;
    // The lamp is lit from 18:00 up to 05:59; hours 6 to 17 leave it off.
    show(chanshiLight, hour > 17 || hour < 6);
    if (links.setState) links.setState("chanshi");
    gameObject().SetActive(true);
    // Must be set before the clumps are requested, because shitAppear returns at once while open_
    // is false.
    open_ = true;
    Reset();
    if (links.setCameraPanning) links.setCameraPanning(false);
    if (links.enterView) links.enterView(viewCentre, viewHalfHeight);
    show(mainUI, false);
    show(closeButton, true);
    show(hint, true);
    if (links.lampsOff) links.lampsOff();
    game::shovel* s = shovel ? shovel->getComponent<game::shovel>() : nullptr;
    if (s)
        s->swingIn();
    else
        shitAppear();
}

// Cancels the delayed close as well as the visible state, so a callback from an earlier visit
// cannot end the new one. The kinds in ShitManager::pending are left alone, which is what lets an
// abandoned visit show the same clumps again.
void CleanShit::Reset() {
    CancelInvoke();
    closingPending_ = false;
    resultsShown_ = false;
    chanshiFinish = false;
    m_shitNum = 0;
    move = false;
    show(resultCard, false);
    show(result, false);
    for (auto* r : {&result0, &result1, &result2})
        show(*r, false);
    destroyClumps();
    for (auto& g : looseGrains_)
        if (auto* o = g.get()) engine::Destroy(o);
    looseGrains_.clear();
}

void CleanShit::shitAppear() {
    // A second call in the same visit does nothing while clumps exist or once the scoop is
    // finished.
    if (!open_ || !CatShits.empty() || chanshiFinish) return;
    ShitManager* m = shitManager.get();
    if (!m || !catshit) {
        log().error("CleanShit: no litter manager or clump template; no clumps can appear");
        return;
    }
    if (audioSource && cleanShitSound0) audioSource->PlayOneShot(cleanShitSound0);
    engine::GameObject* parent = catshitParent ? catshitParent.get() : &gameObject();
    // pending has kClumps entries, so the count is held to 1..3: a shitNum of 5 makes three clumps
    // and 0 makes one.
    int count = std::clamp(shitNum, 1, ShitManager::kClumps);
    for (int k = 0; k < count; ++k) {
        // Only an undrawn slot (-1) gets a draw. If no kind has a weight, the slot stays -1 and
        // the clump appears with the template's own picture and a warning.
        if (m->pending[size_t(k)] == -1) m->setPending(size_t(k), returnQuality());
        int32_t kind = m->pending[size_t(k)];
        engine::GameObject* o = scene().Instantiate(*catshit, parent);
        o->setName("CatShit" + std::to_string(k));
        if (size_t(k) < clumpPositions.size()) o->transform().setLocalPosition(clumpPositions[size_t(k)]);
        auto* clump = o->getComponent<CatShit>();
        if (!clump) {
            log().error("CleanShit: the clump template has no CatShit");
            engine::Destroy(o);
            continue;
        }
        clump->kind = kind;
        clump->m_CleanShit = this;
        if (auto* sr = clump->shit.get()) {
            if (kind >= 0 && kind < m->kindCount() && m->sprites[size_t(kind)])
                sr->setSprite(m->sprites[size_t(kind)]);
            else
                log().warning("CleanShit: clump " + std::to_string(k) + " has no litter picture (kind " +
                              std::to_string(kind) + ")");
        }
        popIn(*o, 0.08f * float(k));
        CatShits.emplace_back(clump);
    }
    // Saved once after the loop, so all the new draws are stored before the player can leave and
    // come back.
    if (links.saveGame) links.saveGame();
}

// The clamp comes last because followPointer places the shovel wherever the pointer is, even
// outside the tray. It also applies while the shovel is not held.
void CleanShit::Update() {
    followPointer();
    if (chanshiFinish) fadeCleanClumps();
    clampShovel();
}

void CleanShit::followPointer() {
    engine::GameObject* s = shovel.get();
    engine::Camera* cam = engine::Camera::main(scene());
    if (!s || !cam) return;
    engine::Input& in = input();
    engine::Vec2 p = in.pointerPosition();
    engine::Vec3 world = cam->screenToWorldPoint({p.x, p.y, 0});
    // Taking the shovel's own depth makes the z of distance 0, so dragging never changes the
    // shovel's depth.
    world.z = s->transform().position().z;
    if (in.pointerDown() && !chanshiFinish) {
        bool onShovel = false;
        // Looks at all colliders under the pointer, so a clump overlapping the shovel does not
        // prevent the grab.
        if (auto* physics = engine::physics::PhysicsWorld::of(engine()))
            for (auto* c : physics->overlapPointAll({world.x, world.y}))
                if (c->gameObject().compareTag("shovel")) onShovel = true;
        if (onShovel) {
            if (audioSource && cleanShitSound1) audioSource->PlayOneShot(cleanShitSound1);
            // Keeps the grabbed spot under the pointer. A shovel at x = 1.0 grabbed at x = 0.8
            // stores 0.2; when the pointer reaches 1.3 the shovel stands at 1.5.
            distance = s->transform().position() - world;
            move = true;
            show(hint, false);
        }
    } else if (in.pointerUp()) {
        move = false;
    }
    if (move) {
        s->transform().setPosition(world + distance);
        // While held, the pointer alone decides the position; velocity left from collisions would
        // otherwise carry the shovel off between frames and after release.
        if (auto* body = s->getComponent<engine::physics::Rigidbody2D>()) {
            body->setVelocity({0, 0});
            body->setAngularVelocity(0);
        }
    }
}

// Takes 0.01 of alpha per frame, not per second, so an opaque clump lasts about a hundred frames.
// Going from the back keeps erase from shifting entries not yet visited. A clump without a
// renderer cannot fade and is removed at once.
void CleanShit::fadeCleanClumps() {
    for (size_t i = CatShits.size(); i-- > 0;) {
        CatShit* clump = CatShits[i].get();
        engine::SpriteRenderer* sr = clump ? clump->shit.get() : nullptr;
        if (!sr) {
            if (clump) engine::Destroy(&clump->gameObject());
            CatShits.erase(CatShits.begin() + std::ptrdiff_t(i));
            continue;
        }
        float alpha = sr->color().a - 0.01f;
        sr->setColor(engine::Color{1, 1, 1, alpha});
        if (alpha < 0) {
            engine::Destroy(&clump->gameObject());
            CatShits.erase(CatShits.begin() + std::ptrdiff_t(i));
        }
    }
}

// Works in local units, unlike the drag, which sets a world position. A local position of (3,
// -0.2) becomes (2.375527, 0), and the transform is written only when something changed.
void CleanShit::clampShovel() {
    engine::GameObject* s = shovel.get();
    if (!s) return;
    engine::Vec3 p = s->transform().localPosition();
    engine::Vec3 c{std::clamp(p.x, -kShovelHalfWidth, kShovelHalfWidth), std::clamp(p.y, 0.0f, kShovelTop),
                   p.z};
    if (c.x != p.x || c.y != p.y) s->transform().setLocalPosition(c);
}

// Each clump must report once, since every call adds one to the count compared with
// CatShits.size(). That size stays put until then, because fading, which erases entries, starts
// only after chanshiFinish is set.
void CleanShit::clumpCleaned(CatShit& clump) {
    if (auto* marker = result.get()) {
        marker->transform().setPosition(clump.transform().position() + engine::Vec3{0, 0.4f, -0.1f});
        marker->SetActive(true);
        popIn(*marker, 0);
    }
    ++m_shitNum;
    // Counted against the clumps this visit really made, whatever shitNum says.
    if (m_shitNum >= int32_t(CatShits.size()) && !chanshiFinish) {
        chanshiFinish = true;
        resultAppare();
    }
}

void CleanShit::grainLoosened(engine::GameObject& grain) {
    looseGrains_.emplace_back(&grain);
}

size_t CleanShit::looseGrainCount() const {
    return size_t(std::count_if(looseGrains_.begin(), looseGrains_.end(),
                                [](const engine::Ref<engine::GameObject>& g) { return g.get() != nullptr; }));
}

void CleanShit::resultAppare() {
    if (resultsShown_) return;
    resultsShown_ = true;
    move = false;
    // The flag goes up together with the timer: finishScoop ignores any call made while it is
    // down, and skipWait uses it to know that a tap may close.
    closingPending_ = true;
    Invoke([this] { finishScoop(); }, kClosingSeconds, true);
    if (links.addFishCoins) links.addFishCoins(kFishCoinsPerScoop);
    if (audioSource && rewardSound) audioSource->PlayOneShot(rewardSound);
    show(closeButton, false);
    show(hint, false);
    show(resultCard, true);
    if (auto* card = resultCard.get()) popIn(*card, 0);
    ShitManager* m = shitManager.get();
    for (int k = 0; k < ShitManager::kClumps; ++k) {
        int32_t kind = m ? m->pending[size_t(k)] : -1;
        // Unlocking happens slot by slot, so a new kind drawn twice gets one badge: for kinds 4,
        // 4, 7 with only 4 new, the slots get true, false, false.
        bool isNew = kind >= 0 && UpdateShitPics(kind);
        showResult(k, kind, isNew);
    }
    // Cleared only after the loop has read the kinds; from here the next visit draws new ones.
    if (m) m->clearPending();
    if (auto* timer = chanshiTimer.get()) timer->Reset();
    // Comes last so that the coins, the unlocks, the cleared kinds and the restarted timer are all
    // in place when the save is made.
    if (links.saveGame) links.saveGame();
}

void CleanShit::showResult(int k, int32_t kind, bool isNew) {
    engine::Ref<engine::GameObject>* slots[] = {&result0, &result1, &result2};
    engine::Ref<engine::GameObject>* badges[] = {&new0, &new1, &new2};
    engine::Ref<engine::ui::Image>* images[] = {&resultImage0, &resultImage1, &resultImage2};
    engine::Ref<engine::ui::Text>* names[] = {&resultName0, &resultName1, &resultName2};
    ShitManager* m = shitManager.get();
    // A name comes back only if kind is in range and its sprite is set, so the later read of
    // sprites[kind] needs no check of its own. A slot without a picture is hidden.
    std::optional<std::string> picture = m ? m->pictureName(kind) : std::nullopt;
    show(*slots[k], picture.has_value());
    show(*badges[k], isNew);
    if (!picture) return;
    if (auto* img = images[k]->get()) img->setSprite(m->sprites[size_t(kind)]);
    if (auto* t = names[k]->get()) t->setText(links.displayName ? links.displayName(*picture) : *picture);
    if (auto* slot = slots[k]->get()) popIn(*slot, 0.15f + 0.12f * float(k));
}

// The kind enters the book even when it has no picture name; only the item is skipped then. The
// isUnlocked check keeps the book free of repeats.
bool CleanShit::UpdateShitPics(int32_t m_index) {
    ShitManager* m = shitManager.get();
    if (!m || m->isUnlocked(m_index)) return false;
    m->shitPicBooks().push_back(m_index);
    if (std::optional<std::string> name = m->pictureName(m_index); name && links.recieveItem)
        links.recieveItem(*name, 1);
    return true;
}

void CleanShit::skipWait() {
    if (closingPending_) finishScoop();
}

// Reached from the timer or from a tap, whichever is first; dropping the flag and cancelling the
// timer makes the other do nothing. With m_id = 7 the object named "shit7" is then removed from
// the house.
void CleanShit::finishScoop() {
    if (!closingPending_) return;
    closingPending_ = false;
    CancelInvoke();
    leave();
    if (engine::GameObject* leftover = scene().findByName("shit" + std::to_string(m_id)))
        engine::Destroy(leftover);
}

void CleanShit::close() {
    // Once the results show, the reward is paid and finishScoop is the way out, so a late press is
    // ignored.
    if (!open_ || resultsShown_) return;
    leave();
}

// Undoes what chanshiGame switched: mode, interface, camera, panning and lamps. Clumps are
// destroyed here, but loose grains stay until the next Reset. The object deactivates itself last,
// after everything else is restored.
void CleanShit::leave() {
    if (!open_) return;
    open_ = false;
    move = false;
    CancelInvoke();
    closingPending_ = false;
    destroyClumps();
    if (links.setState) links.setState("normal");
    show(mainUI, true);
    show(closeButton, false);
    show(resultCard, false);
    if (links.leaveView) links.leaveView();
    if (links.setCameraPanning) links.setCameraPanning(true);
    if (links.lampsRestore) links.lampsRestore();
    gameObject().SetActive(false);
}

void CleanShit::destroyClumps() {
    for (size_t i = CatShits.size(); i-- > 0;)
        if (CatShit* clump = CatShits[i].get()) engine::Destroy(&clump->gameObject());
    CatShits.clear();
}

// A Ref field added for a wired scene object has to join these lists, or it is not remapped with
// the others.
void CleanShit::remapRefs(const engine::RefRemap& map) {
    for (auto* r : {&mainUI, &closeButton, &result, &resultCard, &result0, &result1, &result2, &new0, &new1,
                    &new2, &catshitParent, &hint, &shovel, &chanshiLight})
        map.apply(*r);
    for (auto* r : {&resultImage0, &resultImage1, &resultImage2})
        map.apply(*r);
    for (auto* r : {&resultName0, &resultName1, &resultName2})
        map.apply(*r);
    for (auto& c : CatShits)
        map.apply(c);
    map.apply(shitManager);
    map.apply(chanshiTimer);
    map.apply(audioSource);
}

} // namespace game
