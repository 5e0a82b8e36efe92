/*
 * Builds contour records, finds the point under the cursor, moves it, and converts records to
 * millimetres. The grab given to drag must come from hitTest on the same chain. A moved P3 is
 * copied into the next record's P0, which keeps the chain joined.
 */
#include "tracing/calc/contours.h"

#include <cmath>

namespace tracing {

Segment startRecord(float px, float py)
{
    Segment s;
    s.k = 1;
    for (int i = 0; i < 4; ++i)
        s.setPoint(i, px, py);
    return s;
}

Segment chordSegment(float k, float p0x, float p0y, double px, float py)
{
    // A chord from x 100 to 400 has dx = 100, which puts the handles at 200 and 300.
    const double dx = (px - double(p0x)) / 3.0;
    const double dy = (double(py) - double(p0y)) / 3.0;
    Segment s;
    s.k = k;
    s.setPoint(0, p0x, p0y);
    s.setItem(2, double(p0x) + dx);
    s.setItem(3, double(p0y) + dy);
    s.setItem(4, px - dx);
    s.setItem(5, double(py) - dy);
    s.setItem(6, px);
    s.setItem4(7, py);
    return s;
}

static bool near(double px, double py, float x, float y)
{
    return std::fabs(double(x) - px) < grabTolerance && std::fabs(double(y) - py) < grabTolerance;
}

Grab hitTest(const std::vector<Segment>& chain, float x, float y)
{
    Grab g;
    // No early exit: where points of a record coincide, as in the start record, P3 is tested last
    // and wins.
    for (std::size_t r = 0; r < chain.size(); ++r) {
        for (int i = 1; i <= 3; ++i) {
            if (near(chain[r].x(i), chain[r].y(i), x, y)) {
                g.record = int(r) + 1;
                g.point = i;
            }
        }
    }
    return g;
}

void drag(std::vector<Segment>& chain, const Grab& grab, float x, float y)
{
    if (grab.point == 0 || grab.record < 1 || grab.record > int(chain.size()))
        return;
    Segment& s = chain[std::size_t(grab.record - 1)];
    if (grab.point == 1 || grab.point == 2) {
        s.setPoint(grab.point, x, y);
        return;
    }
    // An on-curve point stays on the vertical of its support section.
    s.setItem4(7, y);
    // The last record has no follower. The two form bits of P3 move from bits 6 and 7 to bits 0
    // and 1, so P0 keeps the same form.
    if (grab.record < int(chain.size())) {
        Segment& next = chain[std::size_t(grab.record)];
        next.p[0] = s.p[6];
        next.p[1] = s.p[7];
        const std::uint8_t p3Form = std::uint8_t((s.fourByte >> 6) & 3u);
        next.fourByte = std::uint8_t((next.fourByte & ~3u) | p3Form);
    }
}

Segment toMillimetres(const Segment& s, float xaxe, float axisY, float echelle)
{
    Segment m;
    m.k = s.k;
    for (int i = 0; i < 4; ++i) {
        m.setItem(2 * i, (s.x(i) - double(xaxe)) * double(echelle));
        // View y grows downward, hence the reversed difference: axisY 1500, y 1200 and echelle 0.1
        // give 30 mm.
        m.setItem(2 * i + 1, (double(axisY) - s.y(i)) * double(echelle));
    }
    return m;
}

} // namespace tracing
