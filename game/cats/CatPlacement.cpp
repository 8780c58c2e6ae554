/*
 * Turns a cat's footprint into local probe positions, and derives settings that put neighbouring
 * probes one house grid step apart.
 */
#include "game/cats/CatPlacement.h"

#include "game/house/placement/IsoGeometry.h"

namespace game::catplacement {

engine::Vec3 probePosition(int p, int q, const ProbeSettings& s) {
    float n = s.gridNum == 0 ? 1.0f : s.gridNum;
    // For a 2 x 2 footprint the subtracted middle is (2 + 2 - 2) / 2 = 1, so p + q = 0, 1, 2 lands
    // at -1, 0 and 1 steps.
    float x = (float(p + q) - float(s.widthNum + s.heightNum - 2) / 2.0f) * s.width * 0.5f * s.eyeScale / n;
    float y = (float(p - q) - float(s.heightNum - s.widthNum) / 2.0f) * s.height * 0.55f * s.eyeScale / n;
    return {x, y, 0.0f};
}

ProbeSettings isoProbeSettings(int widthNum, int heightNum, float gridNum) {
    ProbeSettings s;
    s.widthNum = widthNum;
    s.heightNum = heightNum;
    s.gridNum = gridNum;
    s.eyeScale = 1;
    // width * 0.5 / gridNum = step x  and  height * 0.55 / gridNum = step y
    s.width = iso::kStepX * 2.0f * gridNum;
    s.height = iso::kStepY * gridNum / 0.55f;
    return s;
}

} // namespace game::catplacement
