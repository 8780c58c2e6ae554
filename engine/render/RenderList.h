// Everything one frame draws, in drawing order, as plain data: the camera's view, the
// world's sprites (sorted), the masks and lights that act on them, and the interface
// commands drawn over the world. Graphics builds it after LateUpdate; a backend draws it
// (the null backend keeps it, which is what tests look at). Pointers to components are
// valid only during the frame that built the list.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;

// The skeletal-animation stand-in draws a placeholder figure: a body that moves with its
// animation's time and shows the animation's name and skin.
struct FigurePose {
    std::string animation; // empty: standing still
    std::string skin;
    float time = 0;     // seconds into the animation
    float duration = 1; // seconds of one loop
    bool loop = true;
};

enum class WorldItemKind { Sprite, Figure };

struct WorldItem {
    WorldItemKind kind = WorldItemKind::Sprite;
    SpritePtr sprite; // null: a white rectangle
    Affine2D toWorld; // object local -> world
    Rect localRect;   // the drawn rectangle in local units, flips applied
    bool flipX = false, flipY = false;
    Color color = Color::white();
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 tileSize{}; // tiled: world size of one copy of the sprite
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;       // world z
    uint64_t sequence = 0; // scene order; breaks ties
    FigurePose figure;     // Figure only
    const Component* source = nullptr;
    std::string objectName;

    Rect worldBounds() const;
};

struct MaskItem {
    SpritePtr sprite; // null: the rectangle itself
    Affine2D toWorld;
    Rect localRect;
    float alphaCutoff = 0.2f;
    bool customRange = false;
    int backSortingOrder = 0, frontSortingOrder = 0;
    int sortingLayer = 0;
    std::string objectName;

    bool affects(int layer, int order) const {
        if (layer != sortingLayer) return false;
        return !customRange || (order > backSortingOrder && order <= frontSortingOrder);
    }
};

struct LightItem {
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    Vec2 position{};
    float innerRadius = 0, outerRadius = 1;
    std::string objectName;
};

struct RenderList {
    bool hasCamera = false;
    CameraView camera;
    Color background = Color::black();
    float blurStrength = 0; // reference pixels; 0: no blur pass

    std::vector<WorldItem> world; // back to front
    std::vector<MaskItem> masks;
    // Lighting is on when any light is enabled; then the world is multiplied by
    // `ambient` (sum of global lights) plus the point lights.
    bool lightingEnabled = false;
    Color ambient = Color::white();
    std::vector<LightItem> lights; // point lights only

    std::vector<DrawCommand> interface; // back to front, over the world

    // Tests: the world items of objects with this name, in drawing order.
    std::vector<const WorldItem*> worldItemsNamed(std::string_view name) const;
};

// Orders world items: sorting layer, sorting order, farther (larger z) first, scene order.
bool drawsBefore(const WorldItem& a, const WorldItem& b);

} // namespace engine
