/*
 * Chooses the page for a printed drawing, then works out the scale and shift that centre the
 * drawing on it. pageFor gives the sides that place divides the extent by, and placementUsable
 * judges the resulting r, by which pageX and pageY divide. A page of Paper::None has zero sides,
 * so its ratios come out negative or zero and the placement is not usable.
 */
#include "view3d/calc/printlayout.h"

#include "common/modes.h"

#include <cmath>

namespace printlayout {

Page pageFor(bool vertical, bool largerPrinter, const QString& printformat)
{
    Paper paper = Paper::A4;
    // On the A4 printer the format key is not looked at.
    if (largerPrinter) {
        if (printformat == printformat::A4) paper = Paper::A4;
        else if (printformat == printformat::A3) paper = Paper::A3;
        else if (printformat == printformat::A2) paper = Paper::A2;
        else if (printformat == printformat::A1) paper = Paper::A1;
        else if (printformat == printformat::A0) paper = Paper::A0;
        else return Page{};
    }
    // Short and long side of the drawing area; F is H + 10 on A4 and H on
    // the larger formats.
    float shortSide = 0, longSide = 0;
    switch (paper) {
    case Paper::A4: shortSide = 200; longSide = 260; break;
    case Paper::A3: shortSide = 300; longSide = 420; break;
    case Paper::A2: shortSide = 420; longSide = 600; break;
    case Paper::A1: shortSide = 600; longSide = 840; break;
    case Paper::A0: shortSide = 840; longSide = 1200; break;
    case Paper::None: return Page{};
    }
    Page page;
    page.paper = paper;
    page.W = vertical ? shortSide : longSide;
    page.H = vertical ? longSide : shortSide;
    page.F = paper == Paper::A4 ? page.H + 10 : page.H;
    return page;
}

Placement place(const Page& page, float largeurdessin, float hauteurdessin, float xmaxdessin,
                float ymaxdessin)
{
    Placement p;
    const float sx = largeurdessin / (page.W - 2 * kMargin);
    const float sy = hauteurdessin / (page.H - 2 * kMargin);
    // The larger ratio makes both ways fit: 1600 by 4400 on vertical A4 gives 10 and 20, so r is
    // 20.
    p.r = sx > sy ? sx : sy;
    p.ox = page.W / 2 + largeurdessin / (2 * p.r) - xmaxdessin / p.r;
    p.oy = page.H / 2 - hauteurdessin / (2 * p.r) + ymaxdessin / p.r;
    return p;
}

bool placementUsable(const Placement& p) { return p.r > 0 && std::isfinite(p.r); }

} // namespace printlayout
