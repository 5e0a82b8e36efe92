#pragma once
// The section of every station, interpolated between the support sections
// along the three contours. For every degree j the radius along the
// fuselage is a chain of cubic Bézier curves in the plane (abscissa,
// radius), one per interval between two support sections; its handles are
// blended by the cube of the sine of the angle from the side contour (at
// the sides), the upper contour (top) and the lower contour (bottom).
//
// Types as the program keeps them: the angle step, the angles and the
// station abscissas are 4-byte floats; everything else is 8-byte.
#include "common/bezier.h"

#include <array>
#include <cstddef>
#include <vector>

namespace interpolation {

// One record of ZSUP.tmp, ZINF.tmp or ZCOTE.tmp in mm: P0..P3 of the
// segment ending at a support section (X from the nose, Z from the axis).
struct ContourRecord {
    double n = 0;
    double x0 = 0, z0 = 0, x1 = 0, z1 = 0, x2 = 0, z2 = 0, x3 = 0, z3 = 0;
};

// The outline of one support section: its position in mm from the nose and
// its 361 points, one per degree (as read from its outline file).
struct SupportOutline {
    double position = 0;
    std::array<double, 361> x{}, y{};
};

struct Inputs {
    // Record n − 1 of each contour for support section n − 1, n = 1..N.
    std::vector<ContourRecord> sup, inf, cote;
    std::vector<SupportOutline> supports; // N support sections, nose first
    float pasmm = 0;                      // station spacing, mm
    int nbsections = 0;                   // stations, nose and tail included
};

// The 361 points of one station, 8-byte.
struct StationPoints {
    std::array<double, 361> x{}, y{};
};

// The constants of the calculation: pi = 4·arctan 1 and one degree in
// radians, both 4-byte.
float projectPi();
float degreeRadians();
// The angle of degree j in radians, the 4-byte product j·deg.
float angleOf(int j);
// Abscissa of station k (1-based): pasmm·(k − 1), 4-byte.
float stationAbscissa(float pasmm, int k);

// The parameter values of the walk along one curve: t = 0, then t + 0.0005
// (8-byte sums) while t ≤ 1: 2001 values, the last just under 1.
const std::vector<double>& walkParameters();

// The walk along one curve, from parameter index `from`: the index of the
// first parameter value at which the integer part of X(t) is at least the
// station's abscissa, or walkParameters().size() when none is. `rising`
// (X increasing throughout, risesThroughout) lets it search first, from
// `hint` when one is given (an index near the one sought); the index found
// is the one the plain walk finds, whatever the hint.
std::size_t firstReach(const bezier::Coeffs<double>& x, std::size_t from, float station, bool rising,
                       std::size_t hint = 0);
bool risesThroughout(const bezier::Coeffs<double>& x);

// Handles of interval n at angle j (P0 and P3 are the support points).
struct Handles {
    double p1x, p1y, p2x, p2y;
};
// The blended handles of the interval between support sections a and b
// (records of index b in the contours) for angle j, with the support radii
// ra at a and rb at b.
Handles blendHandles(const ContourRecord& s, const ContourRecord& i, const ContourRecord& c, int j, double ra,
                     double rb);

// Computes the points of every station. Needs at least two support
// sections, contours of as many records, and nbsections ≥ 2. The nose
// station takes the first outline, the tail station the last; a station
// that the walk never reaches at some angle takes the point at the end of
// the walk. Returns an empty list when the inputs do not fit.
std::vector<StationPoints> computeSections(const Inputs& in);

} // namespace interpolation
