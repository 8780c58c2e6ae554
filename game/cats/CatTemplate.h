// Builds the cat template the cat manager copies for each cat, so the house scene and the tests
// share one cat. The template (an object outside every scene, inactive: a copy places itself
// when the cat manager lets it out):
//
//   "cat"        CatController, SortLayerObject (itemType "cat", the probes as its corners)
//   ├─ "front"   SkeletonAnimation (the cat skeleton, "idle" looping at first), its figure renderer
//   ├─ "eyes"    eyeTransforms: the four probes are made here when the cat starts
//   └─ "catMenu" hidden; shown while the controller's globalState is "cat" (a builder hangs the
//                menu's buttons under it)
//
// The probes copy `pointCat`, a bare point with no collider (a probe must never be found by the
// house's own queries).
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "game/cats/CatPlacement.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Log;
class SkeletonData;
} // namespace engine

namespace game {

struct CatTemplateSettings {
    // The cat skeleton (CatSkeleton.h); null: the built-in one.
    std::shared_ptr<const engine::SkeletonData> skeleton;
    // Footprint and probe spread; the default puts the probes one grid step apart.
    catplacement::ProbeSettings probes = catplacement::isoProbeSettings();
    // Size of the stand-in figure in world units, feet on the cat's position.
    engine::Vec2 figureSize{1.1f, 1.1f};
    std::string globalState;
    // The picture a skin is drawn with instead of the stand-in figure; null or empty: the figure.
    std::function<engine::SpritePtr(const std::string& skin)> skinPicture;
};

std::unique_ptr<engine::GameObject> makeCatTemplate(const CatTemplateSettings& settings, engine::Log& log);

} // namespace game
