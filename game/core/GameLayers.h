// The layers of the game's scenes. The rules name layers by text ("UI", "wallpaper",
// "furniture"); the engine's layer table (engine/core/Layers.h) holds the names, and the game
// gives its own two their numbers here:
//
//   0  Default    grid cells, eyes of placed pieces, everything else
//   5  UI         interface objects (the engine's name): IsPointerOverUIObject counts hits on this
//                 layer only, so a scene builder puts every interface object on it (putOnLayer)
//   7  wallpaper  wallpaper and floorboard slots; placement queries leave it out
//   8  furniture  the tap colliders of placed pieces; placement queries leave it out too, so a
//                 piece's picture never blocks the cells behind it
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game::layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kWallpaper = 7;
inline constexpr int kFurniture = 8;

// Names the game's own layers in the engine's table (idempotent).
inline void defineGameLayers(engine::Engine& engine) {
    engine.layers().define(kWallpaper, "wallpaper");
    engine.layers().define(kFurniture, "furniture");
}

// Puts `object` and all its descendants on `layer`.
inline void putOnLayer(engine::GameObject& object, int layer) {
    object.setLayer(layer);
    for (size_t i = 0; i < object.childCount(); ++i)
        putOnLayer(*object.child(i), layer);
}

} // namespace game::layers
