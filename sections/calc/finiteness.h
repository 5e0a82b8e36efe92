#pragma once
// Whether the section calculation stays within finite numbers. The outline
// files hold 4-byte values, so their points alone cannot overflow an 8-byte
// sum; the contour files hold 8-byte values, and one near the largest double
// makes a handle, a coefficient or a point infinite or not a number. The
// check runs before the calculation, so that no station file is written
// from such a value, and names what gives it; a second one runs on the
// results, before they are written, for values that stay finite but lie
// beyond what a section file holds.
#include "sections/calc/interpolation.h"

namespace interpolation {

// What gives the first value that would not be finite.
struct Overflow {
    enum class Source { None, Contour, Support };
    Source source = Source::None;
    int interval = 0; // b: the curve from support section b − 1 to support section b
    int contour = 0;  // Contour: 0 upper (ZSUP), 1 lower (ZINF), 2 side (ZCOTE)
    int support = 0;  // Support: the index m of the support section
    int degree = 0;   // the angle at which it is met
};

// Looks at every angle and every interval, in the order of the calculation,
// for a handle or a curve coefficient that is not finite, or a curve whose
// coefficients sum (three times) beyond a double: its points and slopes on
// the walk could then be infinite. Of the inputs of that interval, the one holding the largest
// magnitude is named: the three contour records of the interval, or the
// outline (radius at that angle, position) of one of its two support
// sections. Inputs that do not fit the calculation give Source::None.
Overflow findOverflow(const Inputs& in);

// The first station point, angle by angle in the order of the calculation,
// that a section file cannot hold (`holds`, the section file's own rule,
// says which can): the finite result of an input near or beyond the
// largest 4-byte value. Of the inputs of every interval at that angle, the
// one holding the largest magnitude is named; Source::None when every
// point is held.
Overflow findOutOfRange(const Inputs& in, const std::vector<StationPoints>& stations, bool (*holds)(double));

} // namespace interpolation
