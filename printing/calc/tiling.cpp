#include "printing/calc/tiling.h"

#include <algorithm>
#include <cmath>

namespace sectionprint {

namespace {
// Pages needed to cover `span` twips with pages of `step` twips; 0 when
// there are more than `limit`.
int pagesFor(double span, std::int32_t step, int limit)
{
    const double n = std::ceil(span / double(step));
    if (!(n <= limit)) // also NaN
        return 0;
    return std::max(1, int(n));
}
} // namespace

PageGrid pageGrid(const Frame& frame, std::int32_t printableWidth, std::int32_t printableHeight)
{
    PageGrid g;
    if (printableWidth <= 0 || printableHeight <= 0)
        return g;
    const double k0 = kTwipsPerMm;
    g.stepX = printableWidth;
    g.stepY = printableHeight;
    g.left0 = -k0 * (double(frame.halfWidth) + kMarginMm);
    g.top0 = -k0 * (double(frame.top) + kMarginMm);
    // From the page's edge: the margin, then the frame.
    g.columns = pagesFor(k0 * (kMarginMm + double(frame.width())), printableWidth, kMaxPagesPerSection);
    g.rows = pagesFor(k0 * (kMarginMm + double(frame.height())), printableHeight, kMaxPagesPerSection);
    if (g.columns == 0 || g.rows == 0 || g.pages() > kMaxPagesPerSection)
        g.columns = g.rows = 0;
    return g;
}

} // namespace sectionprint
