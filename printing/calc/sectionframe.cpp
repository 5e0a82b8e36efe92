/*
 * Widens a frame by one section per call, so successive calls give the union.
 */
#include "printing/calc/sectionframe.h"

#include <algorithm>

namespace sectionprint {

void accumulate(Frame& frame, const std::vector<float>& x, const std::vector<float>& y)
{
    if (int(x.size()) < kPoints || int(y.size()) < kPoints)
        return;
    frame.top = std::max(frame.top, y[kTop]);
    // Bottom is 0 or negative, so the smaller value reaches further down.
    frame.bottom = std::min(frame.bottom, y[kBottom]);
    frame.halfWidth = std::max(frame.halfWidth, x[kRight]);
}

} // namespace sectionprint
