#pragma once
// The traced contours as chains of `segment` records: the records a click
// appends, the grab of a handle under the cursor and how a drag moves it,
// and the conversion of a record into millimetres.
#include "common/tracefiles.h"

#include <vector>

namespace tracing {

using tracefiles::Segment;

// Record 1: the start point, 4-byte values, four times.
Segment startRecord(float px, float py);

// Record k from the previous point P0 (4-byte) to the new point P, whose x
// is the support section's (8-byte) and y the click's (4-byte): the handles
// lie on the chord at its thirds, P1 = P0 + (P - P0) / 3 and
// P2 = P - (P - P0) / 3, in 8-byte floating point.
Segment chordSegment(float k, float p0x, float p0y, double px, float py);

// Within this many view units of a point, in x and in y (strictly), the
// cursor grabs it.
constexpr float grabTolerance = 150;

struct Grab {
    int record = 0; // record number, 1 for the first
    int point = 0;  // 0 nothing, 1 P1, 2 P2, 3 P3
};

// Tests P1, P2 and P3 of every record in file order; the last point hit wins.
Grab hitTest(const std::vector<Segment>& chain, float x, float y);

// Moves the grabbed point to the cursor: a handle goes to (x, y); an
// on-curve point P3 moves only vertically and the next record's P0 follows
// it. The moved items become 4-byte values.
void drag(std::vector<Segment>& chain, const Grab& grab, float x, float y);

// A record in mm: X = (Px - xaxe) · echelle along the axis from the nose,
// Z = (axisY - Py) · echelle above the axis, in 8-byte floating point.
Segment toMillimetres(const Segment& s, float xaxe, float axisY, float echelle);

} // namespace tracing
