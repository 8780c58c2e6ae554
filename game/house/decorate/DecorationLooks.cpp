#include "game/house/decorate/DecorationLooks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/house/DrawingOrder.h"
#include "game/house/FloorManager.h"
#include "game/house/FloorsManager.h"
#include "game/house/floorGrid.h"

#include <string>

namespace game {

void CursorZoom::LateUpdate() {
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera || camera->orthographicSize() <= 0) return;
    float screenPerUnit = float(camera->pixelHeight()) / (2 * camera->orthographicSize());
    float canvasScale = 1;
    if (auto* rect = gameObject().getComponent<engine::ui::RectTransform>())
        if (engine::ui::Canvas* canvas = rect->rootCanvas()) canvasScale = canvas->scaleFactor();
    float s = screenPerUnit / std::max(1e-4f, canvasScale) / kAuthoredPixelsPerUnit;
    transform().setLocalScale({s, s, 1});
}

void PuffFade::Awake() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
    if (animator && picture) animator->bindAlpha(*picture);
}

void FloorGridOverlay::OnEnable() {
    FloorsManager* floors = floorsManager.get();
    if (floors && floors->storeyCount() != storeys_) rebuild();
}

void FloorGridOverlay::rebuild() {
    for (size_t i = gameObject().childCount(); i-- > 0;) engine::Destroy(gameObject().child(i));
    FloorsManager* floors = floorsManager.get();
    storeys_ = floors ? floors->storeyCount() : 0;
    if (!floors || !cell) return;
    for (int s = 0; s < storeys_; ++s) {
        FloorManager* storey = floors->storey(s);
        if (!storey) continue;
        // Over the storey's floorboard, under everything standing on the floor.
        const int order = drawing::bandOrder(drawing::Band::StoreySurface, s, 200);
        for (auto& g : storey->floorGrids) {
            floorGrid* grid = g.get();
            if (!grid) continue;
            grid->build();
            for (auto& c : grid->grids) {
                engine::GameObject* source = c.get();
                if (!source) continue;
                engine::GameObject* look = scene().createGameObject("cell", &gameObject());
                look->transform().setPosition(source->transform().position());
                auto* sr = look->addComponent<engine::SpriteRenderer>();
                sr->setSprite(cell);
                sr->setColor(tint);
                sr->setSortingOrder(order);
            }
        }
    }
}

void FloorGridOverlay::remapRefs(const engine::RefRemap& map) { map.apply(floorsManager); }

} // namespace game
