/*
 * Sorts taps by the tag of the collider they hit and runs digging, filling and planting from them.
 * A tap on a plot or its soil stores the plot in farmPoint and shows a button; a tap on that
 * button starts dig or fill on the stored plot. The plot is copied into digging_ or filling_, so
 * another can be selected while a figure plays. The figure's listeners, attached in Start, then
 * call finishDig or finishFill, which free the plot for further taps.
 */
#include "game/minigames/farming/farmLand.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cats/MouseController.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/farming/FarmPoint.h"

namespace game::minigames {

namespace {

// White leaves the sprite's own colours unchanged, so only the opacity varies, from 0 (clear) to 1
// (opaque).
void tint(engine::SpriteRenderer* r, float alpha) {
    if (r) r->setColor({1, 1, 1, alpha});
}

// Accepts null and skips objects whose own flag already matches, so callers hide and show without
// checking first.
void setActive(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void enable(engine::Component* c, bool on) {
    if (c) c->setEnabled(on);
}

} // namespace

void farmLand::remapRefs(const engine::RefRemap& map) {
    map.apply(cursor);
    map.apply(digButton);
    map.apply(buttonAni);
    map.apply(fillButton);
    map.apply(buttonAni1);
    map.apply(spineFarm);
    map.apply(skeletonAnimation);
    map.apply(spineFarm1);
    map.apply(skeletonAnimation1);
    map.apply(farmPoint);
    map.apply(m_soil);
    map.apply(m_soil1);
    map.apply(seedBag);
    map.apply(pointer);
}

void farmLand::Start() {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get(); s && s->isValid()) {
        // The event is looked up once and later compared by address, so changing eventName after
        // Start has no effect on which event ends a dig.
        eventData = s->skeletonData()->findEvent(eventName);
        if (!eventData) log().warning("The digging figure has no event \"" + eventName + "\"");
        s->addEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
            HandleAnimationStateEvent(e);
        });
        // Without its end event a dig ends with its first loop, so no tap waits forever.
        s->addCompleteListener([this](const engine::TrackEntry&) {
            if (!eventData) finishDig();
        });
    }
    if (engine::SkeletonAnimation* s = skeletonAnimation1.get(); s && s->isValid()) {
        eventData1 = s->skeletonData()->findEvent(eventName1);
        if (!eventData1) log().warning("The filling figure has no event \"" + eventName1 + "\"");
        s->addEventListener([this](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
            tianpingHandleAnimationStateEvent(e);
        });
        s->addCompleteListener([this](const engine::TrackEntry&) {
            if (!eventData1) finishFill();
        });
    }
    // Nothing is selected or being worked yet; select, dig and fill show these objects when they
    // are needed.
    setActive(spineFarm.get(), false);
    setActive(spineFarm1.get(), false);
    setActive(digButton.get(), false);
    setActive(fillButton.get(), false);
    setActive(cursor.get(), false);
}

// The state text alone is not enough: a disabled or inactive pointer that still says "plant" holds
// no seed.
bool farmLand::holdingSeed() const {
    MouseController* p = pointer.get();
    return p && p->isActiveAndEnabled() && p->state == "plant";
}

// Clears both signs of a held seed. With the pointer disabled, the check in Update does not call
// this again on the following frames.
void farmLand::dropSeed() {
    if (MouseController* p = pointer.get()) {
        p->state = "normal";
        p->setEnabled(false);
    }
}

void farmLand::Update() {
    engine::Input& in = input();
    engine::Camera* cam = engine::Camera::main(scene());
    if (cam) {
        engine::Vec2 p = in.pointerPosition();
        // Without a main camera the last world position is kept.
        mousePosition = cam->screenToWorldPoint({p.x, p.y, 0});
    }
    bool farming = gameManager && gameManager->currentState() == "farm";
    // Comparing with the previous frame's mode makes the clean-up run once for each exit, whoever
    // changed the mode.
    if (wasFarming_ && !farming) leaveFarm();
    wasFarming_ = farming;
    // A seed dropped by the secondary button leaves the pointer's hand for good.
    if (MouseController* p = pointer.get(); p && p->enabled() && p->state != "plant") dropSeed();
    // The farming flag already implies a gameManager, so it can be used here without another null
    // test.
    if (farming && in.pointerDown() && in.touchCount() <= 1 && !gameManager->overUi()) tapAt(mousePosition);
    if (in.secondaryDown())
        if (engine::Animator* bag = seedBag.get(); bag && !bag->isInState("in")) bag->SetTrigger("in");
}

void farmLand::showAt(engine::GameObject* o, engine::Vec3 world) const {
    if (!o) return;
    o->transform().setPosition(world);
    setActive(o, true);
}

// Both buttons act on farmPoint, so tapAt hides the other button before calling this; otherwise it
// would stay at its old place and act on the new plot.
void farmLand::select(FarmPoint& plot, engine::GameObject& button, engine::Animator* ani) {
    farmPoint = &plot;
    engine::Vec3 at = plot.transform().position();
    // For a plot at z 0 the marker stands at z -0.5 and, with the default offset, the button at z
    // -1 and 1.1 units higher.
    showAt(cursor.get(), {at.x, at.y, at.z - 0.5f});
    showAt(&button, {at.x + buttonOffset.x, at.y + buttonOffset.y, at.z + buttonOffset.z});
    if (ani) ani->SetTrigger("out");
}

