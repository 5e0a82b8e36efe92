#pragma once
// The drawn half outline of a support section as drawing-file records: the
// records a click and the key z write, the point of the curve under the
// pointer, how a drag moves it, and the points that show a segment. Points in
// twips of the drawing area (x from the symmetry plane, y down from the top
// of the section), X and Y in mm; every value a 4-byte float.
#include "common/bezier.h"
#include "common/supportfiles.h"

#include <vector>

namespace supportsection {

using supportfiles::DrawingRecord;

// Record limits: a Bézier outline holds records 1 to 360, the closing one
// included; a linear drawing holds at most 400 records.
constexpr int kMaxBezierRecords = 360;
constexpr int kMaxLinearRecords = 400;

// Every 4-byte value the editor keeps is computed from its 4-byte operands in
// 8-byte arithmetic and rounded once, when it is kept.

// From twips of the drawing area to mm: X = x / scale, Y = hsup − y / scale.
inline float toMmX(float x, float echellesection) { return float(double(x) / double(echellesection)); }
inline float toMmY(float y, float hsup, float echellesection)
{
    return float(double(hsup) - double(y) / double(echellesection));
}

// The bottom of the symmetry plane in twips: (hsup − hinf) · scale.
inline float bottomTw(float hsup, float hinf, float echellesection)
{
    return float((double(hsup) - double(hinf)) * double(echellesection));
}

// The coefficients of one coordinate of a record's segment, 4-byte each.
inline bezier::Coeffs<float> segmentCoeffs(float p0, float p1, float p2, float p3)
{
    return bezier::coeffs<float, double>(p0, p1, p2, p3);
}

// Record 1, the top of the symmetry plane: X = 0, Y = hsup, and in a Bézier
// drawing its four points at (0, 0).
DrawingRecord startRecord(float hsup, bool bezier);

// A linear record k: the point as clicked.
DrawingRecord linearRecord(float k, float X, float Y);

// A Bézier record k from P0 to P3 with X, Y the clicked point in mm; the
// handles lie on the chord at its thirds, P1 = P0 + (P3 − P0) / 3 and
// P2 = P3 − (P3 − P0) / 3.
DrawingRecord bezierRecord(float k, float X, float Y, float p0x, float p0y, float p3x, float p3y);

// Within this many twips of a point, in x and in y (strictly), the pointer grabs it.
constexpr float kGrabTolerance = 200;

enum class GrabPoint { None = 0, P1 = 1, P2 = 2, P3 = 3 };

struct Grab {
    int record = 0; // record number, 1 for the first
    GrabPoint point = GrabPoint::None;
};

// Tests P1, P2 and P3 of every Bézier record in file order; the last point
// hit wins, so a later record wins, and within a record P3 over P2 over P1.
Grab hitTest(const std::vector<DrawingRecord>& records, float x, float y);

// Moves the grabbed point to (x, y). A moved end point P3 carries the next
// record's start P0 with it; no other point moves. X and Y stay as clicked.
void dragPoint(std::vector<DrawingRecord>& records, const Grab& grab, float x, float y);

struct PointF {
    float x = 0;
    float y = 0;
};

// The scale and the top of one layout of the drawing area: twips per mm and
// the height (mm above the fuselage axis) at y = 0.
struct AreaLayout {
    float echellesection = 0;
    float hsup = 0;
    bool operator==(const AreaLayout&) const = default;
};

// A point of the drawing area carried to another layout: the same point of
// the section in mm, in twips of the new layout (8-byte arithmetic, rounded
// once to 4 bytes).
PointF toLayout(PointF p, const AreaLayout& from, const AreaLayout& to);

// Carries the four points of every Bézier record to another layout; X and Y,
// in mm, stay as they are.
void carryToLayout(std::vector<DrawingRecord>& records, const AreaLayout& from, const AreaLayout& to);

// The points that show a Bézier record: t = 0, 0.001, ... while t ≤ 1 with t
// a 4-byte sum (1001 points, the last just below t = 1); 4-byte coefficients
// (segmentCoeffs), powers and products in 8-byte, the point kept as 4-byte.
std::vector<PointF> curvePoints(const DrawingRecord& r);

} // namespace supportsection
