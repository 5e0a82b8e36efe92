/*
 * Maps the pointer to whole degrees, each axis alone: with W 12000, x 3000 gives 0.25 / 2 * 720 =
 * 90.
 */
#include "view3d/calc/drag.h"

#include <algorithm>
#include <cmath>

namespace view3d {

namespace {
int clampedDegrees(float v)
{
    // Tested before the cast, since converting a NaN to int is undefined.
    if (!std::isfinite(v))
        return 0;
    return int(std::nearbyint(std::clamp(v, -180.f, 180.f)));
}
} // namespace

DragAngles dragAngles(float x, float y, float W, float H)
{
    DragAngles a;
    if (W > 0)
        a.theta = clampedDegrees((W / 2 - x) / W / 2 * 720);
    if (H > 0)
        a.phi = clampedDegrees((H / 2 - y) / H / 2 * 720);
    return a;
}

} // namespace view3d
