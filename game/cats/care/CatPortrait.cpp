/*
 * Draws a panel cat by reading its SkeletonAnimation each frame and applying the result to plain
 * images. The skin name selects the body picture, the track's animation and progress give a small
 * procedural motion, and the plate slot selects the dish. Pictures are looked up only when a name
 * changes, while the motion is applied every frame. makeCatPortrait builds the objects; its caller
 * supplies the two picture lookups.
 */
#include "game/cats/care/CatPortrait.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cats/care/DishPictures.h"
#include "game/cats/care/PanelCatSkeleton.h"

#include <cmath>

namespace game {

namespace {

// A full turn in radians, so phase 0 to 1 runs through one whole sine wave.
constexpr float kTau = 6.2831853f;

struct Motion {
    float dx = 0, dy = 0, degrees = 0, stretch = 1;
};

// How the body moves at `phase` (0..1 of the loop) of animation `name`, in pixels of a
// 100-pixel portrait and degrees.
Motion motionOf(const std::string& name, float phase) {
    float s = std::sin(phase * kTau);
    // Leans to 4 degrees at phase 0.25 and to -4 at 0.75.
    if (name == kHungryLook) return {0, 0, 4 * s, 1};
    // The absolute value gives two hops per loop, each peaking at 4 units up and a stretch of
    // 1.03.
    if (name == kHappyLook) return {0, 4 * std::abs(s), 0, 1 + 0.03f * std::abs(s)};
    // The doubled frequency with the absolute value gives four downward nods of 5 units per loop.
    if (name == kEating) return {0, -5 * std::abs(std::sin(phase * kTau * 2)), 0, 1};
    // Any other animation breathes: the stretch goes from 1 to 1.02 at mid-loop and back, with no
    // jump where the loop restarts.
    return {0, 0, 0, 1 + 0.02f * 0.5f * (1 - std::cos(phase * kTau))};
}

engine::GameObject* uiChild(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* o = parent.createChild(name);
    engine::ui::rectTransformOf(*o);
    return o;
}

} // namespace

void CatPortrait::LateUpdate() {
    engine::SkeletonAnimation* figure = skeleton.get();
    engine::ui::Image* picture = body.get();
    if (!figure || !picture) return;
    if (figure->skinName() != shownSkin_) {
        shownSkin_ = figure->skinName();
        engine::SpritePtr sprite = skinPicture ? skinPicture(shownSkin_) : nullptr;
        picture->setSprite(sprite);
        // No picture for the skin: a soft blank card rather than a white box.
        picture->setColor(sprite ? engine::Color::white() : engine::Color::rgba8(255, 236, 214));
    }
    engine::SkeletonPose pose = figure->pose(0);
    // Scales the motion to the picture: at a height of 150 the factor is 1.5, so a 4-unit hop
    // moves 6 pixels.
    float size = engine::ui::rectTransformOf(picture->gameObject()).sizeDelta().y / 100.0f;
    Motion m = motionOf(pose.animation, pose.progress);
    engine::Transform& t = picture->gameObject().transform();
    engine::ui::rectTransformOf(picture->gameObject()).setAnchoredPosition({m.dx * size, m.dy * size});
    t.setLocalRotation(m.degrees);
    // makeCatPortrait puts the pivot at the bottom centre, so the cat stretches upward from its
    // feet.
    t.setLocalScale({1, m.stretch, 1});

    if (engine::ui::Image* dish = plate.get()) {
        std::string attachment = figure->attachment(std::string(kPlateSlot));
        if (attachment != shownAttachment_) {
            shownAttachment_ = attachment;
            // An empty slot, a missing lookup or an unknown picture all give null, which hides the
            // plate below.
            engine::SpritePtr sprite =
                attachment.empty() || !attachmentPicture ? nullptr : attachmentPicture(attachment);
            dish->setSprite(sprite);
            dish->gameObject().SetActive(sprite != nullptr);
        }
    }
}

void CatPortrait::remapRefs(const engine::RefRemap& map) {
    map.apply(skeleton);
    map.apply(body);
    map.apply(plate);
}

engine::GameObject* makeCatPortrait(engine::GameObject& parent, const std::string& name,
                                    std::shared_ptr<const engine::SkeletonData> data, float size) {
    namespace ui = engine::ui;
    engine::GameObject* o = uiChild(parent, name);
    ui::rectTransformOf(*o).setSizeDelta({size, size});
    auto* figure = o->addComponent<engine::SkeletonAnimation>(std::move(data));
    figure->setUnscaledTime(true);
    figure->setStartingAnimation(std::string(kHappyLook), true);

    engine::GameObject* bodyObject = uiChild(*o, "Body");
    auto& r = ui::rectTransformOf(*bodyObject);
    r.setAnchors({0.5f, 0}, {0.5f, 0});
    r.setPivot({0.5f, 0});
    r.setSizeDelta({size, size});
    auto* bodyImage = bodyObject->addComponent<ui::Image>();
    bodyImage->setPreserveAspect(true);
    // Keeps the picture from catching clicks meant for the control it is drawn on.
    bodyImage->setRaycastTarget(false);

    engine::GameObject* plateObject = uiChild(*o, "Plate");
    auto& p = ui::rectTransformOf(*plateObject);
    p.setAnchors({0.5f, 0}, {0.5f, 0});
    p.setPivot({0.5f, 0});
    // For a size of 200 the plate is 100 by 72 and sits 8 below the portrait's bottom edge.
    p.setSizeDelta({size * 0.5f, size * 0.36f});
    p.setAnchoredPosition({0, -size * 0.04f});
    auto* plateImage = plateObject->addComponent<ui::Image>();
    plateImage->setPreserveAspect(true);
    plateImage->setRaycastTarget(false);
    // Starts hidden to agree with the empty shownAttachment_; LateUpdate acts only on a change.
    plateObject->SetActive(false);

    auto* portrait = o->addComponent<CatPortrait>();
    portrait->skeleton = figure;
    portrait->body = bodyImage;
    portrait->plate = plateImage;
    return o;
}

} // namespace game
