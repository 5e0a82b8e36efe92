#pragma once
// Shaping a closed Bézier half outline into the support section's 361-point
// outline: dense samples of the curves in mm, one sample picked per degree of
// polar angle around the point where the fuselage axis crosses the symmetry
// plane, a point for every degree the samples skip, and the full outline with
// the left half mirrored. Every value is a 4-byte float unless said otherwise.
#include "common/supportfiles.h"

#include <array>
#include <vector>

namespace supportsection {

using supportfiles::AnglePoint;
using supportfiles::DrawingRecord;
using supportfiles::Sample;

// The parameter step of the shaping.
constexpr float kShapingStep = 0.001f;

// The samples of records 2 to the last, in order: for each, t = 0 while
// t ≤ 1 − step (that bound a 4-byte value), t a 4-byte sum, so 1000 samples
// a segment and never t = 1. x, y as the display computes them; then
// X = x / echellesection, Y = hsup − y / echellesection, each in 8-byte
// arithmetic from the 4-byte values and rounded once to 4 bytes.
std::vector<Sample> sampleOutline(const std::vector<DrawingRecord>& records, float echellesection, float hsup,
                                  float step = kShapingStep);

// How many samples the searches look at: the integer part of
// (nbpoints − 1) / step held as a 4-byte value (2999 for 4 records, 5000 for 6).
int searchBound(float nbpoints, float step = kShapingStep);

// Polar angle of a sample in degrees: arctan(Y / X) · 180 / pi, the quotient
// 4-byte, the rest 8-byte, held as 4-byte (pi is the project's 4-byte value).
float sampleAngle(float X, float Y, float pi);

// What degree index A (0 = top of the symmetry plane, 90 = axis height,
// 180 = bottom) got.
struct DegreePick {
    bool found = false;
    float X = 0;
    float Y = 0;
    int sample = -1; // index (from 0) of the sample taken; -1 for none
};
using DegreePicks = std::array<DegreePick, 181>;

// One forward pass over samples 1 to `bound`: A = 0 takes the top of the
// plane (0, hsup) and uses up the first sample; A = 90 takes the next sample's
// X at height 0; A = 180 the bottom (0, hinf); any other A the first sample
// from there whose angle has the integer part 90 − A. Only samples right of
// the symmetry plane (X > 0) have an angle; one on or left of it is taken by
// no band, and A = 90 refuses it.
DegreePicks pickDegrees(const std::vector<Sample>& samples, int bound, float hsup, float hinf, float pi);

// The lines of temporaire1.dat: the degree indexes found, in increasing A.
std::vector<AnglePoint> pickedLines(const DegreePicks& picks);

// Puts the lines read back from temporaire1.dat in place of the picks: a
// pick whose line did not come back counts as not found.
void applyReadBack(DegreePicks& picks, const std::vector<AnglePoint>& lines);

// Gives every degree index without a point one on the drawn curve: where the
// ray at the middle of its band (at height 0 for A = 90) crosses the chord
// between two consecutive samples (the last sample joined to the closing
// point endX, endY), searched between the samples of the neighbouring found
// indexes; when the curve never reaches that angle right of the plane, the
// point of the index before. A crossing at the axis point itself (within the
// rounding of the 4-byte samples) is no point of that angle: every ray
// starts there. Returns how many were filled.
int fillMissingDegrees(DegreePicks& picks, const std::vector<Sample>& samples, float endX, float endY);

// The 361 lines θ, X, Y from the points P(A): θ 0 to 90 from P(90 − θ),
// θ 91 to 269 the mirror (−X, Y) of P(θ − 90), θ 270 to 360 from P(450 − θ).
std::vector<supportfiles::OutlineLine> assembleOutline(const DegreePicks& points);

} // namespace supportsection