void farmLand::tapAt(engine::Vec3 world) {
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    engine::physics::Collider2D* hit = physics ? physics->overlapPoint({world.x, world.y}) : nullptr;
    if (!hit) return; // nothing there: a held seed stays in hand
    engine::GameObject& o = hit->gameObject();
    if (o.compareTag("farm")) {
        auto* plot = o.getComponent<FarmPoint>();
        // The button is tested here because select takes it by reference.
        if (!plot || holdingSeed() || !digButton) return;
        setActive(fillButton.get(), false);
        select(*plot, *digButton, buttonAni.get());
    } else if (o.compareTag("wadi")) {
        if (!wadiAniPlaying) dig();
    } else if (o.compareTag("soil")) {
        FarmPoint* plot = FarmPoint::holding(o);
        // The soil's collider goes on as soon as a dig starts, so soil can be hit while the figure
        // still plays; busy turns such taps away.
        if (!plot || plot->busy) return;
        if (holdingSeed()) {
            plantOn(*plot);
        } else if (fillButton) {
            setActive(digButton.get(), false);
            select(*plot, *fillButton, buttonAni1.get());
        }
    } else if (o.compareTag("tianping")) {
        if (!tianpingPlaying) fill();
    }
}

void farmLand::dig() {
    FarmPoint* plot = farmPoint.get();
    if (!plot || plot->busy) return;
    wadiAniPlaying = true;
    plot->busy = true;
    // finishDig frees this plot and not farmPoint, which may name another plot by then.
    digging_ = plot;
    // The plot's two colliders trade places in this method, so later taps here reach the soil
    // instead of the untouched plot.
    enable(plot->ownCollider(), false);
    setActive(digButton.get(), false);
    showAt(spineFarm.get(), plot->transform().position());
    playWadiAnimation();
    setActive(cursor.get(), false);
    if (plot->soil) {
        setActive(plot->soil.get(), true);
        m_soil = plot->soil->getComponent<engine::SpriteRenderer>();
    }
    if (plot->ani) plot->ani->SetTrigger("finish");
    enable(plot->soilCollider.get(), true);
    if (onAction) onAction("dig");
}

void farmLand::playWadiAnimation() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    // The figure loops until finishDig hides it; its event or completed loop marks the end, not
    // the animation running out.
    s->SetAnimation(0, "watu", true);
    s->setTimeScale(1);
}

// Unlike dig, this leaves both of the plot's colliders off, so neither can take a tap until
// finishFill turns the plot's own one on.
void farmLand::fill() {
    FarmPoint* plot = farmPoint.get();
    if (!plot || plot->busy) return;
    tianpingPlaying = true;
    plot->busy = true;
    filling_ = plot;
    enable(plot->ownCollider(), false);
    setActive(fillButton.get(), false);
    showAt(spineFarm1.get(), plot->transform().position());
    if (engine::SkeletonAnimation* s = skeletonAnimation1.get()) {
        s->SetAnimation(0, "watu", true);
        s->setTimeScale(1);
    }
    setActive(cursor.get(), false);
    if (plot->soil) {
        m_soil1 = plot->soil->getComponent<engine::SpriteRenderer>();
        setActive(plot->soil.get(), false);
    }
    if (plot->plant) setActive(&plot->plant->gameObject(), false); // buried with the soil
    if (plot->ani) plot->ani->SetTrigger("finish");
    enable(plot->soilCollider.get(), false);
    if (onAction) onAction("fill");
}

// Neither the pointer's state nor its enabled flag is touched, so the same seed can be planted on
// one plot after another. Planting on a plot that has a crop replaces its picture.
void farmLand::plantOn(FarmPoint& plot) {
    farmPoint = &plot;
    MouseController* p = pointer.get();
    engine::SpritePtr seed = p ? p->plant : nullptr;
    if (engine::SpriteRenderer* crop = plot.plant.get()) {
        engine::SpritePtr grown = cropFor ? cropFor(seed) : seed;
        // With no picture to show, the crop keeps the sprite it had and is still made visible.
        if (grown) crop->setSprite(grown);
        setActive(&crop->gameObject(), true);
    }
    setActive(digButton.get(), false);
    engine::Vec3 at = plot.transform().position();
    showAt(cursor.get(), {at.x, at.y, at.z - 0.5f});
    if (onAction) onAction("plant");
}

void farmLand::HandleAnimationStateEvent(const engine::SkeletonEvent& e) {
    if (logDebugMessage) log().info("Event fired! " + e.name);
    if (eventData && e.data == eventData) finishDig();
}

void farmLand::finishDig() {
    // A looping figure can report its end more than once; the flag lets only the first report
    // through, so "dug" is sent once for each dig.
    if (!wadiAniPlaying) return;
    wadiAniPlaying = false;
    setActive(spineFarm.get(), false);
    tint(m_soil.get(), 1);
    if (FarmPoint* plot = digging_.get()) plot->busy = false;
    digging_ = nullptr;
    if (onAction) onAction("dug");
}

void farmLand::tianpingHandleAnimationStateEvent(const engine::SkeletonEvent& e) {
    if (logDebugMessage) log().info("Event fired! " + e.name);
    if (eventData1 && e.data == eventData1) finishFill();
}

void farmLand::finishFill() {
    if (!tianpingPlaying) return;
    tianpingPlaying = false;
    setActive(spineFarm1.get(), false);
    // The soil object is already hidden, but its alpha stays at 0, so the next dig shows it clear
    // until finishDig tints it opaque.
    tint(m_soil1.get(), 0);
    if (FarmPoint* plot = filling_.get()) {
        plot->busy = false;
        enable(plot->ownCollider(), true); // untouched again: it can be dug once more
    }
    filling_ = nullptr;
    if (onAction) onAction("filled");
}

// The playing flags, digging_ and filling_ are left alone, because the finish methods still need
// them to free their plots.
void farmLand::leaveFarm() {
    setActive(cursor.get(), false);
    setActive(digButton.get(), false);
    setActive(fillButton.get(), false);
    dropSeed();
}

} // namespace game::minigames
