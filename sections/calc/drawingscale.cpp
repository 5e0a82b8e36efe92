/*
 * Gathers the extent of the stations one by one, then turns the finished extent into a scale and
 * an origin.
 */
#include "sections/calc/drawingscale.h"

#include <cmath>

namespace drawingscale {

void include(Extent& e, bool first, double x0, double y90, double y270)
{
    if (first || x0 > e.xmax)
        e.xmax = x0;
    if (first || y90 > e.ytop)
        e.ytop = y90;
    if (first || y270 < e.ybot)
        e.ybot = y270;
}

Frame fit(const Extent& e, float W, float H)
{
    Frame f;
    const double width = 2 * e.xmax;
    const double height = e.ytop + std::fabs(e.ybot);
    // The negated comparisons also reject a NaN, which `<= 0` would let through.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || !(W > 0) || !(H > 0))
        return f;
    const double sx = 0.9 * W / width;
    const double sy = 0.9 * H / height;
    f.echellesection = float(sx >= sy ? sy : sx);
    f.x0 = W / 2.0;
    // With ytop 100, ybot −50, H 300 and scale 1.8: 180 + 15 = 195.
    f.y0 = e.ytop * f.echellesection + (H - height * f.echellesection) / 2;
    f.usable = f.echellesection > 0 && std::isfinite(f.echellesection);
    return f;
}

} // namespace drawingscale
